#pragma once
#include "engine/Core/Object.h"
#include "engine/Tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine::Tween {

class Sequence;

// One animated property. Its start value is read when it starts playing; it
// then moves eased towards the end over its duration. Made by Tween::To; plays
// on its own (from the next tween stage) unless appended to a Sequence first.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    Tweener& SetEase(Ease ease);
    // Seconds before it starts (inside a sequence: after its place there).
    Tweener& SetDelay(double seconds);
    // Playing on its own only: total plays, -1 endless; each play restarts from the start value.
    Tweener& SetLoops(int loops);
    // Fires once when it completes (on its own: after its last loop).
    Tweener& OnComplete(std::function<void()> fn);
    // Once the owner died the setter is never called again and no callback fires.
    Tweener& SetOwner(const Object& owner);

    // Stops it; complete = true first jumps to the end value and fires OnComplete.
    void Kill(bool complete = false);
    bool IsPlaying() const;

    double Duration() const { return _duration; }
    double Delay() const { return _delay; }

protected:
    explicit Tweener(double duration) : _duration(duration < 0 ? 0 : duration) {}
    virtual void Capture() = 0;
    virtual void Apply(float easedProgress) = 0;

private:
    friend class Sequence;
    bool OwnerAlive() const { return !_hasOwner || !_owner.expired(); }
    void Begin();
    void Update(double localTime);
    void Finish();
    void FireComplete();

    double _duration;
    double _delay = 0;
    Ease _ease;
    std::function<void()> _onComplete;
    std::weak_ptr<void> _owner;
    bool _hasOwner = false;
    bool _captured = false;
    bool _killed = false;
    std::weak_ptr<Sequence> _parent;
    bool _standalone = false;
};

} // namespace Engine::Tween
