/*
 * Provides the frame and pause streams, both held in one RuntimeStreams attached to the current
 * runtime. Its update hook feeds the frame stream and is removed on destruction, since it captures
 * this.
 */
#include "engine/Rx/Observable.h"

#include "engine/Core/Runtime.h"
#include "engine/Rx/ApplicationPause.h"
#include "engine/Rx/Subject.h"

namespace Engine::Rx {
namespace {
// Streams that belong to one runtime.
struct RuntimeStreams {
    explicit RuntimeStreams(Runtime& runtime) : runtime(runtime) {
        hook = runtime.AddHook(Stage::Update, [this] {
            // A stream of frames keeps them coming while anybody listens.
            if (update.HasObservers()) this->runtime.RequestFrame();
            update.OnNext(this->runtime.FrameCount());
        });
    }
    ~RuntimeStreams() { runtime.RemoveHook(hook); }

    Runtime& runtime;
    Runtime::HookId hook = 0;
    Subject<std::uint64_t> update;
    Subject<bool> pause;
};

RuntimeStreams& Streams() { return Runtime::Current().Attachment<RuntimeStreams>(); }
} // namespace

Observable<std::uint64_t> EveryUpdate() {
    // Streams() runs at subscription, so a stored observable joins whichever runtime is current
    // then.
    return Observable<std::uint64_t>([](Observable<std::uint64_t>::Handler onNext) {
        return Streams().update.Subscribe(std::move(onNext));
    });
}

Subject<bool>& ApplicationPause() { return Streams().pause; }

} // namespace Engine::Rx
