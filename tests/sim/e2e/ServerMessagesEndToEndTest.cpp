// Server-pushed messages from the simulated service's control words through the real engine and
// gateway to the cards over a 1000 × 700 window, the links of their buttons, the cards that a
// lost connection takes down, and the messages coming at once over a line being written.

#include "EndToEndFixture.h"
#include "LinkClicks.h"

#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "data/zez/VoiceOfGodInteractorImpl.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "support/RecordingSoundPlayer.h"
#include "support/Shots.h"
#include "support/UrlOpenRecorder.h"
#include "ui/sliders/Manager.h"
#include "ui/sounds/Sounds.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/VoiceOfGod.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// Signs alice in and joins the real interactor and VoiceOfGod to a bare host window, so that a
// control word sent to the service ends as a card over host_. Tests send the word, fetch the card
// with presentedMessage(), act on it, and wait until card and layer are gone before they send the
// next.
class ServerMessagesEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself; signing in
        // makes sense only with a working client.
        if (HasFatalFailure())
            return;
        signInAsAlice();
        // The player writes into sounds_ through a pointer, so it has to be replaced before the
        // fixture's members are destroyed. TearDown does that.
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds_));
        ui::sounds::setSettingsRepository(nullptr);
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
        // The interactor holds on to objects of the fixture and voice_ is built on the interactor,
        // which fixes the order here and the reverse order in TearDown.
        interactor_ = std::make_unique<brevont::data::VoiceOfGodInteractorImpl>(
            nullptr, state_.get(), &router_, gateway_, nullptr);
        voice_ = std::make_unique<ui::zez::VoiceOfGod>(interactor_.get(), state_.get());
        voice_->setMainWindow(host_.get());
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // voice_ uses the interactor, so it goes first.
        voice_.reset();
        interactor_.reset();
        // A test that stopped at a failed assertion may leave cards open. They are closed while
        // the host window they lie over still exists.
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        host_.reset();
        ui::sounds::setPlayer(nullptr);
        EndToEndClient::TearDown();
    }

    // The message card the layer over the window presents, once it is up.
    ui::zez::ZezInfoMessage* presentedMessage()
    {
        ui::zez::ZezInfoMessage* message = nullptr;
        // Polls until the top card is visible, the presenter has come to rest and the card is
        // armed; a click sent earlier could be lost. Both layer and message are looked up anew at
        // each poll, since the layer may not exist yet and a card may be replaced.
        const bool up = QTest::qWaitFor(
            [&] {
                ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get());
                message = layer ? qobject_cast<ui::zez::ZezInfoMessage*>(layer->presenter()->currentWidget())
                                : nullptr;
                // A message the service sends unasked takes clicks once it has been in sight a moment.
                return message && message->isVisible() && layer->presenter()->isIdle() && message->isArmed();
            },
            kWaitMs);
        // After a timeout message may still point to a card that is not ready for clicks, so the
        // caller gets null instead and has to assert on it.
        return up ? message : nullptr;
    }

    testsupport::RecordingSoundPlayer::Record sounds_;
    // Members are destroyed in reverse order of declaration, so voice_ and interactor_ go before
    // the router and the window they work with, even without TearDown's resets.
    std::unique_ptr<QWidget> host_;
    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    std::unique_ptr<brevont::data::VoiceOfGodInteractorImpl> interactor_;
    std::unique_ptr<ui::zez::VoiceOfGod> voice_;
};

TEST_F(ServerMessagesEndToEnd, DialogShowsOverTheWindowWithItsSoundAndGoesWithItsButton)
{
    // The count in the answer proves that the signed-in client was reached; with no session the
    // wait below would fail for a less obvious reason.
    EXPECT_EQ(sim().control(QStringLiteral("dialog"), QStringLiteral("Server restarts in <b>5</b> minutes")),
        QStringLiteral("dialog sent to 1 session(s)"));
    ui::zez::ZezInfoMessage* message = presentedMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Server restarts in <b>5</b> minutes"));
    EXPECT_EQ(message->title(), QStringLiteral("Brevont"));
    // Exactly one sound may play for one message, so a repeated signal shows here as well.
    ASSERT_EQ(sounds_.played.size(), 1);
    EXPECT_EQ(sounds_.played[0].sound, 9);

    // A QPointer turns null when its object is deleted, so the wait below sees the deletion itself
    // and not just a hidden layer.
    QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host_.get());
    QTest::mouseClick(message->findChild<diduda::FlatButton*>("ZezInfoMessage_OkButton"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !layer; }, kWaitMs)) << "the layer deletes itself";
}

