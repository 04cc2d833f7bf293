#pragma once
#include "core/Platform/Analytics/AnalyticsValue.h"

#include <memory>
#include <string>

namespace Ostrel::Core::Platform::Analytics {

// An event name with its parameters. Copies share the same parameter map.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name);

    const std::string& Name() const { return m_name; }
    const AnalyticsParameters& Parameters() const { return m_parameters->parameters; }

    // A name that is already there keeps the value it has: the mistake is logged and the event still
    // goes out, rather than losing it.
    AnalyticsEvent& AddParameter(std::string name, AnalyticsValue value);

    // name ("key": "value", ...)
    std::string ToString() const;

private:
    struct Shared {
        AnalyticsParameters parameters;
        mutable std::string text; // the text form, made once for all the back-ends' log lines
    };
    std::string m_name;
    std::shared_ptr<Shared> m_parameters;
};

} // namespace Ostrel::Core::Platform::Analytics
