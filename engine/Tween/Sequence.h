#pragma once
#include "engine/Core/Object.h"
#include "engine/Tween/Tweener.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Tween {

// A timeline of tweeners and callbacks played by the current runtime's tween
// manager from the next tween stage on; the caller keeps a shared or weak handle.
// Every event (tweener start and end, callback) fires exactly once per loop and
// in time order, also when one frame crosses several; time left over at the end
// of a loop carries into the next, so nothing drifts. Kill is safe anywhere,
// including inside the sequence's own callbacks.
class Sequence : public std::enable_shared_from_this<Sequence> {
    struct Token {};

public:
    // Comparisons allow this much slack: sums of 1/60 s are not exact.
    static constexpr double Epsilon = 1e-9;

    static std::shared_ptr<Sequence> Create();
    // Plays a lone tweener through a sequence of its own (what Tween::To does).
    static void PlayAlone(std::shared_ptr<Tweener> tweener);
    explicit Sequence(Token) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Places the tweener at the current end of the sequence.
    Sequence& Append(std::shared_ptr<Tweener> tweener);
    // Places the tweener where the last appended or inserted one starts.
    Sequence& Join(std::shared_ptr<Tweener> tweener);
    Sequence& Insert(double atTime, std::shared_ptr<Tweener> tweener);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double atTime, std::function<void()> fn);
    // Total plays; -1 plays endlessly. Each loop restarts every tweener from its start value.
    Sequence& SetLoops(int loops);
    // Fires once after the last loop (or on Kill(true)).
    Sequence& OnComplete(std::function<void()> fn);
    // Once the owner died the sequence stops silently: no setter, no callback.
    Sequence& SetOwner(const Object& owner);

    // Stops it; complete = true first runs the rest of the current loop (its
    // callbacks included) to the end and fires OnComplete.
    void Kill(bool complete = false);
    // True from creation until it completed or was killed.
    bool IsPlaying() const { return !_finished; }
    double Duration() const;
    int CompletedLoops() const { return _completedLoops; }

    // One tween stage: moves the sequence forward by delta seconds.
    void Advance(double delta);

private:
    friend class Tweener;
    enum class Phase { End, Callback, Start };
    struct Item {
        double position;
        std::shared_ptr<Tweener> tweener;
        std::function<void()> callback;
        double Start() const;
        double End() const;
    };
    struct Event {
        double time;
        Phase phase;
        std::size_t item;
    };

    Sequence& Place(double position, std::shared_ptr<Tweener> tweener);
    void Adopt(Tweener& tweener);
    void Build();
    void RunEvents(double limit);
    void Process(const Event& event);
    void UpdateRunning();
    void EndLoop();
    void Complete();
    bool OwnerAlive() const { return !_hasOwner || !_owner.expired(); }

    std::vector<Item> _items;
    std::vector<Event> _events;
    std::vector<std::size_t> _running;
    std::size_t _cursor = 0;
    double _appendEnd = 0;
    double _lastPosition = 0;
    double _duration = 0;
    double _elapsed = 0;
    int _loops = 1;
    int _completedLoops = 0;
    bool _built = false;
    bool _advancing = false;
    bool _finishRequested = false;
    bool _finished = false;
    std::function<void()> _onComplete;
    std::weak_ptr<void> _owner;
    bool _hasOwner = false;
    // Set when this sequence only carries a tweener played on its own.
    std::shared_ptr<Tweener> _hostOf;
};

} // namespace Engine::Tween
