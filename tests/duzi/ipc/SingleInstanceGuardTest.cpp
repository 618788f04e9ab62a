#include "duzi/ipc/SingleInstanceGuard.h"

#include "tests/support/LogCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSharedMemory>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char childKeyVariable[] = "BREVONT_TEST_GUARD_KEY";

// Fixed per test case: a holder killed on purpose leaves its lock semaphore behind, and a fixed
// key keeps that to one per case instead of one per run.
QString uniqueKey(const char* tag)
{
    return QStringLiteral("{brevont-guard-test-%1}").arg(QLatin1String(tag));
}

TEST(SingleInstanceGuard, DerivesTheLockAndSegmentKeys)
{
    const QString key = QStringLiteral("{241E8D1D-F6AC-4ED3-851A-CEBF41E6BE7B}");
    EXPECT_EQ(SingleInstanceGuard::hashedKey(key, QStringLiteral("_memLockKey")),
        QStringLiteral("8a11ef286706ea505dc295dd018d3e5726b0c7a9"));
    EXPECT_EQ(SingleInstanceGuard::hashedKey(key, QStringLiteral("_sharedmemKey")),
        QStringLiteral("739668a2d139a482e1e0fceb58aabf0e9446d250"));
}

TEST(SingleInstanceGuard, OneHolderPerKeyUntilReleased)
{
    const QString key = uniqueKey("same");
    auto first = std::make_unique<SingleInstanceGuard>(key);
    ASSERT_TRUE(first->tryClaim());
    {
        SingleInstanceGuard second(key);
        EXPECT_FALSE(second.tryClaim());
        SingleInstanceGuard otherKey(uniqueKey("other"));
        EXPECT_TRUE(otherKey.tryClaim());
    }
    first->release();
    {
        SingleInstanceGuard afterRelease(key);
        EXPECT_TRUE(afterRelease.tryClaim());
    }
    first.reset();
    SingleInstanceGuard afterDestruction(key);
    EXPECT_TRUE(afterDestruction.tryClaim());
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name)
        , saved_(qgetenv(name))
        , wasSet_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

TEST(SingleInstanceGuard, BrokenIpcDoesNotKeepTheProgramFromStartingNorLetsTwoRun)
{
    // The IPC key files live in the temporary folder; where no file can be made there (not even
    // by root), the shared segment and the lock cannot be used at all.
    ScopedEnvironment tmp("TMPDIR", "/proc");
    testsupport::LogCapture log;
    SingleInstanceGuard first(uniqueKey("broken"));
    EXPECT_TRUE(first.tryClaim());
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("starting as first instance")));
    {
        SingleInstanceGuard second(uniqueKey("broken"));
        EXPECT_FALSE(second.tryClaim());
    }
    first.release();
    SingleInstanceGuard afterRelease(uniqueKey("broken"));
    EXPECT_TRUE(afterRelease.tryClaim());
}

TEST(SingleInstanceGuard, NoMarkerAtAllRefusesToStart)
{
    ScopedEnvironment tmp("TMPDIR", "/proc");
    // A runtime folder that cannot be made: there is no place for the lock file either.
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", "/proc/brevont-no-runtime");
    testsupport::LogCapture log;
    SingleInstanceGuard guard(uniqueKey("nothing"));
    EXPECT_FALSE(guard.tryClaim());
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("not starting a second copy")));
}

// Runs in a child copy of this test program: claims the key named in the environment, reports
// the outcome on stdout and holds the claim until stdin closes (or the process is killed).
TEST(SingleInstanceGuardChild, DISABLED_HoldClaim)
{
    const QString key = qEnvironmentVariable(childKeyVariable);
    ASSERT_FALSE(key.isEmpty());
    SingleInstanceGuard guard(key);
    std::printf("claim=%d\n", guard.tryClaim() ? 1 : 0);
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
}

enum class ChildEnd { Exits, Killed };

class SingleInstanceGuardProcess : public ::testing::TestWithParam<ChildEnd>
{
};

INSTANTIATE_TEST_SUITE_P(Ends, SingleInstanceGuardProcess,
    ::testing::Values(ChildEnd::Exits, ChildEnd::Killed),
    [](const auto& info) { return info.param == ChildEnd::Exits ? "Exits" : "Killed"; });

TEST_P(SingleInstanceGuardProcess, NextStartClaimsAfterTheHolderIsGone)
{
    const QString key = uniqueKey(GetParam() == ChildEnd::Exits ? "exits" : "killed");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childKeyVariable), key);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_also_run_disabled_tests"),
            QStringLiteral("--gtest_filter=SingleInstanceGuardChild.DISABLED_HoldClaim") });
    ASSERT_TRUE(child.waitForStarted(5000));
    QByteArray output;
    while (!output.contains("claim=") && child.waitForReadyRead(10000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("claim=1")) << output.constData();

    {
        SingleInstanceGuard second(key);
        EXPECT_FALSE(second.tryClaim());
    }

    if (GetParam() == ChildEnd::Exits)
        child.closeWriteChannel();
    else
        child.kill(); // SIGKILL: no destructor runs, the segment stays behind
    ASSERT_TRUE(child.waitForFinished(10000));
    if (GetParam() == ChildEnd::Exits) {
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    } else {
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }

    SingleInstanceGuard third(key);
    EXPECT_TRUE(third.tryClaim());
}

TEST(SingleInstanceGuard, SegmentOfAnotherUserUnderOurNameDoesNotBlock)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const QString key = uniqueKey("squatted");
    const QString scopedSegmentKey = SingleInstanceGuard::hashedKey(key, QStringLiteral("_sharedmemKey"))
        + QStringLiteral("-u") + QString::number(::geteuid());
    const QByteArray keyFile = QFile::encodeName(QSharedMemory(scopedSegmentKey).nativeKey());

    // Another account creates the key file and a segment on it before we start, and stays
    // attached to it so that no detach can clean it away.
    int holdOpen[2];
    ASSERT_EQ(::pipe(holdOpen), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(holdOpen[1]);
        ::close(ready[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        const int fd = ::open(keyFile.constData(), O_CREAT | O_RDWR, 0644);
        if (fd < 0)
            ::_exit(11);
        ::close(fd);
        const int id = ::shmget(::ftok(keyFile.constData(), 'Q'), 8, 0600 | IPC_CREAT | IPC_EXCL);
        if (id == -1 || ::shmat(id, nullptr, 0) == reinterpret_cast<void*>(-1))
            ::_exit(12);
        const char ok = 'k';
        if (::write(ready[1], &ok, 1) != 1)
            ::_exit(13);
        char byte;
        while (::read(holdOpen[0], &byte, 1) > 0) { }
        ::_exit(0);
    }
    ASSERT_GT(pid, 0);
    ::close(holdOpen[0]);
    ::close(ready[1]);
    char byte = 0;
    const bool squatterReady = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);

    if (squatterReady) {
        testsupport::LogCapture log;
        {
            SingleInstanceGuard guard(key);
            EXPECT_TRUE(guard.tryClaim());
            // The segment cannot tell two copies of ours apart any more; the lock file still does.
            SingleInstanceGuard second(key);
            EXPECT_FALSE(second.tryClaim());
        }
        EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("held by another user")));
        SingleInstanceGuard afterwards(key);
        EXPECT_TRUE(afterwards.tryClaim());
    }

    ::close(holdOpen[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const int id = ::shmget(::ftok(keyFile.constData(), 'Q'), 0, 0);
    if (id != -1)
        ::shmctl(id, IPC_RMID, nullptr);
    ::unlink(keyFile.constData());
    EXPECT_TRUE(squatterReady);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
