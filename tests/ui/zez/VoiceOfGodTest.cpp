// The server-message presenter: which window a message goes over, the sign-out a message asks
// for, the buttons' captions, pages meant for a web view (logged without their query and dropped),
// closing its overlays, and its messages coming at once whatever the user is doing.

#include "ui/zez/VoiceOfGod.h"
#include "core/session/SessionState.h"
#include "diduda/AnimationClock.h"
#include "diduda/FlatButton.h"
#include "domain/VoiceOfGodInteractor.h"
#include "support/LogCapture.h"
#include "support/QuietFloor.h"
#include "support/UrlOpenRecorder.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Its openUrl does nothing, so what the tests see comes from the interactor's signals, which they
// emit directly.
class SilentInteractor : public brevont::domain::VoiceOfGodInteractor
{
public:
    void openUrl(const QUrl&, bool, bool) override { }
};

// Both windows are shown before the presenter is given them, and state_ is never told of a
// sign-in, which is why the tests look for cards over authWindow_. voice_ is declared last and so
// destroyed first, while the interactor, the state and the windows whose addresses it was given
// are still alive.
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
    // Cards a test left up are rejected here and their closing run to its end while clock_ and the
    // windows still exist, since the members are destroyed only after TearDown.
    void TearDown() override
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        settle();
    }
    // Moves the manual clock by 4 x 100 = 400 ms, with events handled after each step so that work
    // posted by one step is done before the next. Animations stand still unless this runs. The
    // short real wait at the end lets deferred deletions happen, which processEvents alone may
    // leave pending.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            clock_.advance(100);
            QCoreApplication::processEvents();
        }
        QTest::qWait(2);
    }
    // Gives the topmost card, the last in the layer's list. Null means no layer, an empty layer,
    // or a top widget of another type, so a null alone does not prove that the layer is gone.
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
        // Arming is waited for in real time. The pointer is used unchecked, so the card must be up
        // before the call; buttons are found by name, numbered from 0.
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
    // The main window is visible as well, so the choice between the two comes from the signed-out
    // state and not from which window happens to be shown.
    EXPECT_EQ(messageOver(&mainWindow_), nullptr);
}

TEST_F(VoiceOfGodTest, SignOutReasonShowsOnlyWhenItHasText)
{
    // The empty reason goes first. The same signal then brings a card once it has text, which
    // shows that the first was ignored and not merely unconnected.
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
    // The caption is empty on purpose, so that the presenter has to supply its own. The last field
    // is false for a link that goes to the browser; the embedded pages in later tests set it to
    // true.
    std::vector<brevont::domain::ZezButton> buttons { { QString(),
        QUrl(QStringLiteral("https://dl.test/get")), false } };
    // The final true asks for a sign-out, but only once the card is answered: the count is still 0
    // with the card up and becomes 1 after the click that counts.
    emit interactor_.messageWithButtonsReceived(QStringLiteral("Update"), buttons, true);
    settle();
    ui::zez::ZezInfoMessage* message = messageOver(&authWindow_);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(logout.count(), 0);
    auto* button = message->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Open Download Page"));
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    // This click comes before the card is armed. It must neither sign out nor use the card up, or
    // the later click would not bring the count to exactly 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(logout.count(), 0) << "a click as it came up";
    clickOnceArmed(message, "ZezInfoMessage_Button0");
    EXPECT_EQ(logout.count(), 1);
    EXPECT_EQ(browser.opened, QVector<QUrl>({ QUrl(QStringLiteral("https://dl.test/get")) }));
}

