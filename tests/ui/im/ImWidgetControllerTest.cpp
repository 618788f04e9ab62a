/*
 * Drives the conversation window's controller through real widgets and checks what comes out on
 * the other side: the calls logged by a fake session, the controller's signals, or the state and
 * pixels of the widget tree. A typical test builds a controller, binds a session with
 * `setSession`, finds children by type or object name and sends keys, clicks or hand-emitted
 * signals, so those object names are part of what the tests rely on. The fixtures own the
 * services, draft storage and recording gateways as members, while controllers are locals of the
 * test bodies and therefore go first. Much of the work ends on a later turn of the event loop,
 * which is why an action and its check are often separated by a wait. The picture tests grab
 * widgets into images and probe them at fixed coordinates, so they depend on the sizes, fonts and
 * colours set up beforehand.
 */
#include "ui/im/ImWidgetController.h"

#include "core/BlockedUsers.h"
#include "core/IZul.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/im/SessionInterface.h"
#include "support/NullSettingsRepository.h"
#include "support/OthersText.h"
#include "support/RecordingServerGateway.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/gifts/GiftStorePages.h"
#include "ui/im/ChatlogWidgetController.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImInteractor.h"
#include "ui/im/ImNotificationFilter.h"
#include "ui/im/ImWidget.h"
#include "ui/im/ImWidgetDataStorage.h"
#include "ui/im/ImWidgetTopPanel.h"
#include "ui/ads/ViewWidget.h"
#include "ui/im/WelcomeToNonPrivateUserWidget.h"
#include "ui/im/WelcomeToPrivateUserWidget.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/StandInTitleBar.h"
#include "tests/support/FixedClock.h"
#include "tests/support/XvfbRerun.h"
#include "tests/support/PartsInSight.h"
#include "diduda/WindowPlacement.h"
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include "ui/widgets/ImageDropArea.h"
#include "ui/widgets/StatusMessageWidget.h"
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/MessageEditingPanel.h"
#include "ui/im/ZulContextMenu.h"
#include "ui/im/ImWidgetContextMenu.h"
#include "ui/widgets/OpenFileDialog.h"
#include "duzi/base/Reply.h"
#include <QFileDialog>
#include <QMenu>
#include "core/MessageCastListener.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/ParserFactory.h"
#include "support/FakeAchievementsManager.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "core/MessageRuleManager.h"
#include "core/chatlog/messages/CallInfo.h"
#include "core/chatlog/messages/Gift.h"
#include "core/chatlog/messages/HistoryCleared.h"
#include "core/chatlog/messages/Image.h"
#include "core/chatlog/messages/Sticker.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/NoticeRecords.h"
#include "ui/contact_list/ZulRightPartWidget.h"
#include "ui/im/CastWidgetController.h"
#include "ui/sliders/CustomSliderWidget.h"
#include "ui/widgets/AddZulSearchWidget.h"
#include "ui/widgets/NoResultsYetWidget.h"
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"
#include "domain/image/ChatlogImageGateway.h"

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::ClientMessageId;
using brevont::domain::UserId;

// A peer made of an id and a nickname. The role is the same for all of them, so a test picks the
// kind of account through the id alone.
class ControllerTestZul : public core::IZul
{
public:
    ControllerTestZul(UserId id, QString nickname)
        : id_(id)
        , nickname_(std::move(nickname))
    {
    }
    // The limit itself is not regular: 10, 28 and 1000 give false, 1001 and 1002 give true.
    bool isRegularUser() const override { return id_ > 1000; }
    UserId userId() const override { return id_; }
    QString nickname() const override { return nickname_; }
    int roles() const override { return Buddy; }

private:
    UserId id_;
    QString nickname_;
};

// A conversation that records what the window asks of it, over a real chat log.
class ControllerTestSession : public core::im::ImSession
{
public:
    ControllerTestSession(UserId id, const QString& nickname)
        : peer_(QSharedPointer<ControllerTestZul>::create(id, nickname))
    {
    }
    // Records and sets the flag but emits nothing, so the `opened` signal counted in the tests
    // comes from the controller and not from the session.
    void open() override
    {
        log << QStringLiteral("open");
        opened = true;
    }
    void close() override
    {
        // Logged ahead of the guard: closing a session that is not open still leaves an entry in
        // the log, although no `closed` follows.
        log << QStringLiteral("close");
        if (!opened)
            return;
        // Cleared before the signal goes out. A slot that asks `isOpened()` gets false, and one
        // that calls `close()` again stops at the guard instead of emitting a second time.
        opened = false;
        emit closed(peer_->userId());
    }
    // Binding a session is expected to leave "open" and then "active" in the log; both states are
    // written so that the order of the calls can be compared as a list.
    void setActive(bool active) override { log << (active ? QStringLiteral("active") : QStringLiteral("inactive")); }
    QSharedPointer<core::IZul> peer() const override { return peer_; }
    bool isOpened() const override { return opened; }
    bool isChatHistoryAvailable() const override { return true; }
    // Reads the plain field below. Changing that field tells nobody, so a test that lets the
    // history arrive late also emits `chatHistoryLoaded` itself.
    bool isChatHistoryLoaded() const override { return historyLoaded; }
    // Follows the real chat log, so adding a message to `chatlog_` is enough to make the
    // conversation count as not empty.
    bool hasMessages() const override { return !chatlog_->messages().isEmpty(); }
    void accept() override { log << QStringLiteral("accept"); }
    void updateAcceptanceStatus() override { }
    // Like the history flag, this is silent when changed: the test sets `acceptance` and then
    // emits `acceptanceStatusChanged`.
    std::optional<bool> acceptanceStatus() const override { return acceptance; }
    void sendTextMessage(const QString& text) override { log << QStringLiteral("send ") + text; }
    // Leaves no trace in the log, and neither do the other empty overrides; a test cannot conclude
    // from an empty log that these were not called.
    void sendSticker(const QString&, const QString&) override { }
    // Keeps just the file name, which makes the expectation independent of the folder:
    // "/tmp/p0.png" is logged as "image p0.png".
    void sendImage(const QString& path) override { log << QStringLiteral("image ") + QFileInfo(path).fileName(); }
    void editMessage(ClientMessageId id, const QString& text) override
    {
        // For message 5 and the text "hello" the entry reads "edit 5 hello". The text is logged as
        // it came in, so surrounding spaces would show up here.
        log << QStringLiteral("edit %1 %2").arg(id).arg(text);
    }
    void deleteMessage(ClientMessageId id) override { log << QStringLiteral("delete %1").arg(id); }
    void clearChatHistoryForMe() override { }
    void clearChatHistoryForBoth() override { }
    void resendMessage(ClientMessageId id) override { log << QStringLiteral("resend %1").arg(id); }
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog() const override { return chatlog_; }

    // The calls in the order they arrived. Tests clear it before the step they look at and then
    // compare the whole list, which also catches calls that should not have been made.
    QStringList log;
    bool opened = false;
    bool historyLoaded = true;
    // Starts as accepted, so a test gets the normal editor unless it sets this to false before
    // binding.
    std::optional<bool> acceptance = true;
    QSharedPointer<ControllerTestZul> peer_;
    // Held by its implementation type so that tests can fill it directly; `chatlog()` hands the
    // same object to the controller. The three collaborators it could be given are null here.
    std::shared_ptr<core::chatlog::CommonChatlogImpl> chatlog_
        = std::make_shared<core::chatlog::CommonChatlogImpl>(nullptr, nullptr, nullptr);
};

// Every message sound switched on.
class ControllerSoundSettings : public testsupport::NullSettingsRepository
{
public:
    bool playSoundIm() const override { return true; }
    bool playSoundReceiveIm() const override { return true; }
};

// Replaces the process-wide sound player and sound settings for the length of one test, and lends
// its storage and filter to the controllers the test creates. A draft stored by one controller can
// therefore be picked up by another, or planted before there is one.
class ImWidgetControllerTest : public ::testing::Test
{
protected:
    ImWidgetControllerTest()
    {
        // Done in the constructor body, when all members already exist: the player is given the
        // address of `sounds` and the settings pointer is the address of `soundSwitches`, both of
        // them fields of this fixture.
        ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&sounds));
        ui::sounds::setSettingsRepository(&soundSwitches);
    }
    ~ImWidgetControllerTest() override
    {
        // A destructor body runs before the members are destroyed, so the two globals stop
        // referring to fields of this object while those fields are still alive.
        ui::sounds::setPlayer(nullptr);
        ui::sounds::setSettingsRepository(nullptr);
    }

    ControllerSoundSettings soundSwitches;
    // Searches the tree again on each call and also finds a hidden message box, which the stranger
    // test needs. It returns null when there is none.
    ui::im::ImEditMessageWidget* editor(ui::im::ImWidgetController& controller) const
    {
        return controller.imWidget()->findChild<ui::im::ImEditMessageWidget*>();
    }

    // Carries the settings object and the session controller whose signals some tests emit by hand
    // to play a font change, a lost connection or a sign-in.
    testsupport::ShellServices services;
    testsupport::RecordingSoundPlayer::Record sounds;
    // Shared by pointer with the controllers. Drafts are looked up in it by the peer's user id.
    std::shared_ptr<ui::im::ImWidgetDataStorage> storage = std::make_shared<ui::im::ImWidgetDataStorage>();
    std::shared_ptr<ui::im::ImNotificationFilter> filter = std::make_shared<ui::im::ImNotificationFilter>();
};

// Covers the step from an unbound controller to a bound one, then the Return key for text that can
// be sent and for text that cannot.
TEST_F(ImWidgetControllerTest, BindingOpensTheConversationAndReturnSendsWithTheSentSound)
{
    // The first argument is the gift store and the second the context menu of the chat log. Tests
    // that use neither pass null for both.
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    EXPECT_FALSE(controller.peerUserId().has_value());
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("<b>bob</b>"));
    // Attached after construction and before binding, so the count of one belongs to `setSession`.
    QSignalSpy opened(&controller, &ui::im::ImWidgetController::opened);
    controller.setSession(session);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(controller.peerUserId(), std::optional<UserId>(1002));
    // The order is part of the check: the session has to be open before it is told that it is
    // active.
    EXPECT_EQ(session->log, (QStringList { "open", "active" }));
    auto* name = controller.imWidget()->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
    ASSERT_TRUE(name);
    // The nickname contains markup and must arrive at the label unchanged, as the raw "<b>bob</b>"
    // and not with the tags stripped or escaped.
    EXPECT_EQ(name->property("username").toString(), QStringLiteral("<b>bob</b>"));

    auto* box = editor(controller);
    ASSERT_TRUE(box);
    struct Line
    {
        QString typed;
        QStringList sent;
        QString left;
    };
    // "hello" is sent and leaves the box empty. Three spaces are not a message: nothing is sent,
    // nothing is played, and the spaces stay where they were typed.
    const Line lines[] = {
        { QStringLiteral("hello"), { "send hello" }, QString() },
        { QStringLiteral("   "), {}, QStringLiteral("   ") },
    };
    for (const Line& line : lines) {
        session->log.clear();
        sounds.played.clear();
        box->setText(line.typed);
        // The key goes to the inner edit field, the widget that would hold the focus, so the path
        // from the field to the controller is part of the test.
        QTest::keyClick(box->editField(), Qt::Key_Return);
        EXPECT_EQ(session->log, line.sent) << line.typed.toStdString();
        EXPECT_EQ(box->text(), line.left);
        // One sound for each message sent: 1 and 1 for "hello", 0 and 0 for the spaces.
        EXPECT_EQ(sounds.played.size(), line.sent.size());
        // `first()` must not be called on an empty list, which is what the spaces row leaves.
        if (!sounds.played.isEmpty()) {
            EXPECT_EQ(sounds.played.first().sound, 7);
        }
    }
}

// Binding a second conversation lets go of the first: its draft is kept under its peer and
// `closed` comes before the new `opened`; a later binding of the first peer gets the draft back.
TEST_F(ImWidgetControllerTest, RebindingStoresTheDraftUnderTheOldPeer)
{
    // One controller is bound to bob, to carol and to bob again, while the same storage keeps what
    // was typed.
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    auto bob = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    auto carol = QSharedPointer<ControllerTestSession>::create(1003, QStringLiteral("carol"));
    QStringList order;
    QObject::connect(&controller, &ui::im::ImWidgetController::opened, [&] { order << "opened"; });
    QObject::connect(&controller, &ui::im::ImWidgetController::closed, [&] { order << "closed"; });
    controller.setSession(bob);
    // Typed but not sent, so the text is still in the box at the moment the next session is bound.
    editor(controller)->setText(QStringLiteral("half a thought"));
    controller.setSession(carol);
    // The first binding gives "opened"; the second gives "closed" for bob and then "opened" for
    // carol. A listener that tracks the current conversation would end up with none if the last
    // two came the other way round.
    EXPECT_EQ(order, (QStringList { "opened", "closed", "opened" }));
    EXPECT_FALSE(bob->isOpened());
    EXPECT_EQ(storage->data(1002).text, QStringLiteral("half a thought"));
    // Carol has nothing stored, so her box must start empty instead of inheriting what was typed
    // to bob.
    EXPECT_TRUE(editor(controller)->text().isEmpty());

    // The same session object, closed by the previous step, is opened again here; nothing in the
    // fake forbids a second opening.
    controller.setSession(bob);
    EXPECT_EQ(editor(controller)->text(), QStringLiteral("half a thought"));
}

// A peer not yet accepted gets the stranger screen and no editor; its Accept reaches the session.
TEST_F(ImWidgetControllerTest, AStrangerShowsTheConfirmationScreenInsteadOfTheEditor)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    auto session = QSharedPointer<ControllerTestSession>::create(1003, QStringLiteral("carol"));
    // Set ahead of binding, so it is `setSession` itself that has to choose the stranger screen.
    session->acceptance = false;
    controller.setSession(session);
    ui::im::ImWidget* widget = controller.imWidget();
    EXPECT_TRUE(widget->hasStrangerScreen());
    // State 1 goes together with a hidden editor, and 0 with the editor being back, as the checks
    // after acceptance show.
    EXPECT_EQ(widget->editMessageWidgetState(), 1);
    // The editor stays in the tree while it is hidden. `isHidden()` reports the explicit hiding
    // and works here although the conversation widget was never shown, where `isVisible()` would
    // be false in any case.
    EXPECT_TRUE(editor(controller)->isHidden());

    session->acceptance = true;
    // The field above is silent, so the signal is what makes the controller look at the acceptance
    // again.
    emit session->acceptanceStatusChanged();
    EXPECT_FALSE(widget->hasStrangerScreen());
    EXPECT_EQ(widget->editMessageWidgetState(), 0);
}

