#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Ostrel::Core::Ads {

using AdEventValue = std::variant<int, bool, double, std::string>;
// Event parameters in the order they were added.
using AdEventParameters = std::vector<std::pair<std::string, AdEventValue>>;

// Destinations of an event, a bit set (the analytics hub's types).
enum AdEventTarget : int { Firebase = 4, Appsflyer = 8, Inhouse = 16, ByteBrew = 32, Default = 48 };

// Where the advertising modules send their analytics events (the analytics hub).
class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;
    virtual void CustomEvent(const std::string& eventName, const AdEventParameters& parameters, int targets,
                             bool trackDefaultParams) = 0;
};

} // namespace Ostrel::Core::Ads