// The update card offers to change the program: a click in its first second, after the moment in
// which any card lets clicks through, is still not a yes; its button says where it leads.
TEST_F(VoiceOfGodTest, TheUpdateCardTakesNoClickInItsFirstSecond)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });
    std::vector<brevont::domain::ZezButton> buttons { { QString(),
        QUrl(QStringLiteral("https://dl.test/get")), false } };
    // Started before the message is sent, so the elapsed time is never less than the card's age. A
    // reading under 1000 ms therefore proves a card younger than a second, and a card that arms
    // only after a full second must give a reading of at least 1000.
    QElapsedTimer sinceShown;
    sinceShown.start();
    emit interactor_.messageWithButtonsReceived(QStringLiteral("A new version is ready."), buttons, false);
    ui::zez::ZezInfoMessage* update = messageOver(&authWindow_);
    ASSERT_NE(update, nullptr) << "nothing held it back";
    auto* download = update->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->text(), QStringLiteral("Open Download Page"));
    // The fade moves only with clock_, so each poll runs settle() before it looks at the card.
    QTRY_VERIFY((settle(), update->isVisible()));
    // Waits 100 ms beyond the time for which a card counts as fresh, so that a refusal of the next
    // click comes from the update card's own longer wait and not from the general one.
    QTest::qWaitFor([&] { return sinceShown.elapsed() >= ui::zez::UserAttention::kFreshCardMs + 100; });
    const qint64 clickedAt = sinceShown.elapsed();
    QTest::mouseClick(download, Qt::LeftButton);
    QCoreApplication::processEvents();
    // A test slowed past the second proves nothing about it.
    if (clickedAt < 1000) {
        EXPECT_TRUE(browser.opened.isEmpty()) << "a click " << clickedAt << " ms after it came pressed it";
        EXPECT_FALSE(update->isFinished());
    }
    QTRY_VERIFY(update->isArmed());
    EXPECT_GE(sinceShown.elapsed(), 1000);
    clickOnceArmed(update, "ZezInfoMessage_Button0");
    EXPECT_EQ(browser.opened, QVector<QUrl>({ QUrl(QStringLiteral("https://dl.test/get")) }));
}

// The update card comes by itself, here as the user clicks "Ok" on a card beneath it: it waits for
// that card to be answered and the button to be let go, then neither the next click, landing on
// "Download" as the card shows, is the card's. A click once it has been in sight is.
TEST_F(VoiceOfGodTest, TheUpdateCardTakesNoClickMeantForTheCardBeneath)
{
    // The presses below are sent to the native window, so it has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&authWindow_));
    // A guarded pointer, because the card may be deleted once it is answered; the wait after the
    // release accepts either a deleted or a finished card.
    QPointer<ui::zez::ZezInfoMessage> beneath = new ui::zez::ZezInfoMessage;
    beneath->setText(QStringLiteral("Your picture was saved."));
    beneath->setButtons({ QStringLiteral("Ok") });
    beneath->showOver(&authWindow_);
    settle();
    ASSERT_TRUE(beneath->isArmed());
    // Through the window the button lies in (the layer's own one where a compositor runs), as the
    // display delivers a press.
    const auto windowOf = [](const QWidget* w) { return w->window()->windowHandle(); };
    // Clicks sent to a window take that window's coordinates, so the button's centre is mapped
    // from the button to its window.
    const auto centreOf = [](const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); };
    auto* ok = beneath->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https") });

    // The button is pressed here and let go only after the update has been sent, so the update
    // meets both reasons to wait at once: a card in front and a mouse button down.
    QTest::mousePress(windowOf(ok), Qt::LeftButton, Qt::NoModifier, centreOf(ok));
    std::vector<brevont::domain::ZezButton> buttons { { QString(),
        QUrl(QStringLiteral("https://dl.test/get")), false } };
    emit interactor_.messageWithButtonsReceived(QStringLiteral("A new version is ready."), buttons, false);
    settle();
    EXPECT_EQ(messageOver(&authWindow_), beneath.data()) << "not over a card, nor under a held button";
    QTest::mouseRelease(windowOf(ok), Qt::LeftButton, Qt::NoModifier, centreOf(ok));
    QTRY_VERIFY(!beneath || beneath->isFinished());

    ui::zez::ZezInfoMessage* update = nullptr;
    // The answered card can stay on the layer for a while, so it is excluded by pointer. In each
    // poll settle() runs, then update is assigned, then tested; the null check comes first, which
    // also covers a beneath that has already become null.
    QTRY_VERIFY(
        (settle(), update = messageOver(&authWindow_)) && update != beneath.data() && update->isVisible());
    auto* download = update->findChild<diduda::FlatButton*>("ZezInfoMessage_Button0");
    ASSERT_EQ(download->text(), QStringLiteral("Open Download Page"));
    // Without this the next check would prove little: the click has to land while the card is
    // still fresh to show that freshness is what turns it away.
    ASSERT_TRUE(ui::zez::UserAttention::instance()->isFresh(update));
    QTest::mouseClick(windowOf(download), Qt::LeftButton, Qt::NoModifier, centreOf(download));
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser.opened.isEmpty()) << "a click as the card came hit Download";
    EXPECT_FALSE(update->isFinished());

    clickOnceArmed(update, "ZezInfoMessage_Button0");
    EXPECT_EQ(browser.opened, QVector<QUrl>({ QUrl(QStringLiteral("https://dl.test/get")) }));
}

