#pragma once
#include <string>

namespace Modules::Core::Platform::Enum {

// The two full-screen advert kinds.
enum class AdType { Inter = 0, Reward = 1 };

// "Inter" or "Reward", as the error messages name them.
inline std::string AdTypeName(AdType type) { return type == AdType::Inter ? "Inter" : "Reward"; }

} // namespace Modules::Core::Platform::Enum
