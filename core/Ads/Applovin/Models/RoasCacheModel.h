#pragma once
#include "core/Ads/Applovin/Models/RoasCacheStorage.h"
#include "core/Model/DataModel.h"
#include "engine/DI/IInjectable.h"

namespace Ostrel::Ads::Applovin::Models {

// The revenue cache, stored as JSON under "Ostrel.Ads.Applovin.Models.RoasCacheStorage".
class RoasCacheModel : public Modules::Core::Scripts::Model::DataModel<RoasCacheStorage>,
                       public Engine::DI::IInjectable {
public:
    // Container: the IStorage.
    void Inject(Engine::DI::Injector& injector) override;
    // Zero and save.
    void Clear();
};

} // namespace Ostrel::Ads::Applovin::Models
