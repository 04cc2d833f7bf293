#pragma once
#include "services/Analytics/OutboxRow.h"

#include <memory>
#include <string>
#include <vector>

namespace Services::Analytics {

class AnalyticsOutbox;

// What the stand-in clients share: each records what its service receives, in that service's form,
// in the outbox under its back-end name. Events the game may not hand over yet (the service is not
// ready, consent is not given) are held there as pending rows, so they survive a restart.
class AnalyticsServiceClient {
public:
    AnalyticsServiceClient(std::shared_ptr<AnalyticsOutbox> outbox, std::string backend);
    virtual ~AnalyticsServiceClient() = default;

    const std::string& Backend() const { return m_backend; }
    AnalyticsOutbox& Outbox() const { return *m_outbox; }

    // Parameters are the text of a JSON object in the service's form.
    // Keeps an event on the device until ReleaseHeld.
    void Hold(std::string name, std::string params);
    // Hands the held events to the service, oldest first, and returns them.
    virtual std::vector<OutboxRow> ReleaseHeld();
    // Forgets the held events (data sharing was refused).
    void DropHeld();

protected:
    const std::shared_ptr<AnalyticsOutbox>& SharedOutbox() const { return m_outbox; }
    // Records an event the service has received.
    void Deliver(std::string name, std::string params);

private:
    std::shared_ptr<AnalyticsOutbox> m_outbox;
    std::string m_backend;
};

} // namespace Services::Analytics
