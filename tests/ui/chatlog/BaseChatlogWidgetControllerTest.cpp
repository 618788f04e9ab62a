// The chat-log controller against a recording chat log: history at both ends, the load-error
// strip, the overlay buttons, mentions read only when seen in the active window, context menus,
// copying, prepending without moving the view, settings re-laying out rows, recycled rows.

#include "ui/chatlog/BaseChatlogWidgetController.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Messages.h"
#include "diduda/FlatButton.h"
#include "duzi/display/DisplayScale.h"
#include "support/NullSettingsRepository.h"
#include "support/PlayedChatlog.h"
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/LoadErrorWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using core::chatlog::messages::MessageList;
using core::chatlog::messages::MessagePtr;
using ui::chatlog::BaseChatlogWidgetController;
using ui::chatlog::ChatlogView;

namespace {

namespace msgs = core::chatlog::messages;

// Records what the controller asks of the chat log; the test plays the chat log's signals.
class ControllerRecordingChatlog : public testsupport::PlayedChatlog
{
public:
    // Drops the id from the played list as well as recording the call, and emits no
    // unreadMentionsChanged. A controller that reads the list again no longer finds this mention.
    void markMentionRead(ServerMessageId id) override
    {
        calls << QStringLiteral("markMentionRead %1").arg(id);
        mentions.removeAll(id);
    }
    void clearUnreadMentions() override { calls << "clearUnreadMentions"; }
    void navigateToFirstUnreadMention() override { calls << "navigateToFirstUnreadMention"; }
    void loadOlder() override { calls << "loadOlder"; }
    void loadNewer() override { calls << "loadNewer"; }
    void navigateToMessage(ServerMessageId) override { calls << "navigateToMessage"; }
    void navigateToLastRead() override { calls << "navigateToLastRead"; }
    void reload() override { calls << "reload"; }
    void retryLoading() override { calls << "retryLoading"; }

    // The entries grow before the signal goes out, so a slot that reads the log finds the same
    // messages the signal carries. The signal hands over only the new ones, not the whole list.
    void append(const MessageList& list)
    {
        entries << list;
        emit messagesAddedToEnd(list);
    }
    // The list goes in front in the order given, so callers pass it oldest first and older than
    // what is already there.
    void prepend(const MessageList& list)
    {
        entries = list + entries;
        emit messagesAddedToBeginning(list);
    }

