/*
 * Plays timelines of tweeners and callbacks. The manager attached to a runtime holds the sequences
 * and calls Advance on them in the tween stage. Adding an item only clears _built; the next
 * Advance has Build sort the items into events, RunEvents fires those that are due, and
 * UpdateRunning moves the tweeners in between. At the end of a loop EndLoop rewinds or calls
 * Complete. Stopping only sets _finished, and the manager drops the sequence after its pass.
 */
#include "engine/Tween/Sequence.h"

#include "engine/Core/Guarded.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"

#include <algorithm>
#include <limits>

namespace Engine::Tween {
namespace {
// Plays the sequences of one runtime at Stage::Tweens.
class TweenManager {
public:
    explicit TweenManager(Runtime& runtime) : _runtime(runtime) {
        _hook = _runtime.AddHook(Stage::Tweens, [this] { Run(); });
    }
    // The hook captures this, so it must not outlive the manager.
    ~TweenManager() { _runtime.RemoveHook(_hook); }

    void Add(std::shared_ptr<Sequence> sequence) {
        _playing.push_back({std::move(sequence), _runtime.FrameCount()});
    }
    std::size_t Count() const {
        // Finished sequences stay listed until Run erases them, so they are filtered out here.
        return static_cast<std::size_t>(std::count_if(_playing.begin(), _playing.end(),
                                                      [](const auto& p) { return p.sequence->IsPlaying(); }));
    }

private:
    void Run() {
        // A sequence starts counting on the frame after the one that created it, so one
        // made by a tap at time t ends on the first frame at or past t + duration.
        // Sequences created by callbacks during this stage are not reached either.
        const std::size_t count = _playing.size();
        const double delta = _runtime.DeltaTime();
        const auto frame = _runtime.FrameCount();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, because a callback inside Advance may create a sequence and the push_back
            // can move the storage of _playing.
            const auto entry = _playing[i];
            if (entry.createdInFrame != frame) entry.sequence->Advance(delta);
        }
        std::erase_if(_playing, [](const auto& p) { return !p.sequence->IsPlaying(); });
        if (!_playing.empty()) _runtime.RequestFrame();
    }

    Runtime& _runtime;
    Runtime::HookId _hook = 0;
    struct Playing {
        std::shared_ptr<Sequence> sequence;
        std::uint64_t createdInFrame;
    };
    std::vector<Playing> _playing;
};
} // namespace

std::size_t PlayingCount() { return Runtime::Current().Attachment<TweenManager>().Count(); }

std::shared_ptr<Sequence> Sequence::Create() {
    auto sequence = std::make_shared<Sequence>(Token{});
    Runtime::Current().Attachment<TweenManager>().Add(sequence);
    return sequence;
}

// The delay is read live, so it may still be set after placing, until Build fixes the event times.
// Append takes the current end, though, so set delays before appending what follows. Position 1,
// delay 0.5 and duration 2 give a start of 1.5 and an end of 3.5.
double Sequence::Item::Start() const { return position + (tweener ? tweener->Delay() : 0.0); }
double Sequence::Item::End() const { return Start() + (tweener ? tweener->Duration() : 0.0); }

void Sequence::PlayAlone(std::shared_ptr<Tweener> tweener) {
    auto host = Create();
    host->Append(tweener);
    // Must follow Append, since Adopt clears the flag.
    tweener->_standalone = true;
    host->_hostOf = std::move(tweener);
}

// Place lets through only tweeners with no living parent or with a lone host, so the Kill below
// cannot stop a shared timeline. Loops set on the lone host do not carry over.
void Sequence::Adopt(Tweener& tweener) {
    if (auto previous = tweener._parent.lock()) {
        // It was going to play on its own: that lone host gives it up.
        previous->_hostOf.reset();
        previous->Kill();
    }
    tweener._parent = weak_from_this();
    tweener._standalone = false;
}

Sequence& Sequence::Place(double position, std::shared_ptr<Tweener> tweener) {
    if (!tweener) return *this;
    const auto parentBefore = tweener->_parent.lock();
    if (parentBefore && !tweener->_standalone) {
        Log::Warning("tweener is already part of a sequence; not added again");
        return *this;
    }
    Adopt(*tweener);
    // Kept without the delay: after a tweener at 2 with a delay of 1, Join places at 2. Callbacks
    // and intervals leave it unchanged.
    _lastPosition = position;
    _items.push_back({position, std::move(tweener), nullptr});
    _built = false;
    return *this;
}

Sequence& Sequence::Append(std::shared_ptr<Tweener> tweener) { return Place(Duration(), std::move(tweener)); }
Sequence& Sequence::Join(std::shared_ptr<Tweener> tweener) {
    return Place(_lastPosition, std::move(tweener));
}
Sequence& Sequence::Insert(double atTime, std::shared_ptr<Tweener> tweener) {
    return Place(std::max(0.0, atTime), std::move(tweener));
}

Sequence& Sequence::AppendInterval(double seconds) {
    // No item stands for the interval, so it is kept as a minimum end: 0.5 after an end of 2 makes
    // the next Append land at 2.5.
    _appendEnd = Duration() + std::max(0.0, seconds);
    _built = false;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(Duration(), std::move(fn));
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> fn) {
    _items.push_back({std::max(0.0, atTime), nullptr, std::move(fn)});
    _built = false;
    return *this;
}

Sequence& Sequence::SetLoops(int loops) {
    // Any negative count means endless, and 0 counts as one play.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
    _onComplete = std::move(fn);
    return *this;
}