// No page opener is set here, so the pages have nowhere to go. Their addresses must still reach
// the log, but cut before the query, whose values are searched for one by one below.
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
    // Records what would go to the browser, to show that a button marked as embedded does not fall
    // back to opening there when no page opener exists.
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
    // The opener is handed the address and the window that messages go over, which is the sign-in
    // window while signed out.
    voice_->setPageOpener([&opened](const QUrl& url, QWidget* host) { opened.append({ url, host }); });
    testsupport::LogCapture log;
    emit interactor_.openUrlRequested(QUrl(QStringLiteral("https://pages.test/offer")));
    emit interactor_.upgradeSubscriptionNag(
        QUrl(QStringLiteral("https://pages.test/upgrade")), QSize(400, 300), false);
    emit interactor_.openUrlRequested(QUrl(QStringLiteral("file:///etc/passwd")));
    // A slider page has an opener of its own, which is not set in this test. The page is therefore
    // logged and does not turn up in opened.
    emit interactor_.openUrlInSliderRequested(
        QUrl(QStringLiteral("https://pages.test/slider")), QSize(300, 200));
    std::vector<brevont::domain::ZezButton> embedded { { QStringLiteral("Open"),
        QUrl(QStringLiteral("https://pages.test/e")), true } };
    emit interactor_.messageWithButtonsReceived(QStringLiteral("Embedded"), embedded, false);
    settle();
    clickOnceArmed(messageOver(&authWindow_), "ZezInfoMessage_Button0");
    // In order of opening: the two direct requests first, and the embedded page last, since it
    // opens only when its button is clicked. The file address is absent because it is not a web
    // page.
    const QVector<QPair<QUrl, QWidget*>> expected { { QUrl(QStringLiteral("https://pages.test/offer")),
                                                        &authWindow_ },
        { QUrl(QStringLiteral("https://pages.test/upgrade")), &authWindow_ },
        { QUrl(QStringLiteral("https://pages.test/e")), &authWindow_ } };
    EXPECT_EQ(opened, expected) << "web pages only, over the window messages go over";
    EXPECT_TRUE(log.contains(QStringLiteral("https://pages.test/slider")));
}

TEST_F(VoiceOfGodTest, HiddenBrowserPagesGoToTheHiddenPageOpener)
{
    QVector<QUrl> hidden;
    QVector<QUrl> shown;
    // Both openers are set, so a hidden page sent to the wrong one would show up in shown. The
    // checks follow the signals with no settle(), so the hand-over has to happen within the signal
    // itself.
    voice_->setHiddenPageOpener([&hidden](const QUrl& url) { hidden.append(url); });
    voice_->setPageOpener([&shown](const QUrl& url, QWidget*) { shown.append(url); });
    testsupport::LogCapture log;
    emit interactor_.openUrlInHiddenBrowserRequested(
        QUrl(QStringLiteral("https://pages.test/pixel?lk=SECRETKEY")));
    emit interactor_.openUrlInHiddenBrowserRequested(QUrl(QStringLiteral("file:///etc/passwd")));
    emit interactor_.openUrlInHiddenBrowserRequested(QUrl(QStringLiteral("brevont://exit")));
    // The opener gets the address whole, query included, because the page needs it; only the log
    // has to do without it.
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
    // An assertion and not an expectation, as the rest of the test counts on exactly two cards
    // standing on the layer.
    ASSERT_EQ(ui::zez::LayeredBackground::existingFor(&authWindow_)->layeredWidgets().size(), 2);
    // One still waiting for a window goes too.
    mainWindow_.hide();
    authWindow_.hide();
    emit interactor_.messageReceived(QStringLiteral("Three"), QString());
    // The third card is on no layer, as no window is shown, but it does exist: the list of all
    // layered widgets has 3 where the layer had 2.
    ASSERT_EQ(ui::zez::LayeredWidget::allLayeredWidgets().size(), 3);
    emit interactor_.removeAllNotifications();
    // The windows come back after the removal, to give a card that was still waiting the chance to
    // appear. The last settle() and check make sure that none does.
    mainWindow_.show();
    authWindow_.show();
    QTRY_VERIFY((settle(), !ui::zez::LayeredBackground::existingFor(&authWindow_)));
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
    // The opener returns the widget it made, and that is what lets the presenter close it later.
    voice_->setSliderPageOpener([&](const QUrl& url, const QSize& size) -> QWidget* {
        asked.append({ url, size });
        auto* slider = new QWidget;
        // Closing deletes the widget, so a guarded pointer turning null is the sign that the
        // slider was closed.
        slider->setAttribute(Qt::WA_DeleteOnClose);
        slider->show();
        sliders.append(slider);
        return slider;
    });
    emit interactor_.openUrlInSliderRequested(
        QUrl(QStringLiteral("https://pages.test/slider")), QSize(300, 200));
    emit interactor_.openUrlInSliderRequested(QUrl(QStringLiteral("file:///etc/passwd")), QSize(300, 200));
    // An empty size is passed on as it is; it is no reason to refuse the page.
    emit interactor_.openUrlInSliderRequested(QUrl(QStringLiteral("https://pages.test/second")), QSize());
    const QVector<QPair<QUrl, QSize>> expected { { QUrl(QStringLiteral("https://pages.test/slider")),
                                                     QSize(300, 200) },
        { QUrl(QStringLiteral("https://pages.test/second")), QSize() } };
    EXPECT_EQ(asked, expected) << "web pages only";
    ASSERT_EQ(sliders.size(), 2);
    // One slider is closed by hand first, so the removal has to cope with a slider that is already
    // gone while still closing the other.
    sliders.first()->close();
    emit interactor_.removeAllNotifications();
    QTRY_VERIFY(sliders.last().isNull());
    EXPECT_TRUE(sliders.first().isNull());
}

