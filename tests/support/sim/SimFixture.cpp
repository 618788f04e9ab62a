#include "tests/support/sim/SimFixture.h"

#include "sim/core/Recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sim::testing {

namespace {
const char* const kConfigVar = "BREVONTKV_CONFIG_FILE_PATH";
const char* const kEndpointVar = "BREVONTKV_SIM_ENDPOINT";
} // namespace

SimFixture::SimFixture()
    : service_(std::make_unique<SimService>())
{
}

SimFixture::~SimFixture() = default;

QString SimFixture::defaultFixturesPath()
{
    const QByteArray custom = qgetenv("BREVONT_SIM_FIXTURES");
    if (!custom.isEmpty())
        return QString::fromLocal8Bit(custom);
    const QString inTree = QStringLiteral("sim/fixtures/world.json");
    // This file sits in tests/support/sim/ of the source tree. A compiler cache may have made its
    // name relative to the build folder: then the test program's folder and those above it are
    // searched (build folders live in the source tree).
    const QFileInfo here(QStringLiteral(__FILE__));
    const QString besideThisFile = here.dir().absoluteFilePath(QStringLiteral("../../../") + inTree);
    if (here.isAbsolute() && QFileInfo::exists(besideThisFile))
        return besideThisFile;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFileInfo::exists(dir.filePath(inTree)))
            return dir.absoluteFilePath(inTree);
    } while (!dir.isRoot() && dir.cdUp());
    return besideThisFile;
}

SimOptions SimFixture::simOptions() const
{
    SimOptions options;
    options.fixturesPath = defaultFixturesPath();
    options.httpPort = 0;
    options.relayPort = 0;
    options.replyDelayMs = 0;
    options.botChatter = false;
    return options;
}

void SimFixture::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    QString error;
    ASSERT_TRUE(service_->start(simOptions(), &error)) << error.toStdString();
    configPath_ = QDir(dir_.path()).filePath(QStringLiteral("sim.brevontkv"));
    ASSERT_TRUE(service_->writeConfig(configPath_, &error)) << error.toStdString();

    hadConfigPath_ = qEnvironmentVariableIsSet(kConfigVar);
    savedConfigPath_ = qgetenv(kConfigVar);
    hadEndpoint_ = qEnvironmentVariableIsSet(kEndpointVar);
    savedEndpoint_ = qgetenv(kEndpointVar);
    qputenv(kConfigVar, QFile::encodeName(configPath_));
    qputenv(kEndpointVar, service_->relayEndpoint().toLatin1());
}

void SimFixture::TearDown()
{
    service_->stop();
    const QString violations = service_->recorder().violationsText();
    EXPECT_TRUE(violations.isEmpty()) << "the simulated service recorded violations:\n"
                                      << violations.toStdString();
    if (hadConfigPath_)
        qputenv(kConfigVar, savedConfigPath_);
    else
        qunsetenv(kConfigVar);
    if (hadEndpoint_)
        qputenv(kEndpointVar, savedEndpoint_);
    else
        qunsetenv(kEndpointVar);
}

QVector<Violation> SimFixture::takeViolations()
{
    return service_->recorder().takeViolations();
}

} // namespace sim::testing
