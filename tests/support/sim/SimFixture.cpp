/*
 * Gives a test a running service in its own process and steers the client to it through two
 * environment variables. SetUp starts the service, writes the configuration for it and only then
 * saves and replaces the variables; TearDown stops the service, reports what its recorder holds
 * and restores them. The same options feed the first start and restartService, which puts a new
 * instance into service_ on the old ports, so the configuration and endpoint already handed out
 * stay right.
 */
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

// An empty variable counts as unset. The fallback needs a QCoreApplication to exist, since
// applicationDirPath depends on it.
QString SimFixture::defaultFixturesPath()
{
    const QByteArray custom = qgetenv("BREVONT_SIM_FIXTURES");
    if (!custom.isEmpty())
        return QString::fromLocal8Bit(custom);
    // The build copies the fixtures next to the executables.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fixtures/world.json"));
}

SimOptions SimFixture::simOptions() const
{
    SimOptions options;
    options.fixturesPath = defaultFixturesPath();
    // Port 0 leaves the choice to the system, so the numbers are known only after start, through
    // httpPort() and relayPort().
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

    // qgetenv returns an empty array both for an unset and for an empty variable; the flag tells
    // TearDown which of the two to restore.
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

bool SimFixture::restartService(const std::function<void()>& whileDown)
{
    SimOptions options = simOptions();
    // Read before the stop and set over the zeros, which would pick other ports than the client
    // was told.
    options.httpPort = service_->httpPort();
    options.relayPort = service_->relayPort();
    service_->stop();
    const QString violations = service_->recorder().violationsText();
    EXPECT_TRUE(violations.isEmpty()) << "the simulated service recorded violations before its restart:\n"
                                      << violations.toStdString();
    // Calling an empty std::function throws, and the default argument is one.
    if (whileDown)
        whileDown();
    auto restarted = std::make_unique<SimService>();
    QString error;
    if (!restarted->start(options, &error)) {
        ADD_FAILURE() << "the simulated service did not restart: " << error.toStdString();
        return false;
    }
    // A reference taken from sim() before this line dangles after it.
    service_ = std::move(restarted);
    return true;
}

QVector<Violation> SimFixture::takeViolations()
{
    return service_->recorder().takeViolations();
}

} // namespace sim::testing