// The service's messages are no hints: sent one after another while a line waits unsent in a box
// and the user types on, each is over the window within a second of the service sending it, they
// stack in the order they came (the latest on top), and every key goes on into the box.
TEST_F(ServerMessagesEndToEnd, MessagesComeAtOnceOverALineBeingWrittenAndStackInOrder)
{
    // The host window owns the box as its parent, so the test does not delete it. At 640 plus 30
    // high it ends at 670, inside the 700 of the window.
    auto* box = new QLineEdit(host_.get());
    box->setGeometry(20, 640, 600, 30);
    box->show();
    ui::zez::UserAttention::registerTextField(box);
    // The window has to be active for setFocus to make the box the application's focus widget,
    // which the typing in the loop relies on.
    QApplication::setActiveWindow(host_.get());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("half"));
    // The last column is what the card must show as text. For a notice that is the part after the
    // bar: "Maintenance|Back in ten minutes" gives "Back in ten minutes".
    const struct
    {
        const char* verb;
        const char* argument;
        const char* text;
    } sent[] = {
        { "dialog", "Server restarts in 5 minutes", "Server restarts in 5 minutes" },
        { "notice", "Maintenance|Back in ten minutes", "Back in ten minutes" },
        { "buttons", "Pick one|Offer=https://pages.test/offer", "Pick one" },
    };
    QStringList expected;
    // Gives the texts of the stacked cards in the layer's order, or an empty list while there is
    // no layer, so the retrying comparison can start before the first card is up. It expects each
    // card in the layer to be a ZezInfoMessage.
    const auto shownTexts = [this] {
        QStringList texts;
        if (ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get())) {
            for (QWidget* card : layer->layeredWidgets())
                texts << qobject_cast<ui::zez::ZezInfoMessage*>(card)->text();
        }
        return texts;
    };
    for (const auto& row : sent) {
        SCOPED_TRACE(row.verb);
        // Started before the word is sent, so the time covers the whole way through service,
        // gateway and window.
        QElapsedTimer sinceSent;
        sinceSent.start();
        sim().control(QString::fromLatin1(row.verb), QString::fromUtf8(row.argument));
        expected << QString::fromUtf8(row.text);
        // The whole list is compared, not just the new text: an earlier card that vanished or
        // changed places fails too.
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(), expected, 1000);
        // Typed on as it comes: the keys reach wherever the keyboard is now.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" on"));
        ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get());
        // Being in the list is not enough; the newest card must also be the one presented, and
        // visible.
        QTRY_VERIFY_WITH_TIMEOUT(layer->presenter()->currentWidget()
                && layer->presenter()->currentWidget()->isVisible()
                && qobject_cast<ui::zez::ZezInfoMessage*>(layer->presenter()->currentWidget())->text()
                    == expected.last(),
            1000);
        // The two waits above could each take up to a second. This holds both of them and the
        // typing together to one.
        EXPECT_LT(sinceSent.elapsed(), 1000);
    }
    // "half" plus " on" once for each of the three messages. Had a card taken the keyboard, the
    // keys typed after it would be missing here.
    EXPECT_EQ(box->text(), QStringLiteral("half on on on"));
}

TEST_F(ServerMessagesEndToEnd, NoticeCarriesItsTitle)
{
    // The bar splits the argument: what stands before it becomes the title, what follows becomes
    // the text.
    sim().control(QStringLiteral("notice"), QStringLiteral("Maintenance|Back in ten minutes"));
    ui::zez::ZezInfoMessage* message = presentedMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->title(), QStringLiteral("Maintenance"));
    EXPECT_EQ(message->text(), QStringLiteral("Back in ten minutes"));
}