// What the user is doing as the service's messages come: a line being typed, a hint up, the
// push-to-talk key held, a menu open. Each message shows at once, within a second; the keys typed
// go on into the box and a held key's release reaches it; a click of the card's first moments
// lands on what lay beneath; a menu stays open with the keyboard.
class ServiceMessagesWhileBusy : public VoiceOfGodTest
{
protected:
    void SetUp() override
    {
        VoiceOfGodTest::SetUp();
        box = new QLineEdit(&authWindow_);
        box->setGeometry(20, 640, 600, 30);
        box->show();
        // Makes the box known as a place where the user types; the tests then expect keys typed
        // while a card comes up to end in it.
        ui::zez::UserAttention::registerTextField(box);
        // Under wherever a card stands.
        beneath = new QPushButton(QStringLiteral("Beneath"), &authWindow_);
        // Covers y 100 to 600 in a window 700 high, while the box begins at y 640. A click on the
        // middle of a card thus falls on this button and never on the box.
        beneath->setGeometry(100, 100, 800, 500);
        beneath->show();
        authWindow_.raise();
        QApplication::setActiveWindow(&authWindow_);
        // The window must be active before the box asks for focus, or the box would not become the
        // application's focus widget, to which the tests send keys.
        QTRY_COMPARE(QApplication::activeWindow(), &authWindow_);
        box->setFocus();
        box->installEventFilter(&releases);
    }

    // The key releases the box got.
    class Releases : public QObject
    {
    public:
        QList<int> keys;

    protected:
        // Only takes note of releases. Returning false lets the event go on to the box, so
        // watching changes nothing in what is tested.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease)
                keys.append(static_cast<QKeyEvent*>(event)->key());
            return false;
        }
    } releases;

    QLineEdit* box = nullptr;
    QPushButton* beneath = nullptr;
};

// One way for the service to send a text. The name is used in failure traces, and also as the
// message itself where the order of several is checked.
struct ServiceMessageKind
{
    const char* name;
    std::function<void(SilentInteractor&, const QString&)> send;
};

// The three differ in what comes with the text: nothing, a title, or a button. Their order here is
// the order in which they are sent when several come together.
const ServiceMessageKind kServiceMessageKinds[] = {
    { "dialog", [](SilentInteractor& i, const QString& text) { emit i.messageReceived(text, QString()); } },
    { "notice",
        [](SilentInteractor& i, const QString& text) {
            emit i.messageReceived(text, QStringLiteral("Maintenance"));
        } },
    { "buttons",
        [](SilentInteractor& i, const QString& text) {
            emit i.messageWithButtonsReceived(text,
                { { QStringLiteral("Read more"), QUrl(QStringLiteral("https://pages.test/more")), false } },
                false);
        } },
};

