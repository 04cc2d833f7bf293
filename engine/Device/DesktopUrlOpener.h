#pragma once
#include "engine/Device/IUrlOpener.h"

#include <string>
#include <vector>

namespace Engine {

// Opens URLs with xdg-open, started directly with an argument vector (no
// shell, so a URL cannot inject commands). The child is not waited for.
class DesktopUrlOpener final : public IUrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    bool Open(const std::string& url) override;

    // The argument vector Open starts.
    std::vector<std::string> Command(const std::string& url) const { return {_program, url}; }

private:
    std::string _program;
};

} // namespace Engine
