#pragma once
#include "core/Analytics/Data/AnalyticsData.h"
#include "core/Storage/IPersistence.h"
#include "core/Storage/IStorage.h"

#include <memory>
#include <string>

namespace Ads::Data {

// The analytics record persisted under "AnalyticsData"; one instance shared by the application.
class AnalyticsModel final : public Ostrel::Storage::IPersistence {
public:
    static inline const std::string SavePath = "AnalyticsData";

    explicit AnalyticsModel(std::shared_ptr<Ostrel::Storage::IStorage> storage);

    // Loads the stored record, or creates and saves the first one.
    void Init();
    // Writes the record to the store (it reaches the disk with the next flush); after the player's
    // data was deleted it starts again from a fresh record.
    void SaveData();

    AnalyticsData Data;

    bool JustCreate() const override { return m_justCreate; }
    void SetJustCreate(bool value) override { m_justCreate = value; }
    nlohmann::ordered_json Persistence() const override;
    void SetPersistence(const nlohmann::ordered_json& value) override;
    std::string ToString() const override { return "Ads.Data.AnalyticsModel"; }

private:
    void StartFresh();

    std::shared_ptr<Ostrel::Storage::IStorage> m_storage;
    bool m_justCreate = false;
    bool m_saved = false;
};

} // namespace Ads::Data
