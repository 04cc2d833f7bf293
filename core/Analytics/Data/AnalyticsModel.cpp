#include "core/Analytics/Data/AnalyticsModel.h"

#include <nlohmann/json.hpp>

namespace Ads::Data {

AnalyticsModel::AnalyticsModel(std::shared_ptr<Ostrel::Storage::IStorage> storage)
    : m_storage(std::move(storage)) {}

void AnalyticsModel::Init() {
    m_storage->HasProperty(SavePath).Subscribe([this](bool stored) {
        if (stored) {
            m_storage->Load(*this, SavePath);
            m_saved = true;
            return;
        }
        StartFresh();
        SaveData();
    });
}

void AnalyticsModel::StartFresh() {
    Data = AnalyticsData{};
    Data.m_firstLaunch = UtcNow();
    Data.m_lastLaunch = LocalNow() - std::chrono::days{1};
}

void AnalyticsModel::SaveData() {
    // A record saved before and gone now was deleted with the player's data: what follows belongs to
    // a fresh installation, so the old counters and marks are not written back.
    bool stored = true;
    if (m_saved) m_storage->HasProperty(SavePath).Subscribe([&](bool has) { stored = has; });
    if (!stored) StartFresh();
    m_storage->Save(*this, SavePath);
    m_saved = true;
}

nlohmann::ordered_json AnalyticsModel::Persistence() const { return nlohmann::ordered_json(Data); }

void AnalyticsModel::SetPersistence(const nlohmann::ordered_json& value) {
    Data = value.get<AnalyticsData>();
}

} // namespace Ads::Data
