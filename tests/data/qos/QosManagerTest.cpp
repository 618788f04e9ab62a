/*
 * Checks how QoS records are turned into bytes, and what a manager hands to the engine and in
 * which order. The record tests call makeQosLogMessage alone and parse the result. The manager
 * tests build a QosManagerRig, whose send callback stores the bytes, then change a setting or log
 * a record and compare the stored message types and fields. The engine's answer and the debugger
 * state are switches in the rig, so a test can change them between two calls. The test that goes
 * through core::Core publishes its rig's manager there and destroys the Core before the rig goes
 * away.
 */
#include "core/Core.h"
#include "core/qos/QosLogger.h"
#include "data/qos/Manager.h"
#include "support/Hex.h"

#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using brevont::data::qos::Manager;
using brevont::data::qos::ManagerEnvironment;
using core::qos::LogMsgData;

namespace {

// ParseFromString also fails when a required field is missing, so the check covers completeness as
// well as the wire format. A failure is not fatal: the message is returned anyway and the caller's
// own expectations still run.
QosLogMessage parseQosRecord(const std::string& bytes)
{
    QosLogMessage m;
    EXPECT_TRUE(m.ParseFromString(bytes));
    return m;
}

// The details field is JSON text inside the protobuf record. Text that does not parse to an object
// gives an empty object here, so a test that must tell `{}` from broken text has to look at
// details() itself.
QJsonObject qosDetails(const QosLogMessage& m)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(m.details())).object();
}

// The message type (field 1) of every message sent.
int qosMessageType(const std::string& bytes)
{
    // QosMsg serves as a common header for the different messages. Fields it does not declare are
    // kept as unknown, and the partial parse does not insist on required ones.
    QosMsg header;
    header.ParsePartialFromString(bytes);
    return int(header.type());
}

// A manager sending into `sent`, with a fixed system and a debugger switch.
struct QosManagerRig
{
    // The callbacks capture this, so a rig has to stay where it was built; a copied or moved one
    // would still write into the first.
    QosManagerRig()
        : manager(
            [this](const std::string& bytes) {
                sent.push_back(bytes);
                // The bytes are stored before the answer is given, so a message the engine refuses
                // is found in `sent` as well.
                return engineTakes;
            },
            environment(), [this](int ms) { doneTimeouts.push_back(ms); })
    {
    }

    ManagerEnvironment environment()
    {
        ManagerEnvironment env;
        // Reads the switch at the time of the call, so changing `debugger` between two restarts
        // changes what the next one sees.
        env.isDebuggerPresent = [this] { return debugger; };
        env.appDataDirectory = [] { return QStringLiteral("/tmp/brevont-qos-test-data"); };
        env.appVersion = QStringLiteral("1.2.3.4");
        env.osVersion = QStringLiteral("12.0");
        env.osProductName = QStringLiteral("Test OS 12");
        return env;
    }

    // Reduces what was sent to its message types in sending order; a first restart, for example,
    // gives 4, 5, 2, 6, 1.
    std::vector<int> types() const
    {
        std::vector<int> t;
        for (const auto& bytes : sent)
            t.push_back(qosMessageType(bytes));
        return t;
    }

    std::vector<std::string> sent;
    // The milliseconds the manager passes out at a restart, one entry per restart: 1000 by
    // default, 250 after a configuration with flushTimeoutOnExitMs = 250.
    std::vector<int> doneTimeouts;
    bool debugger = false;
    // What the send callback returns; Manager::log passes this answer on to its caller.
    bool engineTakes = true;
    // Has to stay the last member: the lists and switches its callbacks use are then built before
    // it and destroyed after it.
    Manager manager;
};

} // namespace

// Pins the exact bytes, so a changed field number, order or encoding fails here even if the record
// would still parse. There are 14 bytes before the text, 18 of text and 4 after it, which makes
// 36.
TEST(QosLogRecord, StartRecordIsTheKnownThirtySixBytes)
{
    LogMsgData started(4, 10, 9, 16);
    started.value = 30;
    started.summary = QStringLiteral("QOS logger started");
    const std::string bytes = brevont::data::qos::makeQosLogMessage(started);
    EXPECT_EQ(bytes.size(), 36u);
    EXPECT_EQ(testsupport::hex(bytes),
        testsupport::hex(testsupport::unhex("08 01 10 04 18 0A 20 09 28 10 30 1E 3A 12") + "QOS logger started"
            + testsupport::unhex("72 02 7B 7D")));
}

