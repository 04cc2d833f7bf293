#pragma once
#include <functional>
#include <string_view>

namespace Engine {

// Runs a callback of the frame loop; an exception escaping it is logged as an
// error naming the context, so one faulty callback never stops the loop.
void RunGuarded(const std::function<void()>& fn, std::string_view context);

} // namespace Engine
