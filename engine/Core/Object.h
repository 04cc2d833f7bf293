#pragma once
#include <memory>

namespace Engine {

// Base of everything that can be referred to by Ref<T> or own routines: its life
// token expires when the object is destroyed, so late callbacks can tell.
class Object {
public:
    Object() : _life(std::make_shared<char>(0)) {}
    Object(const Object&) : _life(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<void> Life() const { return _life; }
    bool IsAlive() const { return _life != nullptr; }

protected:
    // Marks the object dead ahead of its destructor (deferred destruction).
    void ExpireLife() { _life.reset(); }

private:
    std::shared_ptr<char> _life;
};

} // namespace Engine
