#include "ui/main/DailyCheckinStreakController.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakePageViews.h"
#include "support/QuietFloor.h"
#include "support/RecordingServerGateway.h"
#include "support/ShellServices.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

class DailyCheckin : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;
    DailyCheckin()
    {
        giveLoginKey();
        host_.resize(1000, 700);
        host_.show();
    }
    ~DailyCheckin() override
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void make()
    {
        controller_ = std::make_unique<ui::DailyCheckinStreakController>(&host_, [this] {
            ++requests_;
            auto* reply = new duzi::base::Reply<bool>();
            if (answer_)
                reply->setValue(*answer_);
            reply->finishLater();
            return reply;
        });
    }
    void giveLoginKey()
    {
        brevont::domain::MyUserInfoData info;
        info.loginKey = QStringLiteral("key-1");
        emit gateway_->myInfoChanged(info);
    }
    void configure(bool enabled)
    {
        services_.router.setRuntimeOverride(QJsonObject { { QStringLiteral("bootstrap"),
            QJsonObject { { QStringLiteral("daily_check_in_enabled"), enabled },
                { QStringLiteral("daily_check_in_page_url"),
                    QStringLiteral("https://pages.test/checkin") } } } });
    }
    // Lets the replies and the 100 ms delay run.
    void settle() { QTest::qWait(20); }
    ui::widgets::DailyCheckinStreakWidget* overlay() const
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (auto* card = qobject_cast<ui::widgets::DailyCheckinStreakWidget*>(w))
                return card;
        }
        return nullptr;
    }
    testsupport::FakePageView* page() const
    {
        const auto views = views_.factory->alive();
        return views.isEmpty() ? nullptr : views.last();
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me_ { gateway_, std::make_shared<sessiontest::FakeSessionSettings>() };
    testsupport::ShellServices services_ { [this](core::Core::Services& s) { s.myUserInfo = &me_; } };
    testsupport::FakePageViews views_;
    QWidget host_;
    std::unique_ptr<ui::DailyCheckinStreakController> controller_;
    std::optional<bool> answer_ = true;
    int requests_ = 0;
};

TEST_F(DailyCheckin, DisabledByDefault)
{
    make();
    services_.router.setRuntimeOverride(QJsonObject {});
    services_.signIn();
    settle();
    EXPECT_EQ(requests_, 0);
}

TEST_F(DailyCheckin, AsksOnceWhicheverComesFirst)
{
    for (bool configurationFirst : { true, false }) {
        SCOPED_TRACE(configurationFirst ? "configuration, then sign-in" : "sign-in, then configuration");
        requests_ = 0;
        answer_ = false;
        make();
        if (configurationFirst) {
            configure(true);
            services_.signIn();
        } else {
            services_.signIn();
            configure(true);
        }
        settle();
        EXPECT_EQ(requests_, 1);
        services_.signOut();
    }
}

// The service signs in first and sends the user's information, with the login key, after: the
// request waits for the key rather than going without it.
TEST_F(DailyCheckin, WaitsForTheLoginKey)
{
    me_.reset();
    answer_ = false;
    make();
    configure(true);
    services_.signIn();
    settle();
    EXPECT_EQ(requests_, 0);
    giveLoginKey();
    EXPECT_EQ(requests_, 1);
    giveLoginKey();
    EXPECT_EQ(requests_, 1) << "asked once";
}

TEST_F(DailyCheckin, OnlyALockedDayShowsTheCard)
{
    struct
    {
        std::optional<bool> answer;
        bool shown;
    } const cases[] = { { true, true }, { false, false }, { std::nullopt, false } };
    for (const auto& c : cases) {
        answer_ = c.answer;
        make();
        configure(true);
        services_.signIn();
        settle();
        ASSERT_EQ(overlay() != nullptr, c.shown);
        if (c.shown) {
            EXPECT_EQ(page()->loaded.value(0), QUrl(QStringLiteral("https://pages.test/checkin")));
            EXPECT_FALSE(overlay()->isVisible()) << "shown once the page is ready";
            QElapsedTimer sinceReady;
            page()->complete();
            sinceReady.start();
            EXPECT_FALSE(overlay()->isVisible()) << "100 ms after ready";
            EXPECT_TRUE(QTest::qWaitFor([this] { return overlay()->isVisible(); }, 10000));
            // Coarse timers may come up to 5% early.
            EXPECT_GE(sinceReady.elapsed(), 90) << "100 ms after ready";
        }
        services_.signOut();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(overlay(), nullptr) << "signing out closes it";
    }
}

