/*
 * Checks how remote config texts reach the fields of config assets. An asset lists its members,
 * some with an attribute that names a remote key; the mapper gets the text for that key from the
 * provider, parses it for the field's type and stores the result. Accepted values are also
 * recorded with the provider as last good, and a refused text falls back to that record, if there
 * is one, and is reported. FakeProvider keeps all this in plain containers, so tests set the
 * remote texts and then look at the fields, the record and the issues.
 */
#include "core/RemoteConfigs/FirebaseRemoteConfigsMapper.h"
#include "core/RemoteConfigs/Attributes/Abstract/AbstractRemoteIntField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteBoolField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteEnumField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteFloatField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteStringField.h"
#include "core/RemoteConfigs/TypeExtension.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace Modules::Core::Scripts::RemoteConfigs;
using namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Firebase;

namespace {

enum class Position { Top = 1, Bottom = 2 };

class FakeProvider final : public IRemoteConfigsProvider {
public:
    bool ready = true;
    std::map<std::string, std::string> remote;
    std::map<std::string, std::string> lastGood;
    std::vector<std::tuple<std::string, std::string, std::string>> issues;

    bool IsReady() const override { return ready; }
    std::string GetConfig(const std::string& key) const override {
        // An unknown key gives an empty text, so a missing value and an empty one look the same to
        // the caller.
        const auto it = remote.find(key);
        return it == remote.end() ? "" : it->second;
    }
    void SetDefaultValue(const std::string& key, const std::string& value) override { lastGood[key] = value; }
    std::string GetDefaultConfig(const std::string& key) const override {
        const auto it = lastGood.find(key);
        return it == lastGood.end() ? "" : it->second;
    }
    void HandleRemoteConfigIssue(const std::string& p, const std::string& r, const std::string& a) override {
        // Keeps the key, the refused text and the text applied in its place, in that order.
        issues.emplace_back(p, r, a);
    }
};

// An unmarked attribute: typed like an int field but not meant for the Firebase mapper.
class PlainIntField final : public Attributes::Abstract::AbstractRemoteIntField {
public:
    explicit PlainIntField(std::string name) : AbstractRemoteIntField(std::move(name), false) {}
};

class BaseAssetConfig : public RemoteConfig {
public:
    bool flag = true;
    int count = 5;
    int untouched = 1;

protected:
    void AppendInstanceMembers(std::vector<InstanceMember>& members) override {
        members.push_back(Member("flag", flag, std::make_shared<RemoteBoolField>("flag_key")));
        members.push_back(Member("count", count, std::make_shared<RemoteIntField>("count_key")));
        // Shares count_key with count: if the mapper took this attribute, the field would become
        // 12 in the test that sends " 12 ".
        members.push_back(Member("untouched", untouched, std::make_shared<PlainIntField>("count_key")));
    }
};

class DerivedAssetConfig : public BaseAssetConfig {
public:
    float cooldown = 60.f;
    std::string label = "editor";
    Position position = Position::Bottom;
    int notRemote = 0;

protected:
    void AppendInstanceMembers(std::vector<InstanceMember>& members) override {
        // Called first so that base fields lead the list, an order the TypeExtension test checks.
        BaseAssetConfig::AppendInstanceMembers(members);
        members.push_back(Member("cooldown", cooldown, std::make_shared<RemoteFloatField>("cooldown_key")));
        members.push_back(Member("label", label, std::make_shared<RemoteStringField>("label_key")));
        // The table ties names to values: the text "Top" gives Position::Top, whose number 1 is
        // what the fallback test finds in the record.
        members.push_back(
            Member("position", position,
                   std::make_shared<RemoteEnumField>(
                       "position_key",
                       EnumType::Of<Position>({{"Top", Position::Top}, {"Bottom", Position::Bottom}}))));
        // Has no attribute, so it is listed with the others but has no key to be filled from.
        members.push_back(Member("notRemote", notRemote));
    }
};

class SuffixedCooldownConfig : public RemoteConfig, public IAttributeSuffix {
public:
    explicit SuffixedCooldownConfig(std::string id) : id(std::move(id)) {}
    // Joined to the key with an underscore: ad_cooldown_value and inter_a give
    // ad_cooldown_value_inter_a.
    std::string RemoteFieldSuffix() const override { return id; }
    std::string id;
    float cooldown = 60.f;

protected:
    void AppendInstanceMembers(std::vector<InstanceMember>& members) override {
        members.push_back(
            Member("cooldown", cooldown, std::make_shared<RemoteFloatField>("ad_cooldown_value", true)));
    }
};

// Its attribute has the same true flag as the suffixed class, but the class offers no suffix, so
// the plain key is used.
class UnsuffixedCooldownConfig : public RemoteConfig {
public:
    float cooldown = 60.f;

protected:
    void AppendInstanceMembers(std::vector<InstanceMember>& members) override {
        members.push_back(
            Member("cooldown", cooldown, std::make_shared<RemoteFloatField>("ad_cooldown_value", true)));
    }
};

class MapperTest : public ::testing::Test {
protected:
    FakeProvider provider;
    FirebaseRemoteConfigsMapper mapper{[this] { return &provider; }};
    DerivedAssetConfig asset;
};

TEST(TypeExtension, ListsBaseFieldsFirstAndNothingForNoAsset) {
    DerivedAssetConfig asset;
    std::vector<std::string> names;
    for (const auto& m : TypeExtension::GetAllInstanceMembers(&asset))
        names.push_back(m.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"flag", "count", "untouched", "cooldown", "label", "position",
                                               "notRemote"}));
    EXPECT_TRUE(TypeExtension::GetAllInstanceMembers(nullptr).empty());
}

