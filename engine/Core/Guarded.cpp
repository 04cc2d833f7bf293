/*
 * Calls the callback inside a try block and logs whatever it throws; an empty fn is logged too, as
 * the std::bad_function_call it raises.
 */
#include "engine/Core/Guarded.h"

#include "engine/Core/Log.h"

#include <exception>
#include <string>

namespace Engine {

void RunGuarded(const std::function<void()>& fn, std::string_view context) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(context) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(context) + " failed with an unknown exception");
    }
}

} // namespace Engine
