#pragma once
// JSON helpers over nlohmann-json. Include this only where JSON is read or
// written; other headers keep the library out of their includes.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Json {

// Objects keep their members in document order.
using Ordered = nlohmann::ordered_json;

// Where and why a text failed to parse. position is the byte offset of the
// failure (0-based); line and column are 1-based and count bytes.
struct ParseError {
    std::string message;
    std::size_t position = 0;
    std::size_t line = 1;
    std::size_t column = 1;
};

// The outcome of Parse: a value or the error, never an exception.
class ParseResult {
public:
    ParseResult(Ordered value) : _state(std::move(value)) {}
    ParseResult(ParseError error) : _state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<Ordered>(_state); }
    explicit operator bool() const { return Ok(); }
    // Precondition: Ok().
    const Ordered& Value() const& { return std::get<Ordered>(_state); }
    Ordered&& Value() && { return std::get<Ordered>(std::move(_state)); }
    // Precondition: !Ok().
    const ParseError& Error() const { return std::get<ParseError>(_state); }

private:
    std::variant<Ordered, ParseError> _state;
};

// Parses a whole document; trailing non-space text is an error.
ParseResult Parse(std::string_view text);

// Typed reads of an object member: none when obj is not an object, the member
// is missing, or it has another type. Integers must be whole numbers within
// range (a bool or 1.5 is not an int); doubles accept any number.
std::optional<int> GetInt(const Ordered& obj, std::string_view key);
std::optional<std::int64_t> GetInt64(const Ordered& obj, std::string_view key);
std::optional<double> GetDouble(const Ordered& obj, std::string_view key);
std::optional<bool> GetBool(const Ordered& obj, std::string_view key);
std::optional<std::string> GetString(const Ordered& obj, std::string_view key);
// The member when it is an object / an array; null otherwise.
const Ordered* GetObject(const Ordered& obj, std::string_view key);
const Ordered* GetArray(const Ordered& obj, std::string_view key);

// Compact: no whitespace at all. Indented: one member or element a line,
// two spaces per level.
enum class Format { Compact, Indented };
enum class NullMembers { Keep, Omit };

// A copy with every null-valued object member removed, at every depth.
// Null elements of arrays stay: they hold a position.
Ordered WithoutNullMembers(const Ordered& value);

// Writes the value; invalid UTF-8 in strings is replaced by U+FFFD instead of
// throwing.
std::string Write(const Ordered& value, Format format = Format::Compact,
                  NullMembers nulls = NullMembers::Keep);

} // namespace Engine::Json
