// The engine libraries loaded as the client loads them, against a small relay server.

#include "sim/common/RelayFrame.h"
#include "tests/sim/engines/RelayFrameBytes.h"
#include "tests/support/TestNames.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "ClientRequests.pb.h"
#include "QosMessages.pb.h"
#include "ServerEvents.pb.h"
#include "VideoCommands.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLibrary>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The engine libraries are built beside the test executable.
QString relayEngineDir()
{
    return QCoreApplication::applicationDirPath();
}

using sim::RelayChannel;
using sim::RelayFrame;

using MessageCallback = void (*)(const unsigned char*, int);
using InitFn = bool (*)(MessageCallback);
using MessageFn = bool (*)(const unsigned char*, int);
using DoneFn = void (*)();
using QosDoneFn = void (*)(int);
using DumpFn = void (*)(int);

// An upper limit and not a delay: the waits return as soon as their condition holds.
constexpr int kWaitMs = 5000;

// What one channel's callback received; filled on engine threads.
struct Received
{
    // Guards the two vectors. The flag and the counter are atomic because recordMessage touches
    // them before it takes the lock.
    std::mutex mutex;
    std::vector<std::string> messages;
    // One id per message in the same order as messages, so the thread behind every single callback
    // can be checked.
    std::vector<std::thread::id> threads;
    std::atomic<bool> closed { false }; // set once done returned
    std::atomic<int> afterDone { 0 };

    // Called by the Engine constructor before init, so that messages of an earlier engine on the
    // channel are not counted for the new one.
    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        messages.clear();
        threads.clear();
        closed = false;
        afterDone = 0;
    }
    // Returns a copy, so the test can examine it without holding the lock while engine threads go
    // on appending.
    std::vector<std::string> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }
    std::vector<std::thread::id> threadSnapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages.size();
    }
};

// One slot per channel. receivedFor picks it by the value of RelayChannel and recordMessage by its
// template argument, so Chat, Audio, Video and Qos have to be 0 to 3 in the order of kEngines.
std::array<Received, 4> received;

// The engine callback carries no context, so the channel is built into the function: each index
// gives a separate function with the plain callback signature.
template <int Index> void recordMessage(const unsigned char* data, int size)
{
    Received& r = received[Index];
    // A late callback is counted and then still recorded below, so it shows both in afterDone and
    // in count.
    if (r.closed)
        ++r.afterDone;
    std::lock_guard<std::mutex> lock(r.mutex);
    r.messages.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    r.threads.push_back(std::this_thread::get_id());
}

// The three strings are separate because they can differ: chat has the entry-point prefix "bvlib"
// but the name "chat", and audio and video share one library. The name is also what the done note
// to the service contains.
struct EngineDesc
{
    const char* library;
    const char* prefix;
    const char* name;
    RelayChannel channel;
    MessageCallback callback;
};

void PrintTo(const EngineDesc& c, std::ostream* os)
{
    *os << c.name;
}

// Tests address the rows by number, and InitFailCase lists its expectations in the same order, so
// a row must keep its place and its matching recordMessage index.
const EngineDesc kEngines[] = {
    { "bvlib_protobuf.dll", "bvlib", "chat", RelayChannel::Chat, &recordMessage<0> },
    { "zulxmedia_protobuf.dll", "audio", "audio", RelayChannel::Audio, &recordMessage<1> },
    { "zulxmedia_protobuf.dll", "video", "video", RelayChannel::Video, &recordMessage<2> },
    { "qos_protobuf.dll", "qos", "qos", RelayChannel::Qos, &recordMessage<3> },
};

Received& receivedFor(const EngineDesc& desc)
{
    return received[static_cast<std::size_t>(desc.channel)];
}

// One channel of an engine library, resolved by its entry-point names.
class Engine
{
public:
    // Loads and resolves but starts nothing. A failed load leaves the entry points null, which
    // resolved reports and loadError explains, since a constructor has no result to return.
    explicit Engine(const EngineDesc& desc)
        : desc_(desc)
        , library_(relayEngineDir() + QLatin1Char('/') + desc.library)
    {
        receivedFor(desc).reset();
        if (!library_.load())
            return;
        const QByteArray p = desc.prefix;
        init_ = reinterpret_cast<InitFn>(library_.resolve(p + "_pb_init"));
        message_ = reinterpret_cast<MessageFn>(library_.resolve(p + "_pb_message"));
        // The qos done takes an int, so it is kept in a pointer of its own type; at most one of
        // done_ and qosDone_ is set.
        if (desc.channel == RelayChannel::Qos)
            qosDone_ = reinterpret_cast<QosDoneFn>(library_.resolve("qos_pb_done"));
        else
            done_ = reinterpret_cast<DoneFn>(library_.resolve(p + "_pb_done"));
    }
    // Covers tests that leave early through a failed ASSERT. After an explicit stop it does
    // nothing.
    ~Engine() { stop(); }

    bool resolved() const { return init_ && message_ && (done_ || qosDone_); }
    QString loadError() const { return library_.errorString(); }