// Values that were set land in protobuf fields of their own, while details and detailNumbers are
// folded into one JSON object whose keys count from 1: details[0] becomes details_str_1 and
// detailNumbers[2] becomes details_int_3.
TEST(QosLogRecord, SetFieldsAndDetailsAreCarried)
{
    LogMsgData r(1, 5, 1, 32);
    r.value = 7;
    r.summary = QStringLiteral("voice group connected");
    r.contextId = 77;
    r.text = QStringLiteral("voice.test");
    r.number = 30077;
    r.label = QStringLiteral("extra");
    r.userId = 99; // stays in the client
    r.note = QStringLiteral("not sent");
    r.details[0] = QStringLiteral("first detail");
    r.details[8] = QLatin1String(""); // empty but set: kept
    // Zero counts as set. INT_MAX is what marks a number as absent, so this slot must be sent
    // while slot 8 below must not.
    r.detailNumbers[0] = 0;
    r.detailNumbers[2] = -5;
    r.detailNumbers[8] = INT_MAX; // unset
    const std::string bytes = brevont::data::qos::makeQosLogMessage(r);
    const QosLogMessage m = parseQosRecord(bytes);
    EXPECT_EQ(m.category(), 1);
    EXPECT_EQ(m.event(), 5);
    EXPECT_EQ(m.severity(), 1);
    EXPECT_EQ(m.value(), 32);
    EXPECT_EQ(m.param(), 7);
    EXPECT_EQ(m.text(), "voice group connected");
    EXPECT_EQ(m.room_id(), 77);
    EXPECT_EQ(m.server_host(), "voice.test");
    EXPECT_EQ(m.server_port(), 30077);
    EXPECT_EQ(m.extra_text(), "extra");
    EXPECT_FALSE(m.has_flag());
    // Searched in the raw bytes rather than in one field, so the note is noticed wherever it might
    // turn up.
    EXPECT_EQ(bytes.find("not sent"), std::string::npos);
    const QJsonObject details = qosDetails(m);
    EXPECT_EQ(details.value("details_str_1").toString(), "first detail");
    EXPECT_TRUE(details.contains("details_str_9"));
    EXPECT_FALSE(details.contains("details_str_2"));
    // toInt() gives 0 for a missing key too, so this line alone does not prove that the zero was
    // sent. The size check at the end does: it needs details_str_1, details_str_9, details_int_1
    // and details_int_3.
    EXPECT_EQ(details.value("details_int_1").toInt(), 0);
    EXPECT_EQ(details.value("details_int_3").toInt(), -5);
    EXPECT_FALSE(details.contains("details_int_9"));
    EXPECT_EQ(details.size(), 4);
}

// With just the four constructor numbers, the optional texts and numbers leave their fields out.
// Type, param and details are written all the same, details as an empty object.
TEST(QosLogRecord, UnsetNumbersAndTextsAreLeftOut)
{
    const QosLogMessage m = parseQosRecord(brevont::data::qos::makeQosLogMessage(LogMsgData(4, 12, 10, 8)));
    EXPECT_EQ(m.type(), 1u);
    EXPECT_TRUE(m.has_param());
    EXPECT_FALSE(m.has_text());
    EXPECT_FALSE(m.has_room_id());
    EXPECT_FALSE(m.has_server_host());
    EXPECT_FALSE(m.has_server_port());
    EXPECT_FALSE(m.has_extra_text());
    EXPECT_EQ(m.details(), "{}");
}

TEST(QosManager, FreshManagerSendsNothing)
{
    QosManagerRig rig;
    EXPECT_TRUE(rig.sent.empty());
}

