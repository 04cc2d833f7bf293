/*
 * Start-up step that initialises the injected controller and reports success at once, since it
 * does not wait for any result; with no controller set it still succeeds.
 */
#include "core/Analytics/UA/UAEventsWaiter.h"

#include "core/Analytics/UA/UAEventsController.h"
#include "engine/DI/Injector.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts::Waiters {

void UAEventsWaiter::Inject(Engine::DI::Injector& injector) {
    AbstractWaiter::Inject(injector);
    m_uaEventsController = &injector.Get<UAEventsController>();
}

void UAEventsWaiter::Execute() {
    if (m_uaEventsController) m_uaEventsController->Init();
    Complete(true);
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts::Waiters
