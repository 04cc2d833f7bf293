// The harness's advertising commands: "ads fill FORMAT PATTERN" and "ads latency S".
#include "app/HarnessAds.h"
#include "app/Harness.h"
#include "services/Ads/MediationService.h"

#include <cstdlib>

namespace App {

using Services::Ads::AdFormat;

// A null pointer gives JSON null. The ordered type keeps the members in the order they are
// assigned here, so reordering the assignments changes the dump's text.
nlohmann::ordered_json AdsJson(const Services::Ads::MediationService* mediation) {
    if (!mediation) return nullptr;
    nlohmann::ordered_json ads;
    const auto overlay = mediation->OverlayFormat();
    ads["overlay"] = overlay ? nlohmann::ordered_json(Services::Ads::AdFormatName(*overlay)) : nullptr;
    ads["countdown"] = mediation->Countdown();
    ads["banner"] = mediation->BannerShown();
    nlohmann::ordered_json ready;
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        ready[Services::Ads::AdFormatName(format)] = mediation->IsLoaded(format);
    ads["ready"] = std::move(ready);
    return ads;
}

bool Harness::Ads(const std::string& rest) {
    const auto space = rest.find(' ');
    // Without a space, find gives npos and substr takes the whole text, so "latency 2.5" splits
    // into "latency" and "2.5", while "latency" alone leaves the arguments empty.
    const std::string sub = rest.substr(0, space);
    const std::string args = space == std::string::npos ? std::string() : rest.substr(space + 1);
    // Calling an empty std::function throws, so the hook is tested before its result. AdsFill and
    // AdsLatency dereference that result unchecked and rely on this test.
    if (!_hooks.mediation || !_hooks.mediation()) return Fail("ads: no advertising in this run");
    if (sub == "fill") return AdsFill(args);
    if (sub == "latency") return AdsLatency(args);
    return Fail("ads needs fill FORMAT PATTERN or latency S: " + rest);
}

bool Harness::AdsFill(const std::string& rest) {
    const auto space = rest.find(' ');
    const auto format = Services::Ads::ParseAdFormat(rest.substr(0, space));
    // The space test must come before the pattern is cut out: npos + 1 wraps to 0, so "banner"
    // alone would be read as its own pattern.
    if (!format || space == std::string::npos)
        return Fail("ads fill needs interstitial, rewarded or banner and a pattern: " + rest);
    const auto pattern = Services::Ads::FillPattern::Parse(rest.substr(space + 1));
    if (!pattern) return Fail("ads fill: the pattern must be true, false or fill/nofill pieces: " + rest);
    _hooks.mediation()->SetFill(*format, *pattern);
    return true;
}

bool Harness::AdsLatency(const std::string& rest) {
    char* end = nullptr;
    const double seconds = std::strtod(rest.c_str(), &end);
    // strtod stops at the first character it can't read, so "2.5s" leaves end on the "s" and
    // fails. Empty text also ends on the terminator and needs its own test; the negated comparison
    // refuses NaN as well as negatives.
    if (rest.empty() || *end != '\0' || !(seconds >= 0)) return Fail("ads latency needs seconds: " + rest);
    _hooks.mediation()->SetLatency(seconds);
    return true;
}

} // namespace App
