// The developer repository's side of the chat-protocol adjuster: the randomize switches follow
// the configuration in use, the simulated-failure switch lives in the adjuster only.

#include "core/router/Router.h"
#include "data/developer/DeveloperRepository.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/config/LocalConfigSource.h"
#include "tests/support/TestNames.h"

#include "ServerEvents.pb.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using brevont::data::BvlibProtocolAdjuster;
using brevont::data::DeveloperRepository;

namespace {

struct NoLocalConfig : brevont::domain::LocalConfigSource
{
    std::optional<QString> configFilePath() const override { return std::nullopt; }
    QJsonObject contents() const override { return {}; }
    bool hasConfig() const override { return false; }
};

enum ConfiguredSwitch {
    ConfiguredAchievement = 1,
    ConfiguredRoyal = 2,
    ConfiguredPro = 4,
};

// Which randomize switches are on, read from what the adjuster does to an own-info event.
int switchesOf(BvlibProtocolAdjuster& adjuster)
{
    SvrMyInfoUpdate mine;
    mine.set_type(Svr_MyInfoUpdate);
    mine.set_uid(9);
    const std::string bytes = mine.SerializeAsString();
    std::vector<char> payload(bytes.begin(), bytes.end());
    adjuster.adjust(Svr_MyInfoUpdate, payload);
    SvrMyInfoUpdate result;
    EXPECT_TRUE(result.ParseFromArray(payload.data(), static_cast<int>(payload.size())));
    return (result.has_achievement_level() ? ConfiguredAchievement : 0)
        | (result.has_big_spender_tier() ? ConfiguredRoyal : 0)
        | (result.has_service_tier() ? ConfiguredPro : 0);
}

QJsonObject json(const char* text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return object;
}

template <typename Base> class DeveloperAdjusterFixture : public Base
{
protected:
    QTemporaryDir dir_;
    std::shared_ptr<brevont::data::SettingsRepositoryImpl> settings_;
    std::unique_ptr<core::Router> router_;
    std::shared_ptr<BvlibProtocolAdjuster> adjuster_ = std::make_shared<BvlibProtocolAdjuster>();

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QFile::remove(brevont::data::SettingsGatewayQt().fileName());
        settings_ = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        useDefaults(R"({"bootstrap":{},"client":{}})");
    }

    // A fresh router whose compiled-in defaults are the given configuration.
    void useDefaults(const QByteArray& defaults)
    {
        const QString path = dir_.filePath("defaults.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(defaults);
        file.close();
        core::RouterEnvironment routerEnv;
        routerEnv.defaultsPath = path;
        routerEnv.appVersion = QStringLiteral("1.2.3.4");
        router_ = std::make_unique<core::Router>(
            std::make_shared<NoLocalConfig>(), nullptr, nullptr, nullptr, routerEnv);
    }

    DeveloperRepository::Environment environment() const
    {
        DeveloperRepository::Environment env;
        env.ask = [](const QString&) { return false; };
        return env;
    }

    std::unique_ptr<DeveloperRepository> make()
    {
        return std::make_unique<DeveloperRepository>(
            router_.get(), nullptr, nullptr, settings_, nullptr, nullptr, adjuster_, environment());
    }
};

using DeveloperRepositoryAdjusterTest = DeveloperAdjusterFixture<::testing::Test>;

struct ClientSectionCase
{
    const char* label;
    const char* defaults;
    int switches;
};

void PrintTo(const ClientSectionCase& c, std::ostream* os)
{
    *os << c.label;
}

using RandomizeSwitchesAtConstruction = DeveloperAdjusterFixture<::testing::TestWithParam<ClientSectionCase>>;

TEST_P(RandomizeSwitchesAtConstruction, ComeFromTheClientSection)
{
    const ClientSectionCase& c = GetParam();
    useDefaults(c.defaults);
    // Every switch on before: construction must also switch off what the configuration leaves off.
    adjuster_->setRandomizeAchievementLevels(true);
    adjuster_->setRandomizeRoyalStatus(true);
    adjuster_->setRandomizeProStatus(true);
    auto repo = make();
    EXPECT_EQ(switchesOf(*adjuster_), c.switches);
    EXPECT_EQ(repo->randomizeAchievementLevels(), bool(c.switches & ConfiguredAchievement));
    EXPECT_EQ(repo->randomizeRoyalStatus(), bool(c.switches & ConfiguredRoyal));
    EXPECT_EQ(repo->randomizeProStatus(), bool(c.switches & ConfiguredPro));
}

INSTANTIATE_TEST_SUITE_P(Sections, RandomizeSwitchesAtConstruction,
    ::testing::Values(ClientSectionCase { "none", R"({"bootstrap":{},"client":{}})", 0 },
        ClientSectionCase { "achievement",
            R"({"bootstrap":{},"client":{"randomize_achievement_levels":true}})", ConfiguredAchievement },
        ClientSectionCase { "royal and pro",
            R"({"bootstrap":{},"client":{"randomize_royal_status":true,"randomize_pro_status":true}})",
            ConfiguredRoyal | ConfiguredPro },
        ClientSectionCase { "all three",
            R"({"bootstrap":{},"client":{"randomize_achievement_levels":true,"randomize_royal_status":true,
             "randomize_pro_status":true}})",
            ConfiguredAchievement | ConfiguredRoyal | ConfiguredPro },
        ClientSectionCase { "all three false",
            R"({"bootstrap":{},"client":{"randomize_achievement_levels":false,"randomize_royal_status":false,
             "randomize_pro_status":false}})",
            0 },
        // Values that are no booleans count as false.
        ClientSectionCase { "values that are no booleans",
            R"({"bootstrap":{},"client":{"randomize_achievement_levels":"true","randomize_royal_status":1,
             "randomize_pro_status":null}})",
            0 },
        // Only the client section counts.
        ClientSectionCase { "bootstrap section only",
            R"({"bootstrap":{"randomize_achievement_levels":true},"client":{}})", 0 }),
    testsupport::rowNamedBy(&ClientSectionCase::label));

