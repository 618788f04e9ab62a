// The server-message presenter: which window a message goes over, the sign-out a message asks
// for, the buttons' captions, pages meant for a web view (logged without their query and dropped),
// and closing its overlays.

#include "ui/zez/VoiceOfGod.h"
#include "core/session/SessionState.h"
#include "diduda/AnimationClock.h"
#include "diduda/FlatButton.h"
#include "domain/VoiceOfGodInteractor.h"
#include "support/LogCapture.h"
#include "support/UrlOpenRecorder.h"
#include "support/QuietFloor.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

class SilentInteractor : public brevont::domain::VoiceOfGodInteractor
{
public:
    void openUrl(const QUrl&, bool, bool) override { }
};

class VoiceOfGodTest : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;
    void SetUp() override
    {
        for (QWidget* w : { &mainWindow_, &authWindow_ }) {
            w->resize(1000, 700);
            w->show();
        }
        voice_ = std::make_unique<ui::zez::VoiceOfGod>(&interactor_, &state_);
        voice_->setMainWindow(&mainWindow_);
        voice_->setAuthWindow(&authWindow_);
    }
    void TearDown() override
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            clock_.advance(100);
            QCoreApplication::processEvents();
        }
        QTest::qWait(2);
    }
    static ui::zez::ZezInfoMessage* messageOver(QWidget* window)
    {
        ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(window);
        if (!layer || layer->layeredWidgets().isEmpty())
            return nullptr;
        return qobject_cast<ui::zez::ZezInfoMessage*>(layer->layeredWidgets().last());
    }

    // A server's message comes unasked: a click counts once it has been in sight a moment.
    static void clickOnceArmed(ui::zez::ZezInfoMessage* message, const char* button)
    {
        QTRY_VERIFY(message->isArmed());
        QTest::mouseClick(message->findChild<diduda::FlatButton*>(button), Qt::LeftButton);
    }

    testdiduda::ManualAnimationClock clock_;
    QWidget mainWindow_;
    QWidget authWindow_;
    SilentInteractor interactor_;
    core::SessionState state_ { nullptr };
    std::unique_ptr<ui::zez::VoiceOfGod> voice_;
};

TEST_F(VoiceOfGodTest, SignedOutMessagesGoOverTheSignInWindow)
{
    emit interactor_.messageReceived(QStringLiteral("Hello"), QStringLiteral("News"));
    settle();
    ui::zez::ZezInfoMessage* message = messageOver(&authWindow_);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->title(), QStringLiteral("News"));
    EXPECT_EQ(message->text(), QStringLiteral("Hello"));
    EXPECT_EQ(messageOver(&mainWindow_), nullptr);
}

TEST_F(VoiceOfGodTest, SignOutReasonShowsOnlyWhenItHasText)
{
    emit interactor_.loggedOutmessageReceived(QString());
    settle();
    EXPECT_EQ(messageOver(&authWindow_), nullptr);
    emit interactor_.loggedOutmessageReceived(QStringLiteral("Signed in elsewhere"));
    settle();
    ASSERT_NE(messageOver(&authWindow_), nullptr);
    EXPECT_EQ(messageOver(&authWindow_)->text(), QStringLiteral("Signed in elsewhere"));
}

TEST_F(VoiceOfGodTest, ButtonsMessageNamesEmptyCaptionsAndAsksForTheSignOutOnceRead)
{
    QSignalSpy logout(voice_.get(), &ui::zez::VoiceOfGod::logoutRequested);
    std::vector<brevont::domain::ZezButton> buttons { { QString(),
        QUrl(QStringLiteral("https://dl.test/get")), false } };
    emit interactor_.messageWithButtonsReceived(QStringLiteral("Update"), buttons, true);
    settle();
    ui::zez::ZezInfoMessage* message = messageOver(&authWindow_);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(logout.count(), 0);
    auto* button = message->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Download"));
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(logout.count(), 0) << "a click as it came up";
    clickOnceArmed(message, "ZezInfoMessage_Button0");
    EXPECT_EQ(logout.count(), 1);
    EXPECT_EQ(browser.opened, QVector<QUrl>({ QUrl(QStringLiteral("https://dl.test/get")) }));
}

