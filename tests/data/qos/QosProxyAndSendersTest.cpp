// The plan the proxy adds to QoS records, and the other engines' records passed on.

#include "core/session/MyUserInfo.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/qos/EngineLogSenders.h"
#include "data/qos/LogMessageProxy.h"
#include "data/qos/Manager.h"
#include "support/ShellServices.h"
#include "testkit/EnginePump.h"

#include "QosLogMessage.pb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::data::qos::LogMessageProxy;
using brevont::data::qos::Manager;
using core::qos::LogMsgData;

namespace {

// The partial parse also reads records that lack required fields. Details that are missing or not
// JSON come back as an empty object.
QJsonObject sentDetails(const std::string& bytes)
{
    QosLogMessage m;
    m.ParsePartialFromString(bytes);
    return QJsonDocument::fromJson(QByteArray::fromStdString(m.details())).object();
}

// Null leaves the details field unset, which is a different input for the proxy from `{}` or from
// text that does not parse.
QosLogMessage engineQosRecord(const char* details)
{
    QosLogMessage m;
    m.set_type(9001);
    m.set_category(2);
    m.set_event(6);
    m.set_severity(8);
    m.set_value(32);
    if (details)
        m.set_details(details);
    return m;
}

// A manager with a LogMessageProxy attached. Until signInWithTier has run, the proxy finds nobody
// signed in and leaves records as they are.
class QosProxyTest : public ::testing::Test
{
protected:
    QosProxyTest()
    {
        brevont::data::qos::ManagerEnvironment env;
        manager = std::make_unique<Manager>(
            [this](const std::string& bytes) {
                sent.push_back(bytes);
                return true;
            },
            env);
        // The proxy gets plain pointers to shell.state and info. Both are declared before
        // `manager`, so they outlive the proxy it owns.
        manager->setLogMessageProxy(std::make_unique<LogMessageProxy>(&shell.state, &info));
    }

    // The tier takes the same way as in a running session: the gateway emits myInfoChanged and
    // `info` picks it up. Signing in comes first, as the proxy also looks at the session state.
    void signInWithTier(int tier)
    {
        shell.signIn();
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.subscriptionLevel = tier;
        emit shell.gateway->myInfoChanged(data);
    }

    testsupport::ShellServices shell;
    std::shared_ptr<core::SessionSettings> sessionSettings
        = std::make_shared<core::SettingsRepositorySessionSettings>(shell.settings);
    core::MyUserInfo info { shell.gateway, sessionSettings };
    std::vector<std::string> sent;
    std::unique_ptr<Manager> manager;
};

} // namespace

// The word follows the number's place in the list, so 3 is "extreme". The neighbours just outside,
// -1 and 6, give a null string, which is stricter than an empty one.
TEST(QosTierWords, SixPlansAndNothingElse)
{
    const QStringList words { "free", "adfree", "plus", "extreme", "vip", "rorav" };
    for (int tier = 0; tier < 6; ++tier)
        EXPECT_EQ(LogMessageProxy::tierWord(tier), words[tier]);
    EXPECT_TRUE(LogMessageProxy::tierWord(-1).isNull());
    EXPECT_TRUE(LogMessageProxy::tierWord(6).isNull());
}

// Without a sign-in nothing is added, and an engine record keeps its exact bytes rather than being
// rewritten with equal content.
TEST_F(QosProxyTest, SignedOutRecordsLeaveUnchanged)
{
    manager->log(LogMsgData(4, 1, 1, 16));
    manager->log(engineQosRecord("{\"x\":1}"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sentDetails(sent[0]), QJsonObject());
    EXPECT_EQ(sent[1], engineQosRecord("{\"x\":1}").SerializeAsString());
}

// The plan is added as details_str_9, next to whatever the details already hold. Engine details
// that are not JSON are replaced by a new object with just the plan, and missing ones are created,
// so "not json" and null end up alike.
TEST_F(QosProxyTest, SignedInRecordsCarryThePlan)
{
    signInWithTier(3);
    ASSERT_EQ(info.serviceTier(), 3);
    LogMsgData own(4, 1, 1, 16);
    own.details[0] = QStringLiteral("kept");
    manager->log(own);
    manager->log(engineQosRecord("{\"x\":1}"));
    manager->log(engineQosRecord("not json"));
    manager->log(engineQosRecord(nullptr));
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sentDetails(sent[0]),
        (QJsonObject { { "details_str_1", "kept" }, { "details_str_9", "extreme" } }));
    EXPECT_EQ(sentDetails(sent[1]), (QJsonObject { { "x", 1 }, { "details_str_9", "extreme" } }));
    EXPECT_EQ(sentDetails(sent[2]), (QJsonObject { { "details_str_9", "extreme" } }));
    EXPECT_EQ(sentDetails(sent[3]), (QJsonObject { { "details_str_9", "extreme" } }));
    QosLogMessage forwarded;
    ASSERT_TRUE(forwarded.ParseFromString(sent[1]));
    EXPECT_EQ(forwarded.type(), 9001u);
}