// A detached conversation lives in a window titled by the peer with the taller header; closing
// the window closes the session on the next turn.
TEST_F(ImWidgetControllerTest, ADetachedWindowIsTitledByThePeerAndClosingItEndsTheSession)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    // Detached before a session is bound, which is why the window first carries the application's
    // name and takes the peer's only with `setSession`.
    controller.detach();
    ASSERT_TRUE(controller.isDetached());
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brevont"));
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    controller.setSession(session);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("bob"));
    auto* header = controller.imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_TRUE(header);
    // The taller header of a window of its own; the docked conversation in the picture tests has
    // one 53 high.
    EXPECT_EQ(header->height(), 58);

    QSignalSpy closed(&controller, &ui::im::ImWidgetController::closed);
    window->show();
    window->close();
    // Checked straight after `close()` returns: the session must still be open here, because it
    // ends on a later turn of the event loop.
    EXPECT_TRUE(session->isOpened());
    // The wait counts emissions that happen while it runs. A `closed` emitted directly inside
    // `window->close()` would come too early and make this fail after two seconds, so the line
    // also checks that the closing is deferred.
    EXPECT_TRUE(closed.wait(2000));
    EXPECT_FALSE(session->isOpened());
    // Closing the window also drops the binding, so the controller no longer names a peer.
    EXPECT_FALSE(controller.peerUserId().has_value());
}

// The conversation's own window on a bare X server, where no window manager frames it.
class ImWindowOnBareDisplay : public ImWidgetControllerTest
{
protected:
    // A skip from `SetUp` keeps the test body from running at all, so an ordinary run without an X
    // display reports these tests as skipped and not as failed.
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by ImWindowBareDisplay.UnderXvfb)";
    }
};

// The filter names the fixture `ImWindowOnBareDisplay`, which differs from this suite's own name.
// The inner run therefore does not start this test again.
TEST(ImWindowBareDisplay, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"), QStringLiteral("ImWindowOnBareDisplay.*"), 2,
        60, QStringLiteral("the conversation window without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(ImWindowBareDisplay, UnderXvfbScaledTwice)
{
    // The screen grows with the scale factor: 3840 x 2160 at a factor of 2 leaves 1920 x 1080
    // logical pixels, the same room as in the unscaled run.
    testsupport::XvfbRerun rerun { QStringLiteral("3840x2160x24"), QStringLiteral("ImWindowOnBareDisplay.*"), 2,
        60, QStringLiteral("the conversation window without a window manager, scaled twice") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

// Windows of their own opened after the conversation's window leave its title, the peer's header
// and the message box in sight.
TEST_F(ImWindowOnBareDisplay, ANewWindowLeavesTheTitleThePeersHeaderAndTheMessageBoxInSight)
{
    // A process-wide switch. The guard on the next line turns it off again even when an ASSERT
    // leaves the test early, so later tests are not affected by it.
    diduda::placeEveryNewWindow();
    const auto placed = qScopeGuard([] { diduda::placeEveryNewWindow(false); });
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    // The window needs to be detached, since a docked conversation has no window or title bar of
    // its own to keep in sight.
    controller.detach();
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    controller.setSession(session);
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* header = window->findChild<ui::im::ImWidgetTopPanel*>();
    auto* box = window->findChild<ui::im::ImEditMessageWidget*>();
    auto* bar = window->findChild<diduda::StandInTitleBar*>();
    ASSERT_TRUE(header && box && bar);
    // Retried, because the children may become visible a little after the window itself is
    // reported as exposed.
    QTRY_VERIFY(header->isVisible() && box->isVisible());
    // Taken for the failure message alone, which prints where both windows stood.
    const QRect conversation = window->frameGeometry();
    for (const QSize size : { QSize(560, 380), QSize(720, 440) }) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // Created anew for each size, because placement is applied to a window when it is first
        // shown; resizing one window would test the placement just once.
        QWidget other;
        other.setWindowTitle(QStringLiteral("Settings"));
        other.resize(size);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        // Placed at its first showing, before it is mapped.
        const QRect frame = other.frameGeometry();
        // The three parts are named so that a failure says which one was covered. An area of 0
        // means that the new window overlaps none of them.
        const testsupport::PartsHidden hidden = testsupport::partsHiddenBy(
            frame, { { "title", bar }, { "header", header }, { "message box", box } });
        EXPECT_EQ(hidden.area, 0) << hidden.which.toStdString() << "hidden by a window at " << frame.x() << ","
                                  << frame.y() << "; the conversation at " << conversation.x() << ","
                                  << conversation.y() << " " << conversation.width() << "x"
                                  << conversation.height();
        other.hide();
    }
}

// With no window manager to frame it, the window shows a title bar of its own and lays the
// conversation out below it. The test checks the place and the text of that bar, then ends the
// session through its close button.
TEST_F(ImWindowOnBareDisplay, ItsOwnTitleBarNamesThePeerAndItsCloseButtonEndsTheSession)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.detach();
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    controller.setSession(session);
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* bar = window->findChild<diduda::StandInTitleBar*>();
    ASSERT_TRUE(bar && bar->isVisible());
    // The bar starts in the corner of the window, so its height is also the offset at which the
    // conversation has to begin.
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(controller.imWidget()->y(), bar->height()) << "the conversation starts below the bar";
    auto* title = window->findChild<QLabel*>(QStringLiteral("StandInTitleBar_Title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("bob"));

    QSignalSpy closed(&controller, &ui::im::ImWidgetController::closed);
    auto* close = window->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    ASSERT_TRUE(close && close->isVisible());
    // A real click on the button. As with closing the window directly, `closed` has to come during
    // the wait below and not inside the click.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(closed.wait(2000));
    EXPECT_FALSE(session->isOpened());
}

// The window manager draws the title as one line of the peer's name: without its controls and
// line breaks, an override in it closed before whatever the title bar shows after it.
TEST_F(ImWidgetControllerTest, TheWindowTitleShowsTheNameWithoutControlsOrAnOpenOverride)
{
    auto rows = testsupport::hostileTexts();
    // Added to the shared rows: a line break inside a name becomes one space, so "bob\nsmith" has
    // to read "bob smith".
    rows.append({ "line break", QStringLiteral("bob\nsmith"), QStringLiteral("bob smith") });
    for (const testsupport::HostileText& hostile : rows) {
        SCOPED_TRACE(hostile.label);
        // A new controller and window for each name, so that a title left by the previous row
        // cannot satisfy the check.
        ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
        controller.detach();
        ASSERT_TRUE(controller.isDetached());
        auto session = QSharedPointer<ControllerTestSession>::create(1002, hostile.text);
        controller.setSession(session);
        // The pattern is "%1" alone, which means the title consists of the name with no text
        // around it. What is compared is the readable form given with the row, not the raw
        // nickname that went into the session.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            controller.window()->windowTitle(), QStringLiteral("%1"), hostile.visible, true));
    }
}

// "Edit" on a message of the chat log: the panel shows its text, the editor takes it with "Save";
// Save sends the trimmed text; an emptied message is not saved; the panel's cancel leaves it.
TEST_F(ImWidgetControllerTest, EditingAMessageSavesTheTrimmedTextAndCancelLeavesIt)
{
    // The test plays the part of the menu: it emits the menu's signals itself, without opening a
    // popup. The controller gets the same object as its second argument.
    auto menu = std::make_shared<ui::widgets::ZulContextMenu>();
    ui::im::ImWidgetController controller(nullptr, menu, storage, filter);
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    auto me = std::make_shared<core::chatlog::ChatlogUserInfo>();
    me->userId = 1001;
    me->name = QStringLiteral("alice");
    // The red is passed as the text colour of the message, which the editor has to take over later
    // on.
    auto sent = core::chatlog::messages::Text::create(
        31, QDateTime::currentDateTime(), QStringLiteral("helo"), QColor(Qt::red), std::nullopt, me, false);
    // Added before binding, so the message is already in the chat log when the controller first
    // sees the session.
    session->chatlog_->addMessage(sent);
    controller.setSession(session);
    auto* box = editor(controller);
    // Something is in the box already, so the check below shows that the message's text replaces a
    // draft and is not appended to it.
    box->setText(QStringLiteral("draft"));

    // The signal carries the peer as well as the message. The controller acts on it because 1002
    // is the peer it is bound to.
    emit menu->editMessageActionTriggered(1002, sent->clientMessageId);
    auto* panel = controller.imWidget()->findChild<ui::widgets::MessageEditingPanel*>();
    ASSERT_TRUE(panel);
    // `isVisibleTo` asks whether the panel would be seen if the conversation widget were shown.
    // That matters here, since the test never shows it.
    EXPECT_TRUE(panel->isVisibleTo(controller.imWidget()));
    EXPECT_EQ(box->text(), QStringLiteral("helo"));
    EXPECT_TRUE(box->isSaveButtonVisible());
    EXPECT_EQ(box->textColor(), std::optional<QColor>(QColor(Qt::red)));
    // The panel follows the chat log's font size.
    services.settings->chatFontPx = 24;
    emit services.settings->chatlogFontSizeInPixelsChanged();
    EXPECT_EQ(panel->fontSizeLevel(), 6);

    box->setText(QStringLiteral("  hello  "));
    // Cleared so that the list below holds the effect of the Return key and nothing from binding.
    session->log.clear();
    QTest::keyClick(box->editField(), Qt::Key_Return);
    // The whole log is compared. One "edit" with "hello" instead of "  hello  " shows that the
    // text was trimmed, and that Return did not send it as a new message as well.
    EXPECT_EQ(session->log, QStringList { QStringLiteral("edit %1 hello").arg(sent->clientMessageId) });
    EXPECT_FALSE(box->isSaveButtonVisible());
    EXPECT_FALSE(panel->isVisibleTo(controller.imWidget()));
    // After saving, the box is empty: the word "draft" typed before the edit began does not come
    // back.
    EXPECT_TRUE(box->text().isEmpty());

    // A menu action for another conversation is not this one's.
    emit menu->editMessageActionTriggered(1003, sent->clientMessageId);
    // The earlier edit has ended, so a visible Save button here could only come from the signal
    // for peer 1003.
    EXPECT_FALSE(box->isSaveButtonVisible());

    // The edit is started again, because saving ended the first one and cancelling needs one to
    // cancel.
    emit menu->editMessageActionTriggered(1002, sent->clientMessageId);
    session->log.clear();
    emit panel->cancelButtonClicked();
    // Nothing at all was asked of the session, neither an edit nor a new message.
    EXPECT_TRUE(session->log.isEmpty());
    EXPECT_FALSE(box->isSaveButtonVisible());
    EXPECT_TRUE(box->text().isEmpty());
}

// The announcements account and account 28: no draft restored, buttons off, the chat log's bottom
// margin, and the announcements account's own status line.
TEST_F(ImWidgetControllerTest, TheServicesAccountsGetNoDraftNoButtonsAndTheirMargin)
{
    struct Case
    {
        UserId peer;
        bool serviceAccount;
        const char* status;
    };
    // Peers 10 and 28 share the treatment of service accounts, but just 10 has a status line of
    // its own; 28 shows "Offline" like the ordinary peer 1002, which is here for comparison.
    const Case cases[] = {
        { 10, true, "Brevont updates, special offers and announcements" },
        { 28, true, "Offline" },
        { 1002, false, "Offline" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peer);
        // A draft is planted for all three peers. An empty editor for 10 and 28 then means that
        // the draft was held back, not that there was none.
        ui::im::ImWidgetData data;
        data.text = QStringLiteral("left over");
        storage->setData(c.peer, data);
        ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
        controller.setSession(QSharedPointer<ControllerTestSession>::create(c.peer, QStringLiteral("peer")));
        EXPECT_EQ(editor(controller)->text(), c.serviceAccount ? QString() : QStringLiteral("left over"));
        auto* menu = controller.imWidget()->findChild<QWidget*>(QStringLiteral("IM_MenuButton"));
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->isEnabled(), !c.serviceAccount);
        // The chat log has its own controller, which is a child object of the conversation
        // controller and not of its widget; hence the search starts from `controller`.
        auto* log = controller.findChild<ui::im::ChatlogWidgetController*>()->widget();
        ASSERT_TRUE(log && log->layout());
        // For a service account 10 pixels are kept free below the chat log, and none for the
        // others.
        EXPECT_EQ(log->layout()->contentsMargins().bottom(), c.serviceAccount ? 10 : 0);
        auto* status = controller.imWidget()->findChild<ui::widgets::StatusMessageWidget*>();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->message(), QString::fromLatin1(c.status));
    }
}

// A lost connection disables the header and the chat log and hides the call button until the
// next sign-in.
TEST_F(ImWidgetControllerTest, ALostConnectionDisablesTheHeaderUntilSignedInAgain)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    QWidget* widget = controller.imWidget();
    auto* call = widget->findChild<QWidget*>(QStringLiteral("IM_AudioButton"));
    auto* menu = widget->findChild<QWidget*>(QStringLiteral("IM_MenuButton"));
    QWidget* log = controller.findChild<ui::im::ChatlogWidgetController*>()->widget();
    ASSERT_TRUE(call && menu && log);
    // `isHidden()` again, because the widget is not shown during this test; it tells an explicitly
    // hidden button from one whose window is merely not on the screen.
    EXPECT_FALSE(call->isHidden());

    // Signed in first, so that the loss that follows is the loss of an existing connection.
    services.signIn();
    // The header and the chat log react to the signal directly: no event loop runs between this
    // line and the checks.
    emit services.controller.connectionLost();
    EXPECT_TRUE(call->isHidden());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(log->isEnabled());

    // Signing in again has to undo all three changes. The session stays the same object throughout
    // and is not bound a second time.
    emit services.controller.loggedIn(true, QStringLiteral("alice"));
    EXPECT_FALSE(call->isHidden());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(log->isEnabled());
}

// The main window's side, as far as links go.
class LinkRecordingInteractor : public QObject, public ui::im::ImInteractor
{
public:
    // A null reply is enough, as the tests with this interactor do nothing but click links. The
    // same goes for the other two replies below.
    duzi::base::Reply<bool>* openIm(UserId, std::optional<int>) override { return nullptr; }
    void openSettings(int, bool, bool) override { }
    void startCall(UserId) override { }
    void watchUser(UserId) override { }
    void removeFromRecents(UserId) override { }
    void removeZulWithConfirmation(UserId, QWidget*) override { }
    duzi::base::Reply<bool>* blockUserWithConfirmation(UserId, const QString&, QWidget*) override { return nullptr; }
    duzi::base::Reply<bool>* unblockUserWithConfirmation(UserId, const QString&, QWidget*) override { return nullptr; }
    void joinRoom(const brevont::domain::RoomId&, int) override { }
    // The word in front tells which of the three ways a link was opened, so one list of strings is
    // enough to compare both the way and the address.
    void openUrl(const QUrl& url) override { opened << QStringLiteral("open ") + url.toString(); }
    void openUrlWithLinkChecker(const QUrl& url, QWidget*) override
    {
        opened << QStringLiteral("checker ") + url.toString();
    }
    void openUrlWithLoginKey(const QUrl& url) override { opened << QStringLiteral("key ") + url.toString(); }
    QWidget* mainWindow() const override { return nullptr; }

    QStringList opened;
};

// What users wrote goes through the link checker; the service's accounts wrap their links, and
// only the second wrapping asks for the login key (which the URL opener gives only to the
// service's own hosts).
TEST_F(ImWidgetControllerTest, LinksOpenByWhoSentThem)
{
    struct Case
    {
        UserId peer;
        const char* clicked;
        const char* opened;
    };
    // For an ordinary peer the clicked text goes to the checker whole, even when it looks like the
    // wrapping of the service. For peer 10 the address between the two %22 is taken out: the
    // `NoSson` form of news is opened plainly, the other form of shop with the login key, and an
    // unwrapped link is opened as it is.
    const Case cases[] = {
        { 1002, "https://example.test/a", "checker https://example.test/a" },
        { 1002, "javascript:openHyperlink(%22https://evil.test/%22)",
            "checker javascript:openHyperlink(%22https://evil.test/%22)" },
        { 10, "javascript:openHyperlinkNoSson(%22https://brevont.test/news%22)", "open https://brevont.test/news" },
        { 10, "javascript:openHyperlink(%22https://brevont.test/shop%22)", "key https://brevont.test/shop" },
        { 10, "https://brevont.test/plain", "open https://brevont.test/plain" },
        // An empty capture falls through to the clicked link itself.
        { 10, "javascript:openHyperlink(%22%22)", "open javascript:openHyperlink(%22%22)" },
    };
    // Declared outside the loop and so alive longer than the controllers, which are given its
    // address.
    LinkRecordingInteractor interactor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
        // Set before the session is bound, so the interactor is in place by the time a link can be
        // clicked.
        controller.setMainInteractor(&interactor);
        controller.setSession(QSharedPointer<ControllerTestSession>::create(c.peer, QStringLiteral("peer")));
        auto* log = controller.findChild<ui::im::ChatlogWidgetController*>();
        ASSERT_TRUE(log);
        interactor.opened.clear();
        // The click is played by emitting the signal of the chat log's controller; no row has to
        // be drawn for it.
        emit log->linkClicked(QUrl(QString::fromLatin1(c.clicked), QUrl::TolerantMode));
        // A list of exactly one entry: a link opened in two ways, or not at all, fails as well.
        EXPECT_EQ(interactor.opened, QStringList { QString::fromLatin1(c.opened) });
    }
}

