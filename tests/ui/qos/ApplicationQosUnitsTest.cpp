/*
 * Feeds sign-ins, gateway signals and web service errors to the units that turn them into log
 * records, and checks what comes out. Units are built on the state, the gateway or a service of a
 * ShellServices fixture, and their answers leave through the message signal of IQosUnit. Tests
 * that look at records attach a UnitRecords collector before the first trigger, because a record
 * emitted earlier would be lost. The four codes are compared in the order component, category,
 * event, level, and the payload sits in the summary, details and detailNumbers.
 */
#include "ui/qos/ApplicationQosUnits.h"

#include "support/NullSettingsRepository.h"
#include "support/ShellServices.h"
#include "core/web/WebServices.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSslError>
#include <QSysInfo>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

using core::qos::LogMsgData;

namespace {

// Font size 15 and group spacing 8 differ on purpose for the checks below: a record that swapped
// the two number slots would fail.
class QosUnitSettings : public testsupport::NullSettingsRepository
{
public:
    bool multiWindowMode() const override { return true; }
    // Opposite to multiWindowMode(), so the window mode record shows which flag went where: the
    // summary must end in "true" while details[0] says "false".
    bool multiWindowModeDefaultUsed() const override { return false; }
    bool compactMode() const override { return true; }
    bool chatlogAvatarsVisible() const override { return false; }
    int chatlogFontSizePx() const override { return 15; }
    int chatlogMessageGroupsSpacing() const override { return 8; }
    QStringList wordsToHighlightInRoom() const override { return words; }
    // Public and mutable, so a test can change the list between two sessions.
    QStringList words { "a", "b" };
};

// Every record a unit emits, in order.
struct UnitRecords
{
    // The connection captures this and names no receiver object, so it lasts as long as the unit
    // does. The collector must therefore stay at its address and still exist whenever the unit
    // emits.
    explicit UnitRecords(core::qos::IQosUnit& unit)
    {
        QObject::connect(&unit, &core::qos::IQosUnit::message, [this](const LogMsgData& r) { records.push_back(r); });
    }
    std::vector<LogMsgData> records;
};

} // namespace

// A reconnect is not a new session: only the first sign-in of each is reported.
TEST(ApplicationQosUnits, SignInUnitsReportOncePerSession)
{
    testsupport::ShellServices shell;
    QosUnitSettings settings;
    ui::qos::AppearanceSettingsUnit appearance(&shell.state, &settings);
    ui::qos::WindowModeUnit windowMode(&shell.state, &settings);
    ui::qos::WordHighlighterUnit words(&shell.state, &settings);
    UnitRecords a(appearance), w(windowMode), h(words);
    // This signal without shell.signIn() must leave the three units silent; the records asserted
    // below come with the sign-in.
    emit shell.controller.loggedIn(true, "alice"); // a reconnect
    EXPECT_TRUE(a.records.empty() && w.records.empty() && h.records.empty());
    shell.signIn();
    // The size checks are ASSERTs because records[0] is read right after them, and indexing an
    // empty vector is undefined.
    ASSERT_EQ(a.records.size(), 1u);
    ASSERT_EQ(w.records.size(), 1u);
    ASSERT_EQ(h.records.size(), 1u);

    const LogMsgData& ar = a.records[0];
    EXPECT_EQ(std::make_tuple(ar.component, ar.category, ar.event, ar.level), std::make_tuple(4, 11, 0, 16));
    EXPECT_EQ(ar.summary, "appearance_settings");
    EXPECT_EQ(ar.detailNumbers[0], 15);
    EXPECT_EQ(ar.detailNumbers[1], 8);
    EXPECT_EQ(ar.details[0], "false");
    EXPECT_EQ(ar.details[1], "true");
    EXPECT_EQ(ar.details[2], "true");
    EXPECT_EQ(w.records[0].summary, "multi_window_mode_enabled:true");
    EXPECT_EQ(w.records[0].details[0], "false");
    EXPECT_EQ(h.records[0].summary, "word_highlighter");
    EXPECT_EQ(h.records[0].detailNumbers[0], 2);
    EXPECT_EQ(h.records[0].details[0], "a,b");

    // The list is emptied between two sessions to show that the unit reads the settings again at
    // each sign-in: the first record counted 2 words as "a,b", the second must count 0 and carry
    // an empty text.
    settings.words.clear();
    shell.signOut();
    shell.signIn();
    ASSERT_EQ(h.records.size(), 2u);
    EXPECT_EQ(h.records[1].detailNumbers[0], 0);
    EXPECT_EQ(h.records[1].details[0], "");
}