TEST_F(DeveloperRepositoryAdjusterTest, AStoredOverrideDecidesTheSwitchesAtConstruction)
{
    useDefaults(
        R"({"bootstrap":{},"client":{"randomize_achievement_levels":true,"randomize_royal_status":true}})");
    settings_->setSaveConfigRuntimeOverride(true);
    settings_->setConfigRuntimeOverrideContents(
        json(R"({"client":{"randomize_royal_status":false,"randomize_pro_status":true}})"));
    auto repo = make();
    EXPECT_EQ(switchesOf(*adjuster_), ConfiguredAchievement | ConfiguredPro);
}

TEST_F(DeveloperRepositoryAdjusterTest, SettersWriteTheOverrideThenSwitchTheAdjuster)
{
    router_->setRuntimeOverride(
        json(R"({"client":{"room_chatlog_max_messages_count":250},"bootstrap":{"x":1}})"));
    auto repo = make();
    ASSERT_EQ(switchesOf(*adjuster_), 0);

    struct Step
    {
        void (DeveloperRepository::*set)(bool);
        bool value;
        int switches;
        const char* override;
    };
    const Step steps[] = {
        { &DeveloperRepository::setRandomizeRoyalStatus, true, ConfiguredRoyal,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":true},"bootstrap":{"x":1}})" },
        { &DeveloperRepository::setRandomizeAchievementLevels, true, ConfiguredRoyal | ConfiguredAchievement,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":true,
             "randomize_achievement_levels":true},"bootstrap":{"x":1}})" },
        { &DeveloperRepository::setRandomizeProStatus, true,
            ConfiguredRoyal | ConfiguredAchievement | ConfiguredPro,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":true,
             "randomize_achievement_levels":true,"randomize_pro_status":true},"bootstrap":{"x":1}})" },
        { &DeveloperRepository::setRandomizeRoyalStatus, false, ConfiguredAchievement | ConfiguredPro,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":false,
             "randomize_achievement_levels":true,"randomize_pro_status":true},"bootstrap":{"x":1}})" },
    };
    for (const Step& step : steps) {
        (repo.get()->*step.set)(step.value);
        EXPECT_EQ(router_->runtimeOverride(), json(step.override)) << step.override;
        EXPECT_EQ(switchesOf(*adjuster_), step.switches) << step.override;
        EXPECT_EQ(repo->randomizeAchievementLevels(), bool(step.switches & ConfiguredAchievement));
        EXPECT_EQ(repo->randomizeRoyalStatus(), bool(step.switches & ConfiguredRoyal));
        EXPECT_EQ(repo->randomizeProStatus(), bool(step.switches & ConfiguredPro));
    }
    // Not saved across runs unless asked.
    EXPECT_TRUE(settings_->configRuntimeOverrideContents().isEmpty());
}

TEST_F(DeveloperRepositoryAdjusterTest, SimulatedFailuresLiveInTheAdjusterOnly)
{
    settings_->setSaveConfigRuntimeOverride(true);
    auto repo = make();
    EXPECT_FALSE(repo->simulateMessageFailures());

    repo->setSimulateMessageFailures(true);
    EXPECT_TRUE(adjuster_->simulateMessageFailures());
    EXPECT_TRUE(repo->simulateMessageFailures());
    EXPECT_TRUE(router_->runtimeOverride().isEmpty());
    EXPECT_TRUE(settings_->configRuntimeOverrideContents().isEmpty());
    EXPECT_EQ(switchesOf(*adjuster_), 0);

    // The adjuster is the one source of truth.
    adjuster_->setSimulateMessageFailures(false);
    EXPECT_FALSE(repo->simulateMessageFailures());
    repo->setSimulateMessageFailures(true);
    repo->setSimulateMessageFailures(false);
    EXPECT_FALSE(adjuster_->simulateMessageFailures());
}

TEST_F(DeveloperRepositoryAdjusterTest, WithoutAnAdjusterTheSwitchesOnlyReachTheConfiguration)
{
    DeveloperRepository repo(router_.get(), nullptr, nullptr, settings_, nullptr, nullptr, environment());
    repo.setRandomizeProStatus(true);
    EXPECT_TRUE(repo.randomizeProStatus());
    EXPECT_EQ(router_->runtimeOverride(), json(R"({"client":{"randomize_pro_status":true}})"));
    repo.setSimulateMessageFailures(true);
    EXPECT_FALSE(repo.simulateMessageFailures());
    EXPECT_EQ(switchesOf(*adjuster_), 0);
}

} // namespace
