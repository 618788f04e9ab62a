/*
 * Checks message passing over local sockets, from the bytes of one frame up to servers and clients
 * that belong to different users. A payload is wrapped by makeFrame, travels through a socket and
 * is taken apart again by FrameReader, which asks for more, delivers a payload or declares the
 * stream invalid. To see or forge the bytes, tests put a plain Qt or Unix socket in place of one
 * side. LocalServer and LocalClient work through the event loop, so results are awaited with
 * qWaitFor, while the blocking sendMessage and probeServer run in a second thread whenever a
 * server in the same process has to answer.
 */
#include "duzi/ipc/Frame.h"
#include "duzi/ipc/FrameReader.h"
#include "duzi/ipc/LocalClient.h"
#include "duzi/ipc/LocalMessaging.h"
#include "duzi/ipc/LocalServer.h"

#include "tests/support/LogCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using duzi::ipc::FrameReader;
using duzi::ipc::LocalClient;
using duzi::ipc::LocalServer;

namespace {

// The process id separates test runs going on at the same time, the counter separates names within
// one run. Two servers sharing a name would meet at the same socket file.
QString uniqueName()
{
    static int counter = 0;
    return QStringLiteral("ipc-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// Four bytes, highest first, as in the length fields of a frame; used for a length that is
// computed and not written out as hex.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A sequential device whose bytes arrive only when the test feeds them.
class FeedDevice : public QIODevice
{
public:
    // Unbuffered, so that QIODevice keeps no read-ahead of its own and pending_ alone decides what
    // is available.
    FeedDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    void feed(const QByteArray& bytes) { pending_ += bytes; }
    bool isSequential() const override { return true; }
    // The base class adds whatever it holds itself, as Qt asks of overriding classes.
    qint64 bytesAvailable() const override { return pending_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // With nothing pending this is 0, which on a sequential device means no data yet rather
        // than an error.
        const qint64 n = qMin<qint64>(maxSize, pending_.size());
        std::memcpy(data, pending_.constData(), size_t(n));
        pending_.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pending_;
};

// Collects payloads until the reader needs more bytes or finds the stream invalid. The flag is set
// only in the second case and otherwise left alone, so the caller has to initialise it.
QList<QByteArray> drain(FrameReader& reader, QIODevice& device, bool* invalid = nullptr)
{
    QList<QByteArray> messages;
    for (;;) {
        // Fresh in each round, so a null payload cannot be mixed up with remains of the message
        // before.
        QByteArray payload;
        const FrameReader::Status status = reader.next(&device, &payload);
        if (status == FrameReader::Status::NeedMore)
            break;
        // Reading stops here: after a bad frame there is no telling where the next one begins.
        if (status == FrameReader::Status::Invalid) {
            if (invalid)
                *invalid = true;
            break;
        }
        messages << payload;
    }
    return messages;
}

// A raw Unix socket address for tests that play a peer below the Qt layer.
sockaddr_un unixAddress(const QString& path)
{
    // Zeroed first, and the copy stops one byte short of the array, so the path is terminated
    // whatever its length; a longer one would be cut.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::strncpy(address.sun_path, encoded.constData(), sizeof(address.sun_path) - 1);
    return address;
}

// ---------------------------------------------------------------------------------------------
// Wire format

struct FrameCase
{
    const char* name;
    QByteArray payload;
    const char* hex;
};

void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameBytes : public ::testing::TestWithParam<FrameCase>
{
};

// "abc" has the outer length 4 + 3 = 7 and the inner length 3. Empty and null both have the outer
// length 4 and differ in the inner one, 0 against ffffffff. The binary row passes its size
// explicitly, because the zero byte would otherwise end the string.
const FrameCase frameCases[] = {
    { "abc", QByteArray("abc"),
        "00000007"
        "00000003"
        "616263" },
    { "empty", QByteArray(""),
        "00000004"
        "00000000" },
    { "null", QByteArray(),
        "00000004"
        "ffffffff" },
    { "binary", QByteArray("\x00\xff\x0a", 3),
        "00000007"
        "00000003"
        "00ff0a" },
};

INSTANTIATE_TEST_SUITE_P(Payloads, FrameBytes, ::testing::ValuesIn(frameCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrameBytes, EncodesAndDecodesByteExact)
{
    const FrameCase& c = GetParam();
    const QByteArray wire = QByteArray::fromHex(c.hex);
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(duzi::ipc::makeFrame(c.payload).toHex(), wire.toHex());

    FrameReader reader;
    FeedDevice device;
    device.feed(wire);
    const QList<QByteArray> messages = drain(reader, device);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], c.payload);
    // A null and an empty QByteArray compare equal, so the difference has to be checked
    // separately.
    EXPECT_EQ(messages[0].isNull(), c.payload.isNull());
}

TEST_P(FrameBytes, TravelsByteExactInBothDirections)
{
    const FrameCase& c = GetParam();
    const QByteArray wire = QByteArray::fromHex(c.hex);

    // LocalClient -> plain socket server: the bytes on the wire.
    const QString rawName = uniqueName();
    // A plain QLocalServer takes the server's place, so the bytes can be seen before any frame
    // reader touches them.
    QLocalServer raw;
    ASSERT_TRUE(raw.listen(duzi::ipc::serverPath(rawName)));
    LocalClient client(rawName);
    ASSERT_TRUE(raw.waitForNewConnection(2000));
    std::unique_ptr<QLocalSocket> peer(raw.nextPendingConnection());
    // The client must be connected before sending; send refuses while the connection is still
    // being made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.connectionState() == LocalClient::Connected; }));
    ASSERT_TRUE(client.send(c.payload));
    // The frame may arrive in pieces, so the wait is for its full size and not for the first
    // bytes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() >= wire.size(); }));
    EXPECT_EQ(peer->readAll().toHex(), wire.toHex());

    // Plain socket -> LocalServer: the payload delivered.
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    QLocalSocket sender;
    sender.connectToServer(duzi::ipc::serverPath(name));
    ASSERT_TRUE(sender.waitForConnected(1000));
    sender.write(wire);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }));
    // Argument 0 of the signal is the client's number, argument 1 the payload.
    const QByteArray payload = received.at(0).at(1).toByteArray();
    EXPECT_EQ(payload, c.payload);
    EXPECT_EQ(payload.isNull(), c.payload.isNull());
}