    bool init()
    {
        const bool ok = init_(desc_.callback);
        // A refused second init must not clear the flag. With true and then false, running_ stays
        // true and stop still calls done; taking over the last result would leave the engine
        // running.
        running_ = running_ || ok;
        return ok;
    }
    bool send(const std::string& bytes)
    {
        return message_(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    }
    // The argument matters for qos only; the other channels' done takes none.
    void stop(int qosArgument = 1000)
    {
        // Keeps done from being called twice, or after an init that was refused.
        if (!running_)
            return;
        running_ = false;
        if (qosDone_)
            qosDone_(qosArgument);
        else
            done_();
        // Set only once done has returned: callbacks during done are allowed, and later ones are
        // counted in afterDone.
        receivedFor(desc_).closed = true;
    }
    QFunctionPointer resolve(const char* name) { return library_.resolve(name); }

private:
    EngineDesc desc_;
    QLibrary library_;
    InitFn init_ = nullptr;
    MessageFn message_ = nullptr;
    DoneFn done_ = nullptr;
    QosDoneFn qosDone_ = nullptr;
    bool running_ = false;
};

// Loopback server speaking the relay frame, driven by the test's event loop.
class RelayTestServer
{
public:
    // Held through shared_ptr so that its address stays the same while connections_ grows; the
    // socket handlers and the tests keep pointers and references to it.
    struct Connection
    {
        // Not owned here: a socket from nextPendingConnection is a child of the QTcpServer and is
        // deleted with it.
        QTcpSocket* socket = nullptr;
        sim::RelayFrameDecoder decoder;
        std::vector<RelayFrame> frames;
        bool closed = false;
    };

    // Port 0 lets the system choose a free one, which endpoint then reports; a fixed port serves
    // tests where the service comes up at an address the engine already knows. A failed listen
    // shows only through listening.
    explicit RelayTestServer(quint16 port = 0)
    {
        server_.listen(QHostAddress::LocalHost, port);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // Drains the queue, as several connections may be waiting by the time the handler
            // runs.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                auto connection = std::make_shared<Connection>();
                connection->socket = socket;
                connections_.push_back(connection);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, c = connection.get()] {
                    // A read can bring part of a frame or several at once, so the bytes go into
                    // the connection's own decoder and the loop takes out whatever frames are
                    // complete.
                    const QByteArray bytes = socket->readAll();
                    c->decoder.feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
                    RelayFrame f;
                    while (c->decoder.next(f))
                        c->frames.push_back(f);
                });
                // Marks the record but keeps it, so the frames of a closed connection can still be
                // examined and the indices of later connections do not shift.
                QObject::connect(
                    socket, &QTcpSocket::disconnected, socket, [c = connection.get()] { c->closed = true; });
            }
        });
    }

    bool listening() const { return server_.isListening(); }
    // The service goes away: no connection is taken any more.
    void stopListening() { server_.close(); }
    bool listenAgain(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return server_.serverPort(); }
    QByteArray endpoint() const { return "127.0.0.1:" + QByteArray::number(server_.serverPort()); }
    std::size_t connectionCount() const { return connections_.size(); }
    // Closed connections still count, so waiting for a reconnect after the first one was lost
    // means waiting for 2.
    bool waitForConnections(std::size_t n)
    {
        return QTest::qWaitFor([this, n] { return connections_.size() >= n; }, kWaitMs);
    }
    Connection& connection(std::size_t i) { return *connections_.at(i); }

    bool waitForConnection()
    {
        return QTest::qWaitFor([this] { return !connections_.empty(); }, kWaitMs);
    }
    // The count includes the empty hello that opens a connection: two commands need n = 3.
    bool waitForFrames(Connection& c, std::size_t n)
    {
        return QTest::qWaitFor([&c, n] { return c.frames.size() >= n; }, kWaitMs);
    }
    bool waitForClose(Connection& c)
    {
        return QTest::qWaitFor([&c] { return c.closed; }, kWaitMs);
    }
    // Writes the bytes unchanged, so one call can carry many frames or a deliberately malformed
    // one.
    void sendRaw(Connection& c, const std::string& bytes)
    {
        c.socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
        c.socket->flush();
    }

private:
    // Before the server: its sockets report their disconnection to these records as it deletes them.
    std::vector<std::shared_ptr<Connection>> connections_;
    QTcpServer server_;
};

// Keeps the variables the engines read as they were before the test.
class ScopedEnv
{
public:
    // Only the pointer is kept, so the name has to outlive the object; the tests pass string
    // literals. had_ is needed because qgetenv returns an empty array both for an unset variable
    // and for an empty one.
    explicit ScopedEnv(const char* name)
        : name_(name)
        , old_(qgetenv(name))
        , had_(qEnvironmentVariableIsSet(name))
    {
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    void set(const QByteArray& value) { qputenv(name_, value); }
    void unset() { qunsetenv(name_); }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// Built from constants, so a second call gives the same bytes and a test can compare a received
// payload with a fresh call.
std::string startupRequest()
{
    CliStartupData request;
    request.set_type(Cli_StartupData);
    request.mutable_device_info()->set_client_version("1.0");
    request.add_bootstrap_endpoints("http://127.0.0.1:1/sim/bootstrap");
    return request.SerializeAsString();
}

std::string initSessionRequest()
{
    CliInitSession request;
    request.set_type(Cli_InitSession);
    request.set_nickname("alice");
    // Taking the mutable pointer is enough to mark the submessage as present, though none of its
    // fields are set.
    request.mutable_auth_params();
    return request.SerializeAsString();
}

// A message with nothing but its type, for requests whose content does not matter to the test. The
// int parameter also lets a bare number through.
std::string headerOnly(int type)
{
    CliMsg msg;
    msg.set_type(static_cast<CliMsgType>(type));
    return msg.SerializeAsString();
}

// Listens on port 0 to obtain a free port and then closes it, so that connecting there is refused.
// The number is read before the close because serverPort returns 0 afterwards.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Checks the two answers of the offline chat engine, in order.
void expectOfflineAnswers(Received& r)
{
    ASSERT_TRUE(QTest::qWaitFor([&r] { return r.count() >= 2; }, kWaitMs));
    const auto messages = r.snapshot();
    // Exactly two: an answer to a request that should get none would come as an extra message, or
    // push the session status out of second place.
    ASSERT_EQ(messages.size(), 2u);
    SvrBootstrapDataFailure failure;
    ASSERT_TRUE(failure.ParseFromString(messages[0]));
    EXPECT_EQ(failure.type(), Svr_BootstrapDataFailure);
    // With no connection there is no HTTP response, hence code 0; the cause is carried by the curl
    // code and its text.
    EXPECT_EQ(failure.http_code(), 0);
    EXPECT_EQ(failure.curl_code(), 7);
    EXPECT_EQ(failure.curl_message(), "Couldn't connect to server");
    HLConnectionStatus status;
    ASSERT_TRUE(status.ParseFromString(messages[1]));
    EXPECT_EQ(status.type(), Svr_HLConnectionStatus);
    EXPECT_EQ(status.status(), ConnectionStatus_Failed);
    EXPECT_EQ(status.reason(), Reason_BootstrapNotAvailable);
}

class EngineRelay : public ::testing::TestWithParam<EngineDesc>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.listening());
        // Set before the test body creates its engine, so that init runs with this server's
        // address. The failure list is cleared as well, or a value from outside could refuse the
        // channel under test.
        endpointEnv_.set(server_.endpoint());
        initFailEnv_.unset();
    }

    // Declared before the server, so on teardown the server goes first and the old environment
    // comes back last.
    ScopedEnv endpointEnv_ { "BREVONTKV_SIM_ENDPOINT" };
    ScopedEnv initFailEnv_ { "BREVONTKV_SIM_INIT_FAIL" };
    RelayTestServer server_;
};