Sequence& Sequence::SetOwner(const Object& owner) {
    _owner = owner.Life();
    _hasOwner = true;
    return *this;
}

// The length of one loop, without repeats: the latest end, since items may overlap.
double Sequence::Duration() const {
    double end = _appendEnd;
    for (const auto& item : _items)
        end = std::max(end, item.End());
    return end;
}

void Sequence::Kill(bool complete) {
    if (_finished) return;
    // A plain kill fires nothing and leaves the properties at the values last applied.
    if (!complete) {
        _finished = true;
        return;
    }
    _finishRequested = true;
    // Inside its own callback the running Advance carries the request out.
    if (!_advancing) Advance(0);
}

void Sequence::Build() {
    // A rebuild (items added while playing) keeps what already fired.
    const double fired = _cursor > 0 ? _elapsed : -1.0;
    _events.clear();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (!item.tweener) {
            _events.push_back({item.position, Phase::Callback, i});
        } else {
            _events.push_back({item.Start(), Phase::Start, i});
            // A tweener without duration gets no End event; Process finishes it right at its
            // start.
            if (item.tweener->Duration() > 0) _events.push_back({item.End(), Phase::End, i});
        }
    }
    // Same time: ends first, then callbacks, then starts, each in the order added,
    // so a callback sees finished tweeners and a start sees what the callback set.
    std::stable_sort(_events.begin(), _events.end(), [](const Event& a, const Event& b) {
        if (a.time != b.time) return a.time < b.time;
        return a.phase < b.phase;
    });
    _duration = Duration();
    _cursor = 0;
    // Advance builds before it adds delta, so _elapsed is still the time up to which events have
    // fired. A callback inserted at 0.5 when _elapsed is 1 is therefore skipped in this loop and
    // fires in the next.
    if (fired >= 0)
        while (_cursor < _events.size() && _events[_cursor].time <= fired + Epsilon)
            ++_cursor;
    _built = true;
}

void Sequence::Advance(double delta) {
    if (_finished) return;
    if (!OwnerAlive() || (_hostOf && !_hostOf->OwnerAlive())) {
        _finished = true;
        return;
    }
    if (!_built) Build();
    const auto self = shared_from_this(); // a callback may drop the last handle
    _advancing = true;
    _elapsed += delta;
    while (!_finished) {
        // Sixty steps of 1/60 may sum to just under 1; the slack ends a one-second loop on that
        // frame instead of a frame later.
        const bool atEnd = _finishRequested || _elapsed + Epsilon >= _duration;
        RunEvents(atEnd ? std::numeric_limits<double>::infinity() : _elapsed);
        if (_finished) break;
        // A callback in RunEvents may have asked for the finish. RunEvents then ignores its limit
        // and runs the remaining events, so the loop has to end here although atEnd was false.
        if (!atEnd && !_finishRequested) {
            UpdateRunning();
            break;
        }
        EndLoop();
        // An empty endless sequence plays one loop per frame instead of spinning.
        if (_duration <= Epsilon) break;
    }
    _advancing = false;
}

void Sequence::RunEvents(double limit) {
    while (_cursor < _events.size() && !_finished) {
        const Event event = _events[_cursor];
        if (!_finishRequested && event.time > limit + Epsilon) break;
        ++_cursor;
        Process(event);
    }
}

void Sequence::Process(const Event& event) {
    const Item& item = _items[event.item];
    if (event.phase == Phase::Callback) {
        if (item.callback && OwnerAlive()) RunGuarded(item.callback, "sequence callback");
        return;
    }
    Tweener& tweener = *item.tweener;
    // A killed tweener is passed over, but its time stays reserved and later items do not move up.
    if (tweener._killed || !tweener.OwnerAlive()) return;
    if (event.phase == Phase::Start) {
        tweener.Begin();
        if (tweener.Duration() > 0) {
            // Stores an index into _items, which only grows, so it stays valid across a rebuild.
            _running.push_back(event.item);
            return;
        }
    } else {
        std::erase(_running, event.item);
    }
    tweener.Finish();
    // A lone tweener's handler runs from Complete instead; firing it here would repeat it in every
    // loop.
    if (!tweener._standalone) tweener.FireComplete();
}

void Sequence::UpdateRunning() {
    const auto running = _running;
    for (const std::size_t index : running) {
        const Item& item = _items[index];
        if (item.tweener->_killed || !item.tweener->OwnerAlive()) continue;
        item.tweener->Update(_elapsed - item.Start());
        // The setter may have killed the sequence, in which case the remaining tweeners are left
        // alone.
        if (_finished) return;
    }
}

void Sequence::EndLoop() {
    ++_completedLoops;
    // A finish request also ends an endless sequence, whose _loops of -1 never meets the count.
    if (_finishRequested || (_loops >= 0 && _completedLoops >= _loops)) {
        Complete();
        return;
    }
    // With a duration of 1 and 2.2 elapsed, two passes leave 0.2 for the third loop. The max
    // covers a loop ended by the slack, where the difference is slightly negative.
    _elapsed = std::max(0.0, _elapsed - _duration);
    _cursor = 0;
    // Tweeners killed midway return from Process before the erase, so their indexes are still
    // here.
    _running.clear();
}

void Sequence::Complete() {
    // Set before the handlers run, so a Kill from inside them does nothing.
    _finished = true;
    if (!OwnerAlive()) return;
    if (_hostOf) _hostOf->FireComplete();
    if (_onComplete) RunGuarded(_onComplete, "sequence completion");
}

} // namespace Engine::Tween