TEST_F(DailyCheckin, OncePerSession)
{
    make();
    configure(true);
    services_.signIn();
    settle();
    ASSERT_EQ(requests_, 1);
    configure(true);
    services_.signIn();
    settle();
    EXPECT_EQ(requests_, 1) << "shown in this session already";

    services_.signOut();
    services_.signIn();
    settle();
    EXPECT_EQ(requests_, 2) << "the next session asks again";
}

// The main window hides its hint cards while the check-in card is on screen and brings them back
// after it: a card closed before it ever showed must not bring them back.
TEST_F(DailyCheckin, OnlyACardThatWasOnScreenReportsItsClosing)
{
    for (bool ready : { false, true }) {
        SCOPED_TRACE(ready ? "closed on screen" : "closed before its page was ready");
        make();
        QSignalSpy shown(controller_.get(), &ui::DailyCheckinStreakController::cardShown);
        QSignalSpy closed(controller_.get(), &ui::DailyCheckinStreakController::cardClosed);
        configure(true);
        services_.signIn();
        settle();
        ASSERT_NE(overlay(), nullptr);
        if (ready) {
            page()->complete();
            QTRY_COMPARE(shown.count(), 1);
            EXPECT_TRUE(controller_->isCardShown());
        }
        services_.signOut();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(overlay(), nullptr);
        EXPECT_EQ(shown.count(), ready ? 1 : 0);
        EXPECT_EQ(closed.count(), ready ? 1 : 0);
        EXPECT_FALSE(controller_->isCardShown());
    }
}

// A card the user closed (its cross, Escape or a click beside it) stays away for the rest of the
// day, also at the program's next start; one closed by the sign-out may come at the next sign-in.
TEST_F(DailyCheckin, ACardTheUserClosedTodayStaysAwayTodayAlsoAfterARestart)
{
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    make();
    configure(true);
    services_.signIn();
    settle();
    ASSERT_NE(overlay(), nullptr);
    page()->complete();
    QTRY_VERIFY(controller_->isCardShown());
    services_.signOut();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(services_.settings->checkInClosedOn.isEmpty()) << "the sign-out closed it, not the user";

    services_.signIn();
    settle();
    ASSERT_NE(overlay(), nullptr) << "shown again at the next sign-in";
    page()->complete();
    QTRY_VERIFY(controller_->isCardShown());
    // The user's Escape, once the card has been in sight a moment (before, keys go beneath it).
    QTRY_VERIFY(!ui::zez::UserAttention::instance()->isFresh(overlay()));
    QTest::keyClick(overlay(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(overlay(), nullptr);
    EXPECT_EQ(services_.settings->checkInClosedOn, today);

    // The next start of the program, the day still locked at the service.
    services_.signOut();
    controller_.reset();
    make();
    const int asked = requests_;
    configure(true);
    services_.signIn();
    settle();
    EXPECT_GT(requests_, asked) << "the service is still asked";
    EXPECT_EQ(overlay(), nullptr) << "closed today: not shown again today";

    // Another day, another card.
    services_.signOut();
    services_.settings->checkInClosedOn = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    services_.signIn();
    settle();
    EXPECT_NE(overlay(), nullptr);
}

// Two answers in flight (the configuration came again before the first): one card.
TEST_F(DailyCheckin, OneCardHoweverManyAnswersComeBack)
{
    make();
    configure(true);
    services_.signIn();
    configure(true);
    settle();
    if (requests_ < 2)
        GTEST_SKIP() << "asked once: no second answer to guard against";
    int cards = 0;
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
        cards += qobject_cast<ui::widgets::DailyCheckinStreakWidget*>(w) ? 1 : 0;
    EXPECT_EQ(cards, 1);
}

TEST_F(DailyCheckin, AnAnswerAfterSignOutShowsNothing)
{
    make();
    configure(true);
    services_.signIn();
    services_.signOut();
    settle();
    EXPECT_EQ(overlay(), nullptr);
}

// The card is a window of its own: it goes with the controller of the window it was for, shown or
// still waiting for its turn, and no card outlives the shell.
TEST_F(DailyCheckin, TheCardGoesWithItsController)
{
    make();
    configure(true);
    services_.signIn();
    settle();
    ASSERT_NE(overlay(), nullptr);
    controller_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(overlay(), nullptr);
}

} // namespace
