/*
 * Drives a LinuxChecker whose key, store, install flag and feed all belong to the test. The
 * fixture's fetcher records each request and either answers it at once or holds its callback, so
 * tests can choose the order and outcome of answers. On that base the cases cover which feeds are
 * announced, which addresses are read, what becomes of a stored record at startup and how a
 * restart to install ends the event loop.
 */
#include "SharedKeys.h"

#include "core/autoupdate/LinuxChecker.h"
#include "core/autoupdate/PendingUpdateStore.h"
#include "core/autoupdate/UpdateVerifier.h"
#include "tests/support/TestNames.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace core::autoupdate;
using namespace autoupdatetest;

namespace {

const QString kHash = hexSha256("installer");

class LinuxCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests in this fixture share one store scope, so a record left by an interrupted run
        // must go before the checker sees it; TearDown clears it again.
        store_.clear();
        checker_ = std::make_unique<LinuxChecker>(
            UpdateVerifier(VersionNumber::fromString(QStringLiteral("1.5.0.0")), releaseKey().publicDer()),
            store_, InstallFlag { [this] { return flag_; }, [this](bool value) { flag_ = value; } });
        checker_->setFeedUrlSource([this] { return feedUrl_; });
        // The callback is queued before the answer, because answer() takes it from the queue. With
        // answerAtOnce_ set, the whole check finishes inside checkForUpdates().
        checker_->setFeedFetcher([this](const QUrl& url, FeedDone done) {
            requested_.push_back(url);
            pending_.push_back(std::move(done));
            if (answerAtOnce_)
                answer(feed_);
        });
    }
    void TearDown() override { store_.clear(); }

    // Answers the oldest request still open.
    void answer(const QByteArray& body, bool ok = true)
    {
        ASSERT_FALSE(pending_.empty());
        // The callback is moved out and its slot erased before it is called, so it could open a
        // new request without disturbing the queue.
        FeedDone done = std::move(pending_.front());
        pending_.erase(pending_.begin());
        done(ok, body);
    }

    PendingUpdateRecord recordFor(const QString& path, const QByteArray& bytes, const QString& version)
    {
        const QString hash = hexSha256(bytes);
        // The signed text is the version, a newline and the hex hash. Changing either part makes
        // the signature invalid.
        const QByteArray signature = releaseKey().sign(version.toUtf8() + '\n' + hash.toUtf8());
        return { path, hash, version, QString::fromLatin1(signature.toBase64()) };
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    QTemporaryDir dir_;
    PendingUpdateStore store_ { QStringLiteral("BrevontTest"), QStringLiteral("autoupdate-checker") };
    bool flag_ = false;
    QUrl feedUrl_ { QStringLiteral("https://updates.example.com/feed.json") };
    QByteArray feed_;
    bool answerAtOnce_ = true;
    std::vector<QUrl> requested_;
    std::vector<FeedDone> pending_;
    // Declared last so that it is destroyed first: its callbacks capture the fixture and use the
    // fields above.
    std::unique_ptr<LinuxChecker> checker_;
};

TEST_F(LinuxCheckerTest, AnnouncesANewerSignedVersionOnce)
{
    QSignalSpy spy(checker_.get(), &Checker::newVersionAvailable);
    feed_ = signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kHash);
    checker_->checkForUpdates();
    ASSERT_EQ(requested_.size(), 1u);
    EXPECT_EQ(requested_[0], feedUrl_);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(checker_->availableVersion().toString(), QStringLiteral("2.0.0.0"));

    // The same offer at the next sign-in or timer tick does not nag again; a later release does.
    checker_->checkForUpdates();
    EXPECT_EQ(spy.count(), 1);
    feed_ = signedFeed(releaseKey(), QStringLiteral("2.1.0.0"), kHash);
    checker_->checkForUpdates();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(checker_->availableVersion().toString(), QStringLiteral("2.1.0.0"));
}

struct RejectedFeedCase
{
    const char* name;
    std::function<QByteArray()> body; // made when the row runs: keys are made on first use
    bool ok;
};

void PrintTo(const RejectedFeedCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinuxCheckerRejectedFeed : public LinuxCheckerTest,
                                 public ::testing::WithParamInterface<RejectedFeedCase>
{
};

// Each row breaks one condition and keeps the rest valid. The "read failed" row carries a
// correctly signed, newer feed, so only the failed read can be the reason for rejecting it.
std::vector<RejectedFeedCase> rejectedFeedCases()
{
    return {
        { "another key", [] { return signedFeed(otherKey(), QStringLiteral("2.0.0.0"), kHash); }, true },
        { "older version", [] { return signedFeed(releaseKey(), QStringLiteral("1.0.0.0"), kHash); }, true },
        { "equal version", [] { return signedFeed(releaseKey(), QStringLiteral("1.5.0.0"), kHash); }, true },
        { "not JSON", [] { return QByteArray("<html>"); }, true },
        { "read failed", [] { return signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kHash); }, false },
    };
}

TEST_P(LinuxCheckerRejectedFeed, AnnouncesNothing)
{
    const RejectedFeedCase& c = GetParam();
    // The row's body and its ok value are passed by hand, since the automatic answer always
    // reports success.
    answerAtOnce_ = false;
    QSignalSpy spy(checker_.get(), &Checker::newVersionAvailable);
    checker_->checkForUpdates();
    answer(c.body(), c.ok);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(checker_->availableVersion().isValid());
    EXPECT_FALSE(store_.read()); // nothing is downloaded, so nothing is recorded
}

INSTANTIATE_TEST_SUITE_P(Feeds, LinuxCheckerRejectedFeed, ::testing::ValuesIn(rejectedFeedCases()),
    testsupport::rowNamedBy(&RejectedFeedCase::name));

