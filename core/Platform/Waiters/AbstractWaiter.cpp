/*
 * Wraps a waiter's work in an ActionCommand. Running that command clears the outcome flags, arms
 * the time-out, starts a routine that checks once a frame and then calls the waiter's own
 * Execute(). Complete and GiveUp just set flags; the routine alone passes the result to the
 * command's callback.
 */
#include "core/Platform/Waiters/AbstractWaiter.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/Core/TypeName.h"
#include "engine/DI/Injector.h"

#include <exception>
#include <sstream>

namespace Modules::Core::Platform::Waiters {

using Commands::AbstractCommand;
using Commands::ActionCommand;

std::unique_ptr<AbstractCommand> AbstractWaiter::GetWaiter() {
    // Life() is tested before the waiter is touched, because the command is owned by the caller
    // and can outlive it.
    ActionCommand::Action action = [this, life = Life()](ActionCommand::Callback callback) {
        if (!life.expired()) Execute(std::move(callback));
    };
    if (m_commandFactory) return m_commandFactory->Create(std::move(action));
    return std::make_unique<ActionCommand>(std::move(action));
}

void AbstractWaiter::Inject(Engine::DI::Injector& injector) {
    m_commandFactory = &injector.Get<ActionCommand::Factory>();
    if (const auto* timeout = injector.TryGet<double>("WaiterTimeoutSeconds")) m_timeoutSeconds = *timeout;
}

std::string AbstractWaiter::Name() const { return Engine::SimpleTypeName(typeid(*this)); }

void AbstractWaiter::Execute(ActionCommand::Callback callback) {
    // A second run starts from a clean outcome.
    m_waitResult.Stop();
    m_timeout.Dispose();
    m_completed = m_result = m_reported = m_gaveUp = false;
    m_completedCallback = std::move(callback);

    // Zero or a negative number sets no time-out, so the run then ends by Complete or by an
    // exception.
    if (m_timeoutSeconds > 0) {
        m_timeout = Engine::Timer::After(*this, m_timeoutSeconds, [this] {
            std::ostringstream why;
            why << "did not complete within " << m_timeoutSeconds << " s";
            GiveUp(why.str());
        });
    }
    // Started ahead of the work, while m_completed is still false, so a Complete made inside
    // Execute() is not reported from within this call.
    m_waitResult = Engine::StartRoutine(*this, WaitResult());
    try {
        Execute();
    } catch (const std::exception& e) {
        GiveUp(std::string("failed: ") + e.what());
    } catch (...) {
        GiveUp("failed with an unknown error");
    }
}

void AbstractWaiter::Complete(bool result) {
    // A late Complete must not replace the result of a run already reported or given up.
    if (m_reported || m_gaveUp) return;
    m_completed = true;
    m_result = result;
}

void AbstractWaiter::GiveUp(const std::string& why) {
    if (m_reported || m_gaveUp) return;
    Engine::Log::Error("Waiter " + Name() + " " + why + "; counted as failed, start-up goes on");
    m_gaveUp = true;
    // Its own failure is not the sequence's: the next waiter still runs.
    m_completed = true;
    m_result = true;
}

Engine::Routine AbstractWaiter::WaitResult() {
    while (!m_completed)
        co_await Engine::NextFrame{};
    // Set before the callback, so nothing can alter a result that has been delivered.
    m_reported = true;
    m_timeout.Dispose();
    auto callback = std::move(m_completedCallback);
    if (callback) callback(m_result);
}

} // namespace Modules::Core::Platform::Waiters