// Every gift button of a conversation opens the store for its recipient with the gift it proposes
// and the code of where it was pressed.
TEST_F(ImWidgetControllerTest, GiftButtonsOpenTheStoreForTheirRecipientWithTheirSource)
{
    QStringList openings;
    ui::gifts::GiftStorePages pages;
    // Called by the store for the address of its page. The test uses it to see the arguments of
    // each opening and returns a fixed address; the function refers to the local `openings`.
    pages.usersGiftStoreUrl = [&openings](const QList<int>& users, int gift, int source) {
        // `value(0)` gives 0 for an empty list of users, where `at(0)` would not be allowed. A
        // gift of -1 in the results means that no particular gift was proposed.
        openings << QStringLiteral("%1 %2 %3").arg(users.value(0)).arg(gift).arg(source);
        return QUrl(QStringLiteral("https://store.brevont.test/"));
    };
    // The pages are set for the whole process, so they are replaced by empty ones at the end of
    // the test, before the local list the function writes to is gone.
    ui::gifts::setGiftStorePages(pages);
    auto store = std::make_shared<ui::gifts::GiftStoreController>();
    {
        // In a scope of its own, so the controller is destroyed before the pages are reset.
        ui::im::ImWidgetController controller(store, nullptr, storage, filter);
        controller.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
        auto* header = controller.imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
        auto* box = editor(controller);
        auto* log = controller.findChild<ui::im::ChatlogWidgetController*>();
        ASSERT_TRUE(header && box && log);
        emit header->giftButtonClicked();
        emit box->sendGiftButtonClicked();
        // The one button here that names its own recipient: the gift goes to 1001 and not to the
        // bound peer 1002.
        emit log->sendGiftToUserClicked(1001, 55);
        emit controller.imWidget()->sendGiftRequestedFromWelcomeToPrivateUserWidget(9);
        emit controller.imWidget()->sendGiftRequestedFromWelcomeToNonPrivateUserWidget();
        // In the order of the five emits: header 0, message box 1, chat log 3, private card 4 and
        // open card 5 as the last number. The private card proposes gift 9 and the chat log gift
        // 55.
        EXPECT_EQ(openings,
            (QStringList { "1002 -1 0", "1002 -1 1", "1001 55 3", "1002 9 4", "1002 -1 5" }));
        // The store was opened for 1002 four times and is expected to list that recipient once.
        // User 1001, from the chat log's button, is not in the list.
        EXPECT_EQ(store->recipients(), QVector<UserId> { 1002 });
        // Ends what the store opened while the page function and the list behind it still exist.
        store->closeAll(true);
    }
    ui::gifts::setGiftStorePages({});
}

// One dragged picture file is taken and the veil opens over the window; a drop sends each
// picture; two files dragged, or a file that is no picture, are not taken.
TEST_F(ImWidgetControllerTest, ADraggedPictureOpensTheVeilAndADropSendsIt)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    controller.setSession(session);
    QWidget* widget = controller.imWidget();
    widget->resize(600, 400);
    widget->show();
    struct Case
    {
        QList<QUrl> urls;
        bool accepted;
    };
    // The test creates none of these files, so the decision rests on the addresses. The upper-case
    // suffix of "PHOTO.PNG" has to be accepted, and that row comes last so that the veil is up for
    // the checks that follow.
    const Case cases[] = {
        { { QUrl::fromLocalFile(QStringLiteral("/tmp/two.txt")) }, false },
        { { QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.png")) },
            false },
        { { QUrl::fromLocalFile(QStringLiteral("/tmp/PHOTO.PNG")) }, true },
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared by hand, so that an accepted event can only mean that the widget accepted it.
        enter.setAccepted(false);
        // Delivered directly, with no event loop in between; the answer can be read from the event
        // when the call returns.
        QCoreApplication::sendEvent(widget, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.urls.value(0).toString().toStdString();
    }
    // Searched from the top-level window, as the veil is to cover all of it and not just the
    // conversation widget.
    auto* veil = widget->window()->findChild<ui::widgets::ImageDropArea*>();
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->size(), widget->window()->size());
    // The veil's own position equals the global position of the window's corner, so it is placed
    // in screen coordinates and has to lie exactly over the window.
    EXPECT_EQ(veil->pos(), widget->window()->mapToGlobal(QPoint()));

    QMimeData dropped;
    QList<QUrl> pictures;
    // Twelve pictures, p0 to p11, which is two more than one drop may send.
    for (int i = 0; i < 12; ++i)
        pictures << QUrl::fromLocalFile(QStringLiteral("/tmp/p%1.png").arg(i));
    dropped.setUrls(pictures);
    session->log.clear();
    // The drop is played by the veil's signal. Ten entries are expected in the log, beginning with
    // p0, so it is the end of the list that is cut and not the start.
    emit veil->dropped(&dropped);
    // At most ten pictures from one drop.
    ASSERT_EQ(session->log.size(), 10);
    EXPECT_EQ(session->log.first(), QStringLiteral("image p0.png"));
}

// A picture dialog still open for the conversation is rejected when another one is bound.
TEST_F(ImWidgetControllerTest, RebindingRejectsThePictureDialogOfTheOldPeer)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    controller.widget()->show();
    // Three states: empty while the dialog has not answered, true for a chosen file, false for a
    // rejection. The wait below can therefore tell a rejection from no answer yet.
    std::optional<bool> chosen;
    // Receiver for the reply. It is a local of the test, so the subscription does not depend on
    // the controller or on the dialog.
    QObject context;
    // Opened with the conversation widget as its parent, which is how the controller can find the
    // dialog when the peer changes.
    ui::widgets::getOpenFileNameAsync(controller.imWidget(), QStringLiteral("Select an image"), QString(), QString())
        ->subscribe(&context, [&](duzi::base::Reply<QString>* reply) { chosen = reply->hasValue(); });
    // A guarded pointer turns null when the dialog is deleted, and the last line of the test waits
    // for that.
    QPointer<QFileDialog> dialog = controller.imWidget()->findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1003, QStringLiteral("carol")));
    // Both the answer and the deletion may need further turns of the event loop, so they are
    // waited for and not checked at once.
    QTRY_COMPARE(chosen, std::optional<bool>(false));
    QTRY_VERIFY(!dialog);
}

// A conversation deleted while its menu runs (a sign-out from a timer inside the menu's loop)
// leaves nothing that touches it once the menu returns.
TEST_F(ImWidgetControllerTest, AConversationGoneWhileItsMenuRunsIsNotTouchedAfter)
{
    // On the heap, because it is deleted from inside the menu's loop. The guarded pointer shows
    // when that has happened without touching the object.
    QPointer<ui::im::ImWidgetController> controller = new ui::im::ImWidgetController(nullptr, nullptr, storage, filter);
    controller->detach();
    controller->setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    controller->window()->show();
    auto* header = controller->imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_TRUE(header);
    bool menuSeen = false;
    // Has to be armed before the button signal: that call stays inside the menu's own event loop,
    // and this timer fires there.
    QTimer::singleShot(0, [&] {
        menuSeen = QApplication::activePopupWidget() != nullptr;
        // What a sign-out would do to an open conversation: the session is closed and the
        // controller is scheduled for deletion while its menu is still running further up the
        // stack.
        controller->closeSession();
        controller->deleteLater();
        // One turn later the popup is closed if it is still there. Without this a menu that stayed
        // open would keep the emit below from returning, and the test would hang.
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
    });
    // Returns once the menu has ended. What the controller does after that point is the subject of
    // this test.
    emit header->menuButtonClicked(QPoint(400, 100));
    // Makes sure that the closing took place with the popup open; had no menu appeared, the rest
    // would have passed without testing anything.
    EXPECT_TRUE(menuSeen);
    QTRY_VERIFY(!controller);
}

// With several rows selected a right-click offers to copy them, and the copy holds every
// selected message in order, as the copy key gives them.
TEST_F(ImWidgetControllerTest, AMenuForSeveralSelectedMessagesCopiesThemAll)
{
    // Two messages are put in the log, selected through the view's selection model and copied by
    // way of the real menu.
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    auto bob = std::make_shared<core::chatlog::ChatlogUserInfo>();
    bob->userId = 1002;
    bob->name = QStringLiteral("bob");
    const QDateTime at(QDate(2026, 5, 5), QTime(18, 30));
    const auto first = core::chatlog::messages::Text::create(
        11, at, QStringLiteral("Are you coming?"), std::nullopt, std::nullopt, bob, false);
    const auto second = core::chatlog::messages::Text::create(
        12, at.addSecs(120), QStringLiteral("See you there"), std::nullopt, std::nullopt, bob, false);
    session->chatlog_->addMessage(first);
    session->chatlog_->addMessage(second);
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(session);
    controller.widget()->resize(640, 480);
    controller.widget()->show();
    auto* view = controller.widget()->findChild<ui::chatlog::ChatlogView*>();
    auto* log = controller.findChild<ui::im::ChatlogWidgetController*>();
    ASSERT_TRUE(view && log);
    // The model and the delegate are reached through the view, because the test needs the model's
    // index for a message and the delegate's signal for a right-click.
    auto* model = qobject_cast<ui::chatlog::ChatlogModel*>(view->model());
    auto* delegate = qobject_cast<ui::chatlog::ChatlogItemDelegate*>(view->itemDelegate());
    ASSERT_TRUE(model && delegate);
    // `Select` adds to the selection and does not replace it, so both rows are selected after the
    // second round.
    for (const auto& m : { first, second })
        view->selectionModel()->select(
            model->indexOfMessage(m->clientMessageId), QItemSelectionModel::Select);

    // A known text on the clipboard, so a menu closed without a choice can be shown to have left
    // it alone.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Opens the menu, lists its visible entries, triggers the one whose text matches `choose`,
    // closes the menu and returns the list. With an empty `choose` nothing is triggered.
    const auto runMenu = [&](const QString& choose) {
        QStringList entries;
        // Goes with the call: when no menu opens nothing is left to fire later.
        QTimer reader;
        reader.setSingleShot(true);
        // Writes to `entries` by reference. That is sound because timer and list belong to the
        // same call, and the menu request below does not return before the popup is closed.
        QObject::connect(&reader, &QTimer::timeout, [&entries, choose] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* action : popup->actions()) {
                if (!action->isVisible() || action->isSeparator())
                    continue;
                entries << action->text();
                if (action->text() == choose)
                    action->trigger();
            }
            popup->close();
        });
        // A timeout of 0 fires on the next turn of whatever loop is running, which is the menu's
        // own loop once the request below has opened it.
        reader.start(0);
        // The right-click lands on one message, the first. That both are copied has to come from
        // the selection.
        emit delegate->contextMenuRequested(first->clientMessageId);
        return entries;
    };
    // The whole menu is this single entry: with several rows selected, entries for one message are
    // not offered.
    EXPECT_EQ(runMenu(QString()), QStringList { QStringLiteral("Copy messages") });
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept")) << "closed without a choice";
    runMenu(QStringLiteral("Copy messages"));
    const QString copied = QApplication::clipboard()->text();
    // The copy is the text of each message as the chat log's controller gives it, the first before
    // the second, with an empty line between them.
    EXPECT_EQ(copied,
        log->messageText(first->clientMessageId) + QStringLiteral("\n\n")
            + log->messageText(second->clientMessageId));
    EXPECT_TRUE(copied.contains(QStringLiteral("Are you coming?")));
    EXPECT_TRUE(copied.contains(QStringLiteral("See you there")));
}