TEST(SimEngineLibraries, LoadByBareFileNameLikeTheClient)
{
#ifndef SIM_ENGINES_LOAD_BY_BARE_NAME
    GTEST_SKIP() << "this executable is not linked with the client's library search path";
#else
    for (const char* name : { "bvlib_protobuf.dll", "zulxmedia_protobuf.dll", "qos_protobuf.dll" }) {
        SCOPED_TRACE(name);
        // Once loaded by path the loader would match the name of the loaded object instead.
        if (void* loaded = ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {
            ::dlclose(loaded);
            // Ends the whole test and not just this name, since one library loaded by an earlier
            // test already makes the search by bare name meaningless.
            GTEST_SKIP() << name << " is already loaded; run this test first or alone";
        }
        QLibrary library;
        library.setFileName(QString::fromLatin1(name));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        // The probe symbol follows from the first letter of the file name: 'z' looks for
        // video_pb_init, 'q' for qos_pb_init and anything else for bvlib_pb_init.
        EXPECT_NE(library.resolve(name[0] == 'z' ? "video_pb_init"
                          : name[0] == 'q'       ? "qos_pb_init"
                                                 : "bvlib_pb_init"),
            nullptr);
    }
#endif
}

struct LibraryExportCase
{
    const char* library;
    std::vector<const char*> entryPoints;
};

void PrintTo(const LibraryExportCase& c, std::ostream* os)
{
    *os << c.library;
}

class SimEngineLibraryExports : public ::testing::TestWithParam<LibraryExportCase>
{
};

std::vector<LibraryExportCase> libraryExportCases()
{
    return {
        { "bvlib_protobuf.dll", { "bvlib_pb_init", "bvlib_pb_message", "bvlib_pb_done" } },
        { "zulxmedia_protobuf.dll",
            { "audio_pb_init", "audio_pb_message", "audio_pb_done", "video_pb_init", "video_pb_message",
                "video_pb_done" } },
        { "qos_protobuf.dll", { "qos_pb_init", "qos_pb_message", "qos_pb_done", "qos_dump" } },
    };
}

TEST_P(SimEngineLibraryExports, AreEveryEntryPointAndNothingElse)
{
    const LibraryExportCase& c = GetParam();
    QLibrary library(relayEngineDir() + QLatin1Char('/') + c.library);
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // QLibrary may try names with platform prefixes or suffixes, so this makes sure that the file
    // it opened is the one listed.
    EXPECT_EQ(QFileInfo(library.fileName()).fileName(), QString::fromLatin1(c.library));
    for (const char* name : c.entryPoints)
        EXPECT_NE(library.resolve(name), nullptr) << name;
    // Relay internals and the generated message classes stay private to the library.
    EXPECT_EQ(library.resolve("_ZN3sim17RelayFrameDecoder4feedEPKcm"), nullptr);
    // resolve takes the raw symbol, so these are mangled C++ names. They depend on the exact
    // signatures: when a signature changes, the string has to follow, or the lookup comes back
    // null whatever the library exports.
    EXPECT_EQ(library.resolve("_ZN3sim16encodeRelayFrameENS_12RelayChannelERKNSt7__cxx1112basic_"
                              "stringIcSt11char_traitsIcESaIcEEE"),
        nullptr);
}

INSTANTIATE_TEST_SUITE_P(Libraries, SimEngineLibraryExports, ::testing::ValuesIn(libraryExportCases()),
    testsupport::rowNamedBy(&LibraryExportCase::library));

// Takes each channel through both directions and the shutdown. Commands sent early must follow the
// hello in order, events must arrive complete on one engine thread, and done must leave its note
// and close the connection.
TEST_P(EngineRelay, RelaysBothWaysInOrderOnOneEngineThread)
{
    const EngineDesc desc = GetParam();
    Received& r = receivedFor(desc);
    Engine engine(desc);
    ASSERT_TRUE(engine.resolved()) << engine.loadError().toStdString();
    ASSERT_TRUE(engine.init());
    EXPECT_FALSE(engine.init()) << "a second init must be refused";

    // Sent before the connection is up: queued, not lost.
    EXPECT_TRUE(engine.send(std::string("\x08\x01"
                                        "first",
        7)));
    EXPECT_TRUE(engine.send(std::string("\x08\x02"
                                        "second",
        8)));
    ASSERT_TRUE(server_.waitForConnection());
    auto& conn = server_.connection(0);
    // Three frames: the empty hello and the two messages sent before the connection was up.
    ASSERT_TRUE(server_.waitForFrames(conn, 3));
    EXPECT_EQ(conn.frames[0].channel, desc.channel);
    EXPECT_TRUE(conn.frames[0].payload.empty()) << "the hello comes first";
    EXPECT_EQ(conn.frames[1].channel, desc.channel);
    // The literal is split because "\x01" followed directly by the f of "first" would be read as
    // one longer hex escape. The length 7 is two leading bytes and five letters.
    EXPECT_EQ(conn.frames[1].payload,
        std::string("\x08\x01"
                    "first",
            7));
    EXPECT_EQ(conn.frames[2].payload,
        std::string("\x08\x02"
                    "second",
            8));

    // From the service: strays of other channels and empty frames are not messages.
    const RelayChannel other = desc.channel == RelayChannel::Chat ? RelayChannel::Video : RelayChannel::Chat;
    std::string burst = sim::encodeRelayFrame(other, "not for you") + sim::encodeRelayFrame(desc.channel, "");
    // The whole burst goes out in one write, so the engine has to find the frame borders itself,
    // and the numbers show whether the order was kept.
    for (int i = 0; i < 200; ++i)
        burst += sim::encodeRelayFrame(desc.channel, "event " + std::to_string(i));
    server_.sendRaw(conn, burst);
    ASSERT_TRUE(QTest::qWaitFor([&r] { return r.count() >= 200; }, kWaitMs));
    const auto messages = r.snapshot();
    // Exactly 200, so neither the stray frame nor the empty one reached the callback.
    ASSERT_EQ(messages.size(), 200u);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(messages[std::size_t(i)], "event " + std::to_string(i));
    const auto threads = r.threadSnapshot();
    EXPECT_NE(threads.front(), std::this_thread::get_id());
    for (const auto& id : threads)
        EXPECT_EQ(id, threads.front()) << "one thread per channel keeps the order";

    engine.stop(1234);
    // done returned: the service saw the done note and the close.
    EXPECT_FALSE(engine.send(std::string("\x08\x03", 2)));
    // The server runs on the test's event loop, which stands still during stop. The note and the
    // close are only read while waiting here, so the frames are checked afterwards.
    ASSERT_TRUE(server_.waitForClose(conn));
    ASSERT_GE(conn.frames.size(), 4u);
    EXPECT_EQ(conn.frames.back().channel, RelayChannel::Control);
    // The note uses the channel's name and not its entry-point prefix: chat sends "done chat".
    // Only qos adds the argument given to stop.
    EXPECT_EQ(conn.frames.back().payload,
        desc.channel == RelayChannel::Qos ? std::string("done qos 1234") : std::string("done ") + desc.name);
    EXPECT_EQ(r.afterDone, 0);
}

// Stops the engine in the middle of a flood of 20000 frames, when callbacks are most likely to be
// under way, and checks that none arrives once done has returned.
TEST_P(EngineRelay, NoCallbackAfterDoneWhileTheServiceKeepsSending)
{
    const EngineDesc desc = GetParam();
    Received& r = receivedFor(desc);
    Engine engine(desc);
    ASSERT_TRUE(engine.resolved());
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(server_.waitForConnection());
    auto& conn = server_.connection(0);
    std::string flood;
    for (int i = 0; i < 20000; ++i)
        flood += sim::encodeRelayFrame(desc.channel, "frame " + std::to_string(i));
    server_.sendRaw(conn, flood);
    // One delivered frame proves that the engine is already working through the flood before it is
    // stopped.
    ASSERT_TRUE(QTest::qWaitFor([&r] { return r.count() >= 1; }, kWaitMs));
    engine.stop();
    const std::size_t atDone = r.count();
    QTest::qWait(50); // anything still in flight would show up now
    EXPECT_EQ(r.count(), atDone);
    EXPECT_EQ(r.afterDone, 0);
    EXPECT_TRUE(server_.waitForClose(conn));
}

TEST_P(EngineRelay, MalformedFrameFromTheServiceDropsTheConnection)
{
    const EngineDesc desc = GetParam();
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // Each row breaks one header field and keeps the other valid: a huge length on the right
    // channel, then the true length 3 of "abc" on an unknown channel.
    const Case cases[] = {
        { "oversized",
            relaytest::relayFrameHeader(0x7fffffffu, static_cast<std::uint8_t>(desc.channel)) + "abc" },
        { "unknown channel", relaytest::relayFrameHeader(3, 0x42) + "abc" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server per row, so that connection numbers start at 0 again. Its address replaces the
        // fixture's before the engine is started.
        RelayTestServer local;
        endpointEnv_.set(local.endpoint());
        Received& r = receivedFor(desc);
        Engine engine(desc);
        ASSERT_TRUE(engine.init());
        ASSERT_TRUE(local.waitForConnection());
        auto& conn = local.connection(0);
        // The good frame travels in the same write as the bad one, so the engine has to deliver
        // what was valid before it drops the connection.
        local.sendRaw(conn, sim::encodeRelayFrame(desc.channel, "good") + c.bytes);
        ASSERT_TRUE(local.waitForClose(conn));
        EXPECT_EQ(r.snapshot(), std::vector<std::string> { "good" });
        // Still alive: further messages are accepted, and the chat engine connects again for its
        // start-up request, which the service is there to take.
        EXPECT_TRUE(engine.send(startupRequest()));
        // Only chat is followed further here; for the other channels it is enough that send still
        // accepts a message.
        if (desc.channel == RelayChannel::Chat) {
            ASSERT_TRUE(local.waitForConnections(2));
            auto& again = local.connection(1);
            ASSERT_TRUE(local.waitForFrames(again, 2)); // the hello, then the request
            EXPECT_EQ(again.frames[1].payload, startupRequest());
            // Still just "good": the request reached the service, so no offline answer was made up
            // for it.
            EXPECT_EQ(r.count(), 1u);
        }
        engine.stop();
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, EngineRelay, ::testing::ValuesIn(kEngines),
    [](const ::testing::TestParamInfo<EngineDesc>& info) { return std::string(info.param.name); });

struct OfflineEndpointCase
{
    const char* name;
    QByteArray endpoint; // empty: variable unset
};

void PrintTo(const OfflineEndpointCase& c, std::ostream* os)
{
    *os << c.name;
}

class OfflineChatEngine : public ::testing::TestWithParam<OfflineEndpointCase>
{
};

// The text <closed port> is a placeholder that the test fills in, because a free port is known
// only at run time.
std::vector<OfflineEndpointCase> offlineEndpointCases()
{
    return {
        { "no variable", QByteArray() },
        { "connection refused", "127.0.0.1:<closed port>" },
        { "not loopback", "192.0.2.1:18481" },
        { "garbage", "nowhere" },
    };
}

TEST_P(OfflineChatEngine, AnswersStartupWithBootstrapFailureAndSessionsWithFailed)
{
    const OfflineEndpointCase& c = GetParam();
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    // An empty row removes the variable instead of setting it to an empty value. In the other rows
    // the placeholder is replaced in a copy, which changes nothing where it does not occur.
    if (c.endpoint.isEmpty())
        endpointEnv.unset();
    else
        endpointEnv.set(QByteArray(c.endpoint).replace("<closed port>", QByteArray::number(closedPort())));
    Engine engine(kEngines[0]);
    ASSERT_TRUE(engine.init()) << "the client's offline path needs a running engine";
    EXPECT_TRUE(engine.send(startupRequest()));
    EXPECT_TRUE(engine.send(headerOnly(Cli_GroupMessage))); // nobody answers this one
    EXPECT_TRUE(engine.send(initSessionRequest()));
    expectOfflineAnswers(received[0]);
    engine.stop();
}

INSTANTIATE_TEST_SUITE_P(Endpoints, OfflineChatEngine, ::testing::ValuesIn(offlineEndpointCases()),
    testsupport::rowNamedBy(&OfflineEndpointCase::name));

// The engine should report a drop only if the session was signed in according to the last status
// it relayed, which is what the rows vary.
struct ServiceLostCase
{
    const char* name;
    std::vector<ConnectionStatus> before; // statuses the service reported before going away
    bool expectDisconnected;
};

void PrintTo(const ServiceLostCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChatServiceLost : public ::testing::TestWithParam<ServiceLostCase>
{
};

// The last row had a success that was then withdrawn, so an engine that only remembers having seen
// Succeeded would fail it.
std::vector<ServiceLostCase> serviceLostCases()
{
    return {
        { "signed in", { ConnectionStatus_Started, ConnectionStatus_Succeeded }, true },
        { "never signed in", { ConnectionStatus_Started }, false },
        { "sign-in failed", { ConnectionStatus_Succeeded, ConnectionStatus_Disconnected }, false },
    };
}

TEST_P(ChatServiceLost, MidSessionSignsTheSessionOut)
{
    const ServiceLostCase& c = GetParam();
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    RelayTestServer server;
    endpointEnv.set(server.endpoint());
    Received& r = received[0];
    Engine engine(kEngines[0]);
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(server.waitForConnection());
    auto& conn = server.connection(0);
    std::string events;
    for (auto status : c.before) {
        HLConnectionStatus event;
        event.set_type(Svr_HLConnectionStatus);
        event.set_status(status);
        events += sim::encodeRelayFrame(RelayChannel::Chat, event.SerializeAsString());
    }
    server.sendRaw(conn, events);
    // The engine must have passed these statuses on before the connection is cut; otherwise they
    // could be lost and it would not know the state of the session.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.count() >= c.before.size(); }, kWaitMs));
    // Listening ends before the socket is aborted, so an engine that tries to reconnect is refused
    // and has to answer offline.
    server.stopListening();
    conn.socket->abort();
    // The next request is answered offline; a signed-in session first learns it was dropped.
    EXPECT_TRUE(engine.send(startupRequest()));
    // The offline answer adds one message, and a dropped session adds its Disconnected before
    // that: "signed in" expects 2 + 2 = 4, "never signed in" 1 + 1 = 2 and "sign-in failed" 2 + 1
    // = 3.
    const std::size_t expected = c.before.size() + (c.expectDisconnected ? 2 : 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.count() >= expected; }, kWaitMs));
    const auto messages = r.snapshot();
    ASSERT_EQ(messages.size(), expected);
    if (c.expectDisconnected) {
        HLConnectionStatus dropped;
        // The index before.size() is the first message after the ones the service sent, so the
        // disconnection has to come ahead of the answer in messages.back().
        ASSERT_TRUE(dropped.ParseFromString(messages[c.before.size()]));
        EXPECT_EQ(dropped.status(), ConnectionStatus_Disconnected);
        EXPECT_EQ(dropped.reason(), Reason_Unhandled);
        EXPECT_FALSE(dropped.message().empty());
    }
    SvrBootstrapDataFailure failure;
    EXPECT_TRUE(failure.ParseFromString(messages.back()));
    engine.stop();
}

INSTANTIATE_TEST_SUITE_P(States, ChatServiceLost, ::testing::ValuesIn(serviceLostCases()),
    testsupport::rowNamedBy(&ServiceLostCase::name));

// Returns a complete chat frame and not just the message, so that results can be joined and sent
// in one write. An empty text leaves the message field unset.
std::string chatStatus(ConnectionStatus status, Reason reason = Reason_Ok, const std::string& message = {})
{
    HLConnectionStatus event;
    event.set_type(Svr_HLConnectionStatus);
    event.set_status(status);
    event.set_reason(reason);
    if (!message.empty())
        event.set_message(message);
    return sim::encodeRelayFrame(RelayChannel::Chat, event.SerializeAsString());
}

// Reads only the type of a request: the payload is parsed as the common header, and the partial
// parse does not fail on missing required fields. Returns -1 if the parse fails or no type is set.
int frameType(const RelayFrame& frame)
{
    CliMsg header;
    return header.ParsePartialFromString(frame.payload) && header.has_type() ? header.type() : -1;
}

// Skips the empty hello, so the size counts requests only: a hello, a start-up and a sign-in give
// two entries.
std::vector<int> requestTypes(const RelayTestServer::Connection& c)
{
    std::vector<int> types;
    for (const RelayFrame& f : c.frames) {
        if (!f.payload.empty())
            types.push_back(frameType(f));
    }
    return types;
}

// The service was away when the client started; once it is back, a sign-in connects and goes
// out after the start-up request, with no offline answer.
TEST(ChatServiceAway, ASignInOnceItIsBackConnectsWithTheStartUpFirst)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    // Kept because the server is started on this same port later; the engine's endpoint is set
    // before init and is not changed again.
    const quint16 port = closedPort();
    endpointEnv.set("127.0.0.1:" + QByteArray::number(port));
    Received& r = received[0];
    Engine engine(kEngines[0]);
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(engine.send(startupRequest()));
    ASSERT_TRUE(engine.send(initSessionRequest()));
    // Both offline answers must be in before the server appears, so that the final count of 2 can
    // only mean that nothing was added.
    expectOfflineAnswers(r);

    RelayTestServer server(port);
    ASSERT_TRUE(server.listening());
    ASSERT_TRUE(engine.send(initSessionRequest()));
    ASSERT_TRUE(server.waitForConnection());
    auto& conn = server.connection(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestTypes(conn).size() >= 2; }, kWaitMs));
    // Only the sign-in was sent since the service came up, so the start-up request ahead of it is
    // the earlier one, repeated by the engine.
    EXPECT_EQ(requestTypes(conn), (std::vector<int> { Cli_StartupData, Cli_InitSession }));
    QTest::qWait(50);
    EXPECT_EQ(r.count(), 2u) << "no offline answer for a sign-in the service got";
    engine.stop();
}

