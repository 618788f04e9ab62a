/*
 * Runs the built simulator as a separate process and judges it from the outside: by its standard
 * output, the files it writes, the ports it opens and its exit status. Both tests skip when the
 * binary does not lie beside the test program. One starts it with usable arguments, waits for its
 * output before it reads the files, connects to the ports they name and then ends the process. The
 * other starts it with one bad value at a time and expects a non-zero exit and no configuration
 * file.
 */
#include "tests/support/sim/SimFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace sim::testing {
namespace {

QString executable()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brevont-sim"));
}

// Reads the process's output until `marker` appears.
bool waitForOutput(QProcess& process, const QByteArray& marker, QByteArray* seen)
{
    // Output collects in `seen`, so a marker split over two reads is still found, and one already
    // there returns without waiting. The 5000 ms limit applies to each wait, not to the whole
    // loop.
    while (!seen->contains(marker)) {
        if (!process.waitForReadyRead(5000))
            return false;
        *seen += process.readAllStandardOutput();
    }
    return true;
}

TEST(BrevontSimExecutable, WritesTheConfigurationOnceListeningAndStopsOnSigterm)
{
    if (!QFileInfo::exists(executable()))
        GTEST_SKIP() << "brevont-sim is not built next to this test";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory "sub" does not exist in the fresh temporary directory, so the process has to
    // create it.
    const QString config = dir.filePath(QStringLiteral("sub/sim.brevontkv"));
    QProcess process;
    // Port 0 asks for any free port, so the test learns the numbers really in use from the written
    // files alone.
    process.start(executable(),
        { QStringLiteral("--fixtures"), SimFixture::defaultFixturesPath(), QStringLiteral("--http-port"),
            QStringLiteral("0"), QStringLiteral("--relay-port"), QStringLiteral("0"),
            QStringLiteral("--delay-ms"), QStringLiteral("0"), QStringLiteral("--write-config"), config });
    ASSERT_TRUE(process.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(waitForOutput(process, "wrote", &out)) << out.toStdString();

    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    ASSERT_TRUE(doc.isObject());
    const QString websvc = doc.object()
                               .value(QStringLiteral("bootstrap"))
                               .toObject()
                               .value(QStringLiteral("websvc_url"))
                               .toString();
    const QUrl url(websvc);
    ASSERT_EQ(url.host(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(url.port(), 0);

    QFile env(config + QStringLiteral(".env"));
    ASSERT_TRUE(env.open(QIODevice::ReadOnly));
    const QByteArray line = env.readAll().trimmed();
    ASSERT_TRUE(line.startsWith("BREVONTKV_SIM_ENDPOINT=127.0.0.1:")) << line.toStdString();
    const int relayPort = line.mid(line.lastIndexOf(':') + 1).toInt();
    // Both ports named in the files accept connections.
    for (int port : { url.port(), relayPort }) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
        EXPECT_TRUE(socket.waitForConnected(3000)) << port;
    }

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // The wait above stopped reading once it had its marker; what the process printed after that,
    // its closing word included, is added here.
    out += process.readAllStandardOutput();
    EXPECT_TRUE(out.contains("stopped"));
}

TEST(BrevontSimExecutable, RefusesBadArgumentsAndWritesNothing)
{
    if (!QFileInfo::exists(executable()))
        GTEST_SKIP() << "brevont-sim is not built next to this test";
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("sim.brevontkv"));
    const QStringList bad[] = {
        { QStringLiteral("--http-port"), QStringLiteral("70000") },
        { QStringLiteral("--delay-ms"), QStringLiteral("soon") },
        { QStringLiteral("--fixtures"), dir.filePath(QStringLiteral("missing.json")) },
    };
    for (const QStringList& args : bad) {
        QProcess process;
        // The bad value comes last, so it is the one that counts.
        process.start(executable(),
            QStringList { QStringLiteral("--http-port"), QStringLiteral("0"), QStringLiteral("--relay-port"),
                QStringLiteral("0"), QStringLiteral("--write-config"), config }
                + args);
        ASSERT_TRUE(process.waitForFinished(5000)) << args.join(' ').toStdString();
        EXPECT_NE(process.exitCode(), 0) << args.join(' ').toStdString();
        // All rows share this path, so a file left by one row would fail the rows after it too.
        EXPECT_FALSE(QFileInfo::exists(config)) << args.join(' ').toStdString();
    }
}

} // namespace
} // namespace sim::testing
