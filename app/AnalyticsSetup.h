#pragma once
#include "engine/DI/Installer.h"

#include <memory>
#include <string>

namespace App {

// Builds the analytics of a run: the outbox in the player's store, one stand-in client per service,
// the hub, the back-ends (under a root object "Analytics") and the user-acquisition events, and
// binds the hub for the game's senders. A new run replaces the previous one's.
void SetUpAnalytics();
// Binds the run's analytics in the application's container, one binding each: the hub as IAnalytics,
// the analytics record, the user-acquisition events and their start-up waiter (order 1), which the
// loader then runs after the cloud services' waiter. Call after SetUpAnalytics.
std::unique_ptr<Engine::DI::Installer> MakeAnalyticsInstaller();
// Connects the run's analytics to the services the container built: the cloud analytics service is
// ready while the cloud services are, and each granted rewarded video counts for the user-acquisition
// milestones. Call once the container is built.
void ConnectAnalytics(Engine::DI::Container& container);
// Forgets the previous run's analytics (the next SetUpAnalytics builds new ones).
void ResetAnalytics();

// The outbox rows of one back-end ("" for all) as one line of JSON:
// {"events": [{"backend", "name", "params", "utc", "state"}]}.
std::string OutboxEventsJson(const std::string& backend);
// The in-house uploader sends now; false when there is none in this run.
bool UploadAnalyticsNow();

} // namespace App