// After the maintenance notice the engine signs the session in again by itself, on the same
// connection, until the service takes it; the client's own retry puts the engine's next one off.
TEST(ChatMaintenance, TheEngineSignsInAgainByItselfUntilTheServiceTakesIt)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    RelayTestServer server;
    endpointEnv.set(server.endpoint());
    Received& r = received[0];
    Engine engine(kEngines[0]);
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(server.waitForConnection());
    auto& conn = server.connection(0);
    ASSERT_TRUE(engine.send(startupRequest()));
    ASSERT_TRUE(engine.send(initSessionRequest()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestTypes(conn).size() >= 2; }, kWaitMs));
    server.sendRaw(conn,
        chatStatus(ConnectionStatus_Started) + chatStatus(ConnectionStatus_Succeeded)
            + chatStatus(ConnectionStatus_ReconnectingStarted, Reason_ServerMaintenance, "Back soon"));
    // Once the third status has reached the callback, the engine has seen the maintenance notice
    // and the client's retry below really comes after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.count() >= 3; }, kWaitMs));
    QElapsedTimer clock;
    clock.start();

    // The client retries at once (Retry Now): the engine's own try comes a full pause after it.
    ASSERT_TRUE(engine.send(headerOnly(Cli_ReInitSession)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestTypes(conn).size() >= 3; }, kWaitMs));
    // Taken when the client's retry has arrived. The engine's own try is measured from here and
    // not from the notice.
    const qint64 clientRetryAt = clock.elapsed();
    // Failed for the maintenance reason is not an end: the engine has to go on trying after it.
    server.sendRaw(conn,
        chatStatus(ConnectionStatus_Started)
            + chatStatus(ConnectionStatus_Failed, Reason_ServerMaintenance, "Back soon"));
    // The test sends no fourth request, so this one comes from the engine. The limit is longer
    // than kWaitMs to leave room for the pause.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestTypes(conn).size() >= 4; }, 10000));
    EXPECT_GE(clock.elapsed() - clientRetryAt, 2900);
    EXPECT_EQ(requestTypes(conn).back(), Cli_ReInitSession);

    // Taken back: the engine stops.
    server.sendRaw(conn, chatStatus(ConnectionStatus_Started) + chatStatus(ConnectionStatus_Succeeded));
    // Seven statuses in all: three with the notice, two for the failed retry and two for the
    // accepted one. Waiting for them makes sure the engine knows it was taken back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.count() >= 7; }, kWaitMs));
    // More than twice the 2900 ms required above, so an engine that had not stopped would have
    // sent a fifth request by now.
    QTest::qWait(7000);
    EXPECT_EQ(requestTypes(conn).size(), 4u);
    engine.stop();
}