// Setting the user id causes a restart: filters (4), retry (5) and startup (2) go out in that
// order, then the crash handler (6) and the started record (1). The last two are sent once per
// manager, so the second user id gives just 4, 5, 2, yet passes out a timeout again.
TEST(QosManager, FirstRestartSendsTheWholeSequenceOnce)
{
    QosManagerRig rig;
    rig.manager.setUserId(1001);
    // Fatal on a mismatch, because the lines below index sent[0] to sent[4].
    ASSERT_EQ(rig.types(), (std::vector<int> { 4, 5, 2, 6, 1 }));
    QosFilters filters;
    ASSERT_TRUE(filters.ParseFromString(rig.sent[0]));
    EXPECT_EQ(filters.level(), 30);
    EXPECT_EQ(filters.filter_4(), 4);
    EXPECT_FALSE(filters.has_filter_3());
    QosRetry retry;
    ASSERT_TRUE(retry.ParseFromString(rig.sent[1]));
    EXPECT_EQ(retry.max_retries(), 1);
    EXPECT_FALSE(retry.has_retry_3());
    QosStartup startup;
    ASSERT_TRUE(startup.ParseFromString(rig.sent[2]));
    EXPECT_EQ(startup.user_id(), 1001);
    EXPECT_EQ(startup.url(), "https://service.invalid/qos/client");
    EXPECT_EQ(startup.app_version(), "1.2.3.4");
    EXPECT_EQ(startup.app_id(), 43);
    EXPECT_EQ(startup.os_version(), "12.0");
    EXPECT_EQ(startup.os_name(), "Test OS 12");
    EXPECT_FALSE(startup.has_connect_timeout());
    EXPECT_FALSE(startup.has_user_info_text());
    EXPECT_FALSE(startup.has_text_9());
    EXPECT_EQ(startup.user_info_value(), -1);
    QosCrashHandler handler;
    ASSERT_TRUE(handler.ParseFromString(rig.sent[3]));
    EXPECT_EQ(handler.dump_dir(), "/tmp/brevont-qos-test-data");
    EXPECT_TRUE(handler.option_4() && handler.option_5());
    // Option 7 must be present and false. Reading the value alone would not do, since an absent
    // field reads as false too.
    EXPECT_TRUE(handler.has_option_7() && !handler.option_7());
    EXPECT_TRUE(handler.has_option_8());
    EXPECT_FALSE(handler.has_option_3() || handler.has_option_6());
    const QosLogMessage started = parseQosRecord(rig.sent[4]);
    EXPECT_EQ(started.text(), "QOS logger started");
    EXPECT_EQ(started.param(), 30);
    EXPECT_EQ(rig.doneTimeouts, std::vector<int> { 1000 });

    rig.sent.clear();
    rig.manager.setUserId(1002);
    EXPECT_EQ(rig.types(), (std::vector<int> { 4, 5, 2 }));
    EXPECT_EQ(rig.doneTimeouts.size(), 2u);
}

// A debugger holds the crash handler back without cancelling it. The started record still goes out
// with the first restart, and the handler joins the next restart that finds no debugger; that one
// carries no second started record.
TEST(QosManager, CrashHandlerWaitsForARestartWithoutDebugger)
{
    QosManagerRig rig;
    rig.debugger = true;
    rig.manager.setUserId(5);
    EXPECT_EQ(rig.types(), (std::vector<int> { 4, 5, 2, 1 }));
    rig.sent.clear();
    // Changing the switch sends nothing by itself; the restart caused by setInfoText makes the
    // manager ask again.
    rig.debugger = false;
    rig.manager.setInfoText(QStringLiteral("info"));
    EXPECT_EQ(rig.types(), (std::vector<int> { 4, 5, 2, 6 }));
}

// A nickname travels alone as a message of type 12, even before a first restart, with no filters
// or startup around it. The non-ASCII letter checks that the text arrives as UTF-8.
TEST(QosManager, NicknameSendsOneUpdateAndNoRestart)
{
    QosManagerRig rig;
    rig.manager.setNickname(QStringLiteral("älice"));
    ASSERT_EQ(rig.types(), std::vector<int> { 12 });
    QosUpdateInfo update;
    ASSERT_TRUE(update.ParseFromString(rig.sent[0]));
    EXPECT_EQ(update.nickname(), "älice");
    EXPECT_FALSE(update.has_info_3() || update.has_info_4());
}

