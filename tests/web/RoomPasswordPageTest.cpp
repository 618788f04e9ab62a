// The room's password prompt where a WebView2 runtime is installed: the web application's page
// takes the place of the native overlay, gets its start values when it shows and the states
// after, and its calls become the room widget's signals; the password reaches no log line.

#include "core/web/js/PageBridges.h"
#include "platform/webview2/ScriptedRuntime.h"
#include "tests/support/FakeWebEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShellServices.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/overlays/RoomOverlays.h"
#include "ui/web/FlutterWidget.h"
#include "ui/web/WebView.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::RoomWidget;
using ui::widgets::FlutterWidgetWeb;

// Named on the page's calls; values going to the page carry a name ending in /event instead.
const QString methodChannel = QStringLiteral("com.brevont.chat/room_password/method");

// No real page runs here: with a scripted runtime and a fake engine, the tests play the page's
// part by calling its bridge, and read what it was sent from the scripts the backend kept.
class RoomPasswordPageTest : public ::testing::Test
{
protected:
    RoomPasswordPageTest()
    {
        services_.bootstrap(QJsonObject {
            { QStringLiteral("brevont_flutter_web_url"), QStringLiteral("http://127.0.0.1:18777/brevont-flutter") } });
        room_.resize(900, 600);
        room_.show();
    }

    // The page of the prompt, shown and started as the app reports it.
    FlutterWidgetWeb* openPage()
    {
        room_.showPasswordRequiredOverlay(
            RoomWidget::Ready, QStringLiteral("https://pics.test/lounge.png"), QColor(0x12, 0xAB, 0xEF), QString());
        auto* page = room_.findChild<FlutterWidgetWeb*>();
        if (!page)
            return nullptr;
        page->bridge()->onFlutterAppLoaded();
        // The first frame is the report that makes the start values go out; a test repeats it
        // alone to play an app that restarted.
        page->bridge()->onFlutterFirstFrame();
        return page;
    }

    testsupport::FakeWebViewBackend* backend() { return engine_.alive().isEmpty() ? nullptr : engine_.alive().last(); }

    // The objects the page was handed, in order ("base_event_channel(<json>);").
    QVector<QJsonObject> sentEvents()
    {
        QVector<QJsonObject> out;
        // The prefix is 19 characters and the end 2: base_event_channel({"a":1}); has 28, so the
        // 28 - 19 - 2 = 7 from position 19 are the object. Other scripts are left out. backend()
        // must not be null here.
        const QString prefix = QStringLiteral("base_event_channel(");
        for (const QString& script : backend()->scripts) {
            if (script.startsWith(prefix) && script.endsWith(QLatin1String(");")))
                out << QJsonDocument::fromJson(script.mid(prefix.size(), script.size() - prefix.size() - 2).toUtf8())
                           .object();
        }
        return out;
    }

    // Declared before the room, so runtime, services and engine are there when it is built and are
    // destroyed after it.
    brevont::platform::webview2::ScriptedRuntime runtime_;
    testsupport::ShellServices services_;
    testsupport::FakeWebEngine engine_;
    RoomWidget room_ { new QWidget, new QWidget, new QWidget, new QWidget, new QWidget, new QWidget };
};

TEST_F(RoomPasswordPageTest, ThePageIsThePromptAndIsSentItsStartValuesAndStates)
{
    // Started before the page opens, so the check at the end covers the start values and the
    // states alike.
    testsupport::LogCapture log;
    FlutterWidgetWeb* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(room_.findChild<ui::rooms::PasswordRequiredOverlayWidget*>(), nullptr);
    EXPECT_EQ(room_.currentLayout(), RoomWidget::RoomOverlay);
    ASSERT_NE(backend(), nullptr);
    // Objects are compared whole, so a missing or an extra item fails. The colour goes out as
    // lower-case hex: 0x12, 0xAB, 0xEF is #12abef.
    const QJsonObject start { { "event_channel_name", "com.brevont.chat/room_password/event" },
        { "image_url", "https://pics.test/lounge.png" }, { "avatar_placeholder_color", "#12abef" },
        { "save_password_checked", false }, { "password", "" }, { "disable_ui", false }, { "show_error", false } };
    ASSERT_EQ(sentEvents().size(), 1);
    EXPECT_EQ(sentEvents().at(0), start);

    // The remembered password comes from the secret store later, into the same page.
    room_.showPasswordRequiredOverlay(RoomWidget::Ready, QString(), QColor(), QStringLiteral("saved-S3cr3t"));
    EXPECT_EQ(room_.findChild<FlutterWidgetWeb*>(), page);
    // Only the password and its box differ: the empty picture address and the invalid colour of
    // the second call leave the first ones in force.
    QJsonObject remembered = start;
    remembered.insert("password", "saved-S3cr3t");
    remembered.insert("save_password_checked", true);
    ASSERT_EQ(sentEvents().size(), 2);
    EXPECT_EQ(sentEvents().at(1), remembered);

    // The states go to the same page, which stays.
    room_.showPasswordRequiredOverlay(RoomWidget::Verifying, QString(), QColor(), QString());
    room_.showPasswordRequiredOverlay(RoomWidget::IncorrectPassword, QString(), QColor(), QString());
    room_.showPasswordRequiredOverlay(RoomWidget::Ready, QString(), QColor(), QString());
    EXPECT_EQ(room_.findChild<FlutterWidgetWeb*>(), page);
    const QVector<QJsonObject> events = sentEvents();
    ASSERT_EQ(events.size(), 4) << "Ready without a password sends nothing";
    EXPECT_EQ(events.at(2),
        (QJsonObject { { "event_channel_name", "com.brevont.chat/room_password/event" }, { "disable_ui", true },
            { "show_error", false } }));
    EXPECT_EQ(events.at(3),
        (QJsonObject { { "event_channel_name", "com.brevont.chat/room_password/event" }, { "disable_ui", false },
            { "show_error", true }, { "password", "" } }));

    // Shown again (the app restarted): the start values, with the remembered password.
    page->bridge()->onFlutterFirstFrame();
    ASSERT_EQ(sentEvents().size(), 5);
    // The empty passwords passed with the states since then have not displaced the remembered one.
    EXPECT_EQ(sentEvents().at(4), remembered);
    EXPECT_FALSE(log.text().contains(QLatin1String("S3cr3t"))) << log.text().toStdString();
}

