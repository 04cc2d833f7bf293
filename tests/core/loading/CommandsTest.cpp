/*
 * Checks how macro commands and start-up waiters report their outcome. The main checks are rows of
 * one table: a row's function builds commands or waiters through a fresh Fixture and runs them,
 * while callbacks and the log sink write what happens into the fixture's Trace, which is then
 * compared with the row's expectations. Children are named by letters and waiters by their order
 * number, so "ab" or "012" shows what started and in which order. Frames pass only when a case
 * ticks the runtime.
 */
#include "core/Installers/CoreInstaller.h"
#include "core/Loading/Waiting/WaitersController.h"
#include "core/Platform/Commands/ActionCommand.h"
#include "core/Platform/Commands/CustomMacroCommandsFactory.h"
#include "core/Platform/Waiters/AbstractWaiter.h"
#include "core/Utils/OrderExtension.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Modules::Core::Platform;
using Commands::ActionCommand;
using Commands::MacroCommand;
using Commands::MacroCommandType;

namespace {

// What a run of one case showed: completions as "+"/"-" (one per report), the children started,
// the errors logged, and the frame of each report.
struct Trace {
    std::string reports;
    std::string started;
    std::vector<std::string> errors;
    std::vector<std::uint64_t> reportFrames;
};

// A waiter whose behaviour a case chooses: complete inside Execute, later, never, or throw.
class ScriptedWaiter final : public Waiters::AbstractWaiter {
public:
    // Never leaves the waiter open until a case calls Finish or its time-out ends the wait.
    enum class Mode { AtOnce, Fail, Never, Throw };
    ScriptedWaiter(int order, Mode mode, std::string& started)
        : _order(order), _mode(mode), _started(started) {}
    std::int32_t Order() const override { return _order; }
    void Execute() override {
        // Noted before the outcome, so a waiter that throws still counts as started.
        _started += std::to_string(_order);
        if (_mode == Mode::Throw) throw std::runtime_error("no service");
        if (_mode == Mode::AtOnce) Complete(true);
        if (_mode == Mode::Fail) Complete(false);
    }
    void Finish() { Complete(true); }

private:
    int _order;
    Mode _mode;
    // Refers to a string the waiter does not own; in Fixture the trace is declared before the
    // waiters and so outlives them.
    std::string& _started;
};

// The world of one case. Members are destroyed in reverse order: the controller first, then the
// waiters it points to, then the trace they write to.
struct Fixture {
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::DI::Container container;
    Trace trace;
    std::vector<std::unique_ptr<ScriptedWaiter>> waiters;

    Fixture() {
        // The sink captures this, so the destructor must reset it before the trace goes away.
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error) trace.errors.push_back(text);
        });
        Ostrel::Core::Installers::CoreInstaller().InstallBindings(container);
        container.Build();
    }
    ~Fixture() { Engine::Log::ResetSink(); }

    std::unique_ptr<MacroCommand> Macro(MacroCommandType type) {
        return container.Resolve<Commands::MacroCommandsFactory>().Create(type);
    }
    // A child that reports `success` at once when executed.
    std::unique_ptr<ActionCommand> Child(char name, bool success) {
        return std::make_unique<ActionCommand>([this, name, success](ActionCommand::Callback done) {
            trace.started += name;
            done(success);
        });
    }
    // A child that reports when the case calls the returned callback slot.
    std::unique_ptr<ActionCommand> LaterChild(char name, ActionCommand::Callback& slot) {
        // Keeps a reference to the slot, so the slot must outlive the command. It is filled only
        // when the command executes.
        return std::make_unique<ActionCommand>([this, name, &slot](ActionCommand::Callback done) {
            trace.started += name;
            slot = std::move(done);
        });
    }
    void Watch(Commands::AbstractCommand& command) {
        // Signs are appended rather than overwritten, so a second report shows up as a second
        // sign.
        command.AddCompleted([this](Interfaces::ICommand&, bool success) {
            trace.reports += success ? '+' : '-';
            trace.reportFrames.push_back(runtime.FrameCount());
        });
    }
    void Run(Commands::AbstractCommand& command) {
        // The watcher goes on first because a command may report before Execute returns.
        Watch(command);
        command.Execute();
    }
    ScriptedWaiter& Waiter(int order, ScriptedWaiter::Mode mode) {
        // Held by pointer so that references already given out stay valid when the vector grows.
        waiters.push_back(std::make_unique<ScriptedWaiter>(order, mode, trace.started));
        container.Inject(*waiters.back());
        return *waiters.back();
    }
    // Call it after the waiters are made: they are passed on in the order they were registered,
    // and sorting is left to the controller. The fixture keeps the controller alive, so the
    // returned reference can be used for the rest of the case.
    Commands::AbstractCommand& Loader() {
        ownedController = std::make_unique<Modules::Core::Loading::Scripts::Waiting::WaitersController>();
        auto& controller = *ownedController;
        controller.MacroCommandsFactory = &container.Resolve<Commands::MacroCommandsFactory>();
        for (auto& waiter : waiters)
            controller.Waiters.push_back(waiter.get());
        return controller.GetWaitersLoader();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Tick();
    }
    std::unique_ptr<Modules::Core::Loading::Scripts::Waiting::WaitersController> ownedController;
};

