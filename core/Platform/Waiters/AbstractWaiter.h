#pragma once
#include "core/Platform/Commands/ActionCommand.h"
#include "core/Platform/Interfaces/IOrder.h"
#include "core/Platform/Interfaces/IWaiter.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"
#include "engine/DI/IInjectable.h"
#include "engine/Rx/Disposable.h"

#include <string>

namespace Modules::Core::Platform::Waiters {

// Base of the start-up waiters. A waiter derives from it with a default constructor, returns a
// constant Order, starts its work in Execute() and calls Complete(true) when done (Complete(false)
// fails the start-up sequence). Its completion is reported on the next frame at the earliest.
//
// A waiter that does not complete within its time-out (the container's "WaiterTimeoutSeconds",
// else 15 s), or whose Execute() throws, is logged as failed and given up: start-up goes on with the
// next waiter, so loading always ends.
//
// Bind it as IWaiter, cached; override Inject (calling this one) for the waiter's own members.
class AbstractWaiter : public Interfaces::IWaiter,
                       public Interfaces::IOrder,
                       public Engine::DI::IInjectable,
                       public Engine::Object {
public:
    static constexpr double DefaultTimeoutSeconds = 15;

    std::unique_ptr<Commands::AbstractCommand> GetWaiter() override;
    std::int32_t Order() const override = 0;
    // The waiter's own work.
    virtual void Execute() = 0;

    void Inject(Engine::DI::Injector& injector) override;

    // Called by its command: resets the outcome of any earlier run, then starts the work.
    void Execute(Commands::ActionCommand::Callback callback);

    // The waiter's short type name, as logged and shown by the harness.
    std::string Name() const;
    // The last run timed out or threw.
    bool GaveUp() const { return m_gaveUp; }
    void SetTimeoutSeconds(double seconds) { m_timeoutSeconds = seconds; }

protected:
    // The value of the last call before the next frame's check counts; later calls do nothing.
    void Complete(bool result);

private:
    Engine::Routine WaitResult();
    void GiveUp(const std::string& why);

    Commands::ActionCommand::Factory* m_commandFactory = nullptr;
    Commands::ActionCommand::Callback m_completedCallback;
    bool m_completed = false;
    bool m_result = false;
    bool m_reported = false;
    bool m_gaveUp = false;
    double m_timeoutSeconds = DefaultTimeoutSeconds;
    Engine::RoutineHandle m_waitResult;
    Engine::Rx::Disposable m_timeout;
};

} // namespace Modules::Core::Platform::Waiters