struct InitFailCase
{
    const char* value;
    // What init should return, indexed like kEngines; false means that the channel is named in the
    // value.
    bool expected[4]; // chat, audio, video, qos
};

void PrintTo(const InitFailCase& c, std::ostream* os)
{
    *os << c.value;
}

class SimEngineInitFail : public ::testing::TestWithParam<InitFailCase>
{
};

std::vector<InitFailCase> initFailCases()
{
    // The second row shows that case and a blank after the comma do not matter, and "nothing" that
    // a name matching no channel refuses none.
    return {
        { "chat,video", { false, true, false, true } },
        { "AUDIO, qos", { true, false, true, false } },
        { "chat,audio,video,qos", { false, false, false, false } },
        { "", { true, true, true, true } },
        { "nothing", { true, true, true, true } },
    };
}

TEST_P(SimEngineInitFail, RefusesTheNamedChannels)
{
    const InitFailCase& c = GetParam();
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    endpointEnv.unset();
    initFailEnv.set(c.value);
    for (std::size_t i = 0; i < 4; ++i) {
        // Created inside the loop, so its destructor stops the channel before the next one starts.
        Engine engine(kEngines[i]);
        // The same flag serves init and the send after it. For "chat,video" the chat engine
        // refuses both, while audio accepts both although no service is set.
        EXPECT_EQ(engine.init(), c.expected[i]);
        // A refused engine accepts nothing.
        EXPECT_EQ(engine.send(headerOnly(1)), c.expected[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, SimEngineInitFail, ::testing::ValuesIn(initFailCases()),
    [](const ::testing::TestParamInfo<InitFailCase>& info) {
        return testsupport::verbatimName(info.param.value);
    });

// Uses the entry points directly because Engine would get in the way: it always passes its own
// callback, and its stop does not call done on a channel that is not running.
TEST(SimEngineInit, RefusesNullCallbackAndRestartsAfterDone)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    endpointEnv.unset();
    QLibrary library(relayEngineDir() + QStringLiteral("/bvlib_protobuf.dll"));
    ASSERT_TRUE(library.load());
    auto init = reinterpret_cast<InitFn>(library.resolve("bvlib_pb_init"));
    auto message = reinterpret_cast<MessageFn>(library.resolve("bvlib_pb_message"));
    auto done = reinterpret_cast<DoneFn>(library.resolve("bvlib_pb_done"));
    ASSERT_TRUE(init && message && done);
    EXPECT_FALSE(init(nullptr));
    const unsigned char bytes[] = { 0x08, 0x01 };
    EXPECT_FALSE(message(bytes, 2)) << "nothing runs before init";
    done(); // done without init is harmless
    EXPECT_FALSE(message(nullptr, 5));
    ASSERT_TRUE(init(&recordMessage<0>));
    // Repeated now that the engine runs: before init any message was refused, so only here does
    // the refusal come from the null pointer, and on the next line from the negative size.
    EXPECT_FALSE(message(nullptr, 5));
    EXPECT_FALSE(message(bytes, -1));
    done();
    ASSERT_TRUE(init(&recordMessage<0>)) << "the library stays loaded between wrapper lifetimes";
    done();
}

std::string createPlayback(int groupId)
{
    AudioCreatePlayback m;
    m.set_type(AudioMsgType_create_playback);
    m.set_room_id(groupId);
    m.set_server_address("sim-voice.invalid");
    // Derived from the id so that rooms differ in more than one field: 2001 gives port 32001. The
    // same id gives the same bytes, which the tests use to compare payloads.
    m.set_server_port(30000 + groupId);
    return m.SerializeAsString();
}

std::string shutdownPlayback(int groupId)
{
    AudioShutdownPlayback m;
    m.set_type(AudioMsgType_shutdown_playback);
    m.set_room_id(groupId);
    return m.SerializeAsString();
}

std::string selectMicrophone(int deviceId)
{
    AudioSelectInputDevice m;
    m.set_type(AudioMsgType_select_input_device);
    m.set_device_id(deviceId);
    return m.SerializeAsString();
}

// The rooms (group ids) of the voice disconnections among `events`; -1 for any other event.
std::vector<int> disconnectedRooms(const std::vector<std::string>& events)
{
    std::vector<int> rooms;
    for (const std::string& bytes : events) {
        AudioOnDisconnected event;
        const bool disconnected = event.ParseFromString(bytes) && event.type() == AudioEvtType_OnDisconnected;
        // Adds one entry per event, even for a foreign one, so comparing with { 2001 } also checks
        // that nothing else arrived.
        rooms.push_back(disconnected ? event.room_id() : -1);
    }
    return rooms;
}

TEST(AudioServiceLost, ItsPlaybacksAreDisconnectedAndTheEngineReconnectsWithItsMicrophone)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    RelayTestServer server;
    endpointEnv.set(server.endpoint());
    Received& r = received[1];
    Engine engine(kEngines[1]);
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(server.waitForConnection());
    auto& first = server.connection(0);
    ASSERT_TRUE(engine.send(selectMicrophone(1)));
    ASSERT_TRUE(engine.send(createPlayback(2001)));
    ASSERT_TRUE(engine.send(createPlayback(2003)));
    ASSERT_TRUE(engine.send(shutdownPlayback(2003)));
    // Waits until the service has all five frames, so that the cut cannot overtake the shutdown of
    // room 2003.
    ASSERT_TRUE(server.waitForFrames(first, 5)); // the hello and the four commands

    first.socket->abort();
    // Only the room still played loses its voice connection.
    ASSERT_TRUE(QTest::qWaitFor([&r] { return r.count() >= 1; }, kWaitMs));
    // Room 2003 was shut down before the cut and so must not be reported.
    EXPECT_EQ(disconnectedRooms(r.snapshot()), std::vector<int> { 2001 });
    ASSERT_TRUE(server.waitForConnections(2)) << "the engine connects again";
    auto& second = server.connection(1);
    ASSERT_TRUE(server.waitForFrames(second, 2));
    EXPECT_TRUE(second.frames[0].payload.empty()) << "the hello first";
    EXPECT_EQ(second.frames[1].payload, selectMicrophone(1)) << "the chosen microphone goes with it";
    // The engine does not bring playbacks back by itself. It reported the room as disconnected,
    // and the client has to ask again, which makes this frame 2 after the hello and the
    // microphone.
    ASSERT_TRUE(engine.send(createPlayback(2001)));
    ASSERT_TRUE(server.waitForFrames(second, 3));
    EXPECT_EQ(second.frames[2].payload, createPlayback(2001));
    // The playback asked for after the reconnect reached the service, so no second disconnection
    // may follow.
    EXPECT_EQ(r.count(), 1u);
    engine.stop();
}

TEST(AudioServiceAway, ANewPlaybackIsDisconnectedUntilTheServiceIsBack)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    const quint16 port = closedPort();
    endpointEnv.set("127.0.0.1:" + QByteArray::number(port));
    Received& r = received[1];
    Engine engine(kEngines[1]);
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(engine.send(createPlayback(2001)));
    // With nobody listening, the engine answers the request itself by reporting the room as
    // disconnected.
    ASSERT_TRUE(QTest::qWaitFor([&r] { return r.count() >= 1; }, kWaitMs));
    EXPECT_EQ(disconnectedRooms(r.snapshot()), std::vector<int> { 2001 });

    // The service comes up: the next playback the client asks for reaches it.
    RelayTestServer server(port);
    ASSERT_TRUE(server.listening());
    ASSERT_TRUE(engine.send(createPlayback(2001)));
    ASSERT_TRUE(server.waitForConnection());
    auto& conn = server.connection(0);
    ASSERT_TRUE(server.waitForFrames(conn, 2));
    // Directly after the hello, so the playback that failed earlier was not kept and sent late.
    EXPECT_EQ(conn.frames[1].payload, createPlayback(2001));
    EXPECT_EQ(r.count(), 1u);
    engine.stop();
}

