// The console's DevTools page over a fake developer repository: what the refresh shows, which
// setter each control calls (and that the refresh never calls one back), the number fields'
// validators, the text colours, the debounced endpoint switch and the URL tester.

#include "ui/devconsole/DeveloperConsoleToolsWidget.h"

#include "core/Core.h"
#include "support/FakeAchievementsManager.h"
#include "support/FakeDeveloperRepository.h"
#include "ui/devconsole/KeyValueText.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::widgets::DeveloperConsoleToolsWidget;
using ui::widgets::KeyValueText;

class ToolsTabTest : public ::testing::Test
{
protected:
    std::unique_ptr<DeveloperConsoleToolsWidget> makePage()
    {
        auto page = std::make_unique<DeveloperConsoleToolsWidget>();
        page->resize(700, 900);
        page->show();
        return page;
    }

    static QString valueOf(QWidget* page, const char* row)
    {
        return page->findChild<KeyValueText*>(row)->valueEdit()->text();
    }

    std::shared_ptr<testsupport::FakeDeveloperRepository> repository
        = std::make_shared<testsupport::FakeDeveloperRepository>();
    testsupport::PublishedCore core_ { [this] {
        core::Core::Services services;
        services.developerRepository = repository;
        return services;
    }() };
};

TEST_F(ToolsTabTest, TheInformationRowsShowTheRepositorysValues)
{
    repository->engine = QStringLiteral("9.8.7.6");
    auto page = makePage();
    EXPECT_EQ(valueOf(page.get(), "userIdRow"), "0");
    EXPECT_EQ(valueOf(page.get(), "loginKeyRow"), "");
    EXPECT_EQ(valueOf(page.get(), "portRow"), "not running");
    EXPECT_EQ(valueOf(page.get(), "engineVersionRow"), "9.8.7.6") << "the engine's, not one of its own";
    EXPECT_EQ(valueOf(page.get(), "webAppVersionRow"), "7dd4b86e55bd901e8cfa1b2b68c1b262e3e8d58d");
    EXPECT_EQ(valueOf(page.get(), "commandLineRow"), QCoreApplication::arguments().join(' '));
    EXPECT_EQ(valueOf(page.get(), "appVersionRow").count('.'), 3);

    repository->uid = 1001;
    repository->lk = QStringLiteral("LK-1001");
    repository->ua = QStringLiteral("Brevont/1.0");
    repository->port = 18778;
    emit repository->userIdChanged();
    EXPECT_EQ(valueOf(page.get(), "userIdRow"), "1001");
    EXPECT_EQ(valueOf(page.get(), "loginKeyRow"), "LK-1001");
    EXPECT_EQ(valueOf(page.get(), "userAgentRow"), "Brevont/1.0");
    EXPECT_EQ(valueOf(page.get(), "portRow"), "18778");

    // Typed into, kept across refreshes, read by nobody.
    auto* qt = page->findChild<KeyValueText*>("qtVersionRow");
    EXPECT_EQ(qt->valueEdit()->text(), QString::fromLatin1(qVersion()));
    EXPECT_FALSE(qt->valueEdit()->isReadOnly());
    EXPECT_FALSE(qt->actionButton()->isVisible());
    qt->valueEdit()->setText(QStringLiteral("typed"));
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_EQ(qt->valueEdit()->text(), "typed");
    EXPECT_TRUE(page->findChild<KeyValueText*>("portRow")->valueEdit()->isReadOnly());

    QStringList titles;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        titles << group->title();
    EXPECT_EQ(titles,
        (QStringList { "", "Bootstrap / Server", "App info", "External URL parameterization", "Chatlogs",
            "Miscellaneous", "Maintenance" }));
}

struct ToolsSwitchCase
{
    const char* box;
    const char* text;
    QString call;
};