    // Every recorded request in the order it was made. Tests that compare the whole list also
    // prove that nothing else was asked, so they clear it before each step.
    QStringList calls;
};

using ControllerChatlogSettings = testsupport::ChatlogLookSettings;

// The number n fixes both the text and the time: n * 400 seconds after 10:00, so message 3 is
// stamped 10:20 and message 126 is the first to fall on the next day. A serverId of 0 means the
// message has none, and no mention can then refer to it.
MessagePtr controllerText(int n, ServerMessageId serverId = 0, brevont::domain::UserId sender = 7)
{
    auto info = std::make_shared<core::chatlog::ChatlogUserInfo>();
    info->userId = sender;
    info->name = QStringLiteral("user%1").arg(sender);
    // Each from another sender, so every message is a group of its own with a spacer between.
    return msgs::Text::create(serverId ? std::optional<ServerMessageId>(serverId) : std::nullopt,
        QDateTime(QDate(2026, 3, 4), QTime(10, 0)).addSecs(n * 400), QStringLiteral("message %1").arg(n),
        std::nullopt, std::nullopt, info, false);
}

// Messages first to first + count - 1, oldest first: (100, 30) gives 100 to 129. None has a server
// id. A count of 0 gives an empty list.
MessageList controllerTexts(int first, int count)
{
    MessageList list;
    for (int i = first; i < first + count; ++i)
        list << controllerText(i);
    return list;
}

// Each test gets its own settings, log, controller and window. The usual course is to call bind,
// change the log's fields, emit the log's signal that announces the change, let events run and
// then look at the widgets or the recorded calls.
class BaseChatlogWidgetControllerTest : public ::testing::Test
{
protected:
    // The settings are published through Core before the controller is constructed, so they are in
    // place for whatever it reads from its constructor on.
    void SetUp() override
    {
        // Fixed at 96 dpi and scale 1, so that the pixel distances expected below do not depend on
        // the screen the tests run on.
        overrideDisplayMetrics(96, 96, 1.0);
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = &settings;
        core::Core::instance()->publish(services);
        controller = std::make_unique<BaseChatlogWidgetController>();
        window.resize(500, 400);
        auto* layout = new QVBoxLayout(&window);
        // Without margins the controller's widget gets the whole 500 by 400 window.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(controller->widget());
    }
    // Reverse of SetUp: the controller goes first, while Core and the settings it was given still
    // exist. The settings are a member of the fixture and outlive both.
    void TearDown() override
    {
        controller.reset();
        core::Core::destroy();
        resetDisplayMetrics();
    }
    // The entries are put in before setChatlog, so the controller meets them as existing history
    // and not through messagesAddedToEnd. The function returns void because ASSERT_TRUE can only
    // be used in such functions.
    void bind(const MessageList& initial = {})
    {
        log->entries = initial;
        controller->setChatlog(log);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // Requests made while binding and showing are forgotten, so a test sees only what its own
        // steps cause.
        log->calls.clear();
    }
    ChatlogView* view() const { return controller->view(); }
    // Positive notches scroll up towards older messages, negative ones down. A notch is 120 units
    // of angle delta, so wheel(3) sends 360. Events are processed afterwards, so work the scroll
    // has queued is done when this returns.
    void wheel(int notches)
    {
        const QPoint at(100, 100);
        QWheelEvent event(at, view()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
        QCoreApplication::processEvents();
    }
    // Scrolls step by step, as a user would, until the view reports that it is pinned to the top.
    // The limit of 400 turns keeps a view that never gets there from hanging the test.
    void scrollToTop()
    {
        for (int i = 0; i < 400 && view()->scrollMode() != ChatlogView::PinnedToTop; ++i)
            wheel(3);
    }
    QModelIndex rowOfId(ClientMessageId id) const { return controller->model()->indexOfMessage(id); }

    ControllerChatlogSettings settings;
    // Shared with the controller through setChatlog. The fixture keeps its own reference, so a
    // test can still emit the log's signals after the controller has let go of it.
    std::shared_ptr<ControllerRecordingChatlog> log = std::make_shared<ControllerRecordingChatlog>();
    std::unique_ptr<BaseChatlogWidgetController> controller;
    QWidget window;
};

TEST_F(BaseChatlogWidgetControllerTest, HistoryIsAskedForAtTheEndsUnlessTheErrorStripShows)
{
    bind();
    // The signal is emitted by hand, because an empty list cannot be scrolled to either end.
    emit view()->scrolledToTop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log->calls.isEmpty()) << "an empty list asks for nothing";

    log->append(controllerTexts(1, 40));
    scrollToTop();
    // The exact list matters: many wheel turns led to the top, yet only one request was made.
    EXPECT_EQ(log->calls, QStringList { "loadOlder" });

    log->calls.clear();
    emit log->loadingMessagesFailed();
    QWidget* strip = controller->loadErrorWidget();
    EXPECT_FALSE(strip->isHidden());
    // Both ends are reported while the strip is showing. With latest set to false the bottom is
    // not the present, so without the strip this would ask for newer history too.
    emit view()->scrolledToTop();
    log->latest = false;
    emit view()->scrolledToBottom();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log->calls.isEmpty());

    // Dismissing only takes the strip away and asks for nothing itself; the next arrival at the
    // top asks again.
    emit static_cast<ui::chatlog::LoadErrorWidget*>(strip)->dismissRequested();
    EXPECT_TRUE(strip->isHidden());
    emit view()->scrolledToTop();
    QCoreApplication::processEvents();
    EXPECT_EQ(log->calls, QStringList { "loadOlder" });

    log->calls.clear();
    emit log->loadingMessagesFailed();
    // Retrying hides the strip as dismissing does, but goes through retryLoading alone, with no
    // loadOlder or loadNewer beside it.
    emit static_cast<ui::chatlog::LoadErrorWidget*>(strip)->retryRequested();
    EXPECT_TRUE(strip->isHidden());
    EXPECT_EQ(log->calls, QStringList { "retryLoading" });