// Runs 4 states x 3 kinds = 12 passes on one fixture, so each pass has to leave no card, no hint
// and an empty box for the next.
TEST_F(ServiceMessagesWhileBusy, EachMessageShowsAtOnceAndTakesNothingFromTheUser)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Leave room"));
    menu.addAction(QStringLiteral("Settings"));
    QObject hintOwner;
    QPointer<QLabel> hint;
    enum class Doing { Typing, HintUp, KeyHeld, MenuOpen };
    const struct
    {
        const char* name;
        Doing doing;
    } states[] = {
        { "a line left unsent in the box", Doing::Typing },
        { "a hint up", Doing::HintUp },
        { "the push-to-talk key held", Doing::KeyHeld },
        { "a menu open", Doing::MenuOpen },
    };
    for (const auto& state : states) {
        for (const ServiceMessageKind& kind : kServiceMessageKinds) {
            SCOPED_TRACE(std::string(state.name) + ", " + kind.name);
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("half"));
            ASSERT_EQ(box->text(), QStringLiteral("half"));
            // Typing "half" has just produced releases of its own; they are dropped so that only
            // what comes later is counted.
            releases.keys.clear();
            if (state.doing == Doing::HintUp) {
                // The box is emptied while the hint asks for its slot, and "half" is typed again
                // once the hint is up, so the text checked later is the same in every state.
                box->clear();
                // The slot has to be granted within the call: the hint is checked straight
                // afterwards, with no events handled in between.
                ui::zez::UserAttention::instance()->requestSlot(&hintOwner, 0, [&]() -> QWidget* {
                    hint = new QLabel(QStringLiteral("Chatters List"), &authWindow_);
                    hint->setGeometry(650, 20, 300, 60);
                    hint->show();
                    return hint;
                });
                ASSERT_TRUE(hint && hint->isVisible());
                QTest::keyClicks(box, QStringLiteral("half"));
            }
            // Pressed without a release. The release is sent near the end of the pass, when the
            // card may have the keyboard.
            if (state.doing == Doing::KeyHeld)
                QTest::keyPress(box, Qt::Key_Control);
            if (state.doing == Doing::MenuOpen) {
                menu.popup(authWindow_.mapToGlobal(QPoint(40, 40)));
                QTRY_VERIFY(menu.isVisible());
            }
            QSignalSpy beneathClicks(beneath, &QPushButton::clicked);
            QElapsedTimer sinceSent;
            sinceSent.start();
            kind.send(interactor_, QStringLiteral("The service restarts at noon."));

            // Nothing is allowed to run between sending and looking, so the card must already be
            // on the layer when the signal returns. Only its fade is waited for, further down.
            ui::zez::ZezInfoMessage* message = messageOver(&authWindow_);
            ASSERT_NE(message, nullptr) << "held back";
            EXPECT_EQ(message->text(), QStringLiteral("The service restarts at noon."));
            if (state.doing == Doing::MenuOpen) {
                // The menu keeps the keyboard; its keys are its own.
                EXPECT_TRUE(menu.isVisible());
                // Down makes an entry active only if the menu still gets the keys. Escape must
                // then close the menu alone and leave the card unanswered.
                QTest::keyClick(&menu, Qt::Key_Down);
                EXPECT_NE(menu.activeAction(), nullptr);
                QTest::keyClick(&menu, Qt::Key_Escape);
                QTRY_VERIFY(!menu.isVisible());
                EXPECT_FALSE(message->isFinished()) << "the menu's Escape closed the card";
            } else {
                // Typed on: the keys reach wherever the keyboard is now, and go on into the box.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" a line"));
                EXPECT_EQ(box->text(), QStringLiteral("half a line"));
                // A click aimed at what lay there as the card came.
                QTest::mouseClick(authWindow_.windowHandle(), Qt::LeftButton, {},
                    message->mapTo(&authWindow_, message->rect().center()));
                EXPECT_EQ(beneathClicks.count(), 1) << "the click went to the card";
                EXPECT_FALSE(message->isFinished());
            }
            // Its fade runs on the test's clock.
            QTRY_VERIFY_WITH_TIMEOUT((settle(), message->isVisible()), 1000);
            EXPECT_LT(sinceSent.elapsed(), 1000);
            if (state.doing == Doing::KeyHeld) {
                // Let go once the card is the user's: the release still ends the press in the box.
                QTRY_VERIFY(!ui::zez::UserAttention::instance()->isFresh(message));
                QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
                EXPECT_TRUE(releases.keys.contains(Qt::Key_Control)) << "the push-to-talk key stays down";
            }

            message->reject();
            QTRY_VERIFY((settle(), !ui::zez::LayeredBackground::existingFor(&authWindow_)));
            // In the states without a hint the pointer is null and deleting it does nothing.
            delete hint;
            box->clear();
        }
    }
}

