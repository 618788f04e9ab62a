/*
 * Checks the client that passes trace data to a listening process over a local socket. A
 * LocalServer in the same process plays the receiver, and its signals show what arrived. Order
 * matters throughout: a sender connects when it is created, so the server has to listen before
 * that, and the tests wait for signals because delivery needs the event loop. One test changes an
 * environment variable and puts it back.
 */
#include "duzi/tracer/Sender.h"
#include "duzi/ipc/LocalServer.h"
#include "duzi/tracer/Sender_p.h"

#include "tests/support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using duzi::ipc::LocalServer;
using duzi::tracer::Sender;

namespace {

const QString tracerName = QString::fromLatin1(duzi::tracer::tracerServerName);

// The thread send is called from; the result has to be the same for both.
enum class From { CallerThread, OtherThread };

class SenderDelivery : public ::testing::TestWithParam<From>
{
};

INSTANTIATE_TEST_SUITE_P(Threads, SenderDelivery, ::testing::Values(From::CallerThread, From::OtherThread),
    [](const auto& info) { return info.param == From::CallerThread ? "Caller" : "Other"; });

TEST_P(SenderDelivery, TracerListeningFirstGetsEveryPieceAsOneFrameInOrder)
{
    LocalServer tracer(tracerName);
    ASSERT_TRUE(tracer.isListening());
    QSignalSpy connected(&tracer, &LocalServer::clientConnected);
    QSignalSpy received(&tracer, &LocalServer::dataReceived);

    Sender sender(true);
    // Sending starts only once the server has seen the client, so the test covers delivery and not
    // the timing of the connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 1; }));

    // The second piece starts with a zero byte, so its length is given: 2 bytes plus the 7 of "
    // binary" make 9. Without it the array would end at the zero.
    const QList<QByteArray> pieces
        = { "first line", QByteArray("\x00\x01 binary", 9), "third line \xc3\xa4" };
    auto sendAll = [&] {
        for (const QByteArray& piece : pieces)
            sender.send(piece);
    };
    if (GetParam() == From::CallerThread) {
        sendAll();
    } else {
        std::unique_ptr<QThread> thread(QThread::create(sendAll));
        thread->start();
        // The function run by the thread refers to local variables here, so it has to finish
        // before they go.
        thread->wait();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == pieces.size(); }));
    for (int i = 0; i < pieces.size(); ++i) {
        // Both arguments are checked: the number of the client, 1 for the first one, and the bytes
        // unchanged.
        EXPECT_EQ(received.at(i).at(0).toUInt(), 1u);
        EXPECT_EQ(received.at(i).at(1).toByteArray(), pieces[i]);
    }
}

TEST(Sender, WithoutTracerDropsDataAndNeverConnectsLater)
{
    testsupport::LogCapture log;
    Sender sender(true);
    // The connection attempt has failed once the client has said so.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log.contains(QtDebugMsg, QStringLiteral("Client: QLocalSocket::error")); }));
    sender.send("dropped");

    LocalServer tracer(tracerName);
    ASSERT_TRUE(tracer.isListening());
    QSignalSpy connected(&tracer, &LocalServer::clientConnected);
    sender.send("also dropped");
    // The wait is expected to run out: 300 ms pass without a connection, although a server is
    // listening by now.
    EXPECT_FALSE(connected.wait(300));
}

TEST(Sender, StaysOffUnlessEnabled)
{
    LocalServer tracer(tracerName);
    ASSERT_TRUE(tracer.isListening());
    QSignalSpy connected(&tracer, &LocalServer::clientConnected);

    // Null when the variable is unset and merely empty when it is set to nothing, which is what
    // decides at the end between removing and restoring it.
    const QByteArray saved = qgetenv("BREVONT_TRACER");
    qunsetenv("BREVONT_TRACER");
    {
        Sender sender;
        EXPECT_FALSE(sender.isEnabled());
        sender.send("not for anyone");
        EXPECT_FALSE(connected.wait(300));
    }
    qputenv("BREVONT_TRACER", "1");
    {
        Sender sender;
        EXPECT_TRUE(sender.isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([&] { return connected.count() == 1; }));
    }
    if (saved.isNull())
        qunsetenv("BREVONT_TRACER");
    else
        qputenv("BREVONT_TRACER", saved);
}

TEST(Sender, ClassNames)
{
    Sender sender(false);
    duzi::tracer::SenderPrivate worker;
    EXPECT_STREQ(sender.metaObject()->className(), "duzi::tracer::Sender");
    EXPECT_STREQ(worker.metaObject()->className(), "duzi::tracer::SenderPrivate");
    // Methods are looked up by their normalised signature, and -1 means absent, so renaming one or
    // changing its parameter fails here.
    EXPECT_GE(worker.metaObject()->indexOfMethod("init()"), 0);
    EXPECT_GE(worker.metaObject()->indexOfMethod("sendData(QByteArray)"), 0);
}

} // namespace