    // At the bottom but not at the present: newer history, the view held where it is.
    log->calls.clear();
    // The latest flag is still false from the step with the strip.
    emit view()->scrolledToBottom();
    QCoreApplication::processEvents();
    EXPECT_EQ(log->calls, QStringList { "loadNewer" });
    // If the view stayed pinned to the bottom, it would run along with the newer rows as they
    // arrive and the reader would lose the place.
    EXPECT_EQ(view()->scrollMode(), ChatlogView::Anchored);
}

TEST_F(BaseChatlogWidgetControllerTest, OlderRowsArePrependedWithoutMovingTheView)
{
    bind(controllerTexts(100, 30));
    scrollToTop();
    // The hard case: a view that stayed pinned to the top would jump to message 1 once older rows
    // come in.
    ASSERT_EQ(view()->scrollMode(), ChatlogView::PinnedToTop);
    QMap<int, int> before;
    for (const QModelIndex& index : view()->visibleIndexes())
        before[index.data(ui::chatlog::localIdRole).toInt()] = view()->rowWidget(index)->y();

    // Positions are keyed by local id and not by row, since the prepended messages shift every row
    // number. Equal maps mean the same messages are on screen at the same heights.
    log->prepend(controllerTexts(1, 20));
    QCoreApplication::processEvents();
    QMap<int, int> after;
    for (const QModelIndex& index : view()->visibleIndexes())
        after[index.data(ui::chatlog::localIdRole).toInt()] = view()->rowWidget(index)->y();
    EXPECT_EQ(after, before);
}

TEST_F(BaseChatlogWidgetControllerTest, ButtonsFollowCountsMentionsAndTheScrollPosition)
{
    bind(controllerTexts(1, 40));
    QWidget* newMessages = controller->newMessagesButton();
    QWidget* mention = controller->mentionButton();
    QWidget* present = controller->scrollToPresentButton();
    ASSERT_TRUE(newMessages && mention && present);

    // The count is only a field of the played log; the controller learns of it through the signal
    // that follows.
    log->unread = 12;
    emit log->lastReadMarkerDataReceived();
    EXPECT_FALSE(newMessages->isHidden());
    EXPECT_EQ(static_cast<diduda::FlatButton*>(newMessages)->text(), QStringLiteral("12 new messages"));
    // Set directly instead of by scrolling, so the view itself stays at the bottom where bind left
    // it and only the controller's notion of the position changes.
    controller->setScrolledToBottom(true);
    EXPECT_TRUE(newMessages->isHidden());
    emit log->lastReadMarkerDataReceived();
    EXPECT_TRUE(newMessages->isHidden()) << "suppressed until scrolled away from the bottom";
    controller->setScrolledToBottom(false);
    EXPECT_FALSE(newMessages->isHidden());

    // The divider row on screen hides it for good.
    log->append({ msgs::NewDivider::create(QDateTime::currentDateTime()) });
    // The view has not been scrolled yet, so a row added at the end comes on screen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(newMessages->isHidden());
    // The unread count is still 12, so it is the divider having been seen that keeps the button
    // hidden, not a missing count.
    emit log->lastReadMarkerDataReceived();
    EXPECT_TRUE(newMessages->isHidden());

    log->mentions = { 901, 902 };
    emit log->unreadMentionsChanged();
    EXPECT_FALSE(mention->isHidden());
    EXPECT_EQ(static_cast<diduda::FlatButton*>(mention)->text(), QStringLiteral("@2"));

    EXPECT_TRUE(present->isHidden());
    // Two notches up are enough to leave the bottom, which brings up the button that leads back.
    wheel(2);
    EXPECT_FALSE(present->isHidden());
    // Both shown: a centred pair 8 px apart, 10 px above the bottom edge.
    EXPECT_EQ(present->x() - (mention->x() + mention->width()), 8);
    EXPECT_EQ(mention->y(), view()->height() - mention->height() - 10);
    // The pair and its gap are centred as one block. In a view 500 wide with buttons of 40 and 60,
    // the left one starts at (500 - 40 - 60 - 8) / 2 = 196 and the right one ends at 304, leaving
    // 196 on either side.
    EXPECT_EQ(mention->x(), (view()->width() - mention->width() - present->width() - 8) / 2);

    // The click does two things: the log is asked to reload and the view goes to the bottom. Being
    // there hides the button again.
    emit static_cast<diduda::BaseButton*>(present)->clicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view()->isScrolledToBottom());
    EXPECT_TRUE(log->calls.contains("reload"));
    EXPECT_TRUE(present->isHidden());
}