// The conversation menu's entries, read while it runs; it is closed without a choice.
QStringList conversationMenuEntries(ui::im::ImWidgetController& controller)
{
    QStringList entries;
    // Armed first, since the menu signal below blocks in the menu's loop until this function has
    // read the entries and closed the popup.
    QTimer::singleShot(0, [&entries] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction* action : popup->actions())
            if (action->isVisible() && !action->isSeparator())
                entries << action->text();
        popup->close();
    });
    auto* header = controller.imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
    if (header)
        emit header->menuButtonClicked(QPoint(400, 100));
    return entries;
}

// "Report" is offered while somebody runs reports, and never for the own user.
TEST_F(ImWidgetControllerTest, ReportIsOfferedOnlyWithSomebodyToRunIt)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    controller.widget()->show();
    // Read while nothing is connected to `reportRequested`.
    EXPECT_FALSE(conversationMenuEntries(controller).contains(QStringLiteral("Report bob")));
    QObject reports;
    // An empty slot is enough. The connection itself is what counts as somebody who runs reports,
    // and the menu is read a second time with the same controller and session.
    QObject::connect(&controller, &ui::im::ImWidgetController::reportRequested, &reports, [] { });
    const QStringList entries = conversationMenuEntries(controller);
    EXPECT_TRUE(entries.contains(QStringLiteral("Report bob"))) << entries.join(", ").toStdString();
}

// The menu's "Report" asks for the peer's report over the conversation widget.
TEST_F(ImWidgetControllerTest, ReportAsksForThePeersReport)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    auto* menu = controller.findChild<ui::im::ImWidgetContextMenu*>();
    ASSERT_TRUE(menu);
    QSignalSpy asked(&controller, &ui::im::ImWidgetController::reportRequested);
    // The action is triggered on the menu object, with no popup opened, so this covers what the
    // controller does after the choice.
    emit menu->reportActionTriggered();
    ASSERT_EQ(asked.count(), 1);
    // The three arguments in turn: the widget to put the report over, the peer's name and the
    // peer's id.
    EXPECT_EQ(asked.first().at(0).value<QWidget*>(), controller.imWidget());
    EXPECT_EQ(asked.first().at(1).toString(), QStringLiteral("bob"));
    EXPECT_EQ(asked.first().at(2).value<UserId>(), 1002);

    controller.closeSession();
    // With no session bound there is nobody to report, so the count stays at 1.
    emit menu->reportActionTriggered();
    EXPECT_EQ(asked.count(), 1);
}

// Uploads that only say which contact they were for.
class UploadErrorImageGateway : public brevont::domain::image::ChatlogImageGateway
{
public:
    // Null like the other replies here, as the test never starts an upload and uses nothing but
    // the gateway's error signal.
    duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* uploadImage(
        UserId, const QString&, ClientMessageId) override
    {
        return nullptr;
    }
    duzi::base::Reply<QPixmap>* requestPixmap(const QUrl&) override { return nullptr; }
    duzi::base::Reply<QString>* downloadImage(const QUrl&, const QString&) override { return nullptr; }
    std::optional<QString> cachedImagePath(const QString&) const override { return std::nullopt; }
};

// Looks through the layered widgets of the whole application, not of one window, and collects the
// texts of those error boxes that are still open. A box left behind by another test would be
// counted too.
QStringList openSomethingWentWrongTexts()
{
    QStringList texts;
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
        auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w);
        // A finished box can still be in the list, so it is left out explicitly.
        if (box && !box->isFinished() && box->title() == QStringLiteral("Oops! Something went wrong"))
            texts << box->text();
    }
    return texts;
}

// A refused upload says why, in the conversation it was meant for and nowhere else.
TEST(ImWidgetControllerUploads, ARefusedUploadShowsTheServiceTextInItsConversation)
{
    auto images = std::make_shared<UploadErrorImageGateway>();
    // The gateway is handed over while the services are being set up, so that it is in place
    // before the controllers are created.
    testsupport::ShellServices services(
        [&](core::Core::Services& more) { more.chatlogImageGateway = images; });
    auto storage = std::make_shared<ui::im::ImWidgetDataStorage>();
    auto filter = std::make_shared<ui::im::ImNotificationFilter>();
    // Bob's conversation is put into this window and shown with it, while carol's stays bound but
    // not on the screen.
    QWidget host;
    host.resize(800, 600);
    ui::im::ImWidgetController bob(nullptr, nullptr, storage, filter);
    ui::im::ImWidgetController carol(nullptr, nullptr, storage, filter);
    bob.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    carol.setSession(QSharedPointer<ControllerTestSession>::create(1003, QStringLiteral("carol")));
    bob.imWidget()->setParent(&host);
    host.show();

    // Both controllers can hear this signal, but the id is bob's. The comparison with a list of
    // one text also fails if carol's controller shows a box of its own.
    emit images->imageUploadError(QStringLiteral("too big"), 1002);
    QTRY_COMPARE(openSomethingWentWrongTexts(), QStringList { QStringLiteral("too big") });
    // A contact nobody looks at, or none known any more.
    emit images->imageUploadError(QStringLiteral("elsewhere"), 1009);
    emit images->imageUploadError(QStringLiteral("gone"), 0);
    // Gives a wrongly shown box the chance to appear before the list is read again; without it the
    // check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(openSomethingWentWrongTexts(), QStringList { QStringLiteral("too big") });
    // The boxes are closed by hand, because the list they stand in is shared with the tests that
    // follow.
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
        if (auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w))
            box->reject();
}

// The conversation docked, with two lines in its chat log.
TEST(ImWidgetShots, ConversationPane)
{
    // A day of the same year as "today": shown without its year.
    testsupport::ClockFrom today(QDateTime(QDate(2026, 5, 20), QTime(12, 0)));
    // Registered before any widget is laid out, so the text is measured and drawn with the bundled
    // fonts.
    testsupport::registerBundledFonts();
    testsupport::ShellServices services;
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    auto bob = std::make_shared<core::chatlog::ChatlogUserInfo>();
    bob->userId = 1002;
    bob->name = QStringLiteral("bob");
    // 18:30 for the first line and 18:32 for the second, both on a fixed day, so that the heading
    // and the time in the picture can be named in advance.
    const QDateTime at(QDate(2026, 5, 5), QTime(18, 30));
    session->chatlog_->addMessage(core::chatlog::messages::Text::create(
        11, at, QStringLiteral("Are you coming to the Lounge tonight?"), std::nullopt, std::nullopt, bob, false));
    session->chatlog_->addMessage(core::chatlog::messages::Text::create(
        12, at.addSecs(120), QStringLiteral("Sure, see you there"), std::nullopt, std::nullopt, bob, false));
    ui::im::ImWidgetController controller(nullptr, nullptr, std::make_shared<ui::im::ImWidgetDataStorage>(),
        std::make_shared<ui::im::ImNotificationFilter>());
    controller.setSession(session);
    QWidget* pane = controller.widget();
    pane->resize(640, 480);
    pane->show();
    // Both lines, in the order they were sent, under the peer's name and the first line's time.
    // The peer's name in the header, the day, then the first line's name and time, the editor last.
    testsupport::flushLayouts();
    // The grabbed picture is probed pixel by pixel, so the pane has to have stopped changing
    // first.
    ASSERT_TRUE(testsupport::waitUntilStill(pane));
    // The day heading has no year because the clock above is set to the same year, 2026. 5 May of
    // that year is a Tuesday.
    EXPECT_TRUE(testsupport::showsInOrder(pane, { QStringLiteral("bob"), QStringLiteral("Tuesday, May 5"),
        QStringLiteral("bob"), QStringLiteral("18:30"), QStringLiteral("Write a message...") }));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(pane, QStringLiteral("pane")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(640, 480));
    // The docked header 53 high in the header blue.
    auto* header = controller.imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->height(), 53);
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(320, 1), QColor("#1795D2")));
    // Under the time, before the editor: the two lines drawn as two bands of dark ink (the second
    // sent two minutes later joins the first group without a name of its own).
    const QWidget* time = nullptr;
    // The time may be a label or a widget with a `text` property, so both are tried. The match has
    // to be visible and read exactly "18:30", which leaves out the second line's 18:32.
    for (const QWidget* w : pane->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const QString text = label ? label->text() : w->property("text").toString();
        if (w->isVisible() && text == QStringLiteral("18:30"))
            time = w;
    }
    auto* editor = controller.imWidget()->findChild<ui::im::ImEditMessageWidget*>();
    ASSERT_TRUE(time && editor);
    // Both limits are in the pane's coordinates, which are also those of the picture: from the
    // first row below the time to the row before the editor.
    const int from = time->mapTo(pane, QPoint(0, time->height())).y();
    const int to = editor->mapTo(pane, QPoint()).y();
    int bands = 0;
    bool inBand = false;
    // Counts the steps from light to dark. A row is dark if one pixel between x 40 and 599 has a
    // lightness below 128, and a band begins where a dark row follows a light one: light, dark,
    // dark, light, dark makes 2.
    for (int y = from; y < to; ++y) {
        bool dark = false;
        for (int x = 40; x < 600 && !dark; ++x)
            dark = shot.pixelColor(x, y).lightness() < 128;
        // Adds 1 just for the first row of a band; the following dark rows find `inBand` already
        // set.
        bands += dark && !inBand;
        inBand = dark;
    }
    EXPECT_EQ(bands, 2);
}

// The stranger's card in place of the chat, and the blocked screen, in a docked conversation.
TEST(ImWidgetShots, StrangerAndBlockedScreens)
{
    testsupport::registerBundledFonts();
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    auto blocked = std::make_shared<core::BlockedUsers>(gateway);
    // The list of blocked users has to reach the services at setup, as the controllers below take
    // the state of the peer from them.
    testsupport::ShellServices services([&](core::Core::Services& s) { s.blockedUsers = blocked; });
    auto storage = std::make_shared<ui::im::ImWidgetDataStorage>();
    auto filter = std::make_shared<ui::im::ImNotificationFilter>();

    ui::im::ImWidgetController stranger(nullptr, nullptr, storage, filter);
    auto carol = QSharedPointer<ControllerTestSession>::create(1003, QStringLiteral("carol"));
    // Decided before binding, like the blocked state further down, so both screens are chosen by
    // `setSession`.
    carol->acceptance = false;
    stranger.setSession(carol);
    stranger.widget()->resize(640, 600);
    stranger.widget()->show();
    // An empty path from `saveShot` means that no picture was written. There are no pixel checks
    // for these two screens.
    EXPECT_FALSE(testsupport::saveShot(stranger.widget(), QStringLiteral("stranger")).isEmpty());

    // The request is followed by the server's confirmation, emitted by hand, and both come before
    // mallory's conversation is bound.
    blocked->block(1006, QStringLiteral("mallory"));
    emit gateway->userBlocked(1006);
    ui::im::ImWidgetController blockedPeer(nullptr, nullptr, storage, filter);
    blockedPeer.setSession(QSharedPointer<ControllerTestSession>::create(1006, QStringLiteral("mallory")));
    ASSERT_TRUE(blockedPeer.imWidget()->hasBlockedScreen());
    // The same state as behind the stranger screen: the editor is not offered in either case.
    EXPECT_EQ(blockedPeer.imWidget()->editMessageWidgetState(), 1);
    blockedPeer.widget()->resize(640, 400);
    blockedPeer.widget()->show();
    EXPECT_FALSE(testsupport::saveShot(blockedPeer.widget(), QStringLiteral("blocked")).isEmpty());

    // Unblocked elsewhere: the screen goes and the editor comes back.
    blocked->unblock(1006);
    // No rebinding here: the confirmation alone has to take the screen away from a conversation
    // that is already open.
    emit gateway->userUnblocked(1006);
    EXPECT_FALSE(blockedPeer.imWidget()->hasBlockedScreen());
    EXPECT_EQ(blockedPeer.imWidget()->editMessageWidgetState(), 0);
}

} // namespace

namespace {

// A docked conversation of many kinds of rows, the same conversation in a window of its own, and
// the states over it: editing at two font levels, the drop veil, the ad slots.
class ImWindowShots : public ::testing::Test
{
protected:
    // Publishes the own user, 1001 "alice", through the gateway that `me` listens to. The members
    // are complete when this body runs, so `me` is there to receive it.
    ImWindowShots()
    {
        testsupport::registerBundledFonts();
        brevont::domain::MyUserInfoData own;
        own.uid = 1001;
        own.nickname = QStringLiteral("alice");
        emit ownGateway->myInfoChanged(own);
    }

    // `own` gets alice's line, for editing.
    static QSharedPointer<ControllerTestSession> richConversation(ClientMessageId* own = nullptr)
    {
        auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
        auto bob = std::make_shared<core::chatlog::ChatlogUserInfo>();
        bob->userId = 1002;
        bob->name = QStringLiteral("bob");
        auto alice = std::make_shared<core::chatlog::ChatlogUserInfo>();
        alice->userId = 1001;
        alice->name = QStringLiteral("alice");
        const QDateTime at(QDate(2026, 5, 5), QTime(18, 30));
        auto& log = session->chatlog_;
        log->addMessage(core::chatlog::messages::HistoryCleared::create(20, at.addSecs(-600), alice));
        log->addMessage(core::chatlog::messages::Text::create(
            21, at, QStringLiteral("Are you coming to the Lounge tonight?"), std::nullopt, std::nullopt, bob, false));
        // Kept in a variable because its id is needed below. With its link and its own colour it
        // is also the richest text row.
        auto reply = core::chatlog::messages::Text::create(22, at.addSecs(60),
            QStringLiteral("Sure, see you there www.example.test"), QColor("#d81b60"), std::nullopt, alice, false);
        log->addMessage(reply);
        // Optional: the callers that do not edit leave the pointer null.
        if (own)
            *own = reply->clientMessageId;
        log->addMessage(core::chatlog::messages::Sticker::create(23, at.addSecs(90), QStringLiteral("pack.wave"), bob, false));
        auto picture = std::make_shared<brevont::domain::ChatlogImage>();
        picture->size = QSize(240, 160);
        log->addMessage(core::chatlog::messages::Image::create(24, at.addSecs(120), bob, picture));
        log->addMessage(core::chatlog::messages::Gift::createForUser(25, at.addSecs(150), brevont::domain::Gift(12),
            QStringLiteral("Rose"), 10, true, QStringLiteral("for you"), bob, alice));
        log->addMessage(core::chatlog::messages::CallInfo::create(26, at.addSecs(180), 0));
        return session;
    }