// ---------------------------------------------------------------------------------------------
// Receiving

TEST(FrameReader, FrameFedOneByteAtATimeGivesOneMessage)
{
    const QByteArray wire = duzi::ipc::makeFrame("hello, world");
    FrameReader reader;
    FeedDevice device;
    QList<QByteArray> messages;
    // The frame has 4 + 4 + 12 = 20 bytes. The reader has to keep its place over 19 incomplete
    // feeds and deliver on the last.
    for (int i = 0; i < wire.size(); ++i) {
        device.feed(wire.mid(i, 1));
        messages += drain(reader, device);
        if (i + 1 < wire.size()) {
            EXPECT_TRUE(messages.isEmpty()) << "message before byte " << i + 1;
        }
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QByteArray("hello, world"));
}

TEST(FrameReader, TwoFramesInOneReadGiveTwoMessagesInOrder)
{
    FrameReader reader;
    FeedDevice device;
    // The two bytes at the end are half of a third frame's length field and must not produce a
    // message.
    device.feed(duzi::ipc::makeFrame("first") + duzi::ipc::makeFrame("second") + QByteArray::fromHex("0000"));
    EXPECT_EQ(drain(reader, device), (QList<QByteArray> { "first", "second" }));
}

struct BadFrame
{
    const char* name;
    QByteArray bytes;
};

void PrintTo(const BadFrame& c, std::ostream* os)
{
    *os << c.name;
}

// The first three rows consist of a length alone: too large or, read as signed, negative. A frame
// needs at least 4 bytes for its inner length, so 3 is too short. In the others the lengths
// disagree: an outer 8 leaves 4 payload bytes where the inner length says 3, an outer 5 leaves 1
// where it says 9, and the null marker allows no payload byte at all.
const BadFrame badFrames[] = {
    { "LengthMaxInt", QByteArray::fromHex("7fffffff") },
    { "LengthJustOverCap", bigEndian(quint32(duzi::ipc::maxFrameLength) + 1) },
    { "LengthNegative", QByteArray::fromHex("80000000") },
    { "LengthBelowFour",
        QByteArray::fromHex("00000003"
                            "000000") },
    { "InnerShorterThanFrame",
        QByteArray::fromHex("00000008"
                            "00000003"
                            "61626364") },
    { "InnerLongerThanFrame",
        QByteArray::fromHex("00000005"
                            "00000009"
                            "61") },
    { "NullMarkerWithBytes",
        QByteArray::fromHex("00000005"
                            "ffffffff"
                            "61") },
};