// Settings last across restarts: the user id given first is still in the startup that setConfig
// causes. `sent` is emptied before each setter that is checked, so index 0 is that restart's
// filters and index 2 its startup.
TEST(QosManager, StartupCarriesInfoAndConfiguration)
{
    QosManagerRig rig;
    rig.manager.setUserId(7);
    core::qos::QosConfig config;
    config.url = QStringLiteral("http://127.0.0.1:1/qos/client");
    config.level = 12;
    config.retryMax = 3;
    config.flushTimeoutOnExitMs = 250;
    config.connectTimeout = 9;
    rig.sent.clear();
    rig.manager.setConfig(config);
    QosStartup startup;
    ASSERT_TRUE(startup.ParseFromString(rig.sent[2]));
    EXPECT_EQ(startup.url(), "http://127.0.0.1:1/qos/client");
    EXPECT_EQ(startup.connect_timeout(), 9u);
    EXPECT_EQ(startup.user_id(), 7);
    // The list also holds the 1000 from the setUserId restart, so the last entry is the one that
    // belongs to setConfig.
    EXPECT_EQ(rig.doneTimeouts.back(), 250);
    QosFilters filters;
    ASSERT_TRUE(filters.ParseFromString(rig.sent[0]));
    EXPECT_EQ(filters.level(), 12);

    struct Case
    {
        std::optional<int> number;
        int expected;
    };
    // A missing number is sent as -1, while 0 goes through as a real value, so the receiver can
    // tell the two apart.
    for (const Case& c : { Case { 0, 0 }, Case { std::nullopt, -1 }, Case { 44, 44 } }) {
        rig.sent.clear();
        rig.manager.setInfoNumber(c.number);
        // ParseFromString clears the message first, so reusing `startup` carries nothing over from
        // the previous case.
        ASSERT_TRUE(startup.ParseFromString(rig.sent[2]));
        EXPECT_EQ(startup.user_info_value(), c.expected);
    }
    // An unset timeout must leave the field out, rather than send 0 or repeat the earlier 9.
    config.connectTimeout.reset();
    rig.sent.clear();
    rig.manager.setConfig(config);
    ASSERT_TRUE(startup.ParseFromString(rig.sent[2]));
    EXPECT_FALSE(startup.has_connect_timeout());
}

// A ready-made protobuf record is passed on byte for byte when it holds nothing to mask and no
// proxy is set. Its type stays 9001 instead of becoming the 1 that client records carry.
TEST(QosManager, EngineRecordKeepsItsTypeAndFields)
{
    QosManagerRig rig;
    QosLogMessage engine;
    engine.set_type(9001);
    engine.set_category(2);
    engine.set_event(3);
    engine.set_severity(4);
    engine.set_value(5);
    engine.set_flag(true);
    engine.set_details("{\"a\":1}");
    EXPECT_TRUE(rig.manager.log(engine));
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(rig.sent[0], engine.SerializeAsString());
    rig.engineTakes = false;
    EXPECT_FALSE(rig.manager.log(engine));
}

// The manager listens for aboutToQuit by itself and answers with one message of type 13. Emitting
// the signal does not end the application, but a QCoreApplication instance must exist.
TEST(QosManager, QuitSendsDisableRestartAfterCrash)
{
    QosManagerRig rig;
    // The signal is the application's own; invoked by name as the event loop's end would.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    ASSERT_EQ(rig.types(), std::vector<int> { 13 });
    QosDisableRestartAfterCrash message;
    ASSERT_TRUE(message.ParseFromString(rig.sent[0]));
    EXPECT_TRUE(message.disable());
}

TEST(QosManager, FreeLogReachesTheLocatorsManagerAndIsDroppedWithoutOne)
{
    // No locator: nothing happens.
    core::qos::log(LogMsgData(1, 1, 1, 1));
    brevont::data::qos::log(QosLogMessage());

    QosManagerRig rig;
    rig.engineTakes = false;
    // Logged on the manager directly, so this record is sent[0] and those of the two free
    // functions follow at 1 and 2. The refusal is seen only here, as the free calls below give no
    // answer to check.
    EXPECT_FALSE(rig.manager.log(LogMsgData(1, 1, 1, 1)));
    core::Core::init();
    core::Core::Services services;
    // Only the address is handed over, so the Core has to be destroyed while the rig still exists.
    services.qosManager = &rig.manager;
    core::Core::instance()->publish(services);
    core::qos::log(LogMsgData(2, 3, 4, 5));
    QosLogMessage engine = parseQosRecord(brevont::data::qos::makeQosLogMessage(LogMsgData(6, 1, 1, 1)));
    engine.set_type(9001);
    brevont::data::qos::log(engine);
    core::Core::destroy();
    ASSERT_EQ(rig.sent.size(), 3u);
    EXPECT_EQ(parseQosRecord(rig.sent[1]).category(), 2);
    EXPECT_EQ(parseQosRecord(rig.sent[2]).category(), 6);
}