    // Comes before `me`, whose initialiser uses it; members are constructed in the order they are
    // declared.
    std::shared_ptr<testsupport::RecordingServerGateway> ownGateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me { ownGateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    std::shared_ptr<testsupport::ScriptedAchievementsManager> achievements
        = std::make_shared<testsupport::ScriptedAchievementsManager>();
    // Declared after `me` and `achievements`, which the function hands over, and therefore
    // destroyed before them: the services do not outlive what they were given.
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.myUserInfo = &me;
        s.achievementsManager = achievements;
    } };
    std::shared_ptr<ui::im::ImWidgetDataStorage> storage = std::make_shared<ui::im::ImWidgetDataStorage>();
    std::shared_ptr<ui::im::ImNotificationFilter> filter = std::make_shared<ui::im::ImNotificationFilter>();
};

// Shows the same rows twice, with a session of its own for each conversation, once inside a host
// window and once detached.
TEST_F(ImWindowShots, ManyRowsDockedAndDetached)
{
    ui::im::ImWidgetController docked(nullptr, nullptr, storage, filter);
    docked.setSession(richConversation());
    QWidget host;
    host.resize(700, 720);
    auto* layout = new QVBoxLayout(&host);
    // Without margins the conversation fills the host completely, so the picture is the docked
    // pane and nothing around it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(docked.widget());
    host.show();
    // Lets the layout of the newly shown window run before its header is measured.
    QCoreApplication::processEvents();
    auto* header = docked.imWidget()->findChild<ui::im::ImWidgetTopPanel*>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->height(), 53);
    EXPECT_FALSE(testsupport::saveShot(&host, QStringLiteral("docked_rows")).isEmpty());

    ui::im::ImWidgetController detached(nullptr, nullptr, storage, filter);
    detached.detach();
    detached.setSession(richConversation());
    detached.window()->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(detached.window()->windowTitle(), QStringLiteral("bob"));
    // Five pixels more than the docked header above, although both conversations hold the same
    // rows.
    EXPECT_EQ(detached.imWidget()->findChild<ui::im::ImWidgetTopPanel*>()->height(), 58);
    EXPECT_FALSE(testsupport::saveShot(detached.window(), QStringLiteral("detached_window")).isEmpty());
}

// Opens the editing panel over the message box at a small and a large font level and checks where
// it ends.
TEST_F(ImWindowShots, EditingAtFontLevelsTwoAndSix)
{
    auto menu = std::make_shared<ui::widgets::ZulContextMenu>();
    // The menu is shared by both rounds, but the controller is local to one. When the signal is
    // emitted there is a single conversation with peer 1002 to answer it.
    for (int level : { 2, 6 }) {
        ui::im::ImWidgetController controller(nullptr, menu, storage, filter);
        ClientMessageId own = 0;
        // Fills `own` with the id of alice's line before the menu signal below needs it.
        controller.setSession(richConversation(&own));
        controller.widget()->resize(640, 480);
        controller.widget()->show();
        emit menu->editMessageActionTriggered(1002, own);
        auto* panel = controller.imWidget()->findChild<ui::widgets::MessageEditingPanel*>();
        ASSERT_TRUE(panel);
        // Set on the panel directly and after the edit has begun, so the panel has to lay itself
        // out again with its text in place.
        panel->setFontSizeLevel(level);
        QCoreApplication::processEvents();
        // On the editor, over its top 10 px.
        auto* box = controller.imWidget()->findChild<ui::im::ImEditMessageWidget*>();
        ASSERT_TRUE(box);
        // `bottom()` is the last row inside the rectangle, hence the + 1. With the editor's top at
        // 400 the panel has to end at 410, covering the editor's first 10 rows at both font
        // levels.
        EXPECT_EQ(panel->geometry().bottom() + 1, box->mapTo(controller.imWidget(), QPoint()).y() + 10);
        EXPECT_FALSE(
            testsupport::saveShot(controller.widget(), QStringLiteral("editing_level%1").arg(level)).isEmpty());
    }
}

// The veil is a surface of its own, so grabbing the window does not include it. The test saves the
// veil alone and also a picture of both put together.
TEST_F(ImWindowShots, DropVeilOverTheWindow)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(richConversation());
    QWidget* widget = controller.imWidget();
    widget->window()->resize(640, 480);
    widget->window()->show();
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/holiday.png")) });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Entering with one picture file is what opens the veil; nothing is dropped in this test.
    QCoreApplication::sendEvent(widget, &enter);
    auto* veil = widget->window()->findChild<ui::widgets::ImageDropArea*>();
    ASSERT_TRUE(veil);
    QCoreApplication::processEvents();
    // The veil's own pixels, as a compositor would blend them over the window.
    const QImage window = widget->window()->grab().toImage();
    // Converted to a format with an alpha channel, so that the half-transparent veil can be
    // painted on the copy of the window.
    QImage blended = window.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&blended);
    // Drawn at the corner without scaling, which is right as long as both have the same size; that
    // is checked below.
    painter.drawImage(0, 0, veil->grab().toImage());
    // The painter is ended explicitly, so that the image is complete before it is saved.
    painter.end();
    EXPECT_EQ(veil->size(), widget->window()->size());
    EXPECT_FALSE(testsupport::saveShot(veil, QStringLiteral("drop_veil")).isEmpty());
    EXPECT_TRUE(blended.save(testsupport::shotsFolder() + QStringLiteral("/drop_veil_over_window.png")));
}

// Resizes one conversation to two window sizes and checks that each shows a single ad slot of the
// expected kind, in the expected place.
TEST_F(ImWindowShots, AdSlotsBySizeClass)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(richConversation());
    ui::im::ImWidget* widget = controller.imWidget();
    // Ads are allowed and the conversation is made active before any size is set, so that the size
    // is what differs between the two rounds.
    widget->setAdsAllowed(true);
    widget->activate();
    struct Case {
        QSize size;
        const char* name;
    };
    // The first window is higher and narrower and has room for a banner on top; the second is
    // wider and lower and has room at its side. The same controller goes from one to the other, so
    // the banner also has to disappear again.
    for (const Case& c : { Case { { 1021, 800 }, "ads_banner" }, Case { { 1162, 719 }, "ads_skyscraper" } }) {
        SCOPED_TRACE(c.name);
        const bool banner = QByteArray(c.name) == "ads_banner";
        QWidget* window = widget->window();
        window->resize(c.size);
        window->show();
        // One slot of the size class: the banner over the conversation or the skyscraper beside it.
        const auto shownSlots = [&] {
            QVector<ui::ads::ViewWidget*> shown;
            for (auto* view : widget->findChildren<ui::ads::ViewWidget*>())
                if (view->isVisible())
                    shown << view;
            return shown;
        };
        // Tried again until the layout has settled. The count is tested first because `first()`
        // must not be called on an empty list. A size of 1 stands for the banner, and 2 or more
        // for a slot at the side.
        QTRY_VERIFY(shownSlots().size() == 1
            && (banner ? shownSlots().first()->adSize() == 1 : shownSlots().first()->adSize() >= 2)
            && shownSlots().first()->isVisible());
        testsupport::flushLayouts();
        ui::ads::ViewWidget* view = shownSlots().first();
        auto* header = widget->findChild<ui::im::ImWidgetTopPanel*>();
        ASSERT_TRUE(header);
        // Both rectangles are in window coordinates, the same as the picture's, so they can be
        // compared with each other and used to pick pixels.
        const QRect slot(view->mapTo(window, QPoint()), view->size());
        const QRect top(header->mapTo(window, QPoint()), header->size());
        const QImage shot = testsupport::loadShot(testsupport::saveShot(window, QString::fromLatin1(c.name)));
        ASSERT_FALSE(shot.isNull());
        if (banner) {
            // Under the header, across the window, a 1 px separator line under it.
            EXPECT_EQ(slot.top(), top.bottom() + 1);
            // The slot may be wider than the banner but never narrower than 728.
            EXPECT_GE(slot.width(), 728);
            // The first row below the slot, in the middle of the window, where the separator line
            // has to be.
            const QColor under = shot.pixelColor(window->width() / 2, slot.bottom() + 1);
            EXPECT_TRUE(testsupport::sameColour(under, QColor("#E6E6E6"))) << qPrintable(under.name());
        } else {
            // At the right edge, under the header, a 1 px separator line left of it.
            EXPECT_EQ(slot.right(), window->width() - 1);
            // At least below the header: unlike the banner, this slot need not touch it.
            EXPECT_GE(slot.top(), top.bottom() + 1);
            EXPECT_GE(slot.width(), 160);
            // The first column left of the slot, at half its height.
            const QColor left = shot.pixelColor(slot.left() - 1, (slot.top() + slot.bottom()) / 2);
            EXPECT_TRUE(testsupport::sameColour(left, QColor("#E6E6E6"))) << qPrintable(left.name());
        }
        // Its "Remove Ads" button is drawn inside the slot.
        auto* remove = view->findChild<QWidget*>(QStringLiteral("Room_AdsRemoveButton"));
        ASSERT_TRUE(remove);
        EXPECT_TRUE(remove->isVisible());
        // The rectangle of the button is moved into window coordinates as well, and has to lie
        // inside the slot completely.
        EXPECT_TRUE(slot.contains(QRect(remove->mapTo(window, QPoint()), remove->size())));
    }
}

// The conversation menu for service staff (mute offered) and in multi-window mode (no attach
// or detach).
TEST_F(ImWindowShots, ConversationMenus)
{
    // The menu is tested without a controller. Which entries appear follows from the options
    // alone.
    ui::im::ImWidgetContextMenu menu;
    ui::im::ImWidgetContextMenu::Options staff;
    staff.displayName = QStringLiteral("bob");
    staff.detachVisible = true;
    staff.detachEnabled = true;
    staff.removeFromZulListVisible = true;
    staff.clearHistoryEnabled = true;
    staff.blockVisible = true;
    staff.reportVisible = true;
    staff.muteVisible = true;
    // A copy of the staff options with the differences written out below, so anything not
    // mentioned there is the same in both menus.
    ui::im::ImWidgetContextMenu::Options multiWindow = staff;
    multiWindow.detachVisible = false;
    multiWindow.detachEnabled = false;
    multiWindow.muteVisible = false;
    multiWindow.addToZulListVisible = true;
    multiWindow.removeFromZulListVisible = false;
    // The entries top to bottom, "-" a separator.
    const QStringList staffRows { QStringLiteral("Detach an IM"), QStringLiteral("-"),
        QStringLiteral("Remove from Zul List"), QStringLiteral("Clear history"), QStringLiteral("Block bob"),
        QStringLiteral("Report bob"), QStringLiteral("-"), QStringLiteral("Mute notifications for this IM") };
    // No separators are left here: with detaching and muting hidden, the groups they would divide
    // off are empty.
    const QStringList multiWindowRows { QStringLiteral("Add to Zul List"), QStringLiteral("Clear history"),
        QStringLiteral("Block bob"), QStringLiteral("Report bob") };
    const struct {
        ui::im::ImWidgetContextMenu::Options options;
        const char* name;
        QStringList rows;
    } menus[] = { { staff, "menu_staff", staffRows }, { multiWindow, "menu_multiwindow", multiWindowRows } };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        // Set at the very end of the timer's function. An ASSERT in there leaves that function and
        // not the test, so this flag is what makes a menu that was never examined count as a
        // failure.
        bool looked = false;
        // Armed before `show`, which runs the menu's own loop. The name is copied into the
        // function; the rest is used by reference, as `show` returns after the popup has been
        // closed.
        QTimer::singleShot(0, [&, name = QString::fromLatin1(m.name)] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            // The picture has to be taken while the popup is still open; the entries can be read
            // after closing it.
            const QImage shot = testsupport::loadShot(testsupport::saveShot(popup, name));
            popup->close();
            ASSERT_FALSE(shot.isNull());
            QStringList rows;
            // Starts at -1 so that a first row at the very top, with `top()` 0, is accepted.
            int lastBottom = -1;
            for (QAction* action : popup->actions()) {
                if (!action->isVisible())
                    continue;
                rows << (action->isSeparator() ? QStringLiteral("-") : action->text());
                const QRect row = popup->actionGeometry(action);
                // Each visible row must begin no higher than the previous one ended, so the rows
                // follow one another downwards without overlapping.
                EXPECT_GE(row.top(), lastBottom) << rows.last().toStdString();
                EXPECT_TRUE(shot.rect().contains(row)) << rows.last().toStdString();
                lastBottom = row.bottom();
                // Counts the pixels of the row darker than a lightness of 230, without the last
                // columns on the right. A separator needs at least one, a row with text more than
                // 20.
                int ink = 0;
                for (int y = row.top(); y <= row.bottom(); ++y)
                    for (int x = row.left(); x < row.right() - 8; ++x)
                        ink += shot.pixelColor(x, y).lightness() < 230;
                EXPECT_GT(ink, action->isSeparator() ? 0 : 20) << rows.last().toStdString();
                EXPECT_TRUE(action->isSeparator() || action->isEnabled()) << rows.last().toStdString();
                // Nothing highlighted when it opens: each row's right end stays white.
                EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(row.right() - 4, row.center().y()), Qt::white))
                    << rows.last().toStdString();
            }
            // Joined to one string each, so that a difference prints as two readable lines.
            EXPECT_EQ(rows.join(QStringLiteral(" | ")).toStdString(), m.rows.join(QStringLiteral(" | ")).toStdString());
            looked = true;
        });
        menu.show(m.options, QPoint(400, 100), nullptr);
        EXPECT_TRUE(looked);
    }
}