TEST(ApplicationQosUnits, RoomJoinFailureNamesTheRoom)
{
    testsupport::ShellServices shell;
    ui::qos::RoomJoinFailureUnit unit(shell.gateway.get());
    UnitRecords r(unit);
    brevont::domain::RoomJoinFailure publicRoom;
    // A public room fills the first two number slots, table id 5001 in slot 0 and group id 77 in
    // slot 1, and leaves slot 2 at 0.
    publicRoom.roomId = brevont::domain::RoomId::fromTableId(5001);
    publicRoom.roomId.setGroupId(77);
    publicRoom.message = "banned";
    publicRoom.code = "B1";
    emit shell.gateway->failedToJoinRoom(publicRoom);
    // For a private room the id 9 goes to slot 2 instead, slot 0 stays 0, and details[0] tells the
    // two kinds apart.
    brevont::domain::RoomJoinFailure privateRoom;
    privateRoom.roomId = brevont::domain::RoomId::fromPrivateId(9);
    emit shell.gateway->failedToJoinRoom(privateRoom);
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0].summary, "RoomJoinFailure");
    EXPECT_EQ(std::make_tuple(r.records[0].component, r.records[0].category, r.records[0].event, r.records[0].level),
        std::make_tuple(4, 8, 11, 16));
    EXPECT_EQ(r.records[0].detailNumbers[0], 5001);
    EXPECT_EQ(r.records[0].detailNumbers[1], 77);
    EXPECT_EQ(r.records[0].detailNumbers[2], 0);
    EXPECT_EQ(r.records[0].details[0], "public");
    EXPECT_EQ(r.records[0].details[1], "banned");
    EXPECT_EQ(r.records[0].details[2], "B1");
    EXPECT_EQ(r.records[1].details[0], "private");
    EXPECT_EQ(r.records[1].detailNumbers[2], 9);
    EXPECT_EQ(r.records[1].detailNumbers[0], 0);
}

TEST(ApplicationQosUnits, SessionControllerRows)
{
    testsupport::ShellServices shell;
    // A controller of its own on the heap, not the one in shell, so that the test can destroy it
    // while the unit and the collector are still there.
    auto controller = std::make_unique<core::SessionController>(&shell.sessionSettings, nullptr, shell.gateway, nullptr);
    ui::qos::SessionControllerUnit unit(controller.get(), shell.gateway.get());
    UnitRecords r(unit);
    emit controller->loggedIn(true, "alice");
    emit controller->analyticsLoggedOut("alice");
    emit controller->analyticsLoggingInNicknameLoaded("bob");
    emit shell.gateway->bootstrapLoadStarted();
    emit shell.gateway->bootstrapReceived({}, true);
    emit shell.gateway->bootstrapLoadFailureDetails(0, 7, "Couldn't connect to server");
    // Destruction is the last trigger: it must produce the "session destructor invoked" row, so
    // the unit has to outlive its controller here.
    controller.reset();
    struct Row
    {
        int category, event, level;
        const char* summary;
    };
    // One row per trigger in the order emitted above, three from the controller, three from the
    // gateway and one from the destruction. Component is 4 throughout, so the loop checks it
    // without a column.
    const Row rows[] = { { 10, 1, 16, "alice" }, { 10, 5, 16, "alice" }, { 1, 2, 32, "bob" },
        { 8, 11, 16, "BootstrapLoadStarted" }, { 8, 11, 16, "BootstrapLoadSuccessfully" },
        { 1, 2, 8, "BootstrapLoadFailed" }, { 10, 10, 16, "session destructor invoked" } };
    // Guards the loop and the fixed indexes 4 and 5 below against a missing record.
    ASSERT_EQ(r.records.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(r.records[i].component, 4) << i;
        EXPECT_EQ(r.records[i].category, rows[i].category) << i;
        EXPECT_EQ(r.records[i].event, rows[i].event) << i;
        EXPECT_EQ(r.records[i].level, rows[i].level) << i;
        EXPECT_EQ(r.records[i].summary, rows[i].summary) << i;
    }
    // Record 4 carries the true passed to bootstrapReceived as 1. Record 5 keeps the failure's 0
    // and 7 as numbers and its text in details[0], then joins all three with colons in details[1].
    EXPECT_EQ(r.records[4].detailNumbers[0], 1);
    EXPECT_EQ(r.records[5].detailNumbers[0], 0);
    EXPECT_EQ(r.records[5].detailNumbers[1], 7);
    EXPECT_EQ(r.records[5].details[0], "Couldn't connect to server");
    EXPECT_EQ(r.records[5].details[1], "0:7:Couldn't connect to server");
}