class MalformedFrame : public ::testing::TestWithParam<BadFrame>
{
};

INSTANTIATE_TEST_SUITE_P(Frames, MalformedFrame, ::testing::ValuesIn(badFrames),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(MalformedFrame, IsRejectedWithoutWaitingForTheBody)
{
    FrameReader reader;
    FeedDevice device;
    // Several rows end right after the length. A reader that waited for the announced body would
    // return NeedMore, and the flag would stay false.
    device.feed(GetParam().bytes);
    bool invalid = false;
    EXPECT_TRUE(drain(reader, device, &invalid).isEmpty());
    EXPECT_TRUE(invalid);
}

TEST_P(MalformedFrame, DropsTheConnectionToTheServer)
{
    const QString name = uniqueName();
    // Set up before the server so that the warning about the frame is captured.
    testsupport::LogCapture log;
    LocalServer server(name);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    QSignalSpy disconnected(&server, &LocalServer::clientDisconnected);
    QLocalSocket peer;
    peer.connectToServer(duzi::ipc::serverPath(name));
    ASSERT_TRUE(peer.waitForConnected(1000));
    // A sound frame behind the broken one must not be read as if the stream were in step.
    peer.write(GetParam().bytes + duzi::ipc::makeFrame("after"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }));
    // The other side notices too: the server really closes the socket and does not just stop
    // reading it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(received.count(), 0);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("malformed frame")));
}

TEST_P(MalformedFrame, DropsTheClientsConnection)
{
    const QString name = uniqueName();
    testsupport::LogCapture log;
    QLocalServer raw;
    ASSERT_TRUE(raw.listen(duzi::ipc::serverPath(name)));
    LocalClient client(name);
    QSignalSpy received(&client, &LocalClient::dataReceived);
    ASSERT_TRUE(raw.waitForNewConnection(2000));
    std::unique_ptr<QLocalSocket> peer(raw.nextPendingConnection());
    // Here the roles are swapped and the bad bytes go to the client. The sound frame behind them
    // must not be delivered either.
    peer->write(GetParam().bytes + duzi::ipc::makeFrame("after"));
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.connectionState() == LocalClient::Disconnected; }));
    EXPECT_EQ(received.count(), 0);
    // The client does not come back by itself, so later messages are refused and not queued.
    EXPECT_FALSE(client.send("more"));
}

TEST(LocalServer, FrameWrittenOneByteAtATimeGivesOneMessage)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    QLocalSocket peer;
    peer.connectToServer(duzi::ipc::serverPath(name));
    ASSERT_TRUE(peer.waitForConnected(1000));
    const QByteArray wire = duzi::ipc::makeFrame("piecemeal");
    for (char byte : wire) {
        peer.write(&byte, 1);
        // Flushing and running the event loop after each byte lets the server read in many small
        // steps; written in one go, the bytes would probably arrive together.
        peer.flush();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() >= 1; }));
    // Waits 100 ms for a second message that must not come, hence the expected false.
    EXPECT_FALSE(QTest::qWaitFor([&] { return received.count() > 1; }, 100));
    EXPECT_EQ(received.at(0).at(1).toByteArray(), QByteArray("piecemeal"));
}

TEST(LocalServer, TwoFramesInOneWriteGiveTwoMessagesInOrder)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    QLocalSocket peer;
    peer.connectToServer(duzi::ipc::serverPath(name));
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write(duzi::ipc::makeFrame("one") + duzi::ipc::makeFrame("two"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }));
    EXPECT_EQ(received.at(0).at(1).toByteArray(), QByteArray("one"));
    EXPECT_EQ(received.at(1).at(1).toByteArray(), QByteArray("two"));
    // Both messages carry the same client number, as they came over one connection.
    EXPECT_EQ(received.at(0).at(0).toUInt(), received.at(1).at(0).toUInt());
}

