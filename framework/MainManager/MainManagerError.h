#pragma once
#include <stdexcept>

namespace VxCore {

// A start-up configuration fault of the main manager's template.
class MainManagerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace VxCore
