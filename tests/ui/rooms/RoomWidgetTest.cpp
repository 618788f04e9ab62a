// The room widget: its pages, where the given widgets go, overlays replacing one another, the
// native password prompt, key signals, coach anchors, and the standard layout's top pane.

#include "duzi/display/DisplayScale.h"
#include "ui/rooms/RoomWidget.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "support/LogCapture.h"
#include "support/PresentPages.h"
#include "ui/rooms/RoomWidget_p.h"
#include "ui/rooms/overlays/RoomOverlays.h"
#include "ui/video/MinimizedVideoBarButtonPanel.h"
#include "ui/widgets/CustomDoubleSplitter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using ui::rooms::RoomWidget;

// Stand-ins for the six widgets the controllers make.
struct RoomWidgetParts
{
    // Plain pointers with no owner in this struct: the room's constructor puts the widgets into
    // its own tree, which then deletes them.
    QWidget* topPanel = new QWidget;
    QWidget* chatlogArea = new QWidget;
    QWidget* talkingNow = new QWidget;
    QWidget* memberList = new QWidget;
    QWidget* gridVideoBar = new QWidget;
    QWidget* privateVideoBar = new QWidget;

    // A plain QWidget does not accept focus by Tab; with StrongFocus the chat log is a stop in the
    // Tab order cases.
    RoomWidgetParts() { chatlogArea->setFocusPolicy(Qt::StrongFocus); }
};