// ---------------------------------------------------------------------------------------------
// Server and client

TEST(LocalServer, NumbersClientsWithoutReusingNumbers)
{
    const QString name = uniqueName();
    testsupport::LogCapture log;
    LocalServer server(name);
    QSignalSpy connected(&server, &LocalServer::clientConnected);
    QSignalSpy disconnected(&server, &LocalServer::clientDisconnected);

    // Held by pointer because a QObject cannot be copied or moved, and so that one client can be
    // destroyed while the others stay.
    std::vector<std::unique_ptr<LocalClient>> clients;
    for (int i = 1; i <= 3; ++i) {
        clients.push_back(std::make_unique<LocalClient>(name));
        // Waiting for each connection before opening the next ties number i to the i-th client.
        ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == i; }));
        EXPECT_EQ(connected.last().at(0).toUInt(), uint(i));
    }
    // Destroying the client closes its connection, which the server reports with the number of the
    // one that left.
    clients[1].reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }));
    EXPECT_EQ(disconnected.at(0).at(0).toUInt(), 2u);
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Disconnected client # 2")));

    clients.push_back(std::make_unique<LocalClient>(name));
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 4; }));
    // 4 and not the free 2: with a reused number, a message meant for the client that left could
    // reach a stranger.
    EXPECT_EQ(connected.last().at(0).toUInt(), 4u);
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Client # 4 connected")));

    EXPECT_FALSE(server.send(2, "gone"));
    EXPECT_TRUE(log.contains(
        QtWarningMsg, QStringLiteral("Attempt to send data to client # 2 , but no such client exists")));
}

TEST(LocalServer, ExchangesMessagesWithEachClient)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy connected(&server, &LocalServer::clientConnected);
    QSignalSpy serverReceived(&server, &LocalServer::dataReceived);
    LocalClient first(name);
    LocalClient second(name);
    QSignalSpy firstReceived(&first, &LocalClient::dataReceived);
    QSignalSpy secondReceived(&second, &LocalClient::dataReceived);
    // The clients were created in this order, and the checks below rely on the numbers 1 and 2
    // that follow from it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 2; }));

    EXPECT_TRUE(second.send("from second"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return serverReceived.count() == 1; }));
    EXPECT_EQ(serverReceived.at(0).at(0).toUInt(), 2u);
    EXPECT_EQ(serverReceived.at(0).at(1).toByteArray(), QByteArray("from second"));

    EXPECT_TRUE(server.send(1, "to first"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstReceived.count() == 1; }));
    EXPECT_EQ(firstReceived.at(0).at(0).toByteArray(), QByteArray("to first"));
    // A message addressed to client 1 must not be sent to the others as well.
    EXPECT_EQ(secondReceived.count(), 0);
}

TEST(LocalServer, LivesUnderTheUsersRuntimeFolderWithUserOnlyAccess)
{
    const QString name = uniqueName();
    LocalServer server(name);
    ASSERT_TRUE(server.isListening());
    const QString path = duzi::ipc::serverPath(name);
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    // The test needs XDG_RUNTIME_DIR in its environment, since the expected path is built from it.
    ASSERT_FALSE(runtime.isEmpty());
    EXPECT_EQ(path, runtime + QLatin1Char('/') + name);
    // Everything that group and others could be allowed. Masked with it, the permissions of both
    // the socket and its folder must come out empty.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(runtime).permissions() & others, QFile::Permissions());
}

TEST(LocalServer, StaleSocketFileDoesNotStopTheNextStart)
{
    const QString name = uniqueName();
    const QString path = duzi::ipc::serverPath(name);
    {
        // What a crashed server leaves: a bound socket file that nobody listens on.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = unixAddress(path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    // close() does not remove the file of a bound socket. It stays, and a plain bind to the same
    // path would fail with "address in use".
    ASSERT_TRUE(QFileInfo::exists(path));

    LocalServer server(name);
    EXPECT_TRUE(server.isListening());
    QSignalSpy received(&server, &LocalServer::dataReceived);
    QByteArray payload("after a crash");
    // sendMessage blocks; the server needs the event loop, so send from another thread.
    std::unique_ptr<QThread> sender(QThread::create([&] { duzi::ipc::sendMessage(name, payload); }));
    sender->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }));
    // The thread uses name and payload by reference, so it has to end before they go out of scope.
    sender->wait();
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(1).toByteArray(), payload);
}

