#pragma once

namespace Ostrel::Core::Platform::Analytics {

// Destinations of an event, as a bit set. There is no value 2, and All leaves Facebook out.
enum class AnalyticsType : int {
    Facebook = 1,
    Firebase = 4,
    Appsflyer = 8,
    Inhouse = 16,
    ByteBrew = 32,
    Default = 48, // Inhouse and ByteBrew
    All = 60,     // Firebase, Appsflyer, Inhouse and ByteBrew
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}

// True when every bit of `type` is in `mask`.
constexpr bool Includes(AnalyticsType mask, AnalyticsType type) {
    return (static_cast<int>(mask) & static_cast<int>(type)) == static_cast<int>(type);
}

// "facebook", "firebase", "appsflyer", "inhouse", "bytebrew" for the single types.
const char* LowerCaseName(AnalyticsType type);

} // namespace Ostrel::Core::Platform::Analytics