// Message and invitation slider cards: with a picture, without one, with emoji and markup.
TEST_F(ImWindowShots, SliderCards)
{
    duzi::emojione::EmojiStorage emoji(QStringLiteral(":/test/myuser/emoji/"));
    // The factory is kept for the whole process and gets a pointer to the local `emoji`. It is
    // destroyed at the end of the test, while that storage still exists.
    duzi::parser::createParserFactory(&emoji, duzi::parser::emojiImageHtml);
    QPixmap face(88, 88);
    face.fill(QColor("#E8A87C"));
    struct Card {
        QString title;
        QString message;
        QPixmap picture;
        const char* name;
    };
    // The first card has a picture, an emoji and markup in its message; the second has neither
    // title nor picture; the third has markup in its title.
    const Card cards[] = {
        { QStringLiteral("bob"), QStringLiteral("See you at 8 \U0001F600 <b>not bold</b> & more"), face, "slider_picture" },
        { QString(), QStringLiteral("You have been invited to \"The Lounge\""), QPixmap(), "slider_no_picture" },
        { QStringLiteral("<i>carol</i>"), QStringLiteral("Incoming Sticker"), QPixmap(), "slider_titled" },
    };
    for (const Card& card : cards) {
        SCOPED_TRACE(card.name);
        ui::sliders::CustomSliderWidget slider(card.title, card.message, card.picture, QPixmap());
        slider.show();
        // The cross moves to the upper right corner once the event loop has run.
        auto* cross = slider.findChild<diduda::IconedButton*>();
        ASSERT_TRUE(cross);
        // 382 - 20 - 5 makes 357: the left edge of a cross 20 wide that stays 5 away from the
        // right edge and 5 from the top.
        QTRY_COMPARE(cross->pos(), QPoint(382 - 20 - 5, 5));
        testsupport::flushLayouts();
        // No sent picture: the short card, its message on one line 285 wide.
        EXPECT_EQ(slider.size(), QSize(382, 70));
        auto* message = slider.findChild<diduda::PlainText*>();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->geometry(), QRect(82, 36, 285, 32));
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&slider, QString::fromLatin1(card.name)));
        ASSERT_FALSE(shot.isNull());
        // The blue stripe 12 wide down the left edge, white beyond it.
        for (int y : { 1, 35, 68 }) {
            // Columns 0 and 11 are the first and last of the stripe. Column 12, right at its edge,
            // is not probed. The rows 1, 35 and 68 are near the top, in the middle and near the
            // bottom of a card 70 high.
            EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(0, y), QColor("#5ebaf9"))) << "y " << y;
            EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(11, y), QColor("#5ebaf9"))) << "y " << y;
            EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(13, y), Qt::white)) << "y " << y;
        }
        // The sender picture unscaled at (25, 13), where one was given.
        const QColor faceAt = shot.pixelColor(25 + 22, 13 + 22);
        if (!card.picture.isNull()) {
            // The pixel is (47, 35), 22 to the right of and below the picture's corner.
            EXPECT_TRUE(testsupport::sameColour(faceAt, QColor("#E8A87C")));
        } else {
            // A wide tolerance in a negative check makes it stricter: a colour merely close to the
            // test picture's fails too.
            EXPECT_FALSE(testsupport::sameColour(faceAt, QColor("#E8A87C"), 20));
        }
        // The title above the message only where one is given; markup in the message stays text.
        auto* title = slider.findChild<QLabel*>(QStringLiteral("CustomSliderWidget_Title"));
        // The title label may not exist at all on a card without a title; the first operand keeps
        // a null pointer from being used.
        EXPECT_EQ(title && title->isVisible(), !card.title.isEmpty());
        if (title) {
            EXPECT_EQ(title->geometry().topLeft(), QPoint(82, 18));
        }
        if (card.message.contains(QLatin1String("<b>"))) {
            // The emoji becomes a 20 x 20 picture; the markup is escaped, so it reads as typed.
            EXPECT_TRUE(message->text().contains(QLatin1String("<img"))) << message->text().toStdString();
            EXPECT_TRUE(message->text().contains(QLatin1String("width=\"20\""))) << message->text().toStdString();
            // The document turns the rich text back into what a reader sees. Had the markup not
            // been escaped, the tags would take effect and the text would end in "not bold & more"
            // without them.
            QTextDocument reads;
            reads.setHtml(message->text());
            EXPECT_TRUE(reads.toPlainText().endsWith(QStringLiteral("<b>not bold</b> & more")))
                << reads.toPlainText().toStdString();
        } else {
            QTextDocument reads;
            reads.setHtml(message->text());
            // No emoji in these messages, so what a reader sees has to equal the message exactly,
            // quotation marks included.
            EXPECT_EQ(reads.toPlainText(), card.message);
            if (!card.title.isEmpty()) {
                EXPECT_TRUE(testsupport::showsInOrder(&slider, { card.title, message->text() }));
            }
        }
        // Ink of the message's text inside its box, none in the card's empty lower right.
        int ink = 0;
        // Covers the message's box, 285 x 32 from (82, 36), and counts pixels darker than a
        // lightness of 200.
        for (int y = 36; y < 68; ++y)
            for (int x = 82; x < 82 + 285; ++x)
                ink += shot.pixelColor(x, y).lightness() < 200;
        EXPECT_GT(ink, 20);
    }
    duzi::parser::destroyParserFactory();
}

// Header with an achievement, then with a gift that takes the achievement's place; the status
// line with its link picture and an emoji.
TEST_F(ImWindowShots, HeaderAchievementAndGift)
{
    duzi::emojione::EmojiStorage emoji(QStringLiteral(":/test/myuser/emoji/"));
    // As in the slider test, the factory points to the local emoji storage and is destroyed before
    // that goes.
    duzi::parser::createParserFactory(&emoji, duzi::parser::emojiImageHtml);
    QPixmap face(88, 88);
    face.fill(QColor("#7CB8E8"));
    for (bool gift : { false, true }) {
        // The header stands alone here, with no conversation around it, and takes its contents
        // through its setters. 53 is the height it has when docked.
        ui::im::ImWidgetTopPanel header;
        header.resize(700, 53);
        header.setDisplayName(QStringLiteral("carol"));
        header.setProfilePicture(face);
        header.setAchievement(7);
        // An emoji and a link in one line, so both kinds of replacement are drawn next to ordinary
        // letters.
        header.setStatusMessage(1, QStringLiteral("Singing tonight \U0001F600 www.example.com/stage"));
        if (gift)
            header.setGift(brevont::domain::Gift(4));
        // Answers all the requests the manager holds with the same small picture. The manager
        // belongs to the fixture and serves both rounds.
        for (int i = 0; i < achievements->requests.size(); ++i)
            achievements->answer(i, testsupport::crownSvg(20, 20));
        header.show();
        SCOPED_TRACE(gift ? "gift" : "achievement");
        // A gift takes the achievement's place.
        auto* achievementBadge = header.findChild<QWidget*>(QStringLiteral("IM_AchievementLabel"));
        auto* giftBadge = header.findChild<QWidget*>(QStringLiteral("IM_GiftLabel"));
        ASSERT_TRUE(achievementBadge && giftBadge);
        QWidget* shown = gift ? giftBadge : achievementBadge;
        QTRY_VERIFY(shown->isVisible());
        // The achievement was set and answered in both rounds, so in the second one its badge is
        // missing because of the gift and not for want of a picture.
        EXPECT_FALSE((gift ? achievementBadge : giftBadge)->isVisible());
        testsupport::flushLayouts();
        ASSERT_TRUE(testsupport::waitUntilStill(&header));
        const QImage shot = testsupport::loadShot(
            testsupport::saveShot(&header, QString::fromLatin1(gift ? "header_gift" : "header_achievement")));
        ASSERT_FALSE(shot.isNull());
        // The header blue behind everything, the name first and the status line under it.
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(header.width() / 2, 1), QColor("#1795D2")));
        auto* name = header.findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
        auto* status = header.findChild<QWidget*>(QStringLiteral("IM_StatusMessageLabel"));
        ASSERT_TRUE(name && status);
        EXPECT_LT(name->mapTo(&header, QPoint()).y(), status->mapTo(&header, QPoint()).y());
        // The badge stands beside the name, right of it, and is drawn: not all header blue.
        const QRect badge(shown->mapTo(&header, QPoint()), shown->size());
        // The right edge of the name, in the header's coordinates, is the earliest column at which
        // the badge may begin.
        EXPECT_GE(badge.left(), name->mapTo(&header, QPoint(name->width(), 0)).x());
        EXPECT_FALSE(badge.isEmpty());
        // Counts pixels that differ from the header blue by more than the tolerance. A visible but
        // empty badge would give 0.
        int drawn = 0;
        for (int y = badge.top(); y <= badge.bottom(); ++y)
            for (int x = badge.left(); x <= badge.right(); ++x)
                drawn += !testsupport::sameColour(shot.pixelColor(x, y), QColor("#1795D2"), 10);
        EXPECT_GT(drawn, 10);
        // The status text's letters and its link picture, pale white on blue.
        int pale = 0;
        const QRect line(status->mapTo(&header, QPoint()), status->size());
        // Ordinary header blue is darker than the limit of 200, so what is counted are the pale
        // letters and the link's picture.
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                pale += shot.pixelColor(x, y).lightness() > 200;
        EXPECT_GT(pale, 30);
    }
    duzi::parser::destroyParserFactory();
}

// The add-contact search box, its empty placeholder, and contact rows' right parts with 7, 42
// and 150 unread.
TEST_F(ImWindowShots, AddContactAndRowCounters)
{
    // Three unrelated widgets share one page, so that one picture shows them all; the positions
    // below are taken relative to each widget.
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(420, 420);
    auto* column = new QVBoxLayout(&page);
    auto* search = new ui::widgets::AddZulSearchWidget(&page);
    search->setPlaceholderText(QStringLiteral("Search by nickname"));
    column->addWidget(search);
    // The stretch of 1 gives this widget the spare height and keeps the search box and the
    // counters at their own size.
    column->addWidget(new ui::widgets::NoResultsYetWidget(&page), 1);
    auto* counters = new QHBoxLayout();
    // One, two and three digits, to compare how the badge grows.
    for (int count : { 7, 42, 150 }) {
        auto* part = new ui::contact_list::ZulRightPartWidget(&page);
        part->setCount(count);
        counters->addWidget(part);
    }
    column->addLayout(counters);
    page.show();
    testsupport::flushLayouts();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("add_contact_and_counters")));
    ASSERT_FALSE(shot.isNull());

    // The search box: #F8F8F8 inside its thin grey border, the placeholder in its edit.
    const QColor inside = testsupport::shotPixel(shot, &page, search, QPoint(4, search->height() / 2));
    EXPECT_TRUE(testsupport::sameColour(inside, QColor("#F8F8F8")));
    // Row 1 at half the width lies on the upper border, away from the corners.
    const QColor border = testsupport::shotPixel(shot, &page, search, QPoint(search->width() / 2, 1));
    // The border needs no exact colour; it has to be more than 10 darker than the inside.
    EXPECT_LT(border.lightness(), QColor("#F8F8F8").lightness() - 10) << qPrintable(border.name());
    auto* edit = search->findChild<QLineEdit*>(QStringLiteral("AddZulSearchWidget_Edit"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->placeholderText(), QStringLiteral("Search by nickname"));
    EXPECT_TRUE(edit->text().isEmpty());
    // The placeholder line under its picture.
    EXPECT_TRUE(testsupport::showsInOrder(
        &page, { QStringLiteral("Enter your zul's nickname in the field above to start searching.") }));

    // Each right part a 27 x 35 badge at its right end; one digit's badge narrower than two digits'.
    const auto parts = page.findChildren<ui::contact_list::ZulRightPartWidget*>();
    // Children are found in the order they were created, so indexes 0, 1 and 2 below belong to the
    // counts 7, 42 and 150.
    ASSERT_EQ(parts.size(), 3);
    QVector<int> blueWidths;
    for (auto* part : parts) {
        EXPECT_EQ(part->size(), QSize(27, 35));
        EXPECT_FALSE(part->isEmpty());
        auto* badge = part->findChild<QLabel*>(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->geometry(), QRect(0, 5, 27, 25));
        // Starting values beyond both ends: the first blue pixel replaces both. If none is found,
        // `right` stays below `left` and the ASSERT stops the test before a width is computed.
        int left = 27;
        int right = -1;
        // A single row is scanned. Row 17 is the middle of a label 25 high that starts at 5.
        for (int x = 0; x < 27; ++x)
            if (testsupport::sameColour(testsupport::shotPixel(shot, &page, part, QPoint(x, 17)), QColor("#5AC4F7"), 6)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        ASSERT_GE(right, left) << "no badge blue in the part";
        // Right-aligned in the part.
        EXPECT_GE(right, 24);
        // Both ends count, hence the + 1: blue from column 10 to 26 makes a width of 17.
        blueWidths << right - left + 1;
    }
    // One digit has to be strictly narrower than two, while two and three digits may come out
    // equally wide.
    EXPECT_LT(blueWidths.at(0), blueWidths.at(1));
    EXPECT_LE(blueWidths.at(1), blueWidths.at(2));
}

} // namespace

namespace {

// The message-cast banner over the single window and the card of the multi-window layout.
TEST(ImCastBannerShots, SingleAndMultiWindow)
{
    testsupport::registerBundledFonts();
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    // There is no rule manager in this test; the listener gets an empty pointer for it.
    auto listener = std::make_shared<core::MessageCastListener>(gateway, std::shared_ptr<core::MessageRuleManager>());
    testsupport::ShellServices services([&](core::Core::Services& s) { s.messageCastListener = listener; });
    for (bool multiWindow : { false, true }) {
        // The mode is set before the controller is created and takes effect when the user's
        // settings are announced below.
        services.settings->setMultiWindowMode(multiWindow);
        ui::CastWidgetController casts;
        // The stored mode is read once the signed-in user's settings are known.
        services.specifyUser();
        // The controller has one host widget for each mode; the test sizes and shows just the one
        // that belongs to the mode being tested.
        QWidget* host = multiWindow ? casts.multiwindowWidget() : casts.widget();
        host->resize(multiWindow ? 420 : 900, multiWindow ? 200 : 60);
        host->show();
        brevont::domain::MessageCastData data;
        data.primaryText = QStringLiteral("New gifts are in the store \U0001F381 www.example.test/gifts");
        data.castFlag = true;
        // Emitted with the host already shown, as a message would arrive in a running application.
        emit gateway->messageCastReceived(data);
        const QString kind = multiWindow ? QStringLiteral("MessageCastMultiwindowWidget") : QStringLiteral("MessageCastWidget");
        SCOPED_TRACE(kind.toStdString());
        QWidget* banner = nullptr;
        // The search is part of the condition, so it is repeated until the banner exists and is
        // visible. `banner` then holds the widget that was found.
        QTRY_VERIFY((banner = host->findChild<QWidget*>(kind)) && banner->isVisible());
        testsupport::flushLayouts();
        ASSERT_TRUE(testsupport::waitUntilStill(host));
        const QImage shot = testsupport::loadShot(
            testsupport::saveShot(host, QString::fromLatin1(multiWindow ? "cast_multiwindow" : "cast_single")));
        ASSERT_FALSE(shot.isNull());
        // The text, white; wrapping only in the card.
        auto* text = banner->findChild<diduda::PlainText*>();
        ASSERT_TRUE(text);
        EXPECT_TRUE(testsupport::showsInOrder(banner, { data.primaryText }));
        // Wrapping is on in the card and off in the strip, which has a single line's height for
        // its text.
        EXPECT_EQ(text->wordWrap(), multiWindow);
        auto* close = banner->findChild<diduda::IconedButton*>();
        ASSERT_TRUE(close);
        if (multiWindow) {
            // Green card; the close button in its top-right corner.
            EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, host, banner, QPoint(4, 4)), QColor("#5fdb90")));
            // The button is 33 x 30 and touches the top and the right edge: its left side is at
            // the banner's width less 33.
            EXPECT_EQ(close->geometry(), QRect(banner->width() - 33, 0, 33, 30));
        } else {
            // Teal strip 39 high across the window, the close button at its right end.
            EXPECT_EQ(banner->height(), 39);
            EXPECT_EQ(banner->width(), host->width());
            EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, host, banner, QPoint(4, 19)), QColor("#6ccbbf")));
            EXPECT_EQ(close->size(), QSize(30, 30));
            // `right()` is the last column inside the button. The last column of the banner is its
            // width less 1, so 3 pixels stay free beside the button.
            EXPECT_EQ(close->geometry().right(), banner->width() - 1 - 3);
            EXPECT_LE(text->height(), 39);
        }
        // White ink of the text on the banner colour.
        int white = 0;
        // Counts nearly white pixels inside the text's own rectangle. The close button lies
        // outside it and does not help to reach the 30.
        for (int y = 0; y < text->height(); ++y)
            for (int x = 0; x < text->width(); ++x)
                white += testsupport::sameColour(testsupport::shotPixel(shot, host, text, QPoint(x, y)), Qt::white, 8);
        EXPECT_GT(white, 30);
    }
}

} // namespace