using Mode = ScriptedWaiter::Mode;
// The waiter cases expect this same text, since a failed waiter also appears in the log as an
// ActionCommand.
const std::string SequenceFailed =
    "Error on execute command Modules.Core.Platform.Commands.ActionCommand. Sequence command failed.";

struct Case {
    const char* name;
    std::function<void(Fixture&)> run;
    std::string reports;
    std::string started;
    std::vector<std::string> errors;
    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

const std::vector<Case> Cases = {
    {"empty sequence succeeds at once",
     [](Fixture& f) { f.Run(*f.Macro(MacroCommandType::Sequence)); },
     "+",
     "",
     {}},
    {"empty parallel succeeds at once",
     [](Fixture& f) { f.Run(*f.Macro(MacroCommandType::Parallel)); },
     "+",
     "",
     {}},
    {"a failing second child ends the sequence once; the third never starts",
     [](Fixture& f) {
         auto sequence = f.Macro(MacroCommandType::Sequence);
         sequence->Add(f.Child('a', true));
         sequence->Add(f.Child('b', false));
         sequence->Add(f.Child('c', true));
         f.Run(*sequence);
     },
     "-",
     "ab",
     {SequenceFailed}},
    {"parallel children finishing out of order report success once, after the last",
     [](Fixture& f) {
         ActionCommand::Callback a, b, c;
         auto parallel = f.Macro(MacroCommandType::Parallel);
         parallel->Add(f.LaterChild('a', a));
         parallel->Add(f.LaterChild('b', b));
         parallel->Add(f.LaterChild('c', c));
         f.Run(*parallel);
         c(true);
         a(true);
         // Two of three are done and nothing is reported yet; b brings the one report.
         EXPECT_EQ(f.trace.reports, "");
         b(true);
     },
     "+",
     "abc",
     {}},
    {"parallel children that complete inside their own Execute all run, and success comes once",
     [](Fixture& f) {
         // Child a finishes before b has started, so a macro that compared finished children only
         // with those started so far would report too early.
         auto parallel = f.Macro(MacroCommandType::Parallel);
         parallel->Add(f.Child('a', true));
         parallel->Add(f.Child('b', true));
         parallel->Add(f.Child('c', true));
         f.Run(*parallel);
     },
     "+",
     "abc",
     {}},
    {"parallel reports its first failure once, whatever the others do after",
     [](Fixture& f) {
         ActionCommand::Callback a, b, c;
         auto parallel = f.Macro(MacroCommandType::Parallel);
         parallel->Add(f.LaterChild('a', a));
         parallel->Add(f.LaterChild('b', b));
         parallel->Add(f.LaterChild('c', c));
         f.Run(*parallel);
         // The failure of a is the one reported. The failure of b still adds a second log line but
         // no second sign, and the success of c changes nothing.
         a(false);
         b(false);
         c(true);
     },
     "-",
     "abc",
     {"Error on execute command Modules.Core.Platform.Commands.ActionCommand. Parallel command failed.",
      "Error on execute command Modules.Core.Platform.Commands.ActionCommand. Parallel command failed."}},
    {"waiters registered 2, 0, 1 run 0, 1, 2",
     [](Fixture& f) {
         f.Waiter(2, Mode::AtOnce);
         f.Waiter(0, Mode::AtOnce);
         f.Waiter(1, Mode::AtOnce);
         f.Run(f.Loader());
         f.Frames(5);
     },
     "+",
     "012",
     {}},
    {"a waiter completing inside Execute is reported on the next frame",
     [](Fixture& f) {
         f.Waiter(0, Mode::AtOnce);
         f.Run(f.Loader());
         EXPECT_EQ(f.trace.reports, "");
         f.Frames(1);
         // One tick has run, so the frame count at the report is 1.
         EXPECT_EQ(f.trace.reportFrames, std::vector<std::uint64_t>{1});
     },
     "+",
     "0",
     {}},
    {"a waiter that fails stops the waiters after it",
     [](Fixture& f) {
         f.Waiter(0, Mode::Fail);
         f.Waiter(1, Mode::AtOnce);
         f.Run(f.Loader());
         // Enough frames for waiter 1 to have started if the failure had not stopped the chain.
         f.Frames(5);
     },
     "-",
     "0",
     {SequenceFailed}},
    {"a waiter that never ends is given up after its time-out and the next one runs",
     [](Fixture& f) {
         // At 60 frames a second, 2 s are 120 frames: after 119 the loader still waits for waiter
         // 0, and three more cover the time-out, the start of waiter 1 and its report. Unlike a
         // failure the waiter reports itself, a time-out lets the chain go on and end in success.
         f.Waiter(0, Mode::Never).SetTimeoutSeconds(2);
         f.Waiter(1, Mode::AtOnce);
         f.Run(f.Loader());
         f.Frames(119);
         EXPECT_EQ(f.trace.started, "0");
         f.Frames(3);
     },
     "+",
     "01",
     {"Waiter ScriptedWaiter did not complete within 2 s; counted as failed, start-up goes on"}},
    {"a waiter that throws is logged and the next one runs",
     [](Fixture& f) {
         f.Waiter(0, Mode::Throw);
         f.Waiter(1, Mode::AtOnce);
         f.Run(f.Loader());
         f.Frames(3);
     },
     "+",
     "01",
     {"Waiter ScriptedWaiter failed: no service; counted as failed, start-up goes on"}},
    {"a waiter run a second time waits again instead of reporting its old outcome",
     [](Fixture& f) {
         auto& waiter = f.Waiter(0, Mode::Never);
         auto first = waiter.GetWaiter();
         f.Watch(*first);
         first->Execute();
         waiter.Finish();
         f.Frames(1);
         auto second = waiter.GetWaiter();
         f.Watch(*second);
         second->Execute();
         // Three frames pass with no new Finish, and the reports must still hold only the sign of
         // the first run.
         f.Frames(3);
         EXPECT_EQ(f.trace.reports, "+");
         waiter.Finish();
         f.Frames(1);
     },
     "++",
     "00",
     {}},
};

class CommandsTable : public ::testing::TestWithParam<Case> {};

TEST_P(CommandsTable, ReportsAsExpected) {
    const auto& c = GetParam();
    // Each row gets its own fixture, so no trace, waiter or log sink carries over.
    Fixture fixture;
    c.run(fixture);
    EXPECT_EQ(fixture.trace.reports, c.reports);
    EXPECT_EQ(fixture.trace.started, c.started);
    EXPECT_EQ(fixture.trace.errors, c.errors);
}

// The sentences in the table cannot serve as GoogleTest names, so rows go by index: the first is
// case0.
INSTANTIATE_TEST_SUITE_P(Commands, CommandsTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(MacroCommandsFactory, UnknownKindGivesNothing) {
    Fixture fixture;
    EXPECT_EQ(
        fixture.container.Resolve<Commands::MacroCommandsFactory>().Create(static_cast<MacroCommandType>(5)),
        nullptr);
}

TEST(WaitersController, SecondRequestReturnsTheSameLoaderAndSaysSo) {
    Fixture fixture;
    std::vector<std::string> infos;
    // Replaces the sink the fixture installed, so it has to come after the fixture, whose
    // destructor resets it.
    Engine::Log::SetSink([&](Engine::Log::Level level, const std::string& text) {
        if (level == Engine::Log::Level::Info) infos.push_back(text);
    });
    fixture.Waiter(0, Mode::AtOnce);
    auto& first = fixture.Loader();
    // Asked of the controller directly, since Loader would build a new controller.
    EXPECT_EQ(&fixture.ownedController->GetWaitersLoader(), &first);
    EXPECT_EQ(infos, std::vector<std::string>{"Return existing waiter"});
}

TEST(OrderExtension, ObjectWithoutOrderCountsAsZero) {
    struct Plain : Interfaces::IWaiter {
        std::unique_ptr<Commands::AbstractCommand> GetWaiter() override { return nullptr; }
    } plain;
    std::string started;
    ScriptedWaiter negative(-1, Mode::Never, started), positive(1, Mode::Never, started);
    using Modules::Core::Scripts::Utils::OrderExtension;
    // A positive result puts the first argument after the second: 0 comes after -1 and before 1.
    EXPECT_GT(OrderExtension::Sorter<Interfaces::IWaiter>(&plain, &negative), 0);
    EXPECT_LT(OrderExtension::Sorter<Interfaces::IWaiter>(&plain, &positive), 0);
    EXPECT_EQ(OrderExtension::Sorter<Interfaces::IWaiter>(&plain, &plain), 0);
}

} // namespace
