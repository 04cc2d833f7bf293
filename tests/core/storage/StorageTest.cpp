/*
 * Saves and loads a small data type through DataModel and Storage, and checks the text that ends
 * up in the preferences. The fixture opens a preferences file in a temporary folder, makes it the
 * current store and collects logged errors, so a test can look at both sides of a call. Models get
 * the shared storage from MakeModel, and Deliver unwraps the one-shot observables that storage
 * calls return.
 */
#include "core/Storage/Storage.h"
#include "core/Model/DataModel.h"
#include "engine/Core/Log.h"
#include "engine/Io/Prefs.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Ostrel::Test::Models {
// The tests recognise untouched defaults by 3 and 1.5, so data that is stored on purpose must use
// other numbers.
struct RevenueCache {
    int count = 3;
    double total = 1.5;
    std::string currency; // written as null when empty, so the null-omitting writer drops it
};
// ordered_json keeps members in the order given here, and the save test compares the exact text,
// so reordering them breaks it.
void to_json(nlohmann::ordered_json& j, const RevenueCache& c) {
    j = {{"count", c.count},
         {"total", c.total},
         {"currency", c.currency.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(c.currency)}};
}
// Only currency may be absent. A missing count or total throws, which is how an incomplete text
// becomes a failed load.
void from_json(const nlohmann::ordered_json& j, RevenueCache& c) {
    j.at("count").get_to(c.count);
    j.at("total").get_to(c.total);
    c.currency = j.contains("currency") ? j.at("currency").get<std::string>() : "";
}
} // namespace Ostrel::Test::Models

namespace {

using Ostrel::Test::Models::RevenueCache;
using Model = Modules::Core::Scripts::Model::DataModel<RevenueCache>;
const std::string Key = "Ostrel.Test.Models.RevenueCache";

class StorageTest : public ::testing::Test {
protected:
    // Must stay above dir, which is initialised from it, and above store, so that the folder
    // outlives the open preferences file.
    TempDir temp;
    std::filesystem::path dir = temp.Path();
    std::unique_ptr<Engine::Prefs> store;
    std::shared_ptr<Ostrel::Storage::Storage> storage = std::make_shared<Ostrel::Storage::Storage>();
    std::vector<std::string> errors;

    void SetUp() override {
        store = std::make_unique<Engine::Prefs>(dir / "prefs.db");
        Engine::Prefs::SetCurrent(store.get());
        Engine::Log::SetSink([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error) errors.push_back(text);
        });
    }
    // The sink captures this fixture and the current store is a raw pointer to store, so both are
    // detached before the objects they refer to go away.
    void TearDown() override {
        Engine::Log::ResetSink();
        Engine::Prefs::SetCurrent(nullptr);
        store.reset();
    }
    Model MakeModel() {
        Model model;
        model.SetStorage(storage);
        return model;
    }
    // The callback writes to a local variable by reference, so it relies on the value arriving
    // before Subscribe returns. If nothing arrives, the expectation fails and false is returned.
    static bool Deliver(const Engine::Rx::Observable<bool>& observable) {
        std::optional<bool> value;
        observable.Subscribe([&](bool v) { value = v; });
        EXPECT_TRUE(value.has_value()) << "one-shot observables deliver during the subscription";
        return value.value_or(false);
    }
};

TEST_F(StorageTest, SavePathIsTheFullNameOfTheDataType) {
    EXPECT_EQ(MakeModel().SavePath, Key);
    // The default key names the model type with its template argument, while SavePath names just
    // the data type inside it.
    EXPECT_EQ(Ostrel::Storage::IPersistenceExtensions::GetDefaultSaveKey(MakeModel()),
              "Modules.Core.Scripts.Model.DataModel<Ostrel.Test.Models.RevenueCache>");
}

TEST_F(StorageTest, SaveWritesIndentedJsonWithoutNullMembersAndWithoutFlush) {
    auto model = MakeModel();
    model.Data.count = 7;
    // Clears what was pending before, so the pending change seen at the end can only come from
    // Save.
    store->Flush();
    model.Save();
    EXPECT_EQ(store->GetString(Key), "{\n  \"count\": 7,\n  \"total\": 1.5\n}");
    EXPECT_TRUE(store->HasPendingChanges());
}

TEST_F(StorageTest, HasPropertyMeansANonEmptyText) {
    store->SetString("empty", "");
    store->SetString("text", "x");
    store->SetInt("number", 4);
    EXPECT_FALSE(Deliver(storage->HasProperty("absent")));
    EXPECT_FALSE(Deliver(storage->HasProperty("empty")));
    // An integer stored under the key doesn't count as text.
    EXPECT_FALSE(Deliver(storage->HasProperty("number")));
    EXPECT_TRUE(Deliver(storage->HasProperty("text")));
}

TEST_F(StorageTest, AbsentKeyWritesTheDefaultsDuringLoad) {
    auto model = MakeModel();
    model.Load();
    EXPECT_TRUE(model.Loaded());
    EXPECT_EQ(model.Data.count, 3);
    EXPECT_FALSE(store->GetString(Key).empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(StorageTest, StoredDataIsReadBack) {
    auto saved = MakeModel();
    saved.Data = {11, 2.25, "EUR"};
    saved.Save();
    auto loaded = MakeModel();
    loaded.Load();
    EXPECT_TRUE(loaded.Loaded());
    EXPECT_EQ(loaded.Data.count, 11);
    EXPECT_EQ(loaded.Data.total, 2.25);
    EXPECT_EQ(loaded.Data.currency, "EUR");
}

TEST_F(StorageTest, MalformedKeyLogsTheLoadErrorAndKeepsDefaults) {
    // In order: broken syntax, a member of the wrong type, an array, null, and an object without
    // count.
    for (const char* text :
         {"{not json", R"({"count": "many", "total": 1})", "[1, 2]", "null", "{\"total\": 2}"}) {
        errors.clear();
        store->SetString(Key, text);
        auto model = MakeModel();
        model.Load();
        // Loaded says that loading has finished, not that it succeeded.
        EXPECT_TRUE(model.Loaded()) << text;
        EXPECT_EQ(model.Data.count, 3) << text;
        EXPECT_EQ(model.Data.total, 1.5) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        const std::string prefix = "Error on load " +
                                   Ostrel::Storage::IPersistenceExtensions::FullTypeName(typeid(Model)) +
                                   " by key '" + Key + "': ";
        // rfind with start 0 can match only at the beginning, so this tests for a prefix. The
        // extra 2 in the next check stands for the closing line break.
        EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
        EXPECT_GT(errors[0].size(), prefix.size() + 2) << "the failure's message follows";
        EXPECT_EQ(errors[0].substr(errors[0].size() - 2), "\r\n");
        EXPECT_EQ(store->GetString(Key), text) << "a failed load does not overwrite the stored text";
    }
}

TEST_F(StorageTest, FailedLoadDeliversFalseAndChangesNothing) {
    // get_to turns 1.5 into the int 1, so it is the missing total that makes from_json throw,
    // after count has been read. The 9 that survives shows that a half-read object doesn't reach
    // the model's data.
    store->SetString("k", "{\"count\": 1.5}");
    auto model = MakeModel();
    model.Data.count = 9;
    EXPECT_FALSE(Deliver(storage->Load(model, "k")));
    EXPECT_EQ(model.Data.count, 9);
}

} // namespace