TEST_F(ServerMessagesEndToEnd, ButtonsOpenWebLinksOnly)
{
    // The file scheme is listed too, so that an attempt to open the third link would be recorded
    // and fail the test.
    testsupport::UrlOpenRecorder browser(
        { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") });
    // The same message is sent for each row and a different button is clicked, since any click
    // closes the card. The first row also shows that the query of a link, "?lk=k1", comes through
    // unchanged.
    const struct
    {
        int button;
        QString opened; // empty: nothing opens
    } rows[] = {
        { 0, QStringLiteral("https://pages.test/offer?lk=k1") },
        { 1, QStringLiteral("http://help.test/b") },
        { 2, QString() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // The recorder lives through all the rows; without this the second row would still hold
        // the first row's link.
        browser.opened.clear();
        sim().control(QStringLiteral("buttons"),
            QStringLiteral(
                "Pick "
                "one|Offer=https://pages.test/offer?lk=k1|Help=http://help.test/b|Local=file:///etc/passwd"));
        ui::zez::ZezInfoMessage* message = presentedMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), QStringLiteral("Pick one"));
        // The buttons are named by their position from 0, in the order in which the service listed
        // them.
        QStringList captions;
        for (int i = 0; i < 3; ++i)
            captions << message
                            ->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button%1").arg(i))
                            ->text();
        EXPECT_EQ(captions, QStringList({ "Offer", "Help", "Local" }));
        // The card looks the same in each row, so one picture is enough.
        if (row.button == 0)
            testsupport::saveShot(message, QStringLiteral("buttons_message_three_buttons"));
        // Set before the click because the click leads to the card's deletion, after which the
        // plain pointer must not be used.
        QPointer<ui::zez::ZezInfoMessage> guarded(message);
        QTest::mouseClick(message->findChild<diduda::FlatButton*>(
                              QStringLiteral("ZezInfoMessage_Button%1").arg(row.button)),
            Qt::LeftButton);
        // Compared straight after the click with no wait: the link has to be opened while the
        // click is being handled.
        if (row.opened.isEmpty())
            EXPECT_TRUE(browser.opened.isEmpty());
        else
            EXPECT_EQ(browser.opened, QVector<QUrl>({ QUrl(row.opened) }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guarded; }, kWaitMs));
        // The next round must not start while the old layer is still there, or presentedMessage()
        // could find the closing card.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !ui::zez::LayeredBackground::existingFor(host_.get()); }, kWaitMs));
    }
}

// A message with link buttons can be declined without opening one: its close cross, or Escape,
// close it and open nothing. The service's text shows as the plain text it is.
TEST_F(ServerMessagesEndToEnd, AButtonsMessageClosesWithoutOpeningALink)
{
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http") });
    for (const bool byKey : { false, true }) {
        SCOPED_TRACE(byKey ? "Escape" : "cross");
        sim().control(QStringLiteral("buttons"),
            QStringLiteral("At <b>noon</b> &amp; later|Offer=https://pages.test/offer"));
        ui::zez::ZezInfoMessage* message = presentedMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), QStringLiteral("At <b>noon</b> &amp; later"));
        auto* cross = message->findChild<diduda::IconedButton*>(QStringLiteral("ZezInfoMessage_CloseButton"));
        ASSERT_TRUE(cross);
        EXPECT_TRUE(cross->isVisible());
        // geometry() is in the coordinates of the cross's parent, so this comparison relies on the
        // cross being a direct child of the card.
        EXPECT_TRUE(message->rect().contains(cross->geometry())) << "inside the card";
        if (!byKey)
            testsupport::saveShot(message, QStringLiteral("buttons_message_with_close"));
        QPointer<ui::zez::ZezInfoMessage> guarded(message);
        if (byKey) {
            // The card gets the focus first, so Escape is handled as it would be for a user
            // looking at the card.
            message->activateWindow();
            message->setFocus();
            QTest::keyClick(message, Qt::Key_Escape);
        } else {
            QTest::mouseClick(cross, Qt::LeftButton);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guarded; }, kWaitMs));
        EXPECT_TRUE(browser.opened.isEmpty());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !ui::zez::LayeredBackground::existingFor(host_.get()); }, kWaitMs));
    }
}