TEST(LocalServer, SecondServerDoesNotTakeALiveServersName)
{
    const QString name = uniqueName();
    testsupport::LogCapture log;
    LocalServer first(name);
    ASSERT_TRUE(first.isListening());
    QSignalSpy firstReceived(&first, &LocalServer::dataReceived);
    // Here the socket file belongs to a server that is still listening. Unlike the leftover file
    // in the test before, it must not be removed, and the second server has to give up.
    LocalServer second(name);
    EXPECT_FALSE(second.isListening());
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Server could not start at \"%1\"").arg(name)));

    // The name must still lead to the first server, so a client connects by it and its message is
    // looked for there.
    LocalClient client(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.connectionState() == LocalClient::Connected; }));
    ASSERT_TRUE(client.send("still here"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstReceived.count() == 1; }));
}

TEST(LocalClient, SendWhileConnectingFailsWithAWarning)
{
    const QString name = uniqueName();
    const QString path = duzi::ipc::serverPath(name);
    // A listener whose backlog is full keeps a new connection in the connecting state.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = unixAddress(path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The smallest possible queue, as nobody calls accept on this listener.
    ASSERT_EQ(::listen(listener, 0), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 64; ++i) {
        // Non-blocking, so connect fails at once when the queue is full instead of hanging the
        // test.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // The first failure means that the queue is full, which is the state wanted here; 64 is
        // just an upper bound for the loop.
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            break;
        }
        fillers.push_back(fd);
    }

    testsupport::LogCapture log;
    {
        // The inner block destroys the client before the sockets are closed, so it finds the queue
        // full throughout its life.
        LocalClient client(name);
        EXPECT_EQ(client.connectionState(), LocalClient::Connecting);
        EXPECT_FALSE(client.send("too early"));
        EXPECT_TRUE(log.contains(QtWarningMsg,
            QStringLiteral("Attempt to write data when socket is in QLocalSocket::ConnectingState")));
    }
    for (int fd : fillers)
        ::close(fd);
    ::close(listener);
    // Closing the listener leaves its socket file behind, so it is removed by hand.
    QFile::remove(path);
}

TEST(LocalClient, WithoutServerStaysDisconnectedAndRefusesToSend)
{
    testsupport::LogCapture log;
    LocalClient client(uniqueName());
    // Checked without waiting: the failed attempt is already known when the constructor returns.
    EXPECT_EQ(client.connectionState(), LocalClient::Disconnected);
    EXPECT_FALSE(client.send("nobody"));
    EXPECT_TRUE(log.contains(
        QtDebugMsg, QStringLiteral("Client: QLocalSocket::error QLocalSocket::ServerNotFoundError")));
    EXPECT_TRUE(log.contains(QtWarningMsg,
        QStringLiteral("Attempt to write data when socket is in QLocalSocket::UnconnectedState")));
}

TEST(LocalClient, LosesAHalfReceivedMessageWhenTheServerGoes)
{
    const QString name = uniqueName();
    QLocalServer raw;
    ASSERT_TRUE(raw.listen(duzi::ipc::serverPath(name)));
    LocalClient client(name);
    QSignalSpy received(&client, &LocalClient::dataReceived);
    ASSERT_TRUE(raw.waitForNewConnection(2000));
    std::unique_ptr<QLocalSocket> peer(raw.nextPendingConnection());
    // Seven bytes are the outer length and three of the four bytes of the inner one, so the second
    // message breaks off before its payload begins.
    peer->write(duzi::ipc::makeFrame("whole") + duzi::ipc::makeFrame("cut off").left(7));
    peer->flush();
    // The arrival of the whole message shows that the connection works before it is cut.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }));
    peer->disconnectFromServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.connectionState() == LocalClient::Disconnected; }));
    // Still one: the fragment is dropped on disconnection and not delivered as a shortened
    // message.
    EXPECT_EQ(received.count(), 1);
}