struct FeedAddressCase
{
    const char* url;
    bool read;
};

class LinuxCheckerFeedAddress : public LinuxCheckerTest, public ::testing::WithParamInterface<FeedAddressCase>
{
};

std::vector<FeedAddressCase> feedAddressCases()
{
    return {
        { "https://updates.example.com/feed.json", true },
        { "http://updates.example.com/feed.json", false },
        { "file:///tmp/feed.json", false },
        { "", false },
        { "https://", false },
    };
}

// The feed is an empty object with nothing to announce, so the number of requests is what tells
// whether the address was accepted. The address is changed after SetUp, which works because the
// checker asks its source for it at each check.
TEST_P(LinuxCheckerFeedAddress, IsReadOnlyWhenHttps)
{
    const FeedAddressCase& c = GetParam();
    requested_.clear();
    feedUrl_ = QUrl(QString::fromLatin1(c.url));
    feed_ = QByteArray("{}");
    checker_->checkForUpdates();
    EXPECT_EQ(requested_.size(), c.read ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, LinuxCheckerFeedAddress, ::testing::ValuesIn(feedAddressCases()),
    [](const ::testing::TestParamInfo<FeedAddressCase>& info) {
        return testsupport::verbatimName(info.param.url);
    });

TEST_F(LinuxCheckerTest, OnlyTheLatestCheckCounts)
{
    answerAtOnce_ = false;
    QSignalSpy spy(checker_.get(), &Checker::newVersionAvailable);
    checker_->checkForUpdates(); // first, answered last
    checker_->checkForUpdates();
    FeedDone first = std::move(pending_[0]);
    pending_.erase(pending_.begin());
    answer(signedFeed(releaseKey(), QStringLiteral("2.0.0.0"), kHash));
    EXPECT_EQ(spy.count(), 1);
    first(true, signedFeed(releaseKey(), QStringLiteral("3.0.0.0"), kHash));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(checker_->availableVersion().toString(), QStringLiteral("2.0.0.0"));

    // An answer arriving after the checker is gone is dropped.
    checker_->checkForUpdates();
    // The test still holds the callback of the third check. Answering it must not touch the
    // destroyed checker, and there is no further expectation than getting through that call.
    checker_.reset();
    answer(signedFeed(releaseKey(), QStringLiteral("4.0.0.0"), kHash));
}

struct PendingRecordCase
{
    const char* name;
    bool changeFileAfterwards;
    const char* version;
    bool partial;
    bool kept;
};

void PrintTo(const PendingRecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinuxCheckerPendingRecord : public LinuxCheckerTest,
                                  public ::testing::WithParamInterface<PendingRecordCase>
{
};

std::vector<PendingRecordCase> pendingRecordCases()
{
    return {
        { "verified record", false, "2.0.0.0", false, true },
        { "file changed since", true, "2.0.0.0", false, false },
        { "version already installed", false, "1.5.0.0", false, false },
        { "incomplete record", false, "2.0.0.0", true, false },
    };
}

TEST_P(LinuxCheckerPendingRecord, NeverInstallsAndIsClearedUnlessItMatches)
{
    const PendingRecordCase& c = GetParam();
    const QByteArray bytes("MZ installer");
    const QString path = writeFile(QStringLiteral("setup.exe"), bytes);
    PendingUpdateRecord record = recordFor(path, bytes, QString::fromLatin1(c.version));
    if (c.partial)
        record.signature.clear();
    ASSERT_TRUE(store_.write(record));
    // The replacement has the same length as the original, 12 bytes, so only the hash can reveal
    // the change.
    if (c.changeFileAfterwards)
        writeFile(QStringLiteral("setup.exe"), "MZ installes");
    flag_ = true;
    QSignalSpy spy(checker_.get(), &Checker::newVersionAvailable);

    EXPECT_EQ(checker_->installPendingUpdate(), 0);
    EXPECT_FALSE(flag_); // nothing was started, so the next start does not try again
    EXPECT_EQ(store_.read().has_value(), c.kept);
    EXPECT_TRUE(QFile::exists(path)); // a path from a writable store is never deleted
    if (c.kept) {
        // wait() counts only signals sent while it runs, so the announcement must come from the
        // event loop after installPendingUpdate() has returned. That gives a caller time to
        // connect.
        EXPECT_TRUE(spy.wait(1000));
        EXPECT_EQ(checker_->availableVersion().toString(), QStringLiteral("2.0.0.0"));
    } else {
        // Lets a queued announcement arrive before the count is checked; without this the zero
        // would prove nothing.
        QCoreApplication::processEvents();
        EXPECT_EQ(spy.count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, LinuxCheckerPendingRecord, ::testing::ValuesIn(pendingRecordCases()),
    testsupport::rowNamedBy(&PendingRecordCase::name));

TEST_F(LinuxCheckerTest, NoRecordLeavesEverythingAlone)
{
    flag_ = false;
    EXPECT_EQ(checker_->installPendingUpdate(), 0);
    EXPECT_FALSE(flag_);
    EXPECT_FALSE(store_.read());
}

TEST_F(LinuxCheckerTest, RestartToInstallRecordsTheFlagAndEndsTheLoopWithOne)
{
    // The application's own loop, as in main; it also clears the quit state afterwards.
    QTimer::singleShot(0, checker_.get(), [this] { checker_->restartToInstall(); });
    QTimer guard; // destroyed with the test, so it cannot end a later loop
    guard.setSingleShot(true);
    // A restart that never ends the loop shows up as 99 instead of hanging the test run.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // The restart is started by a timer because an exit request made before the loop runs has no
    // effect.
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_TRUE(flag_);
}

} // namespace
