/*
 * Reads, steps through and writes back the pattern that decides which ad loads fill. Each form is
 * kept as a list of outcomes, with "true" and "false" as lists of one, so Next needs no special
 * case. The list is never empty, which Next relies on.
 */
#include "services/Ads/FillPattern.h"

namespace Services::Ads {

std::optional<FillPattern> FillPattern::Parse(std::string_view text) {
    if (text == "true") return FillPattern(true);
    if (text == "false") return FillPattern(false);
    FillPattern pattern;
    // A default pattern already holds one filling step, which would otherwise come before the
    // parsed ones.
    pattern._steps.clear();
    while (!text.empty()) {
        const auto comma = text.find(',');
        auto piece = text.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        // Spaces around a step are dropped, so "nofill, fill" gives no fill, then fill. An unknown
        // word or an empty piece before a comma rejects the whole text.
        if (piece == "fill")
            pattern._steps.push_back(true);
        else if (piece == "nofill")
            pattern._steps.push_back(false);
        else
            return std::nullopt;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (pattern._steps.empty()) return std::nullopt;
    return pattern;
}

bool FillPattern::Next() {
    const bool fill = _steps[_next];
    // Wraps to the start: with three steps the index runs 0, 1, 2, 0.
    _next = (_next + 1) % _steps.size();
    return fill;
}

std::string FillPattern::Text() const {
    // A single step is written in the short form, so a pattern parsed from "fill" comes back as
    // "true".
    if (_steps.size() == 1) return _steps[0] ? "true" : "false";
    std::string text;
    for (bool step : _steps)
        text += (text.empty() ? "" : ",") + std::string(step ? "fill" : "nofill");
    return text;
}

} // namespace Services::Ads