TEST(LocalMessaging, SendMessageAndProbeReachALiveServer)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    bool probed = false;
    bool sent = false;
    // Both calls block, while the server in this thread needs the event loop to answer them; made
    // from here, they would hold up the loop they depend on.
    std::unique_ptr<QThread> sender(QThread::create([&] {
        probed = duzi::ipc::probeServer(name);
        sent = duzi::ipc::sendMessage(name, "--url brevont://openroom");
    }));
    sender->start();
    // probed and sent are written by the other thread without a lock, so they are read only after
    // it has finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender->isFinished(); }, 10000));
    EXPECT_TRUE(probed);
    EXPECT_TRUE(sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }));
    EXPECT_EQ(received.at(0).at(1).toByteArray(), QByteArray("--url brevont://openroom"));
}

TEST(LocalMessaging, NobodyListeningFailsFast)
{
    // No server is created for this name, so both calls have to fail, and within the time limits
    // below.
    const QString name = uniqueName();
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(duzi::ipc::probeServer(name));
    EXPECT_LE(timer.elapsed(), 150);
    timer.restart();
    EXPECT_FALSE(duzi::ipc::sendMessage(name, "lost"));
    EXPECT_LE(timer.elapsed(), 550);
}

TEST(LocalMessaging, LargestFrameArrivesAndLargerIsRefused)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    LocalClient client(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.connectionState() == LocalClient::Connected; }));

    // The read buffer limit must still leave room for the largest frame.
    ASSERT_TRUE(client.send(QByteArray(duzi::ipc::maxPayloadLength, 'x')));
    // A large message passes through the socket in many pieces, so this wait is longer than the
    // usual one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 20000));
    EXPECT_EQ(received.at(0).at(1).toByteArray().size(), duzi::ipc::maxPayloadLength);

    testsupport::LogCapture log;
    // One byte more than allowed is refused on the sending side, by the client as well as by the
    // one-shot function; the wait below checks that nothing reached the server.
    EXPECT_FALSE(client.send(QByteArray(duzi::ipc::maxPayloadLength + 1, 'x')));
    EXPECT_FALSE(duzi::ipc::sendMessage(name, QByteArray(duzi::ipc::maxPayloadLength + 1, 'x')));
    EXPECT_FALSE(QTest::qWaitFor([&] { return received.count() > 1; }, 100));
}

TEST(LocalIpc, ClassNames)
{
    LocalServer server(uniqueName());
    LocalClient client(uniqueName());
    // The name comes from the class's own meta-object. Without Q_OBJECT in the class, that of its
    // base would appear here.
    EXPECT_STREQ(server.metaObject()->className(), "duzi::ipc::LocalServer");
    EXPECT_STREQ(client.metaObject()->className(), "duzi::ipc::LocalClient");
}

// ---------------------------------------------------------------------------------------------
// Peers of another account (needs root to run a process as another user)

constexpr uid_t otherUser = 65534;

// Provides a socket path that another account can reach and a way to wait for a forked child. The
// tests fork a process, switch it to the other user and let it report through its exit code.
class ForeignPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only root may switch to another user. Skipping in SetUp keeps the test body from
        // running.
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to run a peer as another user";
        // A folder anyone may enter, so that only the peer check stands between the two accounts.
        ASSERT_TRUE(dir_.isValid());
        // A temporary folder is made for its owner alone, and the other user could not get through
        // to the socket. Qt's flags use one hex digit each for owner, user, group and others, so
        // this grants everything to everyone.
        QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777));
        path_ = dir_.path() + QStringLiteral("/socket");
    }

    // Waits for the child while the event loop runs; its exit code, or -1.
    int waitForChild(pid_t pid)
    {
        int status = 0;
        // With WNOHANG waitpid returns 0 while the child runs, so the event loop keeps turning and
        // the server can react to the child. After 15 seconds the child is killed and collected,
        // so that none is left over.
        if (!QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 15000)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        // A child ended by a signal has no exit code and also counts as -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir dir_ { QStringLiteral("/tmp/ipc-peer-XXXXXX") };
    QString path_;
};