// Whatever made a record, the login key in an address it carries never reaches the engine.
TEST(QosManager, SecretsInAnyTextOfAnyRecordAreMaskedBeforeSending)
{
    const QString address = QStringLiteral("https://web.test/home?lk=SECRET&lang=en");
    // Starts from a complete record and lets a row fill in a single text, so a failure points to
    // that one field.
    const auto clientRecord = [](std::function<void(LogMsgData&)> fill) {
        LogMsgData record(4, 12, 10, 8);
        fill(record);
        return record;
    };
    const struct
    {
        const char* what;
        LogMsgData record;
        // Text that must still be found in the sent bytes; it shows that the value was replaced
        // and its surroundings were left alone.
        std::string kept;
    } clientRows[] = {
        { "summary", clientRecord([&](LogMsgData& r) { r.summary = QStringLiteral("ended;3;9;") + address; }),
            "ended;3;9;https://web.test/home?lk=***&lang=en" },
        { "text", clientRecord([&](LogMsgData& r) { r.text = address; }), "lk=***&lang=en" },
        { "label", clientRecord([&](LogMsgData& r) { r.label = address; }), "lk=***&lang=en" },
        { "detail", clientRecord([&](LogMsgData& r) { r.details[3] = address; }), "lk=***&lang=en" },
        { "detail holding JSON", clientRecord([](LogMsgData& r) {
             // This detail is JSON itself and is escaped again when it is put into details, so the
             // masked form is looked for with backslashed quotes. The quote inside x adds another
             // level of escaping that must survive.
             r.details[0] = QStringLiteral("{\"lk\":\"SECRET\",\"x\":\"\\\"q\"}");
         }),
            "\"details_str_1\":\"{\\\"lk\\\":\\\"***\\\"" },
    };
    for (const auto& row : clientRows) {
        SCOPED_TRACE(row.what);
        QosManagerRig rig;
        ASSERT_TRUE(rig.manager.log(row.record));
        ASSERT_EQ(rig.sent.size(), 1u);
        EXPECT_EQ(rig.sent[0].find("SECRET"), std::string::npos) << rig.sent[0];
        EXPECT_NE(rig.sent[0].find(row.kept), std::string::npos) << rig.sent[0];
        const QosLogMessage sent = parseQosRecord(rig.sent[0]);
        EXPECT_EQ(sent.type(), 1u);
        // fromJson gives a null document for text that does not parse, so this catches masking
        // that breaks the quoting.
        EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(sent.details())).isNull())
            << "still JSON";
    }

    // Another engine's record: every text of it, the JSON details value by value.
    QosLogMessage engine;
    engine.set_type(9001);
    engine.set_category(2);
    engine.set_event(3);
    engine.set_severity(4);
    engine.set_value(5);
    engine.set_text(address.toStdString());
    engine.set_server_host("relay.test");
    engine.set_extra_text("token=SECRET");
    // The second value sits in an array next to a number. Masking has to reach nested values and
    // still leave the 1 a number, which is checked at the end.
    engine.set_details("{\"url\":\"https://web.test/?lk=SECRET\",\"n\":[\"ek=SECRET\",1]}");
    QosManagerRig rig;
    ASSERT_TRUE(rig.manager.log(engine));
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(rig.sent[0].find("SECRET"), std::string::npos) << rig.sent[0];
    const QosLogMessage sent = parseQosRecord(rig.sent[0]);
    EXPECT_EQ(sent.type(), 9001u);
    EXPECT_EQ(sent.text(), "https://web.test/home?lk=***&lang=en");
    EXPECT_EQ(sent.server_host(), "relay.test");
    EXPECT_EQ(
        qosDetails(sent).value(QStringLiteral("url")).toString(), QStringLiteral("https://web.test/?lk=***"));
    EXPECT_EQ(qosDetails(sent).value(QStringLiteral("n")).toArray().at(1).toInt(), 1);
}
