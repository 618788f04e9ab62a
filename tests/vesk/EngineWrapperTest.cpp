// Behaviour shared by the chat, audio and video wrappers, run once per channel.
#include "EngineTestSupport.h"

#include "vesk/EngineMessage.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <type_traits>

using namespace enginetest;
using brevont::vesk::VeskEvent;

namespace {

// Typed fixture: Channel supplies the wrapper class, its create and destroy functions, the engine
// callback and two message types, so a body written once runs against three wrappers. Members of
// the base need this-> in the tests, because the base class depends on the type parameter.
template <typename Channel> class EngineWrapper : public ::testing::Test
{
protected:
    using Wrapper = typename Channel::Wrapper;
    using Listener = RecordingListener<typename Channel::Listener>;

    void SetUp() override
    {
        // A fresh wrapper for each test, with no engine loaded and nothing connected to its
        // signal. The fatal assertion keeps a test body from running with a null pointer; TearDown
        // still runs after it.
        Channel::create();
        wrapper = Wrapper::instance();
        ASSERT_NE(wrapper, nullptr);
    }

    void TearDown() override { Channel::destroy(); }

    // What start-up does, minus the queue: events posted to the wrapper on the GUI thread.
    void wire()
    {
        // The queued connection with qApp as context runs the lambda on the GUI thread, whichever
        // thread emitted. postEvent takes ownership of the event. The lambda holds a bare pointer,
        // so a test that destroys the wrapper first waits for its deliveries.
        Wrapper* w = wrapper;
        QObject::connect(
            w, &Wrapper::serverEventArrived, qApp, [w](VeskEvent* e) { QCoreApplication::postEvent(w, e); },
            Qt::QueuedConnection);
    }

    bool deliver(const std::string& bytes)
    {
        // sendEvent handles the event synchronously and does not take ownership, so it may live on
        // the stack. The result is what the wrapper's event handler returned: true for a handled
        // message, false for a refused one.
        VeskEvent e { std::string(bytes) };
        return QCoreApplication::sendEvent(wrapper, &e);
    }

    bool waitForDeliveries(size_t n)
    {
        // qWaitFor runs the event loop while it polls, which is what lets queued deliveries land.
        // It stops as soon as n is reached, so a test that must rule out surplus deliveries checks
        // the size or the whole log afterwards.
        return QTest::qWaitFor([&] { return log.size() >= n; }, 5000);
    }

    QStringList channelLines(const CallsFile& calls) const
    {
        // Keeps the lines whose second word is the channel name: in "init qos true" that word is
        // "qos". Lines written for other channels are left out and the order is kept.
        QStringList out;
        const QString channel = QLatin1String(Channel::name);
        for (const QString& line : calls.lines()) {
            if (line.section(QLatin1Char(' '), 1, 1) == channel)
                out << line;
        }
        return out;
    }

    // Not owned; TearDown ends it through Channel::destroy. A test that destroys the wrapper
    // itself creates another and stores it here, so the pointer does not dangle.
    Wrapper* wrapper = nullptr;
    // Shared by the listeners of a test, so it shows the order between them as well as what each
    // one received.
    std::vector<Delivery> log;
};

using Channels = ::testing::Types<ChatChannel, AudioChannel, VideoChannel>;
TYPED_TEST_SUITE(EngineWrapper, Channels);

TYPED_TEST(EngineWrapper, LoadsOnceAndKeepsTheRunningEngineOnASecondLoad)
{
    CallsFile calls;
    typename TestFixture::Listener listener("a", { TypeParam::typeA }, &this->log);
    this->wrapper->addListener(&listener);
    this->wire();

    ASSERT_TRUE(this->wrapper->loadEngine(contractEngine("echo")));
    EXPECT_FALSE(this->wrapper->loadEngine(contractEngine("echo")));
    // A different engine this time. Had it been tried, its refusal would add an "init ... false"
    // line, so the single "init ... true" line expected below covers both refused loads.
    EXPECT_FALSE(this->wrapper->loadEngine(contractEngine("init_false")));

    const std::string m = TypeParam::message(TypeParam::typeA);
    EXPECT_TRUE(this->wrapper->sendMessage(m));
    ASSERT_TRUE(this->waitForDeliveries(1));
    EXPECT_EQ(this->log[0], (Delivery { "a", TypeParam::typeA, m }));
    EXPECT_EQ(this->channelLines(calls), QStringList { QStringLiteral("init %1 true").arg(TypeParam::name) });
    // The listener is a local and dies before TearDown destroys the wrapper, so it must leave the
    // registry here.
    this->wrapper->removeListener(&listener);
}

TYPED_TEST(EngineWrapper, FailedLoadLeavesTheChannelUnusableAndIsNeverToldDone)
{
    struct Case
    {
        const char* what;
        QString file;
        QStringList expectedCalls;
    };
    const QString channel = QLatin1String(TypeParam::name);
    // An empty list means that not even init was called. For the engine without a message entry
    // point this requires the lookup to fail before init runs; an engine that refuses init leaves
    // its one line and no done line.
    const Case cases[] = {
        { "missing file", QDir::temp().filePath(QStringLiteral("no-such-engine.dll")), {} },
        { "init refuses", contractEngine("init_false"), { QStringLiteral("init %1 false").arg(channel) } },
        { "message entry point missing", contractEngine("no_message"), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CallsFile calls;
        TypeParam::create();
        // Fetched anew in each round, since the round before ended with a destroy and a create.
        auto* wrapper = TypeParam::Wrapper::instance();
        EXPECT_FALSE(wrapper->loadEngine(c.file));
        EXPECT_FALSE(wrapper->sendMessage(TypeParam::message(TypeParam::typeA)));
        TypeParam::destroy();
        // Read after destroy, because that is when a done call would be written.
        EXPECT_EQ(this->channelLines(calls), c.expectedCalls);
        // SetUp's wrapper is gone too; make a fresh one for the next case and TearDown.
        TypeParam::create();
        this->wrapper = TypeParam::Wrapper::instance();
    }
}

TYPED_TEST(EngineWrapper, MessagesSentBeforeTheEngineLoadedAreDropped)
{
    // Filed for both types, so the early message of type A would be recorded too if it were kept
    // and sent after the load.
    typename TestFixture::Listener listener("a", { TypeParam::typeA, TypeParam::typeB }, &this->log);
    this->wrapper->addListener(&listener);
    this->wire();

    EXPECT_FALSE(this->wrapper->sendMessage(TypeParam::message(TypeParam::typeA)));
    ASSERT_TRUE(this->wrapper->loadEngine(contractEngine("echo")));
    const std::string later = TypeParam::message(TypeParam::typeB);
    EXPECT_TRUE(this->wrapper->sendMessage(later));
    ASSERT_TRUE(this->waitForDeliveries(1));
    // One more pass of the event loop gives a second delivery the chance to show up before the
    // size is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(this->log.size(), 1u);
    EXPECT_EQ(this->log[0].bytes, later);
    this->wrapper->removeListener(&listener);
}

TYPED_TEST(EngineWrapper, DestructionTellsTheEngineDoneOnceAndLaterCallbacksFindNoWrapper)
{
    CallsFile calls;
    typename TestFixture::Listener listener("a", { TypeParam::typeA }, &this->log);
    this->wrapper->addListener(&listener);
    this->wire();
    ASSERT_TRUE(this->wrapper->loadEngine(contractEngine("echo")));
    EXPECT_TRUE(this->wrapper->sendMessage(TypeParam::message(TypeParam::typeA)));
    // Waiting here also empties the event loop of the queued call that holds the wrapper's
    // pointer, before destroy deletes the wrapper.
    ASSERT_TRUE(this->waitForDeliveries(1));

    TypeParam::destroy();
    EXPECT_EQ(TypeParam::Wrapper::instance(), nullptr);
    const QString channel = QLatin1String(TypeParam::name);
    // Exactly one init and one done, in that order. The calls are compared before the second
    // destroy below.
    EXPECT_EQ(this->channelLines(calls),
        (QStringList {
            QStringLiteral("init %1 true").arg(channel), QStringLiteral("done %1").arg(channel) }));

    // A stray callback after the end must not touch the deleted wrapper.
    callEngineCallback(&TypeParam::engineCallback, TypeParam::message(TypeParam::typeA));
    TypeParam::destroy(); // a second destroy is harmless
    QCoreApplication::processEvents();
    // Still the one delivery from before the destroy: the stray callback found no instance and its
    // message was dropped.
    EXPECT_EQ(this->log.size(), 1u);
    TypeParam::create();
    this->wrapper = TypeParam::Wrapper::instance();
}

// The order under a type is that of the addListener calls, whatever order a listener names its
// types in. A listener that names a type twice is filed twice and called twice.
TYPED_TEST(EngineWrapper, ListenersAreCalledInRegistrationOrderOncePerFiling)
{
    const int a = TypeParam::typeA;
    const int b = TypeParam::typeB;
    typename TestFixture::Listener first("first", { a }, &this->log);
    typename TestFixture::Listener both("both", { b, a }, &this->log);
    typename TestFixture::Listener twice("twice", { a, a }, &this->log);
    for (auto* l : { &first, &both, &twice })
        this->wrapper->addListener(l);
    // The wrapper asks for the types once per registration, even when a listener names two, so the
    // answer at that moment is what counts.
    for (auto* l : { &first, &both, &twice })
        EXPECT_EQ(l->typesAsked, 1);

    const std::string ma = TypeParam::message(a);
    const std::string mb = TypeParam::message(b);
    EXPECT_TRUE(this->deliver(ma));
    EXPECT_TRUE(this->deliver(mb));
    // Message a reaches "first", "both" and then "twice" two times; message b reaches "both"
    // alone. That "both" names b before a does not change its place under a.
    const std::vector<Delivery> expected {
        { "first", a, ma },
        { "both", a, ma },
        { "twice", a, ma },
        { "twice", a, ma },
        { "both", b, mb },
    };
    EXPECT_EQ(this->log, expected);

    // Removing the only listener of a type: later messages of it reach nobody, yet are handled.
    this->log.clear();
    this->wrapper->removeListener(&both);
    this->wrapper->removeListener(&both); // not registered any more: no change
    // True with an empty log: a well-formed message without a listener counts as handled, unlike
    // the malformed ones in the next test, which give false.
    EXPECT_TRUE(this->deliver(mb));
    EXPECT_TRUE(this->deliver(ma));
    EXPECT_EQ(
        this->log, (std::vector<Delivery> { { "first", a, ma }, { "twice", a, ma }, { "twice", a, ma } }));
    this->wrapper->removeListener(&first);
    this->wrapper->removeListener(&twice);
}

TYPED_TEST(EngineWrapper, MessagesThatAreNoCompleteHeaderReachNobody)
{
    const std::string valid = TypeParam::message(TypeParam::typeA);
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // Byte strings with an explicit length, so the count and not a terminator decides where each
    // one ends. They go straight to the wrapper's event handler without an engine.
    const Case cases[] = {
        { "empty", std::string() },
        { "truncated payload",
            valid
                + std::string("\x12\x05"
                              "ab",
                    4) },
        { "tag without value", std::string("\x08", 1) }, { "type missing", std::string("\x10\x2a", 2) },
        { "type the schema does not define", std::string("\x08\xa8\x46", 3) }, // 9000
    };
    // Also files for 9000 and 0, so that an undefined or zero type that got through would appear
    // in the log and not pass unheard.
    typename TestFixture::Listener listener("a", { TypeParam::typeA, 9000, 0 }, &this->log);
    this->wrapper->addListener(&listener);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(this->deliver(c.bytes));
    }
    EXPECT_TRUE(this->log.empty());
    // The valid message shows that the listener was reachable all along and that the refused ones
    // left the registry working.
    EXPECT_TRUE(this->deliver(valid));
    EXPECT_EQ(this->log.size(), 1u);
    this->wrapper->removeListener(&listener);
}

// Two rules for changes made by a running handler: a listener removed before its turn is not
// called any more, and one added during a delivery first hears the next message.
TYPED_TEST(EngineWrapper, ListenersMayChangeTheRegistryDuringADelivery)
{
    const int a = TypeParam::typeA;
    typename TestFixture::Listener changer("changer", { a }, &this->log);
    // Held by pointer so that it can be deleted in the middle of the delivery. A wrapper that
    // still called it from an earlier copy of the list would touch freed memory.
    auto removed
        = std::make_unique<typename TestFixture::Listener>("removed", std::vector<int> { a }, &this->log);
    typename TestFixture::Listener added("added", { a }, &this->log);
    this->wrapper->addListener(&changer);
    this->wrapper->addListener(removed.get());

    auto* wrapper = this->wrapper;
    changer.whileHandling = [&](int) {
        // The removed listener is deleted at once, as an owner going away would do.
        wrapper->removeListener(removed.get());
        // Deleted after its removal from the registry, so the registry does not hold a pointer to
        // a dead listener.
        removed.reset();
        wrapper->addListener(&added);
        wrapper->removeListener(&changer);
        // Must stay the last statement: clearing the function can destroy the lambda that is
        // running, along with its captures.
        changer.whileHandling = nullptr;
    };
    const std::string m = TypeParam::message(a);
    EXPECT_TRUE(this->deliver(m));
    EXPECT_EQ(this->log, (std::vector<Delivery> { { "changer", a, m } }));

    this->log.clear();
    EXPECT_TRUE(this->deliver(m));
    // After the first delivery the registry holds "added" alone, since "changer" removed itself as
    // well.
    EXPECT_EQ(this->log, (std::vector<Delivery> { { "added", a, m } }));
    this->wrapper->removeListener(&added);
}

TYPED_TEST(EngineWrapper, OtherEventsAreLeftToQObject)
{
    // An event type the wrapper does not know. False is the answer QObject::event gives for it, so
    // the wrapper has to pass such events on and not claim them.
    QEvent other(static_cast<QEvent::Type>(QEvent::User + 7));
    EXPECT_FALSE(QCoreApplication::sendEvent(this->wrapper, &other));

    // Queued calls and deferred deletion still work on the wrapper.
    bool ran = false;
    // A queued call reaches the wrapper as an event of Qt's own. An event handler that swallowed
    // foreign types would leave ran false until the wait gives up.
    QMetaObject::invokeMethod(
        this->wrapper, [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
}

TYPED_TEST(EngineWrapper, EventsReportedBeforeTheWiringAreHeldAndKeepTheirOrder)
{
    typename TestFixture::Listener listener("a", { TypeParam::typeA, TypeParam::typeB }, &this->log);
    this->wrapper->addListener(&listener);
    std::vector<std::string> sent;
    // The types alternate and i makes every message distinct, so a loss or a swap shows. With i
    // below 128 the value fits in one byte; a larger one would need a longer encoding.
    for (int i = 0; i < 50; ++i)
        sent.push_back(TypeParam::message(i % 2 == 0 ? TypeParam::typeA : TypeParam::typeB) + "\x18"
            + std::string(1, char(i))); // field 3 = i
    std::thread engine([&] {
        for (const std::string& m : sent)
            callEngineCallback(&TypeParam::engineCallback, m);
    });
    // Joined before wire, so all 50 callbacks have returned while nothing was connected to the
    // signal.
    engine.join();

    this->wire();
    ASSERT_TRUE(this->waitForDeliveries(sent.size()));
    // Compared by position: message i must be delivery i, across both types.
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(this->log[i].bytes, sent[i]) << i;
    this->wrapper->removeListener(&listener);
}

TYPED_TEST(EngineWrapper, UnusableBuffersAreDroppedBeforeAnythingIsCopied)
{
    // Atomic because the connection below has no context object, so the counter runs on the thread
    // that emits the signal.
    std::atomic<int> arrived { 0 };
    QObject::connect(this->wrapper, &TypeParam::Wrapper::serverEventArrived, [&](VeskEvent*) { ++arrived; });
    typename TestFixture::Listener listener("a", { TypeParam::typeA }, &this->log);
    this->wrapper->addListener(&listener);
    this->wire();

    const std::string valid = TypeParam::message(TypeParam::typeA);
    const auto* bytes = reinterpret_cast<const unsigned char*>(valid.data());
    std::thread engine([&] {
        // A null pointer with a positive count, then a negative count with a good pointer: each
        // has to be refused by itself.
        TypeParam::engineCallback(nullptr, 5);
        TypeParam::engineCallback(bytes, -1);
        // Claims more than the cap; rejected on the count alone, nothing is read.
        TypeParam::engineCallback(bytes, brevont::vesk::maxEngineMessageBytes + 1);
        // The good buffer comes last, so once it is delivered the three before it have been dealt
        // with.
        TypeParam::engineCallback(bytes, static_cast<int>(valid.size()));
    });
    engine.join();
    ASSERT_TRUE(this->waitForDeliveries(1));
    // Counts signals and not deliveries: a refused buffer must not even become an event.
    EXPECT_EQ(arrived.load(), 1);
    EXPECT_EQ(this->log[0].bytes, valid);
    this->wrapper->removeListener(&listener);
}

TYPED_TEST(EngineWrapper, BrokenEngineBuffersReachNoListener)
{
    // The engine sends an empty buffer, a bare tag and an undefined type before each echo.
    std::atomic<int> arrived { 0 };
    QObject::connect(this->wrapper, &TypeParam::Wrapper::serverEventArrived, [&](VeskEvent*) { ++arrived; });
    typename TestFixture::Listener listener("a", { TypeParam::typeA, 9000, 0 }, &this->log);
    this->wrapper->addListener(&listener);
    this->wire();
    ASSERT_TRUE(this->wrapper->loadEngine(contractEngine("bad_buffers")));

    const std::string m = TypeParam::message(TypeParam::typeA);
    EXPECT_TRUE(this->wrapper->sendMessage(m));
    EXPECT_TRUE(this->wrapper->sendMessage(m));
    ASSERT_TRUE(this->waitForDeliveries(2));
    // Lets broken buffers that might still be queued arrive before the whole log is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(
        this->log, (std::vector<Delivery> { { "a", TypeParam::typeA, m }, { "a", TypeParam::typeA, m } }));
    // The video wrapper reads the header on the engine thread already and makes no event.
    const int perMessage = std::is_same_v<TypeParam, VideoChannel> ? 1 : 4;
    // Each message sent gives three broken buffers and one echo, so two messages make 2 * 4 = 8
    // events. For video only the echoes become events: 2 * 1 = 2.
    EXPECT_EQ(arrived.load(), 2 * perMessage);
    this->wrapper->removeListener(&listener);
}

} // namespace

#include "AudioCommands.pb.h"
#include "VideoCommands.pb.h"

namespace {

// The media wrappers' send: serialize, then sendMessage.
TEST(MediaWrapperSend, SerializesCompleteCommandsOnlyAndNeedsALoadedEngine)
{
    // No fixture here: both wrappers are created by hand and destroyed at the end of the test.
    brevont::vesk::audio::createZulxaudioWrapper();
    brevont::vesk::video::createZulxvideoWrapper();
    auto* audio = brevont::vesk::audio::ZulxaudioWrapper::instance();
    auto* video = brevont::vesk::video::ZulxvideoWrapper::instance();

    AudioMsg audioCommand;
    VideoMsg videoCommand;
    EXPECT_FALSE(audio->send(audioCommand)); // required type missing, and nothing loaded
    audioCommand.set_type(AudioMsgType_toggle_mic);
    videoCommand.set_type(VIEWER_SHUTDOWN);
    // The type is set now, so the refusal can only come from the engine not being loaded.
    EXPECT_FALSE(audio->send(audioCommand));
    EXPECT_FALSE(video->send(videoCommand));

    ASSERT_TRUE(audio->loadEngine(contractEngine("echo")));
    ASSERT_TRUE(video->loadEngine(contractEngine("echo")));
    std::vector<Delivery> log;
    RecordingListener<brevont::vesk::audio::IMessageListener> audioListener("audio", { 3 }, &log);
    RecordingListener<brevont::vesk::video::IMessageListener> videoListener("video", { 3 }, &log);
    audio->addListener(&audioListener);
    video->addListener(&videoListener);
    // The same wiring as the fixture's wire(), written out because this test is not part of that
    // fixture.
    QObject::connect(
        audio, &brevont::vesk::audio::ZulxaudioWrapper::serverEventArrived, qApp,
        [audio](VeskEvent* e) { QCoreApplication::postEvent(audio, e); }, Qt::QueuedConnection);
    QObject::connect(
        video, &brevont::vesk::video::ZulxvideoWrapper::serverEventArrived, qApp,
        [video](VeskEvent* e) { QCoreApplication::postEvent(video, e); }, Qt::QueuedConnection);

    // The reverse of the check before the load: an engine is running, so the incomplete command is
    // what makes send fail.
    EXPECT_FALSE(audio->send(AudioMsg {}));
    EXPECT_TRUE(audio->send(audioCommand));
    videoCommand.set_type(VIEWER_SET_DIMENSIONS); // echoed as event type 3
    EXPECT_TRUE(video->send(videoCommand));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 5000));
    // The two channels are independent and may deliver in either order; sorting by listener name
    // puts "audio" before "video".
    std::sort(
        log.begin(), log.end(), [](const Delivery& a, const Delivery& b) { return a.listener < b.listener; });
    EXPECT_EQ(log,
        (std::vector<Delivery> { { "audio", 3, audioCommand.SerializeAsString() },
            { "video", 3, videoCommand.SerializeAsString() } }));

    // Both listeners and the log are locals, so the listeners are taken out while the wrappers
    // still exist.
    audio->removeListener(&audioListener);
    video->removeListener(&videoListener);
    brevont::vesk::video::destroyZulxvideoWrapper();
    brevont::vesk::audio::destroyZulxaudioWrapper();
}

} // namespace