// A button whose link is refused closes the card as any button does and tells the user, with the
// word a refused link in a line gets, that nothing opened; a button without an address only closes.
TEST_F(ServerMessagesEndToEnd, ARefusedButtonLinkSaysSo)
{
    // The file and brevont schemes are listed as well, so that a refused link that was opened
    // after all would be recorded.
    testsupport::UrlOpenRecorder browser({ QStringLiteral("https"), QStringLiteral("http"),
        QStringLiteral("file"), QStringLiteral("brevont") });
    // Each entry is put in as the second button of the message, which is why the test clicks
    // Button1. "Later=" has a caption and an empty address: nothing is refused, so nothing is
    // said.
    const struct
    {
        const char* button;
        bool said;
    } rows[] = {
        { "Later=", false },
        { "Local=file:///etc/passwd", true },
        { "embed:Inside=file:///etc/passwd", true },
        { "Quit=brevont://exit", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Clears the words left by the row before, so that the count after the click belongs to
        // this row alone.
        e2etest::dismissRefusedLinkWords();
        ASSERT_EQ(e2etest::shownRefusedLinkWords(), 0);
        sim().control(QStringLiteral("buttons"),
            QStringLiteral("Pick one|Offer=https://pages.test/offer|%1").arg(QLatin1String(row.button)));
        ui::zez::ZezInfoMessage* message = presentedMessage();
        ASSERT_NE(message, nullptr);
        auto* button = message->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button1"));
        ASSERT_NE(button, nullptr);
        QPointer<ui::zez::ZezInfoMessage> guarded(message);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guarded; }, kWaitMs));
        // One refusal gives exactly one word. The card is already gone at this point, so the word
        // does not depend on the card staying open.
        EXPECT_EQ(e2etest::shownRefusedLinkWords(), row.said ? 1 : 0);
        // Holds for all rows, with or without a word: neither an empty address nor a refused one
        // may reach the browser.
        EXPECT_TRUE(browser.opened.isEmpty());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !ui::zez::LayeredBackground::existingFor(host_.get()); }, kWaitMs));
    }
}

// However many buttons a message brings, each stands apart from the next, whole and inside the card.
TEST_F(ServerMessagesEndToEnd, TheButtonsOfAMessageStandApart)
{
    // count is the number of captions in the message. "Not now=" has no address but still makes a
    // button, so the second message has 4.
    const struct
    {
        const char* name;
        const char* message;
        int count;
    } rows[] = {
        { "two", "Two ways|Offer=https://pages.test/a|Help=https://pages.test/b", 2 },
        { "four",
            "Your account|Open settings=https://pages.test/a|Learn more=https://pages.test/b"
            "|Privacy=https://pages.test/c|Not now=",
            4 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        sim().control(QStringLiteral("buttons"), QString::fromUtf8(row.message));
        ui::zez::ZezInfoMessage* message = presentedMessage();
        ASSERT_NE(message, nullptr);
        QVector<QRect> shown;
        for (int i = 0; i < row.count; ++i) {
            auto* button
                = message->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button%1").arg(i));
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible());
            // A button narrower than its size hint would cut its caption.
            EXPECT_GE(button->width(), button->sizeHint().width()) << qPrintable(button->text()) << " whole";
            // Mapped into the card's coordinates, so the rectangles can be compared with each
            // other and with the card even if the buttons sit in an inner container.
            shown << QRect(button->mapTo(message, QPoint()), button->size());
        }
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(message->rect().contains(shown[i])) << i << " inside the card";
            // Starting at i + 1 checks each pair once. One rectangle is grown by 4 pixels on each
            // side: a button covering columns 0 to 99 then reaches 103, so a neighbour in the same
            // row has to start at 104 or later.
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].adjusted(-4, -4, 4, 4).intersects(shown[j]))
                    << i << " and " << j << " apart";
        }
        testsupport::saveShot(message, QStringLiteral("buttons_message_%1").arg(QLatin1String(row.name)));
        QPointer<ui::zez::ZezInfoMessage> guarded(message);
        // Closed directly, since this test is about the layout and needs no button clicked.
        message->reject();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !guarded; }, kWaitMs));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !ui::zez::LayeredBackground::existingFor(host_.get()); }, kWaitMs));
    }
}