TEST(VideoServiceLost, TheEngineConnectsAgainAndItsCommandsReachTheService)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    ScopedEnv initFailEnv("BREVONTKV_SIM_INIT_FAIL");
    initFailEnv.unset();
    RelayTestServer server;
    endpointEnv.set(server.endpoint());
    Engine engine(kEngines[2]);
    ASSERT_TRUE(engine.init());
    ASSERT_TRUE(server.waitForConnection());
    // Only this socket is cut and the server goes on listening. The second connection must come
    // without a new command from the test.
    server.connection(0).socket->abort();
    ASSERT_TRUE(server.waitForConnections(2));
    VideoPublisherGetCaptureDevices ask;
    ask.set_type(PUBLISHER_GET_CAPTURE_DEVICES);
    const std::string bytes = ask.SerializeAsString();
    ASSERT_TRUE(engine.send(bytes));
    auto& second = server.connection(1);
    ASSERT_TRUE(server.waitForFrames(second, 2));
    EXPECT_EQ(second.frames[1].channel, RelayChannel::Video);
    EXPECT_EQ(second.frames[1].payload, bytes);
    engine.stop();
}

// The message that names the directory has two effects: the engine uses it locally for qos_dump,
// and it is also relayed to the service. Both are checked, the local one first.
TEST(QosEngine, DumpWritesTheCrashNoteIntoTheDirectoryItWasGiven)
{
    ScopedEnv endpointEnv("BREVONTKV_SIM_ENDPOINT");
    RelayTestServer server;
    endpointEnv.set(server.endpoint());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Engine engine(kEngines[3]);
    ASSERT_TRUE(engine.init());
    auto dump = reinterpret_cast<DumpFn>(engine.resolve("qos_dump"));
    ASSERT_NE(dump, nullptr);

    QosCrashHandler handler;
    handler.set_type(QosMsgType_SetCrashHandler);
    handler.set_dump_dir(dir.path().toStdString());
    const std::string bytes = handler.SerializeAsString();
    ASSERT_TRUE(engine.send(bytes));
    // Has to follow the send, which tells the engine where to write. A signal number gives "signal
    // 11", and 0 gives "terminate".
    dump(11);
    dump(0);

    // The process id in the name is the test's own, because the engine library runs inside this
    // process.
    QFile note(dir.filePath(QStringLiteral("qos-crash-%1.txt").arg(::getpid())));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly)) << note.fileName().toStdString();
    const QByteArray text = note.readAll();
    // The first dump must still stand at the start and the second must be there as well, so the
    // later one adds to the file and does not replace it.
    EXPECT_TRUE(text.startsWith("qos_dump: signal 11\n")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("qos_dump: terminate\n"));

    // The message itself still reaches the service, which records it.
    ASSERT_TRUE(server.waitForConnection());
    auto& conn = server.connection(0);
    ASSERT_TRUE(server.waitForFrames(conn, 2));
    EXPECT_EQ(conn.frames[1].channel, RelayChannel::Qos);
    EXPECT_EQ(conn.frames[1].payload, bytes);
    engine.stop(250);
    ASSERT_TRUE(server.waitForClose(conn));
    EXPECT_EQ(conn.frames.back().payload, "done qos 250");
}

} // namespace