namespace {

// Records the users whose privacy is asked; a test answers with `privacyCheckResultReceived`.
class PrivacyAskingGateway : public testsupport::RecordingServerGateway
{
public:
    // Nothing is answered here. A conversation stays without a card until the test emits the
    // result, which lets a test choose what happens in between.
    void privacyCheck(UserId userId) override { asked << userId; }
    QVector<UserId> asked;
};

// A line of the peer's, for a conversation that is not empty.
QSharedPointer<core::chatlog::messages::Text> peerLine(brevont::domain::ServerMessageId serverId, const QString& text)
{
    auto sender = std::make_shared<core::chatlog::ChatlogUserInfo>();
    sender->userId = 1002;
    sender->name = QStringLiteral("bob");
    return core::chatlog::messages::Text::create(
        serverId, QDateTime::currentDateTime(), text, std::nullopt, std::nullopt, sender, false);
}

// The welcome card of an empty conversation, chosen by the peer's privacy answer.
class ImWelcomeScreenTest : public ::testing::Test
{
protected:
    // The own user has to be known before a conversation is bound, because one case below binds
    // the own id 1001.
    ImWelcomeScreenTest() { emit ownGateway->myInfoChanged(ownData()); }

    static brevont::domain::MyUserInfoData ownData()
    {
        brevont::domain::MyUserInfoData own;
        own.uid = 1001;
        own.nickname = QStringLiteral("alice");
        return own;
    }

    // "private", "open" or "none", from the card the conversation shows.
    static QString card(ui::im::ImWidgetController& controller)
    {
        ui::im::ImWidget* widget = controller.imWidget();
        // All cards are collected, not just the first, so an old card left behind next to a new
        // one shows up as "several".
        const auto privateCards = widget->findChildren<ui::im::WelcomeToPrivateUserWidget*>();
        const auto openCards = widget->findChildren<ui::im::WelcomeToNonPrivateUserWidget*>();
        if (privateCards.size() + openCards.size() > 1)
            return QStringLiteral("several");
        auto* stack = widget->findChild<QStackedWidget*>(QStringLiteral("ImWidget_ContentStack"));
        // The visible page of the stack is compared with what `hasWelcomeScreen()` says. If the
        // two disagree, the returned text equals none of the expected ones, and the failure
        // message names the reason.
        const bool welcomePage = stack && stack->currentWidget()
            && stack->currentWidget()->objectName() == QStringLiteral("ImWidget_WelcomeContainer");
        if (widget->hasWelcomeScreen() != welcomePage)
            return QStringLiteral("page out of step");
        if (!privateCards.isEmpty())
            return QStringLiteral("private");
        return openCards.isEmpty() ? QStringLiteral("none") : QStringLiteral("open");
    }

    // The peer answers; the controller hears it on a later turn.
    void answer(UserId userId, bool isPrivate)
    {
        // Goes to the checker, which listens to this gateway; the controller is not addressed
        // directly.
        emit gateway->privacyCheckResultReceived(userId, isPrivate);
        QCoreApplication::processEvents();
        // A second round delivers what was queued while the first one ran.
        QCoreApplication::processEvents();
    }

    // Two gateways: this one serves the own user's data alone, while privacy answers and blocking
    // go through the other one.
    std::shared_ptr<testsupport::RecordingServerGateway> ownGateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me { ownGateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    // Before `blocked` and `checker`, which are both built on it.
    std::shared_ptr<PrivacyAskingGateway> gateway = std::make_shared<PrivacyAskingGateway>();
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<core::helpers::UserPrivacyChecker> checker
        = std::make_shared<core::helpers::UserPrivacyChecker>(gateway, nullptr, nullptr);
    std::shared_ptr<ui::helpers::DefaultUserProfilePictureRepository> pictures
        = std::make_shared<ui::helpers::DefaultUserProfilePictureRepository>();
    // Last of the services' parts, so all that it hands over is already constructed and is
    // destroyed after it.
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.myUserInfo = &me;
        s.blockedUsers = blocked;
        s.userPrivacyChecker = checker;
        s.userProfilePictureRepository = pictures;
    } };
    std::shared_ptr<ui::im::ImWidgetDataStorage> storage = std::make_shared<ui::im::ImWidgetDataStorage>();
    std::shared_ptr<ui::im::ImNotificationFilter> filter = std::make_shared<ui::im::ImNotificationFilter>();
};

TEST_F(ImWelcomeScreenTest, TheCardFollowsThePeersPrivacyOnlyForAnEmptyLoadedConversation)
{
    // Blocked and confirmed before the table runs, which makes 1006 a blocked peer for the last
    // row.
    blocked->block(1006, QStringLiteral("mallory"));
    emit gateway->userBlocked(1006);
    struct Case
    {
        const char* what;
        UserId peer;
        bool historyLoaded;
        bool withMessage;
        bool isPrivate;
        bool asked;
        QString shown;
    };
    // The first two rows are asked about and shown a card that fits the answer. In the others one
    // condition is missing: the history is not loaded, there is a message, or the peer is the own
    // user, a service account or blocked. Those expect no question and no card.
    const Case cases[] = {
        { "open peer", 1002, true, false, false, true, "open" },
        { "private peer", 1004, true, false, true, true, "private" },
        { "history still loading", 1002, false, false, false, false, "none" },
        { "conversation with a message", 1002, true, true, false, false, "none" },
        { "own user", 1001, true, false, false, false, "none" },
        { "service account", 28, true, false, false, false, "none" },
        { "blocked peer", 1006, true, false, false, false, "none" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gateway is shared by all rows, so the questions of the previous one are dropped
        // first.
        gateway->asked.clear();
        ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
        auto session = QSharedPointer<ControllerTestSession>::create(c.peer, QStringLiteral("peer"));
        session->historyLoaded = c.historyLoaded;
        if (c.withMessage) {
            session->chatlog_->addMessage(peerLine(31, QStringLiteral("hi")));
        }
        controller.setSession(session);
        // Checked right after binding: the question has to go out from `setSession` itself.
        EXPECT_EQ(gateway->asked.isEmpty(), !c.asked);
        // Answered just where a question was expected, since an answer nobody waits for is the
        // subject of another test.
        if (c.asked)
            answer(c.peer, c.isPrivate);
        EXPECT_EQ(card(controller), c.shown);
    }
}

// A new history (a fresh token reloads it) asks again: the new card replaces the old one, and the
// first message takes it away.
TEST_F(ImWelcomeScreenTest, AReloadedHistoryKeepsOneCardAndTheFirstMessageRemovesIt)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    auto session = QSharedPointer<ControllerTestSession>::create(1004, QStringLiteral("dave"));
    // Not loaded at the time of binding, so neither a question nor a card may come from
    // `setSession`.
    session->historyLoaded = false;
    controller.setSession(session);
    EXPECT_EQ(card(controller), QStringLiteral("none"));
    EXPECT_TRUE(gateway->asked.isEmpty());

    session->historyLoaded = true;
    // The field and the signal belong together: the signal makes the controller look again, and
    // the field is what it then finds.
    emit session->chatHistoryLoaded();
    answer(1004, true);
    EXPECT_EQ(card(controller), QStringLiteral("private"));
    // The history is loaded a second time while the card is already showing.
    emit session->chatHistoryLoaded();
    answer(1004, true);
    EXPECT_EQ(card(controller), QStringLiteral("private"));
    // The text "private" above already rules out two cards; this names the number for the reader
    // of a failure.
    EXPECT_EQ(controller.imWidget()->findChildren<ui::im::WelcomeToPrivateUserWidget*>().size(), 1);

    session->chatlog_->addMessage(peerLine(32, QStringLiteral("hello")));
    // No event loop runs after the message was added, so the card has to go at once.
    EXPECT_EQ(card(controller), QStringLiteral("none"));
}

// An answer is for the peer and the moment it was asked: rebinding, unbinding or a message added
// before it comes leaves it unused.
TEST_F(ImWelcomeScreenTest, LateAnswersShowNothing)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    auto bob = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    auto dave = QSharedPointer<ControllerTestSession>::create(1004, QStringLiteral("dave"));
    controller.setSession(bob);
    controller.setSession(dave);
    // Both conversations asked when they were bound; binding dave did not wait for bob's answer,
    // nor did it withdraw the question.
    EXPECT_EQ(gateway->asked, (QVector<UserId> { 1002, 1004 }));
    // Bob's answer arrives while dave is bound. It must not put an open card into dave's
    // conversation, and it must not stop dave's own answer from counting.
    answer(1002, false);
    EXPECT_EQ(card(controller), QStringLiteral("none"));
    answer(1004, true);
    EXPECT_EQ(card(controller), QStringLiteral("private"));

    // Bob is known to take messages now; his answer comes a turn later, after the message.
    controller.setSession(bob);
    EXPECT_EQ(card(controller), QStringLiteral("none"));
    bob->chatlog_->addMessage(peerLine(33, QStringLiteral("first")));
    // Two turns are run here without emitting an answer. What the checker knows about bob from
    // before is delivered in them, and finds a conversation that is no longer empty.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(card(controller), QStringLiteral("none"));

    auto erin = QSharedPointer<ControllerTestSession>::create(1005, QStringLiteral("erin"));
    controller.setSession(erin);
    // Erin's conversation is closed between the question and the answer, so the answer finds no
    // peer at all.
    controller.closeSession();
    answer(1005, false);
    EXPECT_EQ(card(controller), QStringLiteral("none"));
}

// The cards' gift buttons open the gift store for the bound peer.
TEST_F(ImWelcomeScreenTest, TheCardsGiftButtonsAreForwarded)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob")));
    answer(1002, false);
    ui::im::ImWidget* widget = controller.imWidget();
    // The spy is on the conversation widget and not on the card: the test is about the signal
    // being passed on from one to the other.
    QSignalSpy open(widget, &ui::im::ImWidget::sendGiftRequestedFromWelcomeToNonPrivateUserWidget);
    auto* card = widget->findChild<ui::im::WelcomeToNonPrivateUserWidget*>();
    ASSERT_TRUE(card);
    // The own picture first, then the peer's, each round at 54 x 54.
    const struct
    {
        const char* label;
        UserId userId;
        const char* nickname;
    } faces[] = { { "WelcomeToNonPrivateUserWidget_MyPicture", 1001, "alice" },
        { "WelcomeToNonPrivateUserWidget_PeerPicture", 1002, "bob" } };
    for (const auto& face : faces) {
        auto* label = card->findChild<QLabel*>(QString::fromLatin1(face.label));
        ASSERT_TRUE(label) << face.label;
        // Taken by value, to compare its size and its image with the expected one.
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        // Made from the same repository, with the same id, name and size, so that both pictures
        // can be compared pixel for pixel.
        const QPixmap expected = circularPixmap(
            pictures->profilePicture(face.userId, QString::fromLatin1(face.nickname), QSize(54, 54)).pixmap);
        EXPECT_EQ(shown.size(), QSize(54, 54)) << face.label;
        EXPECT_EQ(shown.toImage(), expected.toImage()) << face.label;
    }
    emit card->sendGiftRequested();
    EXPECT_EQ(open.count(), 1);

    // Shown directly on the widget this time, with no answer from a gateway. The open card has to
    // be replaced by it, as the check below shows.
    widget->showWelcomeToPrivateUser(QStringLiteral("dave"));
    QSignalSpy gift(widget, &ui::im::ImWidget::sendGiftRequestedFromWelcomeToPrivateUserWidget);
    auto* privateCard = widget->findChild<ui::im::WelcomeToPrivateUserWidget*>();
    ASSERT_TRUE(privateCard);
    EXPECT_FALSE(widget->findChild<ui::im::WelcomeToNonPrivateUserWidget*>());
    // The number of the gift travels with the signal and has to come out unchanged at the other
    // end.
    emit privateCard->sendGiftRequested(1664);
    ASSERT_EQ(gift.count(), 1);
    EXPECT_EQ(gift.first().first().toInt(), 1664);
}

