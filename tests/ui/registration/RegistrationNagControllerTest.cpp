/*
 * Runs the registration reminder controller on a fake clock, a fake idle reading and 5 ms timers,
 * so that hours of delay pass in milliseconds. make() builds the controller and then sends it the
 * bootstrap values; checkAt() moves the clock and waits until the controller has looked at it.
 * Reminders land in NagSliders, which also emits the activations, and the link that follows goes
 * to opened_ or to the deep link executor. The controller shares the clock, the counters and the
 * fakes with the fixture, so a test steers it by changing those members.
 */
#include "ui/registration/RegistrationNagController.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "domain/session/ApplicationUsersRepository.h"
#include "support/ShellServices.h"
#include "support/QuietFloor.h"
#include "ui/sliders/Manager.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/UserAttention.h"

#include "core/RegistrationReminderTexts.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <optional>

namespace {

// Title, text and picture size are appended together, so the same index in the three lists
// describes one notification.
class NagSliders : public ui::sliders::Manager
{
public:
    int showNotification(
        const QString& title, const QString& text, const QPixmap& picture, const QPixmap&) override
    {
        titles << title;
        texts << text;
        pictureSizes << picture.size();
        // Ids start at 101 for the first notification (lastId becomes 1, plus 100), which keeps an
        // id distinct from the running count.
        return ++lastId + 100;
    }
    QStringList titles;
    QStringList texts;
    QVector<QSize> pictureSizes;
    int lastId = 0;
};

// Only the list returned by users() has content. userIds() stays empty and the id lookups give
// fixed values even when an account is listed, so a test that needs a known account appends to the
// list.
class NagAccounts : public brevont::domain::ApplicationUsersRepository
{
public:
    void addUser(const brevont::domain::UserLoginParams& user) override { list << user; }
    void clear() override { list.clear(); }
    QVector<int> userIds() const override { return {}; }
    QVector<brevont::domain::UserLoginParams> users() const override { return list; }
    void setUserIdForNickname(const QString&, int) override { }
    int userIdForNickname(const QString&) const override { return 0; }
    QString nicknameForUserId(int) const override { return {}; }
    void setLastLoggedUid(int) override { }
    int lastLoggedUid() const override { return 0; }
    bool passwordsLoaded() const override { return true; }
    bool passwordsUnkept() const override { return false; }

    QVector<brevont::domain::UserLoginParams> list;
};

// Builds the registration link as the program's own builder does.
class NagDeepLinks : public brevont::domain::DeepLinkUtils
{
public:
    bool isDeepLink(const QUrl& url) const override { return url.scheme() == QLatin1String("brevont"); }
    bool isRegistrationLink(const QUrl& url) const override
    {
        return url.host() == QLatin1String("register");
    }
    QUrl subscriptionLink() const override { return {}; }
    QUrl myRoomsLink() const override { return {}; }
    QUrl allRoomsLink() const override { return {}; }
    QUrl discoverLink() const override { return {}; }
    QUrl homeLink() const override { return {}; }
    QUrl openMyRoomLink() const override { return {}; }
    QUrl exitLink() const override { return {}; }
    QUrl privacySettingsLink() const override { return {}; }
    QUrl registrationLink(const brevont::domain::RegistrationBrowserType& browserType,
        const QString& actionSource) const override
    {
        // Puts both arguments in the query, so a test can read back what the controller asked for:
        // Embedded gives browserType=embedded, any other type gives browserType=default.
        QUrl url(QStringLiteral("brevont://register"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("actionSource"), actionSource);
        query.addQueryItem(QStringLiteral("browserType"),
            browserType == brevont::domain::RegistrationBrowserType::Embedded ? QStringLiteral("embedded")
                                                                              : QStringLiteral("default"));
        url.setQuery(query);
        return url;
    }
    duzi::base::Reply<QUrl>* roomLink(const brevont::domain::RoomId&) override { return nullptr; }
    duzi::base::Reply<QUrl>* inviteCodeLink() override { return nullptr; }
};

class RegistrationNag : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;
    // A controller on the fake clock and idle source, checking every 5 ms.
    void make(const QJsonObject& bootstrap = {}, bool withOpener = true)
    {
        ui::RegistrationNagController::Environment env;
        env.monotonicMs = [this] {
            // Clock reads count only once an idle read has happened since the last reset;
            // checkAt() depends on this to know that a check came after the new idle value was
            // seen.
            if (idleReads_ > 0)
                ++clockReadsAfterIdleRead_;
            return nowMs_;
        };
        env.idleSource = [this] {
            ++idleReads_;
            return idleSeconds_;
        };
        // Both timers tick every 5 ms of real time, while the delays are measured on nowMs_, which
        // moves only when a test sets it.
        env.checkIntervalMs = 5;
        env.idlePollMs = 5;
        if (withOpener)
            env.openLink = [this](const QUrl& url) { opened_ << url; };
        controller_ = std::make_unique<ui::RegistrationNagController>(
            &services_.router, &services_.state, accounts_, sliders_, links_, env);
        // The service's usual values unless a test says otherwise.
        QJsonObject values { { QStringLiteral("reg_nag_delay_before_first_sec"), 1200 },
            { QStringLiteral("reg_nag_delay_between_latter_sec"), 3600 },
            { QStringLiteral("reg_nag_idle_sec"), 600 } };
        // Keys given by the test replace the defaults above, and keys it leaves out keep them.
        for (auto it = bootstrap.begin(); it != bootstrap.end(); ++it)
            values.insert(it.key(), it.value());
        // Sent after the controller exists, so that it is there to receive the values.
        services_.bootstrap(values);
    }
    // The clock reads `seconds` after the controller was made; waits until the idle time was read
    // again and, for a user who is not away, a check has read the clock after that.
    void checkAt(qint64 seconds)
    {
        // The clock moves before the counters are cleared, and no events run in between, so a read
        // counted afterwards saw the new time.
        nowMs_ = seconds * 1000;
        idleReads_ = 0;
        clockReadsAfterIdleRead_ = 0;
        // Repeats the 600 of reg_nag_idle_sec. A test that changes that value in the bootstrap has
        // to have this limit changed too, or the wait below picks the wrong condition.
        const bool away = idleSeconds_ && *idleSeconds_ >= 600;
        // An away user's checks are skipped, so a clock read cannot be waited for. Two idle reads
        // are needed instead: the second shows that the controller has gone on after handling the
        // first.
        EXPECT_TRUE(QTest::qWaitFor(
            [this, away] { return away ? idleReads_ >= 2 : clockReadsAfterIdleRead_ >= 1; }, 10000))
            << "no check at " << seconds << " s";
    }
    // For a controller that has stopped checking: nothing may come, which only a wait shows.
    void noChecksAt(qint64 seconds)
    {
        nowMs_ = seconds * 1000;
        // Time enough for about six ticks of the 5 ms timers, so a controller still running would
        // have shown its reminder.
        QTest::qWait(30);
    }