// The update card comes by itself, here as the user clicks "Ok" on a card beneath it: it waits for
// that card to be answered and the button to be let go, then neither the next click, landing on
// "Download" as the card shows, is the card's. A click once it has been in sight is.
TEST_F(VoiceOfGodTest, TheUpdateCardTakesNoClickMeantForTheCardBeneath)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&authWindow_));
    QPointer<ui::zez::ZezInfoMessage> beneath = new ui::zez::ZezInfoMessage;
    beneath->setText(QStringLiteral("Your picture was saved."));
    beneath->setButtons({ QStringLiteral("Ok") });
    beneath->showOver(&authWindow_);
    settle();
    ASSERT_TRUE(beneath->isArmed());
    // Through the window the button lies in (the layer's own one where a compositor runs), as the
    // display delivers a press.
    const auto windowOf = [](const QWidget* w) { return w->window()->windowHandle(); };
    const auto centreOf = [](const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); };
    auto* ok = beneath->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });

    QTest::mousePress(windowOf(ok), Qt::LeftButton, Qt::NoModifier, centreOf(ok));
    std::vector<brevont::domain::ZezButton> buttons { { QString(), QUrl(QStringLiteral("https://dl.test/get")), false } };
    emit interactor_.messageWithButtonsReceived(QStringLiteral("A new version is ready."), buttons, false);
    settle();
    EXPECT_EQ(messageOver(&authWindow_), beneath.data()) << "not over a card, nor under a held button";
    QTest::mouseRelease(windowOf(ok), Qt::LeftButton, Qt::NoModifier, centreOf(ok));
    QTRY_VERIFY(!beneath || beneath->isFinished());

    ui::zez::ZezInfoMessage* update = nullptr;
    QTRY_VERIFY((settle(), update = messageOver(&authWindow_)) && update != beneath.data() && update->isVisible());
    auto* download = update->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    ASSERT_EQ(download->text(), QStringLiteral("Download"));
    ASSERT_TRUE(ui::zez::UserAttention::instance()->isFresh(update));
    QTest::mouseClick(windowOf(download), Qt::LeftButton, Qt::NoModifier, centreOf(download));
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser.opened.isEmpty()) << "a click as the card came hit Download";
    EXPECT_FALSE(update->isFinished());

    clickOnceArmed(update, "ZezInfoMessage_Button0");
    EXPECT_EQ(browser.opened, QVector<QUrl>({ QUrl(QStringLiteral("https://dl.test/get")) }));
}

TEST_F(VoiceOfGodTest, PagesForAWebViewAreLoggedWithoutTheirQueryAndDropped)
{
    testsupport::LogCapture log;
    emit interactor_.openUrlRequested(QUrl(QStringLiteral("https://pages.test/offer?lk=SECRETKEY")));
    emit interactor_.openUrlInSliderRequested(
        QUrl(QStringLiteral("https://pages.test/slider?token=T0K")), QSize(300, 200));
    std::vector<brevont::domain::ZezButton> embedded { { QStringLiteral("Open"),
        QUrl(QStringLiteral("https://pages.test/e?lk=K2")), true } };
    emit interactor_.messageWithButtonsReceived(QStringLiteral("Embedded"), embedded, false);
    settle();
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    clickOnceArmed(messageOver(&authWindow_), "ZezInfoMessage_Button0");
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("https://pages.test/offer")));
    EXPECT_TRUE(log.contains(QStringLiteral("https://pages.test/e")));
    EXPECT_FALSE(log.contains(QStringLiteral("SECRETKEY")));
    EXPECT_FALSE(log.contains(QStringLiteral("T0K")));
    EXPECT_FALSE(log.contains(QStringLiteral("K2")));
}

TEST_F(VoiceOfGodTest, PagesForTheClientGoToThePageOpener)
{
    QVector<QPair<QUrl, QWidget*>> opened;
    voice_->setPageOpener([&opened](const QUrl& url, QWidget* host) { opened.append({ url, host }); });
    testsupport::LogCapture log;
    emit interactor_.openUrlRequested(QUrl(QStringLiteral("https://pages.test/offer")));
    emit interactor_.upgradeSubscriptionNag(QUrl(QStringLiteral("https://pages.test/upgrade")), QSize(400, 300), false);
    emit interactor_.openUrlRequested(QUrl(QStringLiteral("file:///etc/passwd")));
    emit interactor_.openUrlInSliderRequested(QUrl(QStringLiteral("https://pages.test/slider")), QSize(300, 200));
    std::vector<brevont::domain::ZezButton> embedded { { QStringLiteral("Open"),
        QUrl(QStringLiteral("https://pages.test/e")), true } };
    emit interactor_.messageWithButtonsReceived(QStringLiteral("Embedded"), embedded, false);
    settle();
    clickOnceArmed(messageOver(&authWindow_), "ZezInfoMessage_Button0");
    const QVector<QPair<QUrl, QWidget*>> expected { { QUrl(QStringLiteral("https://pages.test/offer")), &authWindow_ },
        { QUrl(QStringLiteral("https://pages.test/upgrade")), &authWindow_ },
        { QUrl(QStringLiteral("https://pages.test/e")), &authWindow_ } };
    EXPECT_EQ(opened, expected) << "web pages only, over the window messages go over";
    EXPECT_TRUE(log.contains(QStringLiteral("https://pages.test/slider")));
}

