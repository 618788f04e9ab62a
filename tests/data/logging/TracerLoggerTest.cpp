/*
 * Runs the logger against a real local server listening under the tracer's name, which has to
 * exist before a sender tries to connect. The sender made with false must stay silent, so one
 * connection and two frames are what the spies wait for.
 */
#include "data/logging/TracerLogger.h"

#include "duzi/ipc/LocalServer.h"
#include "duzi/tracer/Sender.h"
#include "duzi/tracer/Sender_p.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using brevont::data::TracerLogger;

namespace {

TEST(TracerLogger, EachLineIsOneFrameOnlyWhenEnabled)
{
    duzi::ipc::LocalServer tracer(QString::fromLatin1(duzi::tracer::tracerServerName));
    ASSERT_TRUE(tracer.isListening());
    QSignalSpy connected(&tracer, &duzi::ipc::LocalServer::clientConnected);
    QSignalSpy received(&tracer, &duzi::ipc::LocalServer::dataReceived);

    {
        TracerLogger off(std::make_unique<duzi::tracer::Sender>(false));
        off.write(QtDebugMsg, "never sent");
    }
    TracerLogger on(std::make_unique<duzi::tracer::Sender>(true));
    // Writing starts once the connection is seen, so the result does not depend on how lines
    // written earlier are treated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 1; }, 5000));
    on.write(QtDebugMsg, QString::fromUtf8("[10:00:00:000] [Debug] default --> hällo"));
    on.write(QtWarningMsg, "second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    // The text travels as UTF-8: the one non-ASCII letter arrives as the bytes C3 A4.
    EXPECT_EQ(
        received.at(0).at(1).toByteArray(), QByteArray("[10:00:00:000] [Debug] default --> h\xc3\xa4llo"));
    EXPECT_EQ(received.at(1).at(1).toByteArray(), QByteArray("second"));
}

} // namespace