// Each row is one call from the page and what the room signals for it: at most one of the two
// signals, in a turn after the call.
TEST_F(RoomPasswordPageTest, ThePagesCallsBecomeTheRoomsSignalsInALaterTurn)
{
    const struct
    {
        const char* name;
        const char* method;
        const char* args;
        // Null: no password entered.
        const char* entered;
        bool remember;
        bool cancelled;
    } rows[] = {
        { "join, remembered", "on_join_button_clicked", R"({"password":"S3cr3t-pw","save_password":true})",
            "S3cr3t-pw", true, false },
        { "join without the box", "on_join_button_clicked", R"({"password":"S3cr3t-pw"})", "S3cr3t-pw", false,
            false },
        { "join with nothing typed", "on_join_button_clicked", "{}", "", false, false },
        { "back", "on_back_pressed", "{}", nullptr, false, true },
        { "names compare exactly", "On_Back_Pressed", "{}", nullptr, false, false },
        { "other call", "loaded", R"({"password":"S3cr3t-pw"})", nullptr, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FlutterWidgetWeb* page = openPage();
        ASSERT_NE(page, nullptr);
        // Made anew for each row, as the room is shared by them all; the counts of one row do not
        // reach the next.
        QSignalSpy entered(&room_, &RoomWidget::enterPasswordButtonClicked);
        QSignalSpy cancelled(&room_, &RoomWidget::cancelPasswordButtonClicked);
        testsupport::LogCapture log;
        page->bridge()->onMethodCalledFromFlutter(
            methodChannel, QString::fromLatin1(row.method), QString::fromLatin1(row.args));
        EXPECT_EQ(entered.count() + cancelled.count(), 0) << "queued, not inside the page's call";
        // Lets the queued signals arrive. Without it the rows that expect none would pass whatever
        // the room did.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // Tests the pointer, not the text: joining with nothing typed has "" and still expects a
        // signal, with an empty password. An assert, as at(0) below needs an entry.
        ASSERT_EQ(entered.count(), row.entered ? 1 : 0);
        if (row.entered) {
            EXPECT_EQ(entered.at(0).at(0).toString(), QString::fromLatin1(row.entered));
            EXPECT_EQ(entered.at(0).at(1).toBool(), row.remember);
        }
        EXPECT_EQ(cancelled.count(), row.cancelled ? 1 : 0);
        // The method's name is logged for ignored calls too; the arguments, which hold a password
        // even in the "other call" row, are not.
        EXPECT_TRUE(log.text().contains(QStringLiteral("operator () %1").arg(QLatin1String(row.method))))
            << log.text().toStdString();
        EXPECT_FALSE(log.text().contains(QLatin1String("S3cr3t"))) << log.text().toStdString();
    }
}

// Without a runtime the prompt stays the native overlay.
TEST_F(RoomPasswordPageTest, WithoutARuntimeThePromptIsTheNativeOverlay)
{
    // An empty version stands for no installed runtime. Clearing it after the room was built is in
    // time, as the choice is made when the prompt is shown.
    runtime_.version.clear();
    room_.showPasswordRequiredOverlay(RoomWidget::Ready, QString(), QColor(), QString());
    EXPECT_NE(room_.findChild<ui::rooms::PasswordRequiredOverlayWidget*>(), nullptr);
    EXPECT_EQ(room_.findChild<FlutterWidgetWeb*>(), nullptr);
}

} // namespace
