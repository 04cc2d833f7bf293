#include "core/Analytics/Data/AnalyticsModel.h"

#include <nlohmann/json.hpp>

namespace Ads::Data {

AnalyticsModel::AnalyticsModel(std::shared_ptr<Ostrel::Storage::IStorage> storage)
    : m_storage(std::move(storage)) {}

void AnalyticsModel::Init() {
    m_storage->HasProperty(SavePath).Subscribe([this](bool stored) {
        if (stored) {
            m_storage->Load(*this, SavePath);
            return;
        }
        Data.m_firstLaunch = UtcNow();
        Data.m_lastLaunch = LocalNow() - std::chrono::days{1};
        SaveData();
    });
}

void AnalyticsModel::SaveData() { m_storage->Save(*this, SavePath); }

nlohmann::ordered_json AnalyticsModel::Persistence() const { return nlohmann::ordered_json(Data); }

void AnalyticsModel::SetPersistence(const nlohmann::ordered_json& value) {
    Data = value.get<AnalyticsData>();
}

} // namespace Ads::Data