// Tier 9 has no word, and the two kinds of record treat that differently: a client record leaves
// the key out, while an engine record gets details_str_9 with an empty text.
TEST_F(QosProxyTest, UnknownTierGivesNoPlanOrAnEmptyOne)
{
    signInWithTier(9);
    manager->log(LogMsgData(4, 1, 1, 16));
    manager->log(engineQosRecord("{}"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sentDetails(sent[0]), QJsonObject());
    EXPECT_EQ(sentDetails(sent[1]), (QJsonObject { { "details_str_9", "" } }));
}

// Counts the messages of the QoS types one channel delivers; registered after the senders, it
// hears each message in the same dispatch, so once it has counted one the senders have handled it.
template <typename Wrapper> class ChannelQosProbe : public brevont::vesk::MessageListener<Wrapper>
{
public:
    // Registered for exactly as long as it lives; without the removal in the destructor the
    // wrapper would keep a pointer to a dead listener.
    ChannelQosProbe() { Wrapper::instance()->addListener(this); }
    ~ChannelQosProbe() { Wrapper::instance()->removeListener(this); }
    // 9001 and one ordinary message type of each channel (chat 108, audio 2, video 1).
    std::vector<int> handledTypes() override { return { 9001, 108, 2, 1 }; }
    void onMessage(int, const unsigned char*, int) override { ++count; }
    int count = 0;
};

// Each channel's 9001 records go out once; other types never reach the senders; a truncated
// record is dropped on audio and video and passed on as read on the chat channel.
TEST(EngineLogSenders, EachChannelForwardsItsRecords)
{
    // The three pumps are declared first and so are destroyed last, after the senders and probes
    // that listen on their channels.
    testkit::EnginePump chat;
    testkit::AudioEnginePump audio;
    testkit::VideoEnginePump video;
    std::vector<std::string> sent;
    Manager manager(
        [&sent](const std::string& bytes) {
            sent.push_back(bytes);
            return true;
        },
        brevont::data::qos::ManagerEnvironment());
    // The manager is put into the services before a sender exists. It is declared ahead of the
    // shell, so the published address stays valid for the shell's whole life.
    testsupport::ShellServices shell([&manager](core::Core::Services& s) { s.qosManager = &manager; });
    // Held by pointer so that one sender can be destroyed halfway through while its channel keeps
    // delivering.
    auto chatSender = std::make_unique<brevont::data::qos::BvlibLogsSender>();
    auto videoSender = std::make_unique<brevont::data::qos::ZulxvideoLogsSender>();
    auto audioSender = std::make_unique<brevont::data::qos::ZulxaudioLogsSender>();
    ChannelQosProbe<brevont::vesk::bvlib::BvlibWrapper> chatProbe;
    ChannelQosProbe<brevont::vesk::audio::ZulxaudioWrapper> audioProbe;
    ChannelQosProbe<brevont::vesk::video::ZulxvideoWrapper> videoProbe;

    const std::string whole = engineQosRecord("{\"c\":1}").SerializeAsString();
    QosLogMessage headerOnly;
    headerOnly.set_type(9001);
    headerOnly.set_category(7);
    // SerializePartialAsString skips the check for required fields, so the record can be written
    // with nothing but its type and category.
    const std::string truncated = headerOnly.SerializePartialAsString();
    // The same record under another type of the channel (the wrappers drop types they do not know).
    const auto otherTyped = [](unsigned type) {
        QosLogMessage m = engineQosRecord("{}");
        m.set_type(type);
        return m.SerializeAsString();
    };
    // These types are among the probes' handled types too. The probe therefore counts the message
    // and the wait ends, although no sender may forward it.
    const std::string otherChat = otherTyped(108);
    const std::string otherAudio = otherTyped(2);
    const std::string otherVideo = otherTyped(1);
    struct Case
    {
        const char* name;
        void (*road)(const unsigned char*, int);
        // Points at the count of the probe on the same channel; a probe of another channel would
        // leave deliverOn waiting until it times out.
        int* probe;
        const std::string* bytes;
        bool forwarded;
    };
    const std::vector<Case> cases {
        { "chat", &brevont::vesk::bvlib::onBvlibEngineMessage, &chatProbe.count, &whole, true },
        { "audio", &brevont::vesk::audio::onAudioEngineMessage, &audioProbe.count, &whole, true },
        { "video", &brevont::vesk::video::onVideoEngineMessage, &videoProbe.count, &whole, true },
        { "chat truncated", &brevont::vesk::bvlib::onBvlibEngineMessage, &chatProbe.count, &truncated, true },
        { "audio truncated", &brevont::vesk::audio::onAudioEngineMessage, &audioProbe.count, &truncated, false },
        { "video truncated", &brevont::vesk::video::onVideoEngineMessage, &videoProbe.count, &truncated, false },
        { "chat other type", &brevont::vesk::bvlib::onBvlibEngineMessage, &chatProbe.count, &otherChat, false },
        { "audio other type", &brevont::vesk::audio::onAudioEngineMessage, &audioProbe.count, &otherAudio, false },
        { "video other type", &brevont::vesk::video::onVideoEngineMessage, &videoProbe.count, &otherVideo, false },
    };
    // The count is read before the bytes are handed over, so a delivery inside the call is noticed
    // as well as a later one. The wait runs the event loop for up to 10 seconds.
    const auto deliverOn = [](const Case& c) {
        const int before = *c.probe;
        c.road(reinterpret_cast<const unsigned char*>(c.bytes->data()), int(c.bytes->size()));
        return QTest::qWaitFor([&] { return *c.probe > before; }, 10000);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        ASSERT_TRUE(deliverOn(c));
        // The probe has already counted the message, so an empty list means the record was dropped
        // and not that it is late.
        ASSERT_EQ(sent.size(), c.forwarded ? 1u : 0u);
        if (c.forwarded) {
            EXPECT_EQ(sent[0], *c.bytes); // the type (9001) and every field as the engine wrote them
        }
    }

    // A destroyed sender stops its channel at once; the others keep forwarding.
    audioSender.reset();
    sent.clear();
    // Index 1 is the whole audio record and index 2 the whole video one, so reordering the table
    // would change what is checked here.
    ASSERT_TRUE(deliverOn(cases[1]));
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(deliverOn(cases[2]));
    EXPECT_EQ(sent.size(), 1u);
}
