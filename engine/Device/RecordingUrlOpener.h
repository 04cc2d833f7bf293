#pragma once
#include "engine/Device/IUrlOpener.h"

#include <string>
#include <vector>

namespace Engine {

// Records the URLs it is asked to open (harness and tests).
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace Engine
