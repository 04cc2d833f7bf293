/*
 * Connects the revenue cache to a storage it doesn't own: the shared_ptr has an empty owner, so
 * the storage must outlive it.
 */
#include "core/Ads/Applovin/Models/RoasCacheModel.h"

#include "engine/DI/Injector.h"

namespace Ostrel::Ads::Applovin::Models {

void RoasCacheModel::Inject(Engine::DI::Injector& injector) {
    auto& storage = injector.Get<Ostrel::Storage::IStorage>();
    SetStorage(std::shared_ptr<Ostrel::Storage::IStorage>(std::shared_ptr<void>{}, &storage));
}

void RoasCacheModel::Clear() {
    Data = {};
    Save();
}

} // namespace Ostrel::Ads::Applovin::Models