TEST_F(ServerMessagesEndToEnd, DropTakesDownTheCardsShown)
{
    ui::sliders::Manager sliders;
    // The manager learns of the lost connection from the session state, so it has to watch it
    // before the drop.
    sliders.watchSession(state_.get());
    // Both cards are made locally, without a message from the service; only the drop goes through
    // the simulator.
    sliders.showNotification(QStringLiteral("bob"), QStringLiteral("hi"), QPixmap(), QPixmap());
    sliders.showNotification(QStringLiteral("carol"), QStringLiteral("hello"), QPixmap(), QPixmap());
    ASSERT_EQ(sliders.shownCount(), 2);
    EXPECT_TRUE(sim().control(QStringLiteral("drop"), QString()).startsWith(QStringLiteral("dropped ")));
    // The control answer may come before the client notices the lost connection, so the count is
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sliders.shownCount() == 0; }, kWaitMs));
}

TEST_F(ServerMessagesEndToEnd, UnknownControlWordIsAnError)
{
    // Two kinds of error: a word that does not exist, and a known word whose button part lacks the
    // equals sign. The sign is what counts, as "Later=" with nothing after it is accepted in
    // another test.
    EXPECT_TRUE(sim().control(QStringLiteral("fly"), QString()).startsWith(QStringLiteral("error:")));
    EXPECT_TRUE(sim()
                    .control(QStringLiteral("buttons"), QStringLiteral("x|no-equals"))
                    .startsWith(QStringLiteral("error:")));
}

TEST_F(ServerMessagesEndToEnd, VersionCheckAndPageRequestsReachTheInteractor)
{
    // Each signal is written down as a short line of text, so that one list can be searched for
    // all three kinds of request.
    QStringList heard;
    QObject::connect(interactor_.get(), &brevont::domain::VoiceOfGodInteractor::messageWithButtonsReceived,
        interactor_.get(),
        [&](const QString& message, const std::vector<brevont::domain::ZezButton>& buttons, bool) {
            heard << QStringLiteral("update(%1,%2)").arg(message).arg(buttons.size());
        });
    QObject::connect(interactor_.get(), &brevont::domain::VoiceOfGodInteractor::openUrlRequested,
        interactor_.get(), [&](const QUrl& url) { heard << QStringLiteral("open(%1)").arg(url.host()); });
    QObject::connect(interactor_.get(), &brevont::domain::VoiceOfGodInteractor::upgradeSubscriptionNag,
        interactor_.get(), [&](const QUrl& url, const QSize& size, bool newWindow) {
            // A bool passed to arg() is written as a number, so a new window shows as 1: "500 400
            // 1" in the control word becomes "500x400,1" here.
            heard << QStringLiteral("nag(%1,%2x%3,%4)")
                         .arg(url.host())
                         .arg(size.width())
                         .arg(size.height())
                         .arg(newWindow);
        });
    // Set before the version word is sent, so the new timings are already in force when the
    // message arrives.
    interactor_->setUpdateMessageTimings(10, 1000);
    EXPECT_EQ(sim().control(QStringLiteral("version"), QStringLiteral("recurring Please update")),
        QStringLiteral("version check sent to 1 session(s)"));
    // The leading "recurring" is not part of the message, and the 1 is the number of buttons. The
    // list is searched rather than compared as a whole, so a repeated update message does no harm.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains("update(Please update,1)"); }, kWaitMs));
    sim().control(QStringLiteral("url"), QStringLiteral("1 https://pages.test/welcome"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains("open(pages.test)"); }, kWaitMs));
    sim().control(QStringLiteral("nag"), QStringLiteral("https://pages.test/upgrade 500 400 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.contains("nag(pages.test,500x400,1)"); }, kWaitMs));
    // An address without the size and window values is refused by the service itself.
    EXPECT_TRUE(sim().control(QStringLiteral("nag"), QStringLiteral("only-an-address")).startsWith("error:"));
}

} // namespace