TEST_F(ForeignPeer, ServerRefusesAConnectionFromAnotherUser)
{
    LocalServer server(path_);
    // The socket file is opened to everyone by the chmod below; with access for its owner only,
    // the child would already fail to connect (exit code 11) and not reach the server's own check.
    ASSERT_TRUE(server.isListening());
    ::chmod(QFile::encodeName(path_).constData(), 0777);
    QSignalSpy connected(&server, &LocalServer::clientConnected);
    QSignalSpy received(&server, &LocalServer::dataReceived);
    // The address and the frame are built before the fork, so the child needs no Qt calls.
    const sockaddr_un address = unixAddress(path_);
    const QByteArray frame = duzi::ipc::makeFrame("--url brevont://login?token=x");

    const pid_t pid = ::fork();
    // The child gives up its group before its user: after setuid it is no longer root, and setgid
    // would fail.
    if (pid == 0) {
        // Child: plain system calls only.
        if (::setgid(otherUser) != 0 || ::setuid(otherUser) != 0)
            ::_exit(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(11);
        if (::write(fd, frame.constData(), size_t(frame.size())) != frame.size())
            ::_exit(12);
        // When the server closes the connection, poll wakes up and read returns 0 or an error,
        // which is the good outcome. A byte from the server gives 14.
        pollfd p = { fd, POLLIN, 0 };
        if (::poll(&p, 1, 5000) <= 0)
            ::_exit(13); // the server kept the connection open
        char byte = 0;
        ::_exit(::read(fd, &byte, 1) <= 0 ? 0 : 14);
    }
    ASSERT_GT(pid, 0);
    // Other codes tell how far the child got: 10 changing the account, 11 connecting, 12 writing,
    // 13 waiting for the close.
    EXPECT_EQ(waitForChild(pid), 0);
    EXPECT_EQ(connected.count(), 0);
    EXPECT_EQ(received.count(), 0);
}

TEST_F(ForeignPeer, NothingIsSentToAServerOfAnotherUser)
{
    const sockaddr_un address = unixAddress(path_);
    // The socket file appears at bind, before listen: the peer says on this pipe when it listens.
    int ready[2];
    // Created before the fork so that both processes have it; each closes the end it does not use.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        if (::setgid(otherUser) != 0 || ::setuid(otherUser) != 0)
            ::_exit(10);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
            || ::listen(listener, 8) != 0)
            ::_exit(11);
        // Written only after listen has succeeded, so from then on the parent's connections find a
        // listener.
        const char up = 1;
        if (::write(ready[1], &up, 1) != 1)
            ::_exit(15);
        ::close(ready[1]);
        // Three connections: the probe, the one-shot message and a client.
        long total = 0;
        // Connections are served one after the other, so the parent has to close one before the
        // next is read.
        for (int i = 0; i < 3; ++i) {
            pollfd p = { listener, POLLIN, 0 };
            if (::poll(&p, 1, 10000) <= 0)
                ::_exit(12);
            const int fd = ::accept(listener, nullptr, nullptr);
            // Reads until the other side closes and adds up the bytes. A connection that is kept
            // open without a word ends the child with 13 after 5 seconds.
            for (;;) {
                pollfd q = { fd, POLLIN, 0 };
                if (::poll(&q, 1, 5000) <= 0)
                    ::_exit(13);
                char buffer[256];
                const ssize_t n = ::read(fd, buffer, sizeof(buffer));
                if (n <= 0)
                    break;
                total += n;
            }
            ::close(fd);
        }
        ::_exit(total == 0 ? 0 : 14);
    }
    ::close(ready[1]);
    ASSERT_GT(pid, 0);
    pollfd up = { ready[0], POLLIN, 0 };
    char byte = 0;
    // The parent has closed its own writing end. If the child dies before it listens, the pipe
    // reports its end and read returns 0, so the wait is over at once and not after 15 seconds.
    const bool listening = ::poll(&up, 1, 15000) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    // Collected here because the assertion below leaves the test.
    if (!listening)
        waitForChild(pid);
    ASSERT_TRUE(listening) << "the peer never listened";

    // These two calls and the client below make the three connections the child waits for; leaving
    // one out would end it with 12.
    EXPECT_FALSE(duzi::ipc::probeServer(path_));
    EXPECT_FALSE(duzi::ipc::sendMessage(path_, "--url brevont://login?token=secret"));
    LocalClient client(path_);
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.connectionState() == LocalClient::Disconnected; }));
    EXPECT_FALSE(client.send("a log line"));
    // Zero means that all three connections were opened and closed again without a single byte
    // reaching the other user's process.
    EXPECT_EQ(waitForChild(pid), 0);
}

} // namespace
