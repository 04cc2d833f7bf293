#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Modules::Core::Platform::Interfaces {

// A unit of asynchronous work that reports its end once, through Completed, with a success flag.
class ICommand {
public:
    using CompletedHandler = std::function<void(ICommand& command, bool success)>;
    using HandlerId = std::uint64_t;

    virtual ~ICommand() = default;
    virtual HandlerId AddCompleted(CompletedHandler handler) = 0;
    virtual void RemoveCompleted(HandlerId id) = 0;
    virtual void Execute() = 0;

    virtual bool IsCompleted() const = 0;
    // The command's text form in logs: its full dotted type name.
    virtual std::string ToString() const = 0;
};

} // namespace Modules::Core::Platform::Interfaces