TEST_F(VoiceOfGodTest, HiddenBrowserPagesGoToTheHiddenPageOpener)
{
    QVector<QUrl> hidden;
    QVector<QUrl> shown;
    voice_->setHiddenPageOpener([&hidden](const QUrl& url) { hidden.append(url); });
    voice_->setPageOpener([&shown](const QUrl& url, QWidget*) { shown.append(url); });
    testsupport::LogCapture log;
    emit interactor_.openUrlInHiddenBrowserRequested(QUrl(QStringLiteral("https://pages.test/pixel?lk=SECRETKEY")));
    emit interactor_.openUrlInHiddenBrowserRequested(QUrl(QStringLiteral("file:///etc/passwd")));
    emit interactor_.openUrlInHiddenBrowserRequested(QUrl(QStringLiteral("brevont://exit")));
    EXPECT_EQ(hidden, QVector<QUrl>({ QUrl(QStringLiteral("https://pages.test/pixel?lk=SECRETKEY")) }))
        << "web pages only";
    EXPECT_TRUE(shown.isEmpty()) << "a hidden page is never shown";
    EXPECT_FALSE(log.contains(QStringLiteral("SECRETKEY")));
}

TEST_F(VoiceOfGodTest, RemoveAllNotificationsClosesItsOverlays)
{
    emit interactor_.messageReceived(QStringLiteral("One"), QString());
    emit interactor_.messageReceived(QStringLiteral("Two"), QString());
    settle();
    // One card at a time: the second waits for the first.
    ASSERT_EQ(ui::zez::LayeredBackground::existingFor(&authWindow_)->layeredWidgets().size(), 1);
    emit interactor_.removeAllNotifications();
    settle();
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(&authWindow_), nullptr);
    // The one still waiting went too.
    QTRY_COMPARE(ui::zez::LayeredWidget::allLayeredWidgets().size(), 0);
    settle();
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(&authWindow_), nullptr);
}

// Slider pages go to the slider-page opener (web pages only, with their size); the sliders it
// made close with the other notifications.
TEST_F(VoiceOfGodTest, SliderPagesGoToTheSliderOpenerAndCloseWithTheNotifications)
{
    QVector<QPair<QUrl, QSize>> asked;
    QVector<QPointer<QWidget>> sliders;
    voice_->setSliderPageOpener([&](const QUrl& url, const QSize& size) -> QWidget* {
        asked.append({ url, size });
        auto* slider = new QWidget;
        slider->setAttribute(Qt::WA_DeleteOnClose);
        slider->show();
        sliders.append(slider);
        return slider;
    });
    emit interactor_.openUrlInSliderRequested(QUrl(QStringLiteral("https://pages.test/slider")), QSize(300, 200));
    emit interactor_.openUrlInSliderRequested(QUrl(QStringLiteral("file:///etc/passwd")), QSize(300, 200));
    emit interactor_.openUrlInSliderRequested(QUrl(QStringLiteral("https://pages.test/second")), QSize());
    const QVector<QPair<QUrl, QSize>> expected { { QUrl(QStringLiteral("https://pages.test/slider")), QSize(300, 200) },
        { QUrl(QStringLiteral("https://pages.test/second")), QSize() } };
    EXPECT_EQ(asked, expected) << "web pages only";
    ASSERT_EQ(sliders.size(), 2);
    sliders.first()->close();
    emit interactor_.removeAllNotifications();
    QTRY_VERIFY(sliders.last().isNull());
    EXPECT_TRUE(sliders.first().isNull());
}

} // namespace