    testsupport::ShellServices services_;
    std::shared_ptr<NagSliders> sliders_ = std::make_shared<NagSliders>();
    std::shared_ptr<NagAccounts> accounts_ = std::make_shared<NagAccounts>();
    std::shared_ptr<NagDeepLinks> links_ = std::make_shared<NagDeepLinks>();
    qint64 nowMs_ = 0;
    // Starts at 0 seconds idle, a user who is present.
    std::optional<quint32> idleSeconds_ = 0;
    int idleReads_ = 0;
    int clockReadsAfterIdleRead_ = 0;
    QVector<QUrl> opened_;
    // Declared last and so destroyed first, while the services, the fakes and the counters that
    // its callbacks use still exist.
    std::unique_ptr<ui::RegistrationNagController> controller_;
};

TEST_F(RegistrationNag, FirstAfterTheFirstDelayThenAtTheInterval)
{
    make();
    // The first reminder is due at 1200 s, the second at 1200 + 3600 = 4800, the third at 8400.
    // The steps at 1199, 4799 and 8399 sit one second before each, and 8460 shows that a check
    // coming late still gives one reminder.
    struct
    {
        qint64 second;
        int shown;
    } const timeline[] = { { 60, 0 }, { 1199, 0 }, { 1200, 1 }, { 1260, 1 }, { 4799, 1 }, { 4800, 2 },
        { 8399, 2 }, { 8460, 3 } };
    for (const auto& step : timeline) {
        checkAt(step.second);
        EXPECT_EQ(sliders_->texts.size(), step.shown) << "at " << step.second << " s";
    }
    EXPECT_EQ(sliders_->titles.value(0), QStringLiteral("Brevont"));
    EXPECT_EQ(sliders_->pictureSizes.value(0), QSize(44, 44));
}

// The reminder comes by itself, so it waits its turn with the other such cards: not while a line is
// left in a message box (the keyboard elsewhere), and once the line is gone; the interval counts
// from when it came.
TEST_F(RegistrationNag, WaitsWhileALineIsLeftInAMessageBox)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    // Makes the box one of those whose unfinished text counts as the user being busy.
    ui::zez::UserAttention::registerTextField(box);
    window.show();
    box->setText(QStringLiteral("half a line"));
    make();
    checkAt(1200);
    checkAt(1300);
    EXPECT_TRUE(sliders_->texts.isEmpty()) << "held back by the line";
    // The clock still reads 1300 s, so the reminder due since 1200 comes at 1300 and the next is
    // due at 1300 + 3600 = 4900: nothing new at 4899, the second at 4900.
    box->clear();
    QTRY_COMPARE(sliders_->texts.size(), 1);
    checkAt(1300 + 3599);
    EXPECT_EQ(sliders_->texts.size(), 1);
    checkAt(1300 + 3600);
    EXPECT_EQ(sliders_->texts.size(), 2);
}