TEST_F(ToolsTabTest, EverySwitchCallsItsSetterAndTheRefreshNeverWritesBack)
{
    const ToolsSwitchCase cases[] = {
        { "saveSettings", "Save settings across app sessions", "setSaveConfigRuntimeOverride 1" },
        { "incompleteFeatures", "Incomplete features", "write client/incomplete_features_enabled=true" },
        { "randomizeAchievements", "Randomize achievement levels", "write client/randomize_achievement_levels=true" },
        { "randomizePro", "Randomize pro status", "write client/randomize_pro_status=true" },
        { "randomizeRoyal", "Randomize royal status", "write client/randomize_royal_status=true" },
        { "simulateSendError", "Simulate message send/edit/delete error", "setSimulateMessageSendError 1" },
        { "simulateLoadError", "Simulate messages load error", "write client/is_simulate_messages_load_error=true" },
        { "protoLogging", "Enable protocol logging", "write client/enable_server_proto_logging=true" },
        { "allStickerPacks", "Show all the sticker packs in the picker", "write client/show_all_the_stickers=true" },
        { "minutesInMute", "Use minutes in mentions global notifications mute",
            "write bootstrap/use_minutes_in_mentions_global_notifications_mute=true" },
        { "coloredText", "Enable Colored Text feature", "write bootstrap/colored_text_v1_enabled=true" },
        { "incomingInBlack", "Show incoming messages in black", "setShowIncomingMessagesInBlack 1" },
    };
    auto page = makePage();
    for (const ToolsSwitchCase& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = page->findChild<QCheckBox*>(c.box);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), c.text);
        EXPECT_FALSE(box->isChecked());
        repository->calls.clear();
        box->click();
        EXPECT_EQ(repository->calls, QStringList { c.call });
        // A refresh shows the stored value without calling a setter.
        repository->calls.clear();
        emit repository->runtimeOverrideContentsChanged();
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(repository->calls.isEmpty());
    }
}

struct NumberFieldCase
{
    const char* field;
    const char* typed;
    bool applied;
    QString call;
};

TEST_F(ToolsTabTest, NumberFieldsApplyOnlyWhatTheirValidatorsAccept)
{
    const NumberFieldCase cases[] = {
        { "chatlogLimit", "100", false, {} },
        { "chatlogLimit", "219", false, {} },
        { "chatlogLimit", "220", true, "write client/room_chatlog_max_messages_count=220" },
        { "chatlogLimit", "2000", true, "write client/room_chatlog_max_messages_count=2000" },
        { "chatlogLimit", "2001", false, {} },
        { "chatlogLimit", "", false, {} },
        { "aupPeriod", "0", false, {} },
        { "aupPeriod", "1", true, "write bootstrap/aup_check_interval_minutes=1" },
        { "aupPeriod", "10000", true, "write bootstrap/aup_check_interval_minutes=10000" },
        { "aupPeriod", "10001", false, {} },
        // No minus can be typed where the bound is positive.
        { "aupPeriod", "-5", true, "write bootstrap/aup_check_interval_minutes=5" },
    };
    for (const NumberFieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        repository->runtimeOverride = QJsonObject();
        auto page = makePage();
        auto* field = page->findChild<QLineEdit*>(c.field);
        auto* applied = page->findChild<QLabel*>(QString::fromLatin1(c.field) + "Applied");
        ASSERT_TRUE(field && applied);
        // Absent key: "0", which the validator refuses, so leaving the field applies nothing.
        EXPECT_EQ(field->text(), "0");
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        repository->calls.clear();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(repository->calls, c.applied ? QStringList { c.call } : QStringList());
        EXPECT_EQ(applied->isVisible(), c.applied);
        EXPECT_EQ(applied->text(), "Applied!");
    }
}

TEST_F(ToolsTabTest, TheAppliedNoteHidesThreeSecondsAfterTheFirstReturn)
{
    auto page = makePage();
    auto* field = page->findChild<QLineEdit*>("chatlogLimit");
    auto* applied = page->findChild<QLabel*>("chatlogLimitApplied");
    field->setFocus();
    field->setText(QStringLiteral("300"));
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(applied->isVisible());
    // A second Return a second later.
    QTest::qWait(1000);
    field->setText(QStringLiteral("400"));
    const qint64 second = clock.elapsed();
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!applied->isVisible(), 6000);
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_LT(clock.elapsed(), second + 2950) << "hidden by the first press's timer";
}

TEST_F(ToolsTabTest, TextColoursAreStoredAndShownByTheirTable)
{
    auto page = makePage();
    auto* box = page->findChild<QComboBox*>("textColor");
    ASSERT_EQ(box->count(), 20);
    EXPECT_EQ(box->itemText(0), "Default (Black)");
    EXPECT_FALSE(box->itemData(0).isValid());

    repository->calls.clear();
    box->setCurrentIndex(box->findText("Teal"));
    box->setCurrentIndex(0);
    EXPECT_EQ(repository->calls, (QStringList { "setMyTextColor #008080", "setMyTextColor none" }));

    // The stored colour shown, in whatever case it was stored; one outside the table leaves the box.
    repository->calls.clear();
    repository->textColor = QColor(QStringLiteral("#2fa3de"));
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_EQ(box->currentText(), "Sky Blue");
    repository->textColor = QColor(QStringLiteral("#123456"));
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_EQ(box->currentText(), "Sky Blue");
    EXPECT_TRUE(repository->calls.isEmpty());

    // Without a current user both settings-store controls wait, showing what they showed.
    auto* black = page->findChild<QCheckBox*>("incomingInBlack");
    repository->currentUser = false;
    repository->textColor.reset();
    repository->incomingInBlack = true;
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(black->isEnabled());
    EXPECT_EQ(box->currentText(), "Sky Blue");
    EXPECT_FALSE(black->isChecked());
    repository->currentUser = true;
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(black->isChecked());
}

