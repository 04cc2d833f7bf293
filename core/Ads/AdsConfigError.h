#pragma once
#include <stdexcept>

namespace Ostrel::Core::Ads {

// A fault of the cooldown configuration (a missing, repeated or ambiguous rule).
class AdsConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Ostrel::Core::Ads