// Reading down to the newest line clears the pills: the new-messages count goes although no divider
// row was passed, and a mention on screen is read.
TEST_F(BaseChatlogWidgetControllerTest, ScrollingDownToTheNewestLineClearsThePills)
{
    // Only the last message has a server id, 777, so it is the one a mention can point at. It lies
    // at the very end, out of sight once the view is scrolled up.
    MessageList entries = controllerTexts(1, 40);
    entries << controllerText(41, 777);
    bind(entries);
    QWidget* newMessages = controller->newMessagesButton();
    log->unread = 12;
    emit log->lastReadMarkerDataReceived();
    ASSERT_FALSE(newMessages->isHidden());
    wheel(3);
    ASSERT_FALSE(view()->isScrolledToBottom());
    // A second window takes the activation, so the mention is announced while the chat window is
    // inactive. Making the chat window active again then gives the controller an occasion to mark
    // it read, which it must not use while the row is off screen.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    log->mentions = { 777 };
    emit log->unreadMentionsChanged();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    ASSERT_FALSE(log->calls.contains("markMentionRead 777")) << "scrolled away, the mention is not on screen";
    // At most 40 turns down; the assertion after the loop tells a view that never arrives from one
    // that did.
    for (int i = 0; i < 40 && !view()->isScrolledToBottom(); ++i)
        wheel(-3);
    ASSERT_TRUE(view()->isScrolledToBottom());
    QCoreApplication::processEvents();
    EXPECT_TRUE(newMessages->isHidden());
    EXPECT_TRUE(log->calls.contains("markMentionRead 777"));
}

// The lowest edge of what the rows show, in the view's coordinates: rows are clipped to the
// viewport they live in.
int lowestRowEdge(ChatlogView* view)
{
    // Stays -1 if no row has any height. Rows of zero height, such as a collapsed spacer, are
    // skipped because they show nothing.
    int bottom = -1;
    for (const QModelIndex& index : view->visibleIndexes()) {
        const QWidget* row = view->rowWidget(index);
        if (row && row->height() > 0)
            bottom = qMax(bottom, row->mapTo(view, QPoint(0, row->height())).y());
    }
    // A row may reach below the viewport, but only the part inside is seen: a row ending at 420
    // over a viewport ending at 360 counts as 360. Everything is mapped to the view because the
    // buttons' positions are compared in its coordinates.
    const QWidget* viewport = view->viewport();
    return qMin(bottom, viewport->mapTo(view, QPoint(0, viewport->height())).y());
}

TEST_F(BaseChatlogWidgetControllerTest, TheFloatingButtonsCoverNoRowAndStayApart)
{
    MessageList entries = controllerTexts(1, 40);
    bind(entries);
    QWidget* mention = controller->mentionButton();
    QWidget* present = controller->scrollToPresentButton();
    // A plain QModelIndex does not follow inserted or removed rows. It can be kept here because
    // the test changes only mentions and the scroll position.
    const QModelIndex newest = rowOfId(entries.last()->clientMessageId);
    ASSERT_TRUE(view()->rowWidget(newest));

    log->mentions = { 901 };
    emit log->unreadMentionsChanged();
    QCoreApplication::processEvents();
    ASSERT_FALSE(mention->isHidden());
    // Making room for the button must not count as scrolling away, or the button back to the
    // present would come up as well.
    EXPECT_TRUE(view()->isScrolledToBottom());
    QWidget* newestRow = view()->rowWidget(newest);
    ASSERT_TRUE(newestRow);
    EXPECT_LE(newestRow->mapTo(view(), QPoint(0, newestRow->height())).y(), mention->y())
        << "the newest line sits above the button";
    EXPECT_LE(lowestRowEdge(view()), mention->y());

    // Scrolled away: the other button comes up, over no row either.
    wheel(2);
    ASSERT_FALSE(present->isHidden());
    EXPECT_LE(lowestRowEdge(view()), present->y());

    // A wider count after both were placed: still apart, still centred.
    log->mentions = { 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911, 912 };
    emit log->unreadMentionsChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(static_cast<diduda::FlatButton*>(mention)->text(), QStringLiteral("@12"));
    EXPECT_EQ(present->x() - (mention->x() + mention->width()), 8);
    EXPECT_EQ(mention->x(), (view()->width() - mention->width() - present->width() - 8) / 2);
    EXPECT_FALSE(mention->geometry().intersects(present->geometry()));

    // Back at the present with no mention left: the rows reach the bottom edge again.
    log->mentions.clear();
    // The mention button goes first and the click removes the other, so nothing needs room any
    // more and the margin must fall back to 0.
    emit log->unreadMentionsChanged();
    emit static_cast<diduda::BaseButton*>(present)->clicked();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mention->isHidden());
    ASSERT_TRUE(present->isHidden());
    EXPECT_EQ(view()->bottomMargin(), 0);
    EXPECT_EQ(lowestRowEdge(view()), view()->height());
}

