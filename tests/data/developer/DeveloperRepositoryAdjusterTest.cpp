// The developer repository's side of the chat-protocol adjuster: the randomize switches follow
// the configuration in use, the simulated-failure switch lives in the adjuster only.

#include "core/router/Router.h"
#include "data/developer/DeveloperRepository.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/config/LocalConfigSource.h"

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

enum Switch {
    Achievement = 1,
    Royal = 2,
    Pro = 4,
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
    return (result.has_achievement_level() ? Achievement : 0) | (result.has_big_spender_tier() ? Royal : 0)
        | (result.has_service_tier() ? Pro : 0);
}

QJsonObject json(const char* text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return object;
}

class DeveloperRepositoryAdjusterTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::shared_ptr<brevont::data::SettingsRepositoryImpl> settings;
    std::unique_ptr<core::Router> router;
    std::shared_ptr<BvlibProtocolAdjuster> adjuster = std::make_shared<BvlibProtocolAdjuster>();

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(brevont::data::SettingsGatewayQt().fileName());
        settings = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        useDefaults(R"({"bootstrap":{},"client":{}})");
    }

    // A fresh router whose compiled-in defaults are the given configuration.
    void useDefaults(const QByteArray& defaults)
    {
        const QString path = dir.filePath("defaults.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(defaults);
        file.close();
        core::RouterEnvironment routerEnv;
        routerEnv.defaultsPath = path;
        routerEnv.appVersion = QStringLiteral("1.2.3.4");
        router = std::make_unique<core::Router>(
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
            router.get(), nullptr, nullptr, settings, nullptr, nullptr, adjuster, environment());
    }
};

} // namespace

TEST_F(DeveloperRepositoryAdjusterTest, ConstructionTakesTheRandomizeSwitchesFromTheClientSection)
{
    struct Case
    {
        const char* defaults;
        int switches;
    };
    const Case cases[] = {
        { R"({"bootstrap":{},"client":{}})", 0 },
        { R"({"bootstrap":{},"client":{"randomize_achievement_levels":true}})", Achievement },
        { R"({"bootstrap":{},"client":{"randomize_royal_status":true,"randomize_pro_status":true}})",
            Royal | Pro },
        { R"({"bootstrap":{},"client":{"randomize_achievement_levels":true,"randomize_royal_status":true,
             "randomize_pro_status":true}})",
            Achievement | Royal | Pro },
        { R"({"bootstrap":{},"client":{"randomize_achievement_levels":false,"randomize_royal_status":false,
             "randomize_pro_status":false}})",
            0 },
        // Values that are no booleans count as false.
        { R"({"bootstrap":{},"client":{"randomize_achievement_levels":"true","randomize_royal_status":1,
             "randomize_pro_status":null}})",
            0 },
        // Only the client section counts.
        { R"({"bootstrap":{"randomize_achievement_levels":true},"client":{}})", 0 },
    };
    for (const Case& c : cases) {
        useDefaults(c.defaults);
        // Every switch on before: construction must also switch off what the configuration leaves off.
        adjuster->setRandomizeAchievementLevels(true);
        adjuster->setRandomizeRoyalStatus(true);
        adjuster->setRandomizeProStatus(true);
        auto repo = make();
        EXPECT_EQ(switchesOf(*adjuster), c.switches) << c.defaults;
        EXPECT_EQ(repo->randomizeAchievementLevels(), bool(c.switches & Achievement)) << c.defaults;
        EXPECT_EQ(repo->randomizeRoyalStatus(), bool(c.switches & Royal)) << c.defaults;
        EXPECT_EQ(repo->randomizeProStatus(), bool(c.switches & Pro)) << c.defaults;
    }
}

TEST_F(DeveloperRepositoryAdjusterTest, AStoredOverrideDecidesTheSwitchesAtConstruction)
{
    useDefaults(
        R"({"bootstrap":{},"client":{"randomize_achievement_levels":true,"randomize_royal_status":true}})");
    settings->setSaveConfigRuntimeOverride(true);
    settings->setConfigRuntimeOverrideContents(
        json(R"({"client":{"randomize_royal_status":false,"randomize_pro_status":true}})"));
    auto repo = make();
    EXPECT_EQ(switchesOf(*adjuster), Achievement | Pro);
}

