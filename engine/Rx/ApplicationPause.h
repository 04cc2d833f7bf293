#pragma once
#include "engine/Rx/Subject.h"

namespace Engine::Rx {

// Pause stream of the current runtime: the application layer raises true when
// the application goes to the background and false when it comes back.
Subject<bool>& ApplicationPause();

} // namespace Engine::Rx