// Several at once stand in the order they came, stacked: the latest on top, the earlier ones
// coming up as each above is answered; none waits for a pause.
TEST_F(ServiceMessagesWhileBusy, SeveralStandInTheOrderTheyCame)
{
    QTest::keyClicks(box, QStringLiteral("half a line"));
    QStringList sent;
    for (const ServiceMessageKind& kind : kServiceMessageKinds) {
        sent << QString::fromLatin1(kind.name);
        kind.send(interactor_, sent.last());
    }
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&authWindow_);
    ASSERT_NE(layer, nullptr);
    // Reads the layer from bottom to top, which is the order of arrival, so it can be compared
    // with sent directly.
    const auto texts = [layer] {
        QStringList shown;
        for (QWidget* w : layer->layeredWidgets())
            shown << qobject_cast<ui::zez::ZezInfoMessage*>(w)->text();
        return shown;
    };
    EXPECT_EQ(texts(), sent);
    // Goes from the last to the first: "buttons", "notice", "dialog". Each must become the current
    // card within a second of the one above it being rejected.
    for (int i = sent.size() - 1; i >= 0; --i) {
        SCOPED_TRACE(sent.at(i).toStdString());
        ui::zez::ZezInfoMessage* top = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (settle(), top = qobject_cast<ui::zez::ZezInfoMessage*>(layer->presenter()->currentWidget()))
                && top->isVisible(),
            1000);
        EXPECT_EQ(top->text(), sent.at(i));
        top->reject();
    }
    // The layer is looked up afresh, because it goes away with its last card and the earlier
    // pointer may no longer be used.
    QTRY_VERIFY((settle(), !ui::zez::LayeredBackground::existingFor(&authWindow_)));
    EXPECT_EQ(box->text(), QStringLiteral("half a line"));
}

// With no window shown to go over, a message waits for one, and the log says so; it shows, in
// order with any other waiting, once the window does.
TEST_F(ServiceMessagesWhileBusy, WithNoWindowAMessageWaitsForOneAndTheLogSaysSo)
{
    mainWindow_.hide();
    authWindow_.hide();
    testsupport::LogCapture log;
    emit interactor_.messageReceived(QStringLiteral("first"), QString());
    emit interactor_.messageWithButtonsReceived(QStringLiteral("second"),
        { { QStringLiteral("Read more"), QUrl(QStringLiteral("https://pages.test/more")), false } }, false);
    settle();
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(&authWindow_), nullptr);
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(&mainWindow_), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("waits for a window")));
    // Counted over all layered widgets, since cards that wait for a window stand on no layer yet.
    ASSERT_EQ(ui::zez::LayeredWidget::allLayeredWidgets().size(), 2) << "none dropped";

    authWindow_.show();
    QElapsedTimer sinceShown;
    sinceShown.start();
    ui::zez::LayeredBackground* layer = nullptr;
    // Waits until both cards are on the layer, so that the checks of first and last below compare
    // two different cards.
    QTRY_VERIFY_WITH_TIMEOUT((settle(), layer = ui::zez::LayeredBackground::existingFor(&authWindow_))
            && layer->layeredWidgets().size() == 2,
        1000);
    EXPECT_EQ(qobject_cast<ui::zez::ZezInfoMessage*>(layer->layeredWidgets().first())->text(),
        QStringLiteral("first"));
    EXPECT_EQ(qobject_cast<ui::zez::ZezInfoMessage*>(layer->layeredWidgets().last())->text(),
        QStringLiteral("second"));
    EXPECT_TRUE(log.contains(QStringLiteral("waited for a window is shown")));
}

} // namespace