TEST_F(MapperTest, StoresParsedValuesAndRecordsThemAsLastGood) {
    // Each text tries a parsing rule: the capital in False, spaces around 12, a comma between
    // thousands (1,000.5 is 1000.5), JSON quotes that come off the label, and an enumerator given
    // by name.
    provider.remote = {{"flag_key", "False"},
                       {"count_key", " 12 "},
                       {"cooldown_key", "1,000.5"},
                       {"label_key", "\"remote\""},
                       {"position_key", "Top"}};
    mapper.SetRemoteConfigsValue(asset);
    EXPECT_FALSE(asset.flag);
    EXPECT_EQ(asset.count, 12);
    EXPECT_EQ(asset.untouched, 1) << "an unmarked attribute is not filled";
    EXPECT_EQ(asset.cooldown, 1000.5f);
    EXPECT_EQ(asset.label, "remote");
    EXPECT_EQ(asset.position, Position::Top);
    // The record keeps the text as it arrived, with its spaces or quotes, not the parsed value.
    EXPECT_EQ(provider.lastGood.at("count_key"), " 12 ");
    EXPECT_EQ(provider.lastGood.at("label_key"), "\"remote\"");
    EXPECT_TRUE(provider.issues.empty());
}

TEST_F(MapperTest, RefusedValueWithoutLastGoodKeepsFieldAndReportsNothing) {
    // A bool does not take 1, an int does not take 2.5, and 7 belongs to no Position.
    provider.remote = {{"flag_key", "1"}, {"count_key", "2.5"}, {"position_key", "7"}};
    // Starts as false so that reading "1" as true would show.
    asset.flag = false;
    mapper.SetRemoteConfigsValue(asset);
    EXPECT_FALSE(asset.flag);
    EXPECT_EQ(asset.count, 5);
    EXPECT_EQ(asset.position, Position::Bottom);
    EXPECT_TRUE(provider.issues.empty());
    EXPECT_FALSE(provider.lastGood.contains("flag_key"));
}

TEST_F(MapperTest, RefusedValueAppliesLastGoodOfThisRunAndReportsIt) {
    provider.remote = {{"flag_key", "true"}, {"label_key", "first"}, {"position_key", "Top"}};
    mapper.SetRemoteConfigsValue(asset);
    // Changed by hand so that the fallback has something to restore.
    asset.flag = false;
    asset.label = "changed";

    provider.remote = {{"flag_key", "1"}, {"label_key", ""}, {"position_key", "Middle"}};
    mapper.SetRemoteConfigsValue(asset);
    EXPECT_TRUE(asset.flag);
    EXPECT_EQ(asset.label, "first");
    EXPECT_EQ(asset.position, Position::Top);
    // After the fallback the record holds the value in written-out form: JSON quotes round the
    // string and the number for the enum, not the texts first and Top that were sent.
    EXPECT_EQ(provider.lastGood.at("label_key"), "\"first\"");
    EXPECT_EQ(provider.lastGood.at("position_key"), "1");
    using Issue = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(provider.issues, (std::vector<Issue>{{"flag_key", "1", "true"},
                                                   {"label_key", "", "\"first\""},
                                                   {"position_key", "Middle", "1"}}));

    // The quoted JSON text recorded for the string field is accepted next time round.
    provider.issues.clear();
    mapper.SetRemoteConfigsValue(asset);
    EXPECT_EQ(asset.label, "first");
    // Issues come in member order and count has none, so index 1 is the label.
    EXPECT_EQ(std::get<2>(provider.issues.at(1)), "\"first\"");
}

TEST_F(MapperTest, DoesNothingUntilTheCloudServicesAreReady) {
    provider.ready = false;
    provider.remote = {{"count_key", "9"}};
    mapper.SetRemoteConfigsValue(asset);
    EXPECT_EQ(asset.count, 5);

    // A null provider is treated like one that is not ready: the asset stays as it was.
    FirebaseRemoteConfigsMapper noInstance([]() -> IRemoteConfigsProvider* { return nullptr; });
    noInstance.SetRemoteConfigsValue(asset);
    EXPECT_EQ(asset.count, 5);
}

TEST_F(MapperTest, SuffixedKeyUsesTheAssetsSuffixWhenItHasOne) {
    // Different values for the two keys show which one was read.
    provider.remote = {{"ad_cooldown_value", "15"}, {"ad_cooldown_value_inter_a", "30"}};
    SuffixedCooldownConfig suffixed("inter_a");
    UnsuffixedCooldownConfig plain;
    mapper.SetRemoteConfigsValue(suffixed);
    mapper.SetRemoteConfigsValue(plain);
    EXPECT_EQ(suffixed.cooldown, 30.f);
    EXPECT_EQ(plain.cooldown, 15.f);
}

} // namespace