// The private card is 386 high: in a shorter conversation it scrolls, from its top down to the
// Send buttons, which a click then reaches; where it fits it sits centred without a scroll bar.
TEST_F(ImWelcomeScreenTest, ThePrivateCardScrollsInAShortConversationAndStaysCentredWhereItFits)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1004, QStringLiteral("dave")));
    // The card is in place before the window is sized and shown, so the layout starts with it.
    answer(1004, true);
    QWidget* window = controller.widget();
    ui::im::ImWidget* widget = controller.imWidget();
    auto* card = widget->findChild<ui::im::WelcomeToPrivateUserWidget*>();
    auto* area = widget->findChild<QScrollArea*>(QStringLiteral("ImWidget_WelcomeContainer"));
    ASSERT_TRUE(card && area);
    QSignalSpy gift(widget, &ui::im::ImWidget::sendGiftRequestedFromWelcomeToPrivateUserWidget);

    window->resize(800, 600);
    window->show();
    // Waits for the layout of the large window. The viewport is smaller than the window, so its
    // height is what has to exceed the card's 386.
    QTRY_VERIFY(area->viewport()->height() > 386);
    const QSize room = area->viewport()->size();
    EXPECT_EQ(card->size(), QSize(408, 386));
    // In a viewport of 800 x 500 this would be (196, 57), half of what remains beside and above
    // the card.
    EXPECT_EQ(card->mapTo(area->viewport(), QPoint()), QPoint((room.width() - 408) / 2, (room.height() - 386) / 2));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());

    // Too low for the card: the header and the rest of the window leave the viewport less than
    // 386.
    window->resize(600, 330);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    ASSERT_LT(area->viewport()->height(), 386);
    EXPECT_EQ(card->size(), QSize(408, 386));
    // In a viewport 250 high, plain centring would put the card at -68 and push its top out of
    // reach. It has to start at 0 instead, while it stays centred sideways.
    EXPECT_EQ(card->mapTo(area->viewport(), QPoint()).y(), 0);
    EXPECT_EQ(card->mapTo(area->viewport(), QPoint()).x(), (area->viewport()->width() - 408) / 2);

    auto* send = card->findChild<diduda::FlatButton*>(QStringLiteral("WelcomeGiftWidget_Button"));
    ASSERT_TRUE(send);
    // Asks the window what lies at the button's centre. The widget found may be a child of the
    // button, so an ancestor counts as a hit too.
    const auto hitAtCentre = [&] {
        const QPoint centre = send->mapTo(window, send->rect().center());
        QWidget* hit = window->childAt(centre);
        return hit == send || send->isAncestorOf(hit);
    };
    // Before scrolling the button is outside the visible part, so something else, or nothing, is
    // found at its position.
    EXPECT_FALSE(hitAtCentre());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    ASSERT_TRUE(hitAtCentre());
    const QPoint centre = send->mapTo(window, send->rect().center());
    QWidget* hit = window->childAt(centre);
    // The click goes to the widget found at that point and not straight to `send`. Anything lying
    // over the button would take the click, and the gift signal would not come.
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, centre));
    ASSERT_EQ(gift.count(), 1);
    // The first Send button on the card, the one that `findChild` returns, proposes this gift.
    EXPECT_EQ(gift.first().first().toInt(), 1664);

    // A new card starts from its top again.
    widget->showWelcomeToPrivateUser(QStringLiteral("dave"));
    // The old card is gone together with the pointer kept in `card`, so the new one is looked up
    // again below.
    ASSERT_EQ(widget->findChildren<ui::im::WelcomeToPrivateUserWidget*>().size(), 1);
    auto* fresh = widget->findChild<ui::im::WelcomeToPrivateUserWidget*>();
    // The scroll bar was at its end for the previous card. The position is read again on each try
    // until the area has gone back to the top.
    QTRY_COMPARE(fresh->mapTo(area->viewport(), QPoint()).y(), 0);
}

// Adds nothing but a suite name of its own, under which the picture tests can be selected
// separately.
class ImWelcomeScreenShots : public ImWelcomeScreenTest
{
};

// Both cards in a docked conversation.
TEST_F(ImWelcomeScreenShots, BothCardsInTheConversation)
{
    testsupport::registerBundledFonts();
    const struct
    {
        UserId peer;
        const char* name;
        bool isPrivate;
        const char* shot;
    } shots[] = { { 1002, "bob", false, "welcome_open_peer" }, { 1004, "dave", true, "welcome_private_peer" } };
    for (const auto& s : shots) {
        ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
        controller.setSession(QSharedPointer<ControllerTestSession>::create(s.peer, QString::fromLatin1(s.name)));
        // The picture needs the card, so the answer is given before the window is sized and shown.
        answer(s.peer, s.isPrivate);
        ASSERT_TRUE(controller.imWidget()->hasWelcomeScreen());
        QWidget* window = controller.widget();
        window->resize(800, 600);
        window->show();
        auto* area = controller.imWidget()->findChild<QScrollArea*>(QStringLiteral("ImWidget_WelcomeContainer"));
        ASSERT_TRUE(area);
        // 386 is the height of the taller card, so waiting for more than that gives room for
        // either.
        QTRY_VERIFY(area->viewport()->height() > 386);
        testsupport::flushLayouts();
        QWidget* card = s.isPrivate
            ? static_cast<QWidget*>(controller.imWidget()->findChild<ui::im::WelcomeToPrivateUserWidget*>())
            : controller.imWidget()->findChild<ui::im::WelcomeToNonPrivateUserWidget*>();
        ASSERT_TRUE(card);
        ASSERT_TRUE(testsupport::waitUntilStill(window));
        const QImage shot = testsupport::loadShot(testsupport::saveShot(window, QString::fromLatin1(s.shot)));
        ASSERT_FALSE(shot.isNull());
        SCOPED_TRACE(s.shot);

        // The card at its size, centred in the conversation, without scroll bars.
        const QSize room = area->viewport()->size();
        EXPECT_EQ(card->size(), s.isPrivate ? QSize(408, 386) : QSize(408, 318));
        // The private card is 386 high and the open one 318, so the distance from the top depends
        // on the card's own height.
        EXPECT_EQ(card->mapTo(area->viewport(), QPoint()),
            QPoint((room.width() - 408) / 2, (room.height() - card->height()) / 2));
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        // Its body below the header: the card colour inside, the blue border on the left edge.
        const int header = s.isPrivate ? 126 : 113;
        // Eight columns in from the left and 30 rows below the header picture: (8, 156) on the
        // private card and (8, 143) on the open one, past the border and beside the text.
        const QColor body = testsupport::shotPixel(shot, window, card, QPoint(8, header + 30));
        EXPECT_TRUE(testsupport::sameColour(body, QColor(s.isPrivate ? "#FFFFFF" : "#EAF4FF")));
        const QColor edge = testsupport::shotPixel(shot, window, card, QPoint(0, header + 30));
        // Compared with a wide tolerance, as the outermost column of a bordered card may be
        // blended with what lies behind it.
        EXPECT_TRUE(testsupport::sameColour(edge, QColor("#CEE3FF"), 24)) << qPrintable(edge.name());
        // The header picture over the top, not the card colour.
        EXPECT_FALSE(testsupport::sameColour(
            testsupport::shotPixel(shot, window, card, QPoint(204, header / 2)), body, 6));

        // The texts top to bottom; the private card's first sentence in bold.
        if (s.isPrivate) {
            EXPECT_TRUE(testsupport::showsInOrder(card,
                { QStringLiteral("Private Account"), QStringLiteral("24 Credits"), QStringLiteral("Send") }));
        } else {
            EXPECT_TRUE(testsupport::showsInOrder(card, { QStringLiteral("Send Gift") }));
        }
        QString reads = testsupport::shownTexts(card).join(QLatin1Char(' '));
        // Takes out the invisible Unicode isolates, U+2066 to U+2069, that can surround a name in
        // running text. With them in place the plain sentences below would not be found.
        reads.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")));
        // The private text still contains its bold tags, because the texts are compared as the
        // widgets hold them and not as they are drawn.
        const QString expected = s.isPrivate
            ? QStringLiteral("<b>dave is only accepting messages from members on their Zul List.</b> Let dave know you "
                             "would like to chat by sending them a Virtual Gift.")
            : QStringLiteral("This is the start of your IM with bob. IMs are private between the two of you. "
                             "Why not start this friendship by sending bob a Virtual Gift.");
        EXPECT_TRUE(reads.contains(expected)) << reads.toStdString();
    }
}

// The private card in a conversation shorter than it, at its top and scrolled to the Send buttons.
TEST_F(ImWelcomeScreenShots, ThePrivateCardScrolledInAShortConversation)
{
    testsupport::registerBundledFonts();
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.setSession(QSharedPointer<ControllerTestSession>::create(1004, QStringLiteral("dave")));
    answer(1004, true);
    auto* area = controller.imWidget()->findChild<QScrollArea*>(QStringLiteral("ImWidget_WelcomeContainer"));
    ASSERT_TRUE(area);
    // Sized before it is shown, so the first layout already is the short one.
    controller.widget()->resize(600, 330);
    controller.widget()->show();
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    auto* card = controller.imWidget()->findChild<ui::im::WelcomeToPrivateUserWidget*>();
    ASSERT_TRUE(card);
    QWidget* window = controller.widget();
    QWidget* viewport = area->viewport();
    // Inside the viewport's part of the picture.
    const auto shownIn = [&](QWidget* w) {
        // The widget's rectangle in the viewport's coordinates. It counts as shown when it lies
        // inside completely; a button cut off at the lower edge does not.
        const QRect r(w->mapTo(viewport, QPoint()), w->size());
        return viewport->rect().contains(r);
    };
    auto* title = card->findChild<diduda::PlainText*>();
    auto* send = card->findChild<diduda::FlatButton*>(QStringLiteral("WelcomeGiftWidget_Button"));
    ASSERT_TRUE(title && send);
    ASSERT_TRUE(testsupport::waitUntilStill(window));
    const QImage top = testsupport::loadShot(testsupport::saveShot(window, QStringLiteral("welcome_private_short_top")));
    ASSERT_FALSE(top.isNull());
    // From its top: the header picture at the viewport's top, the title shown, the buttons below.
    EXPECT_EQ(card->mapTo(viewport, QPoint()).y(), 0);
    EXPECT_TRUE(shownIn(title));
    // Without this the picture of the scrolled card would prove nothing, as the buttons might have
    // been visible from the start.
    EXPECT_FALSE(shownIn(send));
    // Column 204 is the middle of a card 408 wide. A lightness below 200 tells the header picture
    // from the white body.
    const QColor headerTop = testsupport::shotPixel(top, window, card, QPoint(204, 4));
    EXPECT_LT(headerTop.lightness(), 200) << qPrintable(headerTop.name());

    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    ASSERT_TRUE(testsupport::waitUntilStill(window));
    const QImage end = testsupport::loadShot(testsupport::saveShot(window, QStringLiteral("welcome_private_short_end")));
    ASSERT_FALSE(end.isNull());
    // Scrolled to its end: the Send buttons whole in view, the card's white body around them.
    EXPECT_TRUE(shownIn(send));
    // The point just below the card's last row falls on the viewport's height, so the card ends
    // exactly at the lower edge with no gap beneath it.
    EXPECT_EQ(card->mapTo(viewport, QPoint(0, card->height())).y(), viewport->height());
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(end, window, card, QPoint(8, card->height() - 30)), Qt::white));
    int ink = 0;
    // Counts the pixels inside the button that are darker than a lightness of 235, to show that it
    // is painted and not just in the right place.
    for (int y = 0; y < send->height(); ++y)
        for (int x = 0; x < send->width(); ++x)
            ink += testsupport::shotPixel(end, window, send, QPoint(x, y)).lightness() < 235;
    EXPECT_GT(ink, 40) << "the Send button is drawn";
}

} // namespace

namespace {

// Names a stop of the focus by class and object, as in "diduda::BaseButton/IM_GiftButton". A null
// widget gives "(none)", so the function can be called with whatever has the focus.
QString imStopName(QWidget* w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName()
             : QStringLiteral("(none)");
}

} // namespace

// In the conversation's own window the keys reach Call, Gift and the menu in the order they read,
// and the message box, and stay in the window.
TEST_F(ImWidgetControllerTest, InItsOwnWindowTabReachesCallGiftTheMenuAndTheBox)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    controller.detach();
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    controller.setSession(session);
    QWidget* window = controller.window();
    ASSERT_TRUE(window);
    window->show();
    // Key focus belongs to the active window, so the window is activated and waited for before the
    // focus is read.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start);
    QStringList reached;
    // Forty steps, each sent to whatever has the focus at that moment. The focus may not get lost
    // or leave the window on any of them.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        ASSERT_EQ(focused->window(), window);
        reached << imStopName(focused);
    }
    // The stops joined by spaces, so that neighbours in the string are neighbours in the walk.
    const QString walk = reached.join(QLatin1Char(' '));
    // One unbroken piece of the walk: Call, Gift and the menu have to follow each other with no
    // other stop in between. Where the walk begins does not matter.
    EXPECT_TRUE(walk.contains(QStringLiteral(
        "BaseButton/IM_AudioButton diduda::BaseButton/IM_GiftButton diduda::BaseButton/IM_MenuButton")))
        << walk.toStdString();
    EXPECT_TRUE(walk.contains(QStringLiteral("EmojiTextEdit/ImEditField"))) << walk.toStdString();
}

// From the message box Tab goes on to its gift, emoji and image buttons in the order they read,
// each ringed, whether the conversation is docked or in its own window.
class ImEditBoxTabTest : public ImWidgetControllerTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ImEditBoxTabTest, TabGoesFromTheFieldToGiftEmojiAndImage)
{
    ui::im::ImWidgetController controller(nullptr, nullptr, storage, filter);
    if (GetParam())
        controller.detach();
    auto session = QSharedPointer<ControllerTestSession>::create(1002, QStringLiteral("bob"));
    controller.setSession(session);
    // Docked, the test shows the controller's widget by itself as a window, because there has to
    // be an active window for the keys in either case.
    QWidget* window = GetParam() ? controller.window() : controller.widget();
    ASSERT_TRUE(window);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* field = window->findChild<QWidget*>(QStringLiteral("ImEditField"));
    ASSERT_TRUE(field);
    // Given the focus as by the Tab key, so that the walk starts the way a keyboard user would
    // reach the field.
    field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(field->hasFocus());
    for (const char* name : { "ImEditSendGiftButton", "ImEditEmojiButton", "ImEditImageButton" }) {
        // Sent to the widget that has the focus, so each round goes on from where the previous one
        // stopped. A wrong stop therefore shifts the ones after it too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), QLatin1String(name));
        bool ringed = false;
        // The ring is looked for among the direct children of the focused widget; one further down
        // would belong to something inside it. One visible ring is enough.
        for (auto* ring : focused->findChildren<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
            ringed = ringed || ring->isVisible();
        EXPECT_TRUE(ringed) << name;
    }
    // Back in the field, typing still reaches it.
    auto* edit = qobject_cast<ui::controls::EmojiTextEdit*>(field);
    ASSERT_TRUE(edit);
    // The focus comes back by mouse this time, after the walk has left the field.
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(edit, QStringLiteral("hi"));
    EXPECT_EQ(edit->text(), QStringLiteral("hi"));
}

// The suffix turns the parameter into a readable test name, ending in "Docked" for false and
// "InItsOwnWindow" for true.
INSTANTIATE_TEST_SUITE_P(Places, ImEditBoxTabTest, ::testing::Values(false, true),
    [](const auto& info) { return std::string(info.param ? "InItsOwnWindow" : "Docked"); });
