/*
 * Turns JSON text into a value or a located error, reads typed members and writes values back,
 * without letting a parse exception reach the caller. Parse first scans the raw text for excessive
 * nesting, then runs the library parser and converts what it throws into a ParseError with line
 * and column. The typed getters share one member lookup and report a wrong type the same way as a
 * missing key. Write can drop null members by dumping a filtered copy.
 */
#include "engine/Io/Json.h"

#include <limits>

namespace Engine::Json {
namespace {

// Writing and copying recurse per level; refusing absurd nesting up front keeps
// hostile input from exhausting the stack.
constexpr std::size_t MaxDepth = 512;

ParseError ErrorAt(std::string_view text, std::size_t position, std::string message) {
    ParseError error{std::move(message), position, 1, 1};
    for (std::size_t i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    return error;
}

// Position of the first bracket nested deeper than MaxDepth, if any.
std::optional<std::size_t> TooDeep(std::string_view text) {
    // Counts open brackets without checking that they pair up; mismatches are left to the parser.
    // Brackets inside strings do not count, and a backslash skips the next byte so that an escaped
    // quote does not end the string.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// "[json.exception.parse_error.101] parse error at line 1, column 4: syntax
// error ..." -> "syntax error ..."; line and column are ours.
std::string Reason(const char* what) {
    // Searches for the colon only after "column ", since an earlier one could belong to another
    // part of the message. Messages without a position fall back to the text after "] ", and any
    // others are kept whole.
    std::string_view text(what);
    if (const auto column = text.find("column "); column != std::string_view::npos) {
        if (const auto colon = text.find(": ", column); colon != std::string_view::npos)
            return std::string(text.substr(colon + 2));
    }
    if (const auto bracket = text.find("] "); bracket != std::string_view::npos)
        return std::string(text.substr(bracket + 2));
    return std::string(text);
}

// Finds the first occurrence in text of what the message puts between single quotes. With '1e999'
// quoted and the text [1e999] the result is 1; without a quoted token, or when it does not occur,
// it is 0.
std::size_t QuotedTokenPosition(std::string_view text, std::string_view what) {
    const auto open = what.find('\'');
    const auto close = open == std::string_view::npos ? open : what.find('\'', open + 1);
    if (close == std::string_view::npos) return 0;
    const auto found = text.find(what.substr(open + 1, close - open - 1));
    return found == std::string_view::npos ? 0 : found;
}

// The pointer leads into obj, so it is good only while obj lives and is not changed.
const Ordered* Member(const Ordered& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

} // namespace

ParseResult Parse(std::string_view text) {
    // Must come before the parser, whose result would already be nested too deeply for the
    // recursive code below.
    if (const auto deep = TooDeep(text))
        return ErrorAt(text, *deep, "nesting deeper than " + std::to_string(MaxDepth) + " levels");
    try {
        return Ordered::parse(text.begin(), text.end());
    } catch (const Ordered::parse_error& e) {
        // e.byte counts from 1 and points at the offending character.
        const std::size_t position = e.byte > 0 ? e.byte - 1 : 0;
        // Input that ends too early can be reported past the last byte; the clamp keeps position
        // within the text size.
        return ErrorAt(text, std::min(position, text.size()), Reason(e.what()));
    } catch (const Ordered::exception& e) {
        // A number too large for a double: the message quotes the token.
        return ErrorAt(text, QuotedTokenPosition(text, e.what()), Reason(e.what()));
    }
}

std::optional<std::int64_t> GetInt64(const Ordered& obj, std::string_view key) {
    const Ordered* v = Member(obj, key);
    if (!v) return std::nullopt;
    // The library stores parsed non-negative integers as unsigned, and is_number_integer is true
    // for those too. Testing unsigned first catches 9223372036854775808, which would otherwise
    // turn negative in the conversion.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    return std::nullopt;
}

std::optional<int> GetInt(const Ordered& obj, std::string_view key) {
    const auto wide = GetInt64(obj, key);
    // Checked while still 64 bits wide: 2147483648 gives none instead of wrapping to a negative
    // int.
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<double> GetDouble(const Ordered& obj, std::string_view key) {
    const Ordered* v = Member(obj, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<bool> GetBool(const Ordered& obj, std::string_view key) {
    const Ordered* v = Member(obj, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<std::string> GetString(const Ordered& obj, std::string_view key) {
    const Ordered* v = Member(obj, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

const Ordered* GetObject(const Ordered& obj, std::string_view key) {
    const Ordered* v = Member(obj, key);
    return v && v->is_object() ? v : nullptr;
}

const Ordered* GetArray(const Ordered& obj, std::string_view key) {
    const Ordered* v = Member(obj, key);
    return v && v->is_array() ? v : nullptr;
}

// Recurses once per level. {"a":null,"b":[null,{"c":null}]} becomes {"b":[null,{}]}: an object
// left empty stays, and a null passed as the value itself is returned as it is.
Ordered WithoutNullMembers(const Ordered& value) {
    if (value.is_object()) {
        Ordered out = Ordered::object();
        for (const auto& [key, member] : value.items())
            if (!member.is_null()) out[key] = WithoutNullMembers(member);
        return out;
    }
    if (value.is_array()) {
        Ordered out = Ordered::array();
        for (const auto& element : value)
            out.push_back(WithoutNullMembers(element));
        return out;
    }
    return value;
}

std::string Write(const Ordered& value, Format format, NullMembers nulls) {
    // A negative indent makes dump write everything on one line without spaces.
    const int indent = format == Format::Indented ? 2 : -1;
    constexpr auto replace = Ordered::error_handler_t::replace;
    if (nulls == NullMembers::Omit) return WithoutNullMembers(value).dump(indent, ' ', false, replace);
    return value.dump(indent, ' ', false, replace);
}

} // namespace Engine::Json