// Searches by C++ type with dynamic_cast, so it also finds classes that have no meta-object of
// their own. It returns the first match below `root`, not `root` itself, or null when there is
// none.
template <typename T> T* roomWidgetChild(QWidget* root)
{
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// Buttons of an overlay by their text.
diduda::FlatButton* roomOverlayButton(QWidget* overlay, const QString& text)
{
    for (auto* button : overlay->findChildren<diduda::FlatButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Runs queued deleteLater() deletions, which processEvents() would leave pending. Cases call it
// between checking that an overlay is cut off and checking that it is gone.
void roomWidgetDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RoomWidgetTest : public ::testing::Test
{
protected:
    // Declared before the room, because members are initialized in this order and the room's
    // initializer reads these pointers.
    RoomWidgetParts parts;
    std::unique_ptr<RoomWidget> room = std::make_unique<RoomWidget>(parts.topPanel, parts.chatlogArea,
        parts.talkingNow, parts.memberList, parts.gridVideoBar, parts.privateVideoBar);

    ui::rooms::RoomOverlayLayoutWidget* overlayPage() const
    {
        return roomWidgetChild<ui::rooms::RoomOverlayLayoutWidget>(room.get());
    }
    ui::rooms::StandardLayoutWidget* standardPage() const
    {
        return roomWidgetChild<ui::rooms::StandardLayoutWidget>(room.get());
    }
    // The index of the current page equals the value of RoomWidget::Layout, which the overlay
    // sequences check, so cases can compare either.
    QStackedWidget* stack() const { return room->findChild<QStackedWidget*>(); }

    void showRoom()
    {
        room->resize(1200, 800);
        room->show();
        // hasFocus() is true only in the active window, so the focus checks need the room
        // activated and not just shown.
        room->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(room.get()));
    }
};

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// What a room's pictures, frames and pages freed inside the heap (not at its end, where the C
// library gives it back itself) goes back to the system once the room has gone.
TEST_F(RoomWidgetTest, AClosedRoomHandsFreedHeapPagesBack)
{
    showRoom();
    testsupport::HeapBlocks blocks;
    // Makes sure the blocks are really allocated before they are freed; otherwise the later checks
    // would prove nothing.
    ASSERT_GT(blocks.used(), testsupport::HeapBlocks::count * 8);
    blocks.freeAll();
    // Freed memory must still be held by the process at this point. If it had gone back already,
    // the last check would pass without the room having done anything.
    ASSERT_TRUE(blocks.stillHeld());

    room.reset();
    // Polled, since the memory may be given back some time after the room's destructor has
    // returned.
    QTRY_VERIFY(blocks.handedBack());
}
#endif

// A new room starts on page 0 with the chat log inside it, while the other widgets already sit in
// the pages where they will be needed.
TEST_F(RoomWidgetTest, ANewRoomWidgetShowsTheChatLogAloneAndPlacesTheGivenWidgets)
{
    EXPECT_EQ(room->currentLayout(), RoomWidget::OnlyChatlog);
    EXPECT_EQ(stack()->currentIndex(), 0);
    auto* onlyChatlog = roomWidgetChild<ui::rooms::OnlyChatlogLayoutWidget>(room.get());
    // There is one chat-log widget for several pages; it begins in this container and is moved to
    // the pane of whichever page with a chat log is shown.
    EXPECT_EQ(parts.chatlogArea->parentWidget(), onlyChatlog->chatlogContainer);
    EXPECT_EQ(overlayPage()->overlay, nullptr);
    EXPECT_EQ(parts.topPanel->parentWidget(), room.get());
    EXPECT_EQ(parts.gridVideoBar->parentWidget(), standardPage()->leftPane);
    EXPECT_EQ(parts.talkingNow->parentWidget(), standardPage()->talkingNowContainer);
    EXPECT_EQ(parts.memberList->parentWidget(), standardPage()->memberListContainer);
    EXPECT_EQ(parts.privateVideoBar->parentWidget(),
        roomWidgetChild<ui::rooms::PrivateLayoutWidget>(room.get())->videoPane);
    EXPECT_EQ(room->palette().color(QPalette::Window), QColor(Qt::white));
}

// Leaving the overlay page takes three visible effects together: the overlay goes, the chat log
// moves to the standard page, and the focus follows it.
TEST_F(RoomWidgetTest, ChoosingAnotherLayoutRemovesTheOverlayAndFocusesTheChatLog)
{
    showRoom();
    room->showRoomBannedOverlay(QStringLiteral("Lounge"), QStringLiteral("bob"));
    EXPECT_EQ(room->currentLayout(), RoomWidget::RoomOverlay);
    QPointer<QWidget> banned = overlayPage()->overlay.data();
    ASSERT_TRUE(banned);
    room->showStandardLayout();
    EXPECT_EQ(overlayPage()->overlay, nullptr);
    // The overlay may outlive the call until its deferred deletion runs, but by now it must be
    // either gone or invisible.
    EXPECT_FALSE(banned && banned->isVisible());
    roomWidgetDeferredDeletes();
    EXPECT_FALSE(banned);
    EXPECT_EQ(stack()->currentIndex(), 2);
    EXPECT_EQ(parts.chatlogArea->parentWidget(), standardPage()->chatlogPane);
    EXPECT_TRUE(parts.chatlogArea->hasFocus());
}

// A replaced overlay lives on until its deferred deletion, so its buttons could still fire. The
// room must stop listening to them at the moment of replacement.
TEST_F(RoomWidgetTest, OnlyTheLatestOverlaysButtonsReachTheRoomWidget)
{
    QSignalSpy closeRoom(room.get(), &RoomWidget::closeRoomButtonClicked);
    QSignalSpy accept(room.get(), &RoomWidget::webcamRequiredAcceptButtonClicked);
    room->showJoinRoomFailedOverlay(QStringLiteral("Kicked"));
    QPointer<QWidget> first = overlayPage()->overlay.data();
    diduda::FlatButton* firstClose = roomOverlayButton(first, QStringLiteral("Close Room"));
    ASSERT_TRUE(firstClose);
    room->showWebcamRequiredOverlay();
    // Still alive until the next turn, but cut off already.
    emit firstClose->clicked();
    // The old button has just emitted its click, and the room did not pass it on.
    EXPECT_EQ(closeRoom.count(), 0);
    roomWidgetDeferredDeletes();
    EXPECT_FALSE(first);
    emit roomOverlayButton(overlayPage()->overlay, QStringLiteral("Start Webcam"))->clicked();
    EXPECT_EQ(accept.count(), 1);
}

// The receiver of the button's signal switches the layout, which removes the overlay that holds
// the button. Deleting it immediately would destroy the button in the middle of its own click.
TEST_F(RoomWidgetTest, AnOverlayButtonMayReplaceItsOwnOverlay)
{
    showRoom();
    QSignalSpy closeRoom(room.get(), &RoomWidget::closeRoomButtonClicked);
    QObject::connect(
        room.get(), &RoomWidget::closeRoomButtonClicked, room.get(), [this] { room->showStandardLayout(); });
    room->showRoomBouncedOverlay(QStringLiteral("Lounge"), QString());
    QPointer<QWidget> bounced = overlayPage()->overlay.data();
    diduda::FlatButton* close = roomOverlayButton(bounced, QStringLiteral("Close Room"));
    ASSERT_TRUE(close);
    // Lets pending events run first, so that the button has its final rectangle before its centre
    // is clicked.
    QTest::qWait(10);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_EQ(closeRoom.count(), 1);
    EXPECT_EQ(room->currentLayout(), RoomWidget::Standard);
    roomWidgetDeferredDeletes();
    EXPECT_FALSE(bounced);
}

TEST_F(RoomWidgetTest, SettingTheHeldOverlayAgainChangesNothing)
{
    auto* overlay = new QWidget;
    overlayPage()->setOverlay(overlay);
    // Treating this as a replacement would schedule the held widget for deletion or add it to the
    // layout a second time; the flush and the item count below rule out both.
    overlayPage()->setOverlay(overlay);
    roomWidgetDeferredDeletes();
    EXPECT_EQ(overlayPage()->overlay, overlay);
    EXPECT_EQ(overlayPage()->layout()->count(), 1);
}

// One prompt lives through the whole check: ready, verifying, then incorrect. Later calls change
// its state and do not build a new one, so the user's field and focus survive.
TEST_F(RoomWidgetTest, TheNativePasswordPromptFollowsTheCheck)
{
    showRoom();
    QSignalSpy enter(room.get(), &RoomWidget::enterPasswordButtonClicked);
    QSignalSpy cancel(room.get(), &RoomWidget::cancelPasswordButtonClicked);
    room->showPasswordRequiredOverlay(RoomWidget::Ready, QString(), Qt::red, QStringLiteral("saved"));
    auto* prompt = qobject_cast<ui::rooms::PasswordRequiredOverlayWidget*>(overlayPage()->overlay);
    ASSERT_TRUE(prompt);
    auto* field = prompt->findChild<diduda::LineEdit*>();
    EXPECT_TRUE(prompt->isEnabled());
    EXPECT_TRUE(field->hasFocus());

    QTest::keyClicks(field, QStringLiteral("letmein"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(enter.count(), 1);
    // Just the typed text arrives, although a saved password was passed in when the prompt was
    // made.
    EXPECT_EQ(enter.at(0).at(0).toString(), QStringLiteral("letmein"));
    EXPECT_FALSE(enter.at(0).at(1).toBool());

    // Begins as the prompt's first label and is replaced by the one with the error text when the
    // loop finds it, so the pointer has a value even before the search.
    auto* error = roomWidgetChild<diduda::PlainText>(prompt);
    diduda::PlainText* verifying = nullptr;
    for (auto* label : prompt->findChildren<diduda::PlainText*>()) {
        if (label->text() == QStringLiteral("Incorrect password"))
            error = label;
        if (label->text() == QStringLiteral("Verifying..."))
            verifying = label;
    }
    ASSERT_TRUE(verifying);
    // The label exists from the start and is merely hidden until a check runs.
    EXPECT_FALSE(verifying->isVisible());

    room->showPasswordRequiredOverlay(RoomWidget::Verifying, QString(), Qt::red, QString());
    EXPECT_EQ(overlayPage()->overlay, prompt); // kept, not rebuilt
    // A disabled prompt takes no input, so a second password cannot be sent while the first is
    // being checked.
    EXPECT_FALSE(prompt->isEnabled());
    // Greyed out, but saying why: the check is running.
    EXPECT_TRUE(prompt->isVerifying());
    EXPECT_TRUE(verifying->isVisible());
    EXPECT_FALSE(error->isVisible());

    // The wrong answer enables the prompt again and returns the focus to the field, which it lost
    // when the prompt was disabled.
    room->showPasswordRequiredOverlay(RoomWidget::IncorrectPassword, QString(), Qt::red, QString());
    EXPECT_TRUE(prompt->isEnabled());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(prompt->isVerifying());
    EXPECT_FALSE(verifying->isVisible());

    // The button leads to the same signal as the Return key did, so the count goes from 1 to 2.
    emit roomOverlayButton(prompt, QStringLiteral("Enter"))->clicked();
    EXPECT_EQ(enter.count(), 2);
    emit roomOverlayButton(prompt, QStringLiteral("Cancel"))->clicked();
    EXPECT_EQ(cancel.count(), 1);
}

TEST_F(RoomWidgetTest, KeysReachTheSignalsAutoRepeatsIncluded)
{
    // The presses are recorded as typed pairs, which allows the key and the modifiers to be
    // compared directly.
    QVector<QPair<int, Qt::KeyboardModifiers>> presses;
    QObject::connect(room.get(), &RoomWidget::keyPressed, room.get(),
        [&presses](int key, Qt::KeyboardModifiers modifiers) {
            presses.append({ key, modifiers });
        });
    QSignalSpy released(room.get(), &RoomWidget::keyReleased);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
    QCoreApplication::sendEvent(room.get(), &press);
    // The last argument marks the event as an auto-repeat. Holding a key down must produce a
    // signal per repeat, so two presses are expected below.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier, QString(), true);
    QCoreApplication::sendEvent(room.get(), &repeat);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    // sendEvent() delivers synchronously and straight to the room, so this case needs neither a
    // visible window nor the focus.
    QCoreApplication::sendEvent(room.get(), &release);
    ASSERT_EQ(presses.size(), 2);
    EXPECT_EQ(presses.at(1).first, int(Qt::Key_F5));
    EXPECT_EQ(presses.at(1).second, Qt::ControlModifier);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(RoomWidgetTest, LanguageChangeIsAnnounced)
{
    QSignalSpy changed(room.get(), &RoomWidget::languageChanged);
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(room.get(), &event);
    EXPECT_EQ(changed.count(), 1);
}

// Each anchor names a widget and a point inside it. Fixed offsets follow the display scale,
// whereas the middle of the strip comes from the widget's real height.
TEST_F(RoomWidgetTest, CoachAnchorsPointAtTheStripAndTheMemberList)
{
    parts.talkingNow->setFixedHeight(57);
    const ui::CoachPopupAnchor talking = room->talkingNowCoachPopupAnchor();
    EXPECT_EQ(talking.type, core::CoachPopupType::TalkingNow);
    EXPECT_EQ(talking.widget, parts.talkingNow);
    // The vertical position is half the strip's height in whole pixels: 57 / 2 = 28.
    EXPECT_EQ(QPoint(talking.x, talking.y), QPoint(7, 28));
    const ui::CoachPopupAnchor members = room->memberListCoachPopupAnchor();
    EXPECT_EQ(members.type, core::CoachPopupType::RoomMemberList);
    EXPECT_EQ(QPoint(members.x, members.y), QPoint(7, 18));
    const ui::CoachPopupAnchor queue = room->memberListSecondCoachPopupAnchor();
    EXPECT_EQ(queue.type, core::CoachPopupType::WaitingList);
    EXPECT_EQ(queue.widget, parts.memberList);
    EXPECT_EQ(QPoint(queue.x, queue.y), QPoint(7, 52));

    // The fixed offsets are design pixels: at 144 DPI they grow by half.
    overrideDisplayMetrics(144, 144, 1.0);
    const ui::CoachPopupAnchor scaledTalking = room->talkingNowCoachPopupAnchor();
    const ui::CoachPopupAnchor scaledMembers = room->memberListCoachPopupAnchor();
    const ui::CoachPopupAnchor scaledQueue = room->memberListSecondCoachPopupAnchor();
    // Restored before the expectations, so the changed metrics, which apply to the whole process,
    // do not reach other tests.
    resetDisplayMetrics();
    // At 144 DPI the factor is 1.5: 7 becomes 10.5 and is cut to 10. The 28 stays, since it is
    // taken from the widget's height and not from a design offset.
    EXPECT_EQ(QPoint(scaledTalking.x, scaledTalking.y), QPoint(10, 28));
    EXPECT_EQ(QPoint(scaledMembers.x, scaledMembers.y), QPoint(10, 27));
    // The same factor turns 18 into 27 for the members and 52 into 78 here.
    EXPECT_EQ(QPoint(scaledQueue.x, scaledQueue.y), QPoint(10, 78));
}

TEST_F(RoomWidgetTest, FocusGoesToTheOverlayOrTheChatLog)
{
    showRoom();
    room->focusCurrentContent();
    EXPECT_TRUE(parts.chatlogArea->hasFocus());
    room->showWebcamTurnedOffOverlay();
    // The chat log is asked for first, and focusCurrentContent() must still not leave the focus
    // there while an overlay is the current page.
    parts.chatlogArea->setFocus();
    room->focusCurrentContent();
    EXPECT_FALSE(parts.chatlogArea->hasFocus());
}

TEST_F(RoomWidgetTest, PrivateLayoutChatPaneShowsAndHides)
{
    showRoom();
    room->showPrivateLayout();
    auto* page = roomWidgetChild<ui::rooms::PrivateLayoutWidget>(room.get());
    EXPECT_EQ(stack()->currentIndex(), 4);
    EXPECT_EQ(parts.chatlogArea->parentWidget(), page->chatlogPane);
    // Hiding the pane also disables the chat log, so it cannot take keys while it is out of sight;
    // showing it again enables it and gives it the focus.
    room->setPrivateLayoutChatlogVisible(false);
    EXPECT_TRUE(page->chatlogPane->isHidden());
    EXPECT_FALSE(parts.chatlogArea->isEnabled());
    room->setPrivateLayoutChatlogVisible(true);
    EXPECT_FALSE(page->chatlogPane->isHidden());
    EXPECT_TRUE(parts.chatlogArea->isEnabled());
    EXPECT_TRUE(parts.chatlogArea->hasFocus());
}

// The screen is made by the caller; the room puts it into its page, takes it over as a child and
// switches to that page.
TEST_F(RoomWidgetTest, PreJoinScreenGoesIntoItsPage)
{
    auto* screen = new QWidget;
    room->showPreJoinScreen(screen);
    EXPECT_EQ(stack()->currentIndex(), 3);
    EXPECT_EQ(screen->parentWidget(), roomWidgetChild<ui::rooms::PreJoinScreenLayoutWidget>(room.get()));
}

// A control made inside `part` once the room is there, as a list's rows or a video's tile are:
// Qt puts it at the end of the window's Tab order.
QWidget* lateControl(QWidget* part, const char* name)
{
    auto* control = new QWidget(part);
    // tabRound() reports the stops by object name, so the order can be compared as a list of
    // strings.
    control->setObjectName(QLatin1String(name));
    control->setFocusPolicy(Qt::StrongFocus);
    control->setGeometry(0, 0, 20, 20);
    // A child added to a parent that is already visible stays hidden until it is shown, and Tab
    // passes over hidden widgets.
    control->show();
    return control;
}

// Starts at `from` and returns the names of the widgets reached after each key press, without the
// start itself. A full round therefore ends with the name of `from`.
QStringList tabRound(QWidget* from, Qt::Key key, int stops)
{
    from->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < stops; ++i) {
        // The key goes to whichever widget has the focus now, as real typing would. Shift
        // accompanies Backtab because that is how a keyboard produces it.
        QTest::keyClick(
            QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("(none)"));
    }
    return names;
}

// The reading order must hold against Qt's default, which follows creation. The controls are
// therefore made in the reverse of the expected order, and later one is added and one removed.
TEST_F(RoomWidgetTest, TabGoesThroughThePanesAsTheyReadWhateverOrderTheirControlsWereMadeIn)
{
    // The ad column, a stop of its own after the members, is left out here.
    room->setAdsEnabled(false);
    room->showStandardLayout();
    ASSERT_NO_FATAL_FAILURE(showRoom());
    // The chat log is a stop itself and has no control made inside it, so it needs a name of its
    // own for the comparison.
    parts.chatlogArea->setObjectName(QStringLiteral("chat"));
    // Made backwards: the members first, the room's top panel last.
    lateControl(parts.memberList, "members");
    lateControl(parts.talkingNow, "talking");
    QWidget* tile = lateControl(parts.gridVideoBar, "video");
    QWidget* top = lateControl(parts.topPanel, "top");
    const QStringList reading { "video", "chat", "talking", "members", "top" };
    // Five presses from the top panel go once round the room and end on the top panel again.
    EXPECT_EQ(tabRound(top, Qt::Key_Tab, 5), reading);
    EXPECT_EQ(
        tabRound(top, Qt::Key_Backtab, 5), (QStringList { "members", "talking", "chat", "video", "top" }));

    // A second tile comes up later, and the first goes: the videos still read before the chat.
    lateControl(parts.gridVideoBar, "video2");
    delete tile;
    // The second tile was created after all the other controls, yet it must take the first tile's
    // place ahead of the chat.
    EXPECT_EQ(tabRound(top, Qt::Key_Tab, 5), (QStringList { "video2", "chat", "talking", "members", "top" }));
    // The video area hidden, Tab goes from the top panel straight to the chat.
    parts.gridVideoBar->hide();
    // One stop fewer, because the tile inside the hidden bar can no longer take the focus.
    EXPECT_EQ(tabRound(top, Qt::Key_Tab, 4), (QStringList { "chat", "talking", "members", "top" }));
}

TEST_F(RoomWidgetTest, TabInAPrivateRoomGoesFromTheVideosToTheChat)
{
    room->setAdsEnabled(false);
    room->showPrivateLayout();
    ASSERT_NO_FATAL_FAILURE(showRoom());
    parts.chatlogArea->setObjectName(QStringLiteral("chat"));
    lateControl(parts.privateVideoBar, "video");
    QWidget* top = lateControl(parts.topPanel, "top");
    // The member list and the talking strip belong to the standard page, so a round here has three
    // stops.
    EXPECT_EQ(tabRound(top, Qt::Key_Tab, 3), (QStringList { "video", "chat", "top" }));
}

// Fixes the limits that the splitters have to respect, together with the two parts of the standard
// page that start hidden.
TEST_F(RoomWidgetTest, PagesKeepTheirMinimumSizes)
{
    ui::rooms::StandardLayoutWidget* standard = standardPage();
    // The right column may be dragged between 191 and 361 pixels.
    EXPECT_EQ(standard->rightColumn->minimumWidth(), 191);
    EXPECT_EQ(standard->rightColumn->maximumWidth(), 361);
    EXPECT_EQ(standard->centreColumn->minimumWidth(), 290);
    EXPECT_EQ(standard->leftPane->minimumWidth(), 188);
    EXPECT_EQ(standard->chatlogPane->minimumHeight(), 200);
    auto* privatePage = roomWidgetChild<ui::rooms::PrivateLayoutWidget>(room.get());
    EXPECT_EQ(privatePage->videoPane->minimumWidth(), 500);
    EXPECT_EQ(privatePage->chatlogPane->minimumWidth(), 300);
    EXPECT_EQ(
        roomWidgetChild<ui::rooms::OnlyChatlogLayoutWidget>(room.get())->chatlogContainer->minimumWidth(),
        340);
    EXPECT_TRUE(standard->presenterInfoSlot->isHidden());
    EXPECT_TRUE(standard->minimizedVideoBarPanel->isHidden());
}

TEST_F(RoomWidgetTest, TheFirstPresenterVideoStartsAtItsShareOfTheHeightOnce)
{
    ui::rooms::StandardLayoutWidget* standard = standardPage();
    // The splitter is sized directly, as the room is not shown and no layout gives it a height.
    standard->chatlogSplitter->resize(300, 400);
    auto* presenter = new QWidget;
    room->setPresenterVideoWidget(presenter);
    EXPECT_EQ(standard->chatlogSplitter->firstWidget(), presenter);
    // The share is 45 percent: 180 of the 400 pixels.
    EXPECT_EQ(presenter->height(), 180);
    auto* second = new QWidget;
    standard->chatlogSplitter->setSeparatorPos(150);
    room->setPresenterVideoWidget(second);
    // The separator had been moved to 150 by then, and the second video takes the pane as it is.
    // Applying the share again would have given 180 and undone the move.
    EXPECT_EQ(second->height(), 150);
}

// The upper pane of the chat-log splitter holds one widget at a time. The newcomer hides the
// other, and removing the player leaves the pane empty; the presenter video does not come back by
// itself.
TEST_F(RoomWidgetTest, TheYoutubePlayerAndThePresenterVideoShareTheTopPane)
{
    ui::rooms::StandardLayoutWidget* standard = standardPage();
    room->removeYoutubeWidget(); // nothing held: nothing happens
    EXPECT_EQ(standard->chatlogSplitter->firstWidget(), nullptr);
    auto* presenter = new QWidget;
    room->setPresenterVideoWidget(presenter);
    auto* player = new QWidget;
    room->setYoutubeWidget(player);
    EXPECT_TRUE(presenter->isHidden());
    // The page also forgets the presenter video, so the pointer does not claim that a hidden
    // widget is still in use.
    EXPECT_EQ(standard->presenterVideoWidget, nullptr);
    EXPECT_EQ(standard->chatlogSplitter->firstWidget(), player);
    EXPECT_EQ(player->minimumHeight(), 200);
    room->removeYoutubeWidget();
    EXPECT_TRUE(player->isHidden());
    EXPECT_EQ(standard->chatlogSplitter->firstWidget(), nullptr);

    auto* info = new QWidget;
    room->showPresenterInfoWidget(info);
    EXPECT_FALSE(standard->presenterInfoSlot->isHidden());
    EXPECT_EQ(info->parentWidget(), standard->presenterInfoSlot);
}

} // namespace

namespace {

TEST(RoomWidgetPasswordPageTest, StartValuesFollowTheSavedPassword)
{
    const QVariantMap empty = ui::rooms::passwordPageStartValues(
        QStringLiteral("https://pics.test/a.png"), QColor(0x12, 0xAB, 0xEF), QString());
    // The box starts ticked exactly when a saved password is given; compare the second map below,
    // where both are set.
    EXPECT_EQ(empty.value(QStringLiteral("save_password_checked")), QVariant(false));
    EXPECT_EQ(empty.value(QStringLiteral("password")), QVariant(QString()));
    // The colour is passed as text in lower-case hexadecimal: 0x12, 0xAB, 0xEF gives #12abef.
    EXPECT_EQ(empty.value(QStringLiteral("avatar_placeholder_color")), QVariant(QStringLiteral("#12abef")));
    EXPECT_EQ(empty.value(QStringLiteral("image_url")), QVariant(QStringLiteral("https://pics.test/a.png")));
    EXPECT_EQ(empty.value(QStringLiteral("disable_ui")), QVariant(false));
    EXPECT_EQ(empty.value(QStringLiteral("show_error")), QVariant(false));
    const QVariantMap saved
        = ui::rooms::passwordPageStartValues(QString(), Qt::black, QStringLiteral("letmein"));
    EXPECT_EQ(saved.value(QStringLiteral("save_password_checked")), QVariant(true));
    EXPECT_EQ(saved.value(QStringLiteral("password")), QVariant(QStringLiteral("letmein")));

    // The ready state needs no event, since the start values already describe it.
    EXPECT_TRUE(ui::rooms::passwordPageStateEvent(RoomWidget::Ready).isEmpty());
    EXPECT_EQ(ui::rooms::passwordPageStateEvent(RoomWidget::Verifying),
        QVariantMap({ { QStringLiteral("disable_ui"), true }, { QStringLiteral("show_error"), false } }));
    // Besides enabling the page and showing the error, a wrong password also empties the field;
    // the event for the running check leaves the field alone.
    EXPECT_EQ(ui::rooms::passwordPageStateEvent(RoomWidget::IncorrectPassword),
        QVariantMap({ { QStringLiteral("disable_ui"), false }, { QStringLiteral("show_error"), true },
            { QStringLiteral("password"), QString() } }));
}

TEST(RoomWidgetPasswordPageTest, MethodCallsBecomeAnswersWithoutLoggingThePassword)
{
    using ui::rooms::PasswordPageAnswer;
    // Must exist before the calls, so that it sees what they log.
    testsupport::LogCapture log;
    const PasswordPageAnswer join = ui::rooms::passwordPageAnswer(QStringLiteral("on_join_button_clicked"),
        { { QStringLiteral("password"), QStringLiteral("S3cr3t") },
            { QStringLiteral("save_password"), true } });
    EXPECT_EQ(join.kind, PasswordPageAnswer::Enter);
    EXPECT_EQ(join.password, QStringLiteral("S3cr3t"));
    EXPECT_TRUE(join.remember);
    EXPECT_FALSE(log.text().contains(QStringLiteral("S3cr3t")));
    // The method's name is logged, which also proves that the capture works; without this the
    // check that the password is absent could pass on an empty log.
    EXPECT_TRUE(log.contains(QStringLiteral("on_join_button_clicked")));

    // Missing arguments are not an error: the answer is still Enter, with an empty password and
    // nothing to remember.
    const PasswordPageAnswer bare
        = ui::rooms::passwordPageAnswer(QStringLiteral("on_join_button_clicked"), {});
    EXPECT_EQ(bare.kind, PasswordPageAnswer::Enter);
    EXPECT_TRUE(bare.password.isEmpty());
    EXPECT_FALSE(bare.remember);
    EXPECT_EQ(
        ui::rooms::passwordPageAnswer(QStringLiteral("on_back_pressed"), {}).kind, PasswordPageAnswer::Back);
    // Method names are compared with regard to case, and a name that is not known gives None.
    EXPECT_EQ(
        ui::rooms::passwordPageAnswer(QStringLiteral("On_Back_Pressed"), {}).kind, PasswordPageAnswer::None);
    EXPECT_EQ(ui::rooms::passwordPageAnswer(QStringLiteral("loaded"), {}).kind, PasswordPageAnswer::None);
}

} // namespace

namespace {

// Every signal of the room widget, recorded while its operations run: controllers must never hear
// of their own updates.
TEST(RoomWidgetQuietTest, OperationsEmitNothing)
{
    RoomWidgetParts parts;
    RoomWidget room(parts.topPanel, parts.chatlogArea, parts.talkingNow, parts.memberList, parts.gridVideoBar,
        parts.privateVideoBar);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = room.metaObject();
    // Starting at the room widget's own method offset leaves out the signals inherited from
    // QWidget and QObject, which do fire during ordinary operations.
    for (int i = RoomWidget::staticMetaObject.methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&room, meta->method(i)));
    }
    // Pins the number of signals, so adding or removing one fails here and the list of operations
    // below gets looked at again.
    ASSERT_EQ(spies.size(), 17u);
    // The three password states run one after another on the same prompt, which covers both
    // building it and updating it.
    room.showPasswordRequiredOverlay(RoomWidget::Ready, QString(), Qt::gray, QStringLiteral("x"));
    room.showPasswordRequiredOverlay(RoomWidget::Verifying, QString(), Qt::gray, QString());
    room.showPasswordRequiredOverlay(RoomWidget::IncorrectPassword, QString(), Qt::gray, QString());
    room.showRoomBannedOverlay(QStringLiteral("a"), QStringLiteral("b"));
    room.showRoomBouncedOverlay(QStringLiteral("a"), QStringLiteral("b"));
    room.showJoinRoomFailedOverlay(QStringLiteral("m"));
    room.showWebcamRequiredOverlay();
    room.showWebcamTurnedOffOverlay();
    room.showStandardLayout();
    room.setPresenterVideoWidget(new QWidget);
    room.setYoutubeWidget(new QWidget);
    room.removeYoutubeWidget();
    room.showPresenterInfoWidget(new QWidget);
    room.showPrivateLayout();
    room.setPrivateLayoutChatlogVisible(false);
    room.setPrivateLayoutChatlogVisible(true);
    room.showPreJoinScreen(new QWidget);
    room.focusCurrentContent();
    // Destroying the replaced overlays belongs to the operations under test, so it happens before
    // the spies are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

} // namespace

namespace {

// Steps that a row can string together; applyRoomStep() turns each value into one call on the
// room.
enum class RoomStep {
    Banned,
    Bounced,
    JoinFailed,
    WebcamRequired,
    WebcamOff,
    PasswordReady,
    PasswordVerifying,
    Standard,
    Private,
    PreJoin
};

// Uses fixed arguments, as the sequences are about which overlay is held and not about its text.
void applyRoomStep(RoomWidget& room, RoomStep step)
{
    switch (step) {
    case RoomStep::Banned:
        room.showRoomBannedOverlay(QStringLiteral("Lounge"), QStringLiteral("bob"));
        break;
    case RoomStep::Bounced:
        room.showRoomBouncedOverlay(QStringLiteral("Lounge"), QStringLiteral("bob"));
        break;
    case RoomStep::JoinFailed:
        room.showJoinRoomFailedOverlay(QStringLiteral("Kicked"));
        break;
    case RoomStep::WebcamRequired:
        room.showWebcamRequiredOverlay();
        break;
    case RoomStep::WebcamOff:
        room.showWebcamTurnedOffOverlay();
        break;
    case RoomStep::PasswordReady:
        room.showPasswordRequiredOverlay(RoomWidget::Ready, QString(), Qt::gray, QString());
        break;
    case RoomStep::PasswordVerifying:
        room.showPasswordRequiredOverlay(RoomWidget::Verifying, QString(), Qt::gray, QString());
        break;
    case RoomStep::Standard:
        room.showStandardLayout();
        break;
    case RoomStep::Private:
        room.showPrivateLayout();
        break;
    case RoomStep::PreJoin:
        // The room takes the new widget into its page, so nothing has to be deleted here.
        room.showPreJoinScreen(new QWidget);
        break;
    }
}

struct OverlaySequenceRow
{
    // Used as the suffix of the test name, so it has to be unique and free of spaces.
    const char* name;
    std::vector<RoomStep> steps;
    // Checked twice, as the room's current layout and as the index of the page in the stack.
    RoomWidget::Layout layout;
    const char* overlayClass; // "" for none
    // Whether the first overlay that appeared is still alive at the end, no matter which step
    // created it.
    bool firstOverlayKept;
};

class RoomWidgetOverlaySequences : public ::testing::TestWithParam<OverlaySequenceRow>
{
};

TEST_P(RoomWidgetOverlaySequences, OneOverlayAtATime)
{
    const OverlaySequenceRow& row = GetParam();
    RoomWidgetParts parts;
    RoomWidget room(parts.topPanel, parts.chatlogArea, parts.talkingNow, parts.memberList, parts.gridVideoBar,
        parts.privateVideoBar);
    auto* page = roomWidgetChild<ui::rooms::RoomOverlayLayoutWidget>(&room);
    QPointer<QWidget> first;
    for (RoomStep step : row.steps) {
        applyRoomStep(room, step);
        // Keeps the first overlay that turns up. In a row that begins with the standard layout the
        // first step yields none, so the overlay of the second step is taken.
        if (!first)
            first = page->overlay.data();
    }
    // Comes after the loop, so replaced overlays are really gone before the pointer is tested and
    // the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(room.currentLayout(), row.layout);
    EXPECT_EQ(room.findChild<QStackedWidget*>()->currentIndex(), int(row.layout));
    if (*row.overlayClass) {
        ASSERT_TRUE(page->overlay);
        // The meta-object gives the class name with its namespaces, so the rows spell it out in
        // full.
        EXPECT_STREQ(page->overlay->metaObject()->className(), row.overlayClass);
    } else {
        EXPECT_EQ(page->overlay, nullptr);
    }
    // A QPointer turns null when its widget is deleted, so this tells a kept overlay from a
    // replaced one.
    EXPECT_EQ(bool(first), row.firstOverlayKept);
    // Only the held overlay is left among the room widget's overlays.
    int overlays = 0;
    for (QWidget* child : room.findChildren<QWidget*>()) {
        const QByteArray name = child->metaObject()->className();
        // Matches by the end of the class name; the page that holds the overlays ends in
        // LayoutWidget and is not counted.
        if (name.endsWith("OverlayWidget"))
            ++overlays;
    }
    EXPECT_EQ(overlays, *row.overlayClass ? 1 : 0);
}

// Overlays replace one another, but the password call gives way to one already held: after banned,
// then password, the banned overlay is still there. With nothing held, as after the standard
// layout, the same call builds the prompt.
INSTANTIATE_TEST_SUITE_P(Rows, RoomWidgetOverlaySequences,
    ::testing::Values(OverlaySequenceRow { "bannedThenStandard", { RoomStep::Banned, RoomStep::Standard },
                          RoomWidget::Standard, "", false },
        OverlaySequenceRow { "bouncedThenJoinFailed", { RoomStep::Bounced, RoomStep::JoinFailed },
            RoomWidget::RoomOverlay, "ui::rooms::JoinRoomFailedMessageOverlayWidget", false },
        OverlaySequenceRow { "passwordTwiceKeepsThePrompt",
            { RoomStep::PasswordReady, RoomStep::PasswordVerifying }, RoomWidget::RoomOverlay,
            "ui::rooms::PasswordRequiredOverlayWidget", true },
        OverlaySequenceRow { "passwordKeepsAnyHeldOverlay", { RoomStep::Banned, RoomStep::PasswordReady },
            RoomWidget::RoomOverlay, "ui::rooms::RoomBannedOverlayWidget", true },
        OverlaySequenceRow { "passwordAfterStandardIsNew", { RoomStep::Standard, RoomStep::PasswordReady },
            RoomWidget::RoomOverlay, "ui::rooms::PasswordRequiredOverlayWidget", true },
        OverlaySequenceRow { "webcamRequiredThenOff", { RoomStep::WebcamRequired, RoomStep::WebcamOff },
            RoomWidget::RoomOverlay, "ui::rooms::WebcamTurnedOffOverlayWidget", false },
        OverlaySequenceRow { "passwordThenPrivate", { RoomStep::PasswordReady, RoomStep::Private },
            RoomWidget::Private, "", false },
        OverlaySequenceRow { "joinFailedThenPreJoin", { RoomStep::JoinFailed, RoomStep::PreJoin },
            RoomWidget::PreJoinScreen, "", false }),
    [](const ::testing::TestParamInfo<OverlaySequenceRow>& info) { return std::string(info.param.name); });

} // namespace
