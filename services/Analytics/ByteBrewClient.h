#pragma once
#include "services/Analytics/AnalyticsServiceClient.h"

namespace Services::Analytics {

// Stand-in for the game-analytics service: custom events with text parameters.
class ByteBrewClient final : public AnalyticsServiceClient {
public:
    explicit ByteBrewClient(std::shared_ptr<AnalyticsOutbox> outbox);

    void InitializeByteBrew() { m_initialized = true; }
    bool IsInitialized() const { return m_initialized; }
    void NewCustomEvent(std::string name, std::string textParams);

private:
    bool m_initialized = false;
};

} // namespace Services::Analytics