TEST_F(BaseChatlogWidgetControllerTest, AMentionIsReadOnlyWhenSeenInTheActiveWindow)
{
    // Message 4 carries the server id the mention refers to; the three before it have none.
    MessageList entries = controllerTexts(1, 3);
    entries << controllerText(4, 555);
    bind(entries);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Announced while the other window is active. The log does not announce it again, so the later
    // read is caused by the activation alone.
    log->mentions = { 555 };
    emit log->unreadMentionsChanged();
    EXPECT_TRUE(log->calls.isEmpty()) << "the window is not active";

    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log->calls.contains("markMentionRead 555"));
}

TEST_F(BaseChatlogWidgetControllerTest, ContextMenusAndCopyFollowTheSelection)
{
    MessageList entries = controllerTexts(1, 3);
    bind(entries);
    QSignalSpy one(controller.get(), &BaseChatlogWidgetController::showMessageContextMenuRequested);
    QSignalSpy several(controller.get(), &BaseChatlogWidgetController::showMessagesContextMenuRequested);

    // Nothing is selected yet, so the request concerns the one message it names. The first
    // argument of the signal is its sender, user 7 by default in controllerText.
    emit controller->delegate()->contextMenuRequested(entries.at(1)->clientMessageId);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(several.count(), 0);
    EXPECT_EQ(one.at(0).at(0).value<brevont::domain::UserId>(), 7);

    // A known text, so that a copy which wrongly writes an empty string would be noticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QItemSelectionModel* selection = view()->selectionModel();
    // Only a spacer selected: nothing to copy, the clipboard stays.
    const QModelIndex spacer = rowOfId(entries.at(0)->clientMessageId)
                                   .siblingAtRow(rowOfId(entries.at(0)->clientMessageId).row() + 1);
    ASSERT_EQ(spacer.data(ui::chatlog::itemTypeRole).toInt(), ui::chatlog::SpacerBetweenMessageGroups);
    selection->select(spacer, QItemSelectionModel::ClearAndSelect);
    QTest::keySequence(&window, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // The spacer is deselected first, and then the message rows are added one by one, leaving the
    // spacers between them out of the selection.
    selection->clearSelection();
    for (const MessagePtr& m : entries)
        selection->select(rowOfId(m->clientMessageId), QItemSelectionModel::Select);
    QTest::keySequence(&window, QKeySequence::Copy);
    // Copied messages are joined by a blank line. The texts used here contain none themselves, so
    // three messages split into exactly three parts.
    const QStringList copied = QGuiApplication::clipboard()->text().split(QStringLiteral("\n\n"));
    ASSERT_EQ(copied.size(), 3);
    EXPECT_EQ(copied.at(0), controller->messageText(entries.at(0)->clientMessageId));
    EXPECT_TRUE(copied.at(2).endsWith(QStringLiteral("message 3")));

    // Several rows selected: the menu of the selection, with the selected ids, whichever row was
    // clicked, and no one-message menu.
    emit controller->delegate()->contextMenuRequested(entries.at(0)->clientMessageId);
    // Still the one from the first request: the selection's menu replaces the single one and does
    // not come in addition.
    EXPECT_EQ(one.count(), 1);
    ASSERT_EQ(several.count(), 1);
    EXPECT_EQ(several.at(0).at(0).value<QVector<brevont::domain::ClientMessageId>>(),
        controller->selectedMessageIds());
    EXPECT_EQ(controller->selectedMessageIds().size(), 3);
}

TEST_F(BaseChatlogWidgetControllerTest, ResettingTheLogEmptiesTheListAndHidesItsButtons)
{
    bind(controllerTexts(1, 5));
    // All three overlays are brought up first, so that the checks after the reset prove they were
    // taken away and not merely never shown.
    log->unread = 3;
    emit log->lastReadMarkerDataReceived();
    log->mentions = { 9 };
    emit log->unreadMentionsChanged();
    emit log->loadingMessagesFailed();
    ASSERT_FALSE(controller->newMessagesButton()->isHidden());
    ASSERT_FALSE(controller->mentionButton()->isHidden());

    controller->resetChatlog();
    EXPECT_EQ(controller->model()->rowCount(), 0);
    EXPECT_TRUE(controller->loadErrorWidget()->isHidden());
    // The old conversation's counts do not stay on the next one.
    EXPECT_TRUE(controller->newMessagesButton()->isHidden());
    EXPECT_TRUE(controller->mentionButton()->isHidden());
    // Emitted directly on the old log, which the fixture still holds. A connection left over would
    // put these two messages into the emptied model.
    emit log->messagesAddedToEnd(controllerTexts(6, 2));
    EXPECT_EQ(controller->model()->rowCount(), 0) << "no longer connected";
}

TEST_F(BaseChatlogWidgetControllerTest, ANavigationTargetShowsWithSixRowsBelowIt)
{
    MessageList entries = controllerTexts(1, 40);
    bind(entries);
    // The target is not the anchor itself: the anchor is six rows further down, spacers included,
    // so a target in row 20 gives an anchor in row 26.
    emit log->navigationTargetReached(entries.at(10)->clientMessageId);
    const int row = rowOfId(entries.at(10)->clientMessageId).row();
    EXPECT_EQ(view()->anchorIndex().row(), row + 6);
    // The last message has no six rows below it, so the anchor stops at the end of the list.
    emit log->navigationTargetReached(entries.last()->clientMessageId);
    EXPECT_TRUE(view()->isScrolledToBottom()) << "clamped to the last row";
}

TEST_F(BaseChatlogWidgetControllerTest, SettingsReLayOutEveryRowAndRowsAreRecycled)
{
    // Far more messages than fit into the window, so rows have to leave the screen and their
    // widgets can be used again.
    bind(controllerTexts(1, 200));
    const QVector<QModelIndex> shown = view()->visibleIndexes();
    ASSERT_FALSE(shown.isEmpty());
    QWidget* lastRow = view()->rowWidget(shown.first());
    // Kept as a number, because the widget may have been resized or given to another row by the
    // time the heights are compared.
    const int before = lastRow->height();

    // The field is changed before the signal, so whoever reads the setting on the signal gets the
    // new size.
    settings.fontPx = 24;
    emit settings.chatlogFontSizeInPixelsChanged();
    QCoreApplication::processEvents();
    QWidget* again = view()->rowWidget(view()->visibleIndexes().first());
    EXPECT_GT(again->height(), before);

    settings.spacing = 0;
    emit settings.chatlogMessageGroupsSpacingChanged();
    QCoreApplication::processEvents();
    for (const QModelIndex& index : view()->visibleIndexes()) {
        // Message rows keep their height with a spacing of 0; only the spacers between groups
        // collapse.
        if (index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::SpacerBetweenMessageGroups) {
            EXPECT_EQ(view()->rowWidget(index)->height(), 0);
        }
    }

    // Two hundred turns upwards carry many rows through the viewport. Widgets that were not given
    // back would pile up in the count below.
    for (int i = 0; i < 200; ++i)
        wheel(2);
    // Every live widget is a row reaching into the viewport.
    const int live = controller->delegate()->liveItemWidgetCount();
    EXPECT_EQ(live, view()->visibleIndexes().size());
    for (const QModelIndex& index : view()->visibleIndexes()) {
        const QRect r = view()->rowWidget(index)->geometry();
        // The bottom of a QRect is top + height - 1, so a row of height 20 at y = -20 has its
        // bottom at -1 and is out, while one at -19 just reaches in. Rows without height are let
        // through, since the spacers are collapsed by now.
        EXPECT_TRUE(r.height() == 0 || (r.bottom() >= 0 && r.top() < view()->height()));
    }
}

} // namespace
