#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Ads {

// Whether successive loads fill: always ("true"), never ("false"), or a repeating pattern such as
// "nofill,nofill,fill".
class FillPattern {
public:
    FillPattern() = default;
    explicit FillPattern(bool always) : _steps{always} {}

    // None for a text that is not one of the three forms.
    static std::optional<FillPattern> Parse(std::string_view text);
    // The outcome of the next load.
    bool Next();
    std::string Text() const;

private:
    std::vector<bool> _steps{true};
    std::size_t _next = 0;
};

} // namespace Services::Ads