TEST_F(ToolsTabTest, TheLastClickedEndpointSetIsAppliedHalfASecondLater)
{
    repository->endpointSets = { { "sim", { "http://a/sim/bootstrap" } },
        { "sim-alt", { "http://a/sim/bootstrap?set=alt", "http://b/x" } }, { "empty", {} } };
    repository->currentEndpointSet = QStringLiteral("sim");
    auto page = makePage();
    auto* sim = page->findChild<QRadioButton*>("endpointSet:sim");
    auto* alt = page->findChild<QRadioButton*>("endpointSet:sim-alt");
    auto* empty = page->findChild<QRadioButton*>("endpointSet:empty");
    ASSERT_TRUE(sim && alt && empty);
    EXPECT_TRUE(sim->isChecked());
    EXPECT_FALSE(alt->isChecked());

    QElapsedTimer clock;
    clock.start();
    alt->click();
    sim->click();
    alt->click();
    EXPECT_TRUE(repository->calls.isEmpty());
    QTRY_VERIFY(!repository->calls.isEmpty());
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_EQ(repository->calls, QStringList { "setBootstrapEndpoints sim-alt 2 [http://a/sim/bootstrap?set=alt|http://b/x]" });

    // The set already in use is applied again; an empty line is one empty entry.
    repository->calls.clear();
    sim->click();
    QTRY_COMPARE(repository->calls, QStringList { "setBootstrapEndpoints sim 1 [http://a/sim/bootstrap]" });
    repository->calls.clear();
    empty->click();
    QTRY_COMPARE(repository->calls, QStringList { "setBootstrapEndpoints empty 1 []" });

    // The rows follow "current"; a name that is no set leaves them.
    repository->currentEndpointSet = QStringLiteral("sim-alt");
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_TRUE(alt->isChecked());
    repository->currentEndpointSet = QStringLiteral("gone");
    emit repository->runtimeOverrideContentsChanged();
    EXPECT_TRUE(alt->isChecked());
}

TEST_F(ToolsTabTest, PendingEndpointChangeGoesWithThePage)
{
    repository->endpointSets = { { "sim", { "http://a" } }, { "sim-alt", { "http://b" } } };
    auto page = makePage();
    page->findChild<QRadioButton*>("endpointSet:sim-alt")->click();
    page.reset();
    QTest::qWait(700);
    EXPECT_TRUE(repository->calls.isEmpty());
}

TEST_F(ToolsTabTest, TypedUrlsAreParameterizedAndMaintenanceGoesStraightToTheRepository)
{
    repository->uid = 1001;
    repository->lk = QStringLiteral("KEY");
    auto page = makePage();
    auto* url = page->findChild<KeyValueText*>("urlRow");
    auto* result = page->findChild<KeyValueText*>("parameterizedUrlRow");
    EXPECT_EQ(url->valueEdit()->placeholderText(), "Type/paste url here for parameterization");
    EXPECT_FALSE(url->valueEdit()->isReadOnly());
    EXPECT_TRUE(result->valueEdit()->isReadOnly());
    url->valueEdit()->setFocus();
    QTest::keyClicks(url->valueEdit(), "https://x.test/p?u=[UID]&k=[LK]");
    EXPECT_EQ(result->valueEdit()->text(), "https://x.test/p?u=1001&k=KEY");
    // Set by the program: no parameterization.
    url->setValue(QStringLiteral("https://y.test/[UID]"));
    EXPECT_EQ(result->valueEdit()->text(), "https://x.test/p?u=1001&k=KEY");

    repository->calls.clear();
    for (const char* text :
        { "Remove settings and restart", "Remove cache and restart", "View live logs", "View Brevont Flutter Web" }) {
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String(text))
                button->click();
        }
    }
    EXPECT_EQ(repository->calls,
        (QStringList { "clearSettingsAndRestart", "clearCacheAndRestart", "showLiveLogs", "openFlutterWebApp" }));
}

} // namespace