TEST_F(RegistrationNag, IdleSkipsChecksWithoutLosingTheTime)
{
    make();
    // One second past the 600 limit, at a time when the first reminder is already 100 s overdue.
    idleSeconds_ = 601;
    checkAt(1300);
    EXPECT_TRUE(sliders_->texts.isEmpty()) << "the user is away";
    idleSeconds_ = 3;
    checkAt(1310);
    EXPECT_EQ(sliders_->texts.size(), 1) << "the missed time still counts";
}

TEST_F(RegistrationNag, TextsRotateInTableOrder)
{
    // With both delays 0 a reminder is due at each check, although the clock stays at 0.
    make(QJsonObject { { QStringLiteral("reg_nag_delay_before_first_sec"), 0 },
        { QStringLiteral("reg_nag_delay_between_latter_sec"), 0 } });
    ASSERT_TRUE(QTest::qWaitFor([this] { return sliders_->texts.size() >= 9; }));
    const QStringList table = core::registrationReminderTexts(QLocale::system().language());
    ASSERT_EQ(table.size(), 8);
    // Nine texts are compared against a table of eight, so the last one (8 % 8 = 0) proves that
    // the rotation returns to the first entry.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sliders_->texts.at(i), table.at(i % 8)) << i;
}

TEST_F(RegistrationNag, AKnownAccountOrASignInSilencesIt)
{
    // Listed before make(), so the controller finds the account from its start.
    accounts_->list.append(brevont::domain::UserLoginParams {});
    make();
    noChecksAt(5000);
    EXPECT_TRUE(sliders_->texts.isEmpty()) << "an account was used here before";

    accounts_->list.clear();
    // The old controller goes before the clock is set back, and the new one counts its delay from
    // 0 again.
    controller_.reset();
    nowMs_ = 0;
    make();
    checkAt(1200);
    EXPECT_EQ(sliders_->texts.size(), 1);
    services_.signIn();
    // checkAt() would time out here because no check comes any more. By 9000 s the second
    // reminder, due at 4800, would long have appeared.
    noChecksAt(9000);
    services_.signOut();
    noChecksAt(20000);
    EXPECT_EQ(sliders_->texts.size(), 1) << "a sign-in stops it for good";
}

TEST_F(RegistrationNag, OnlyItsOwnActivatedSlidersOpenTheRegistration)
{
    make();
    checkAt(1200);
    ASSERT_EQ(sliders_->lastId, 1);
    const int own = 101;
    // Neither the own id without the activation flag nor a foreign id with it may open anything.
    // The own id must still work afterwards, so the first signal may not use it up.
    emit sliders_->notificationActivated(own, false);
    emit sliders_->notificationActivated(7, true);
    EXPECT_TRUE(opened_.isEmpty());
    emit sliders_->notificationActivated(own, true);
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(opened_.first().scheme(), QStringLiteral("brevont"));
    EXPECT_EQ(opened_.first().host(), QStringLiteral("register"));
    const QUrlQuery query(opened_.first());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("actionSource")), QStringLiteral("application"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("browserType")), QStringLiteral("embedded"));
}

TEST_F(RegistrationNag, TheOwnLinkRunsInProcess)
{
    QVector<QUrl> executed;
    QVector<brevont::domain::LinkOrigin> origins;
    // The executor is set globally and holds references to this test's local vectors.
    ui::url::setDeepLinkExecutor([&](const QUrl& url, brevont::domain::LinkOrigin origin) {
        executed << url;
        origins << origin;
    });
    // Without an openLink callback the controller falls back on its own way of opening, which must
    // reach the executor.
    make({}, false);
    checkAt(1200);
    emit sliders_->notificationActivated(101, true);
    // Cleared before the first ASSERT: that macro leaves the test on failure, and the executor
    // would then keep references to vectors that no longer exist.
    ui::url::setDeepLinkExecutor({});
    ASSERT_EQ(executed.size(), 1);
    EXPECT_EQ(executed.first().host(), QStringLiteral("register"));
    EXPECT_EQ(origins, QVector<brevont::domain::LinkOrigin> { brevont::domain::LinkOrigin::Program })
        << "the program's own notification, not someone's text";
}

} // namespace
