#pragma once
#include "framework/DataManager/ADataManager.h"

namespace Quadrix {

// The game's content cache: texts come from the content server's /QX/{lang}/ folder.
class QuadrixDataManager final : public VxCore::ADataManager {
public:
    // content_server_url (a setting) + "/QX/{lang}/localization.json".
    std::string LocalizationHost() const override;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixDataManager>(*this);
    }
};

} // namespace Quadrix
