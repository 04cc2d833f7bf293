#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace VxCore {

enum class SystemLanguage { English, Russian };

// The game's configuration asset: pictures and the switches the framework reads.
class AAppConfig {
public:
    virtual ~AAppConfig() = default;

    const std::shared_ptr<const Engine::Sprite>& Logo() const { return _logo; }
    const std::shared_ptr<const Engine::Sprite>& Background() const { return _background; }

    // The support mail address; a build setting ("support_email").
    virtual std::string SupportUrl() const;
    virtual bool EnableNotifications() const { return true; }
    virtual bool EnableGifts() const { return false; }
    // A fresh list on every read.
    virtual std::vector<SystemLanguage> AppLanguages() const { return {SystemLanguage::English}; }

    std::shared_ptr<const Engine::Sprite> _logo;
    std::shared_ptr<const Engine::Sprite> _background;
};

} // namespace VxCore