TEST_F(DeveloperRepositoryAdjusterTest, SettersWriteTheOverrideThenSwitchTheAdjuster)
{
    router->setRuntimeOverride(
        json(R"({"client":{"room_chatlog_max_messages_count":250},"bootstrap":{"x":1}})"));
    auto repo = make();
    ASSERT_EQ(switchesOf(*adjuster), 0);

    struct Step
    {
        void (DeveloperRepository::*set)(bool);
        bool value;
        int switches;
        const char* override;
    };
    const Step steps[] = {
        { &DeveloperRepository::setRandomizeRoyalStatus, true, Royal,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":true},"bootstrap":{"x":1}})" },
        { &DeveloperRepository::setRandomizeAchievementLevels, true, Royal | Achievement,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":true,
             "randomize_achievement_levels":true},"bootstrap":{"x":1}})" },
        { &DeveloperRepository::setRandomizeProStatus, true, Royal | Achievement | Pro,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":true,
             "randomize_achievement_levels":true,"randomize_pro_status":true},"bootstrap":{"x":1}})" },
        { &DeveloperRepository::setRandomizeRoyalStatus, false, Achievement | Pro,
            R"({"client":{"room_chatlog_max_messages_count":250,"randomize_royal_status":false,
             "randomize_achievement_levels":true,"randomize_pro_status":true},"bootstrap":{"x":1}})" },
    };
    for (const Step& step : steps) {
        (repo.get()->*step.set)(step.value);
        EXPECT_EQ(router->runtimeOverride(), json(step.override)) << step.override;
        EXPECT_EQ(switchesOf(*adjuster), step.switches) << step.override;
        EXPECT_EQ(repo->randomizeAchievementLevels(), bool(step.switches & Achievement));
        EXPECT_EQ(repo->randomizeRoyalStatus(), bool(step.switches & Royal));
        EXPECT_EQ(repo->randomizeProStatus(), bool(step.switches & Pro));
    }
    // Not saved across runs unless asked.
    EXPECT_TRUE(settings->configRuntimeOverrideContents().isEmpty());
}

TEST_F(DeveloperRepositoryAdjusterTest, SimulatedFailuresLiveInTheAdjusterOnly)
{
    settings->setSaveConfigRuntimeOverride(true);
    auto repo = make();
    EXPECT_FALSE(repo->simulateMessageFailures());

    repo->setSimulateMessageFailures(true);
    EXPECT_TRUE(adjuster->simulateMessageFailures());
    EXPECT_TRUE(repo->simulateMessageFailures());
    EXPECT_TRUE(router->runtimeOverride().isEmpty());
    EXPECT_TRUE(settings->configRuntimeOverrideContents().isEmpty());
    EXPECT_EQ(switchesOf(*adjuster), 0);

    // The adjuster is the one source of truth.
    adjuster->setSimulateMessageFailures(false);
    EXPECT_FALSE(repo->simulateMessageFailures());
    repo->setSimulateMessageFailures(true);
    repo->setSimulateMessageFailures(false);
    EXPECT_FALSE(adjuster->simulateMessageFailures());
}

TEST_F(DeveloperRepositoryAdjusterTest, WithoutAnAdjusterTheSwitchesOnlyReachTheConfiguration)
{
    DeveloperRepository repo(router.get(), nullptr, nullptr, settings, nullptr, nullptr, environment());
    repo.setRandomizeProStatus(true);
    EXPECT_TRUE(repo.randomizeProStatus());
    EXPECT_EQ(router->runtimeOverride(), json(R"({"client":{"randomize_pro_status":true}})"));
    repo.setSimulateMessageFailures(true);
    EXPECT_FALSE(repo.simulateMessageFailures());
    EXPECT_EQ(switchesOf(*adjuster), 0);
}