// Request errors name the address without its query, whose values are keys and tokens.
TEST(ApplicationQosUnits, WebServiceErrorsLeaveWithoutSecrets)
{
    testsupport::ShellServices shell;
    core::web::WebServices services(nullptr, &shell.router, shell.gateway);
    ui::qos::WebServicesUnit unit(&services);
    UnitRecords r(unit);
    const QUrl url("https://service.test/ws/mobile/rpc?lk=SECRETKEY&lang=en");
    // The fourth argument has the form of a query; the record may keep its names but not its
    // values, so "access_token=TOKEN&uid=5" must come out as "access_token&uid".
    emit services.qosHttpError(url, 500, 401, QStringLiteral("access_token=TOKEN&uid=5"));
    emit services.qosWsError(url, "getUser", 3, "boom");
    emit services.qosSslErrors(url,
        { QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch),
            QSslError(QSslError::SelfSignedCertificate) });
    // An empty error list adds nothing, while the list before it gives one record per error: 1 + 1
    // + 3 + 0 = 5.
    emit services.qosSslErrors(url, {});
    ASSERT_EQ(r.records.size(), 5u);
    for (const LogMsgData& record : r.records) {
        EXPECT_EQ(std::make_tuple(record.component, record.category, record.event, record.level),
            std::make_tuple(4, 12, 11, 8));
        EXPECT_EQ(record.details[0], "https://service.test/ws/mobile/rpc");
        for (const QString& text : record.details)
            EXPECT_FALSE(text.contains("SECRET") || text.contains("TOKEN")) << text.toStdString();
    }
    EXPECT_EQ(r.records[0].summary, "http_error");
    EXPECT_EQ(r.records[0].detailNumbers[0], 500);
    EXPECT_EQ(r.records[0].detailNumbers[1], 401);
    EXPECT_EQ(r.records[0].details[1], "access_token&uid");
    EXPECT_EQ(r.records[1].summary, "ws_error");
    EXPECT_EQ(r.records[1].details[1], "getUser");
    EXPECT_EQ(r.records[1].details[2], "boom");
    EXPECT_EQ(r.records[1].detailNumbers[0], 3);
    EXPECT_EQ(r.records[2].summary, "ssl_error");
    // The certificate errors keep their list order from record 2 on, so the third of them is
    // record 4.
    EXPECT_EQ(r.records[2].detailNumbers[0], int(QSslError::CertificateExpired));
    EXPECT_EQ(r.records[4].detailNumbers[0], int(QSslError::SelfSignedCertificate));
    // The wording comes from elsewhere, so only its presence is checked.
    EXPECT_FALSE(r.records[3].details[1].isEmpty());
}

// One probe per run, however often the user signs in; what the probe said, or "undefined".
// A unit that goes before the probe answers (a quit right after sign-in) takes the probe along.
TEST(ApplicationQosUnits, SystemInfoProbeGoesWithTheUnit)
{
    testsupport::ShellServices shell;
    // QPointer turns null when the reply is destroyed, which makes the deletion visible. The reply
    // is left unanswered throughout.
    QPointer<duzi::base::Reply<QString>> pending;
    auto unit = std::make_unique<ui::qos::SystemInfoUnit>(&shell.state, [&] {
        auto* reply = new duzi::base::Reply<QString>;
        pending = reply;
        return reply;
    });
    shell.signIn();
    ASSERT_TRUE(pending);
    // No event loop runs between this and the check, so the unit must delete the reply at once; a
    // deletion deferred with deleteLater would still leave the pointer set.
    unit.reset();
    EXPECT_FALSE(pending);
}

TEST(ApplicationQosUnits, SystemInfoOncePerRun)
{
    struct Case
    {
        const char* name;
        bool answers;
        QString text;
        QString details0;
        QString details1;
    };
    // The probe's text is split at its line break: the part before it goes to details[0], the rest
    // to details[1]. An empty answer and a reply that finishes without a value both give
    // "undefined" twice.
    const Case cases[] = {
        { "both lines", true, "4.6\nMesa / llvmpipe / 4.6 Mesa", "4.6", "Mesa / llvmpipe / 4.6 Mesa" },
        { "empty", true, "", "undefined", "undefined" },
        { "no answer", false, "", "undefined", "undefined" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Services and unit are new for each case, since one unit probes only once.
        testsupport::ShellServices shell;
        int probes = 0;
        ui::qos::SystemInfoUnit unit(&shell.state, [&] {
            ++probes;
            auto* reply = new duzi::base::Reply<QString>;
            if (c.answers)
                reply->setValue(c.text);
            reply->finishLater();
            return reply;
        });
        UnitRecords r(unit);
        emit shell.controller.loggedIn(true, "alice"); // whatever the argument, the first counts
        shell.signOut();
        shell.signIn();
        // After the first record arrives, 20 ms more are waited so that a second probe or record
        // would have time to show.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.records.empty(); }, 10000));
        QTest::qWait(20);
        EXPECT_EQ(probes, 1);
        ASSERT_EQ(r.records.size(), 1u);
        const LogMsgData& s = r.records[0];
        EXPECT_EQ(std::make_tuple(s.component, s.category, s.event, s.level), std::make_tuple(4, 11, 0, 16));
        EXPECT_EQ(s.summary, "system_info");
        EXPECT_EQ(s.details[0], c.details0);
        EXPECT_EQ(s.details[1], c.details1);
        EXPECT_EQ(s.details[2], "QtWebEngine");
        EXPECT_EQ(s.details[3], QSysInfo::currentCpuArchitecture());
        // The word size is compared for this architecture alone; on others details[4] goes
        // unchecked.
        if (QSysInfo::currentCpuArchitecture() == "x86_64") {
            EXPECT_EQ(s.details[4], "64bit");
        }
        EXPECT_FALSE(s.details[5].isEmpty());
    }
}
