// The room interactor with the room chat log and chat area controllers on a real room session fed by
// a recording gateway: what reaches the server, the questions asked first, the clipboard, whispers,
// editing an own message and the restricted-chat explanation.

#include "tests/ui/rooms/RoomSessionFixture.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"
#include "ui/rooms/tooltips/InfoTooltipController.h"
#include "ui/rooms/tooltips/InfoTooltipWidget.h"
#include "ui/chatlog/MessageEditingPanel.h"
#include "ui/widgets/WhisperMenuWidget.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Text.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "diduda/Scroll.h"

#include "support/FakeAchievementsManager.h"
#include "support/PublishingVideo.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::ChatlogAreaWidgetController;
using ui::rooms::ChatlogWidgetController;
using ui::rooms::RoomInteractor;
using ui::zez::ConfirmationMessageBox;

// Different from members 1 and 2, so the own entry can be told apart from theirs.
constexpr int kControllersTestOwnUid = 10;
// The plain number also appears in the tests, as the "77" that copyRoomId puts on the clipboard.
constexpr int kControllersTestGroup = 77;

// The nickname is made from the uid, so member 1 is "user1"; the clipboard and message text tests
// rely on that form.
brevont::domain::MemberData controllersTestMember(int uid, int adminLevel = 0)
{
    brevont::domain::MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.adminLevel = static_cast<brevont::domain::AdminLevel>(adminLevel);
    return m;
}

// Runs the real session, controllers and interactor over gateways that only record. A test calls
// joined() for a session and build() to put the controllers on it, then acts through the
// interactor or emits a signal the widgets would send. What comes out at the other end is read
// from `log`, and server events are played in by calling the session's on... methods.
class RoomChatControllersTest : public ::testing::Test
{
protected:
    // core_ is built from members read in chatCoreServices(). That works because browser and video
    // are declared before core_ and members are constructed in that order; moving core_ above them
    // would read objects that do not exist yet.
    RoomChatControllersTest()
        : core_(chatCoreServices())
    {
    }

    core::Core::Services chatCoreServices()
    {
        core::Core::Services s;
        s.roomBrowser = browser;
        s.videoViewerManager = video.viewers;
        s.roomVideoRepository = video.repository;
        return s;
    }

    // Joined; the own member has `ownLevel`, members 1 and 2; user 1 said "hello there" (server id 500).
    QSharedPointer<Session> joined(bool admin, int ownLevel = 1)
    {
        // `admin` and `ownLevel` are separate inputs: the first goes into the join, the second
        // into the own entry of the member list.
        auto s = roomstest::joinedLounge(gateway, media, kControllersTestOwnUid, 5, kControllersTestGroup, 2, admin);
        // The nicknames that the tests look for come from this list.
        s->onMemberListReceived({ RoomId::fromGroupId(kControllersTestGroup),
            { controllersTestMember(kControllersTestOwnUid, ownLevel), controllersTestMember(1), controllersTestMember(2) }, true });
        brevont::domain::IncomingTextMessageData said;
        said.roomId = RoomId::fromGroupId(kControllersTestGroup);
        said.senderId = 1;
        said.text = QStringLiteral("hello there");
        said.messageId = 500;
        s->onTextMessageReceived(said);
        // Drops what the join itself recorded, so a test can compare the whole log with just its
        // own calls.
        log.clear();
        return s;
    }

    // The order follows from who needs whom: the area takes the chat log's widget, and the
    // interactor takes both controllers. The two controllers are therefore given the interactor
    // afterwards. A test may call this again to change to another session.
    void build(const QSharedPointer<Session>& s)
    {
        session = s;
        chatlog = std::make_unique<ChatlogWidgetController>(s);
        area = std::make_unique<ChatlogAreaWidgetController>(s, tooltip, chatlog->widget(), nullptr, nullptr);
        interactor = std::make_shared<RoomInteractor>(
            s, nullptr, nullptr, nullptr, chatlog.get(), area.get(), nullptr);
        chatlog->setRoomInteractor(interactor.get());
        area->setRoomInteractor(interactor.get());
        // The size matters to the scrolling test, which needs 40 lines to overflow the view.
        area->widget()->resize(400, 500);
        area->widget()->show();
    }

    // Searches from the newest entry back and skips those that are not text. The result is the
    // client's id, which the controllers work with, not the server id 500; 0 means that there is
    // no text message.
    brevont::domain::ClientMessageId lastTextId() const
    {
        const auto list = session->chatlog()->messages();
        for (int i = list.size() - 1; i >= 0; --i)
            if (list[i]->type == core::chatlog::messages::Message::Type::Text)
                return list[i]->clientMessageId;
        return 0;
    }

    // Finds a question by looking through all layered widgets. A box that was already answered may
    // still be in the list, so finished ones are passed over. Null means that no question is open,
    // which tests also use to show that none was asked.
    static ConfirmationMessageBox* openBox()
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (auto* box = qobject_cast<ConfirmationMessageBox*>(w); box && !box->isFinished())
                return box;
        return nullptr;
    }

    // Answers the open question and waits until its answer has been acted on.
    void answer(bool yes)
    {
        ConfirmationMessageBox* box = openBox();
        // A fatal check leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(box, nullptr);
        if (yes)
            box->accept();
        else
            box->reject();
        QTest::qWait(50);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // An alias of the gateway's own list, so it must be declared after `gateway`. The media
    // gateway writes to the same list, which keeps the calls of both in one sequence.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<core::rooms::RoomBrowser> browser = std::make_shared<core::rooms::RoomBrowser>(gateway);
    testsupport::PublishingVideo video { gateway, kControllersTestOwnUid };
    testsupport::PublishedCore core_;
    std::shared_ptr<ui::rooms::InfoTooltipController> tooltip
        = std::make_shared<ui::rooms::InfoTooltipController>();
    QSharedPointer<Session> session;
    std::unique_ptr<ChatlogWidgetController> chatlog;
    std::unique_ptr<ChatlogAreaWidgetController> area;
    std::shared_ptr<RoomInteractor> interactor;
};

TEST_F(RoomChatControllersTest, ModerationGoesThroughTheConsoleOnlyForAnAdmin)
{
    // One moderation action with the exact calls an admin's version must record. For an ordinary
    // member the expected list is always empty.
    struct Row
    {
        const char* name;
        std::function<void(RoomInteractor&)> act;
        QStringList sent;
    };
    // The bounce with a reason makes two calls, the bounce and then the complaint. The presenter's
    // row names only the call made at once, because the microphone follows later and is waited for
    // at the end of the test.
    const Row rows[] = {
        { "restrict", [](RoomInteractor& i) { i.restrictMember(1); }, { "groupVoiceRemoveMikeOwner" } },
        { "unrestrict", [](RoomInteractor& i) { i.unrestrictMember(1); }, { "groupVoiceNewMikeOwner" } },
        { "bounce with a reason",
            [](RoomInteractor& i) { i.bounceMember(1, QStringLiteral("Spamming (text)")); },
            { "groupBounceUID", "groupComplain" } },
        { "queue move", [](RoomInteractor& i) { i.moveToTopOfMicQueue(1); },
            { "updateWaitingListPosition" } },
        { "presenter", [](RoomInteractor& i) { i.setPresenter(1); }, { "adminFeaturedHostUID" } },
    };
    for (bool admin : { true, false }) {
        build(joined(admin));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (admin ? " as admin" : " as member"));
            // Cleared for each row, since the comparison below is with the full log and a leftover
            // call would fail the next action.
            log.clear();
            row.act(*interactor);
            EXPECT_EQ(log, admin ? row.sent : QStringList());
        }
    }
    // The presenter also gets the microphone shortly after.
    log.clear();
    build(joined(true));
    interactor->setPresenter(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains("groupVoiceNewMikeOwner"); }, 2000));
}

TEST_F(RoomChatControllersTest, CopiesAndTextsOfMessages)
{
    build(joined(false));
    const auto id = lastTextId();
    // The plain text of a chat-log entry: sender and time on the first line, the words below.
    const QString plain = chatlog->messageText(id);
    EXPECT_TRUE(plain.startsWith(QStringLiteral("user1, ["))) << plain.toStdString();
    EXPECT_TRUE(plain.endsWith(QStringLiteral("]\nhello there"))) << plain.toStdString();
    EXPECT_EQ(chatlog->messageSenderNickname(id), QStringLiteral("user1"));
    // An unknown id gives an empty text, not an error.
    EXPECT_TRUE(chatlog->messageText(999999).isEmpty());
    EXPECT_GE(chatlog->base()->rowOf(id), 0);

    interactor->copyNicknameAndUserId(1, id);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("user1:1"));
    // Neither the message nor user 7 is known, so the name is empty while the number still comes
    // from the argument, which gives ":7".
    interactor->copyNicknameAndUserId(7, 999999);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(":7"));
    interactor->copyMessageText(id);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), plain);
    interactor->copyRoomId();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("77"));
}

TEST_F(RoomChatControllersTest, EditingAMessageAndSavingItEmptyAsksToDelete)
{
    build(joined(false));
    const auto id = lastTextId();
    area->startMessageEditing(999999); // no entry: nothing
    EXPECT_FALSE(area->isEditingMessage());

    area->startMessageEditing(id);
    ASSERT_TRUE(area->isEditingMessage());
    ASSERT_NE(area->editingPanel(), nullptr);
    EXPECT_TRUE(area->editingPanel()->isVisible());
    EXPECT_EQ(area->editingPanel()->quotedText(), QStringLiteral("hello there"));
    EXPECT_EQ(area->editController()->text(), QStringLiteral("hello there"));

    // Spaces only: the edit ends at once and a question comes; yes deletes.
    interactor->editMessage(id, QStringLiteral("   "), area->widget());
    // The edit is over before the question is answered, and the empty log below shows that nothing
    // is sent until then.
    EXPECT_FALSE(area->isEditingMessage());
    EXPECT_FALSE(area->editingPanel()->isVisible());
    EXPECT_TRUE(log.isEmpty());
    answer(true);
    EXPECT_EQ(log, QStringList { "deleteRoomMessage" });

    // A new text goes out trimmed.
    log.clear();
    // Nothing here reports the deletion back to the session, so the same entry serves for a second
    // edit.
    area->startMessageEditing(id);
    interactor->editMessage(id, QStringLiteral("  fixed  "), area->widget());
    EXPECT_EQ(log, QStringList { "editRoomMessage" });
}

TEST_F(RoomChatControllersTest, SecondEditAsksToDiscardTheFirst)
{
    build(joined(false));
    const auto id = lastTextId();
    area->startMessageEditing(id);
    // Unsaved text that differs from the message, so keeping it and reloading the message can be
    // told apart.
    area->editController()->setText(QStringLiteral("half typed"));
    // requestMessageEditing asks first when an edit is running, while startMessageEditing, used
    // above, starts without a question.
    interactor->requestMessageEditing(id, area->widget());
    answer(false);
    EXPECT_TRUE(area->isEditingMessage());
    EXPECT_EQ(area->editController()->text(), QStringLiteral("half typed"));

    interactor->requestMessageEditing(id, area->widget());
    answer(true);
    EXPECT_TRUE(area->isEditingMessage());
    // Yes starts the edit afresh from the message's own text.
    EXPECT_EQ(area->editController()->text(), QStringLiteral("hello there"));
    // The panel is made once.
    QPointer<ui::widgets::MessageEditingPanel> panel = area->editingPanel();
    area->stopMessageEditing();
    area->startMessageEditing(id);
    EXPECT_EQ(area->editingPanel(), panel.data());
}

TEST_F(RoomChatControllersTest, IgnoringAMemberWhoLeftMeanwhileDoesNothing)
{
    build(joined(false));
    interactor->ignoreMember(42, area->widget()); // not a member: no question
    EXPECT_EQ(openBox(), nullptr);

    // The question opens while member 2 is still in the room; the member leaves before it is
    // answered.
    interactor->ignoreMember(2, area->widget());
    // Held so the member's state can still be read after the session has let go of it.
    QSharedPointer<core::rooms::IMember> leaving = session->member(2);
    session->onMemberLeft({ RoomId::fromGroupId(kControllersTestGroup), 2 });
    // Yes comes too late: the member has to be looked up again at this point, not only when the
    // question was asked.
    answer(true);
    EXPECT_FALSE(leaving->isIgnored());

    interactor->ignoreMember(1, area->widget());
    answer(true);
    EXPECT_TRUE(session->member(1)->isIgnored());
    interactor->unignoreMember(1);
    EXPECT_FALSE(session->member(1)->isIgnored());
}

// Runs once with own level 0 and once with level 1; only the second may whisper to all admins.
TEST_F(RoomChatControllersTest, WhisperMenuListsOthersAndAllAdminsForStaff)
{
    for (int ownLevel : { 0, 1 }) {
        SCOPED_TRACE(ownLevel);
        build(joined(false, ownLevel));
        // Emitted by hand in place of a user starting a whisper; the area's controller answers by
        // opening the menu.
        emit area->editController()->startedWhisperEdit();
        auto* menu = area->widget()->findChild<ui::widgets::WhisperMenuWidget*>();
        ASSERT_NE(menu, nullptr);
        QList<int> ids;
        // The rows live in the pop-up's own frame.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* row = dynamic_cast<ui::widgets::NicknameItem*>(w); row && row->isVisible())
                ids << row->userId();
        // allWidgets() has no set order, so the ids are sorted before they are compared.
        std::sort(ids.begin(), ids.end());
        // -99 is the id of the "All Admins" row. The own uid, 10, is in neither list, as nobody
        // whispers to himself.
        EXPECT_EQ(ids, ownLevel ? (QList<int> { -99, 1, 2 }) : (QList<int> { 1, 2 }));
        emit area->widget()->whisperMenuAllAdminsClicked();
        emit area->widget()->whisperMenuUserClicked(2);
    }
    // A member who left gets no whisper.
    session->onMemberLeft({ RoomId::fromGroupId(kControllersTestGroup), 1 });
    // Starting a whisper to someone gone must not leave a target behind, or the text sent next
    // would go out as a whisper.
    area->startWhisper(1);
    area->editController()->sendText(QStringLiteral("psst"));
    // Looks only for the whisper call, so other calls in the log do not matter.
    EXPECT_FALSE(log.join(',').contains(QStringLiteral("groupUserWhisper")));
}

TEST_F(RoomChatControllersTest, RestrictedChatExplainedOnlyWhenTextIsRestrictedForMe)
{
    build(joined(false));
    // The own member is not restricted yet, so hovering over the field explains nothing.
    emit area->editController()->innerEditFieldMouseEntered();
    EXPECT_EQ(tooltip->bubble(), nullptr);

    session->onMemberRestrict({ RoomId::fromGroupId(kControllersTestGroup), kControllersTestOwnUid });
    emit area->editController()->innerEditFieldMouseEntered();
    EXPECT_EQ(tooltip->bubble(), nullptr); // voice only

    brevont::domain::RestrictionTypeChangeData change;
    change.roomId = RoomId::fromGroupId(kControllersTestGroup);
    // restrictionFlag4 extends the restriction to text. Both parts are needed for the bubble: the
    // own member restricted, as done above, and text closed to restricted members.
    change.restrictionFlag4 = true;
    session->onRestrictionTypeChange(change);
    emit area->editController()->emojiButtonMouseEntered();
    ASSERT_NE(tooltip->bubble(), nullptr);
    emit area->editController()->emojiButtonMouseLeave();
    // Leaving does not take the bubble away at once; it must be gone within the second that
    // follows.
    EXPECT_NE(tooltip->bubble(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Handles waiting deferred deletes on every poll, so that a bubble given up with
            // deleteLater is really gone before it is asked about.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return tooltip->bubble() == nullptr;
        },
        1000));
}

TEST_F(RoomChatControllersTest, InputFollowsTheJoinAndFollowGoesToTheDirectory)
{
    build(joined(false));
    QWidget* edit = area->editController()->widget();
    // The session is already joined when the controllers are built, so the field must be visible
    // without any further signal.
    EXPECT_TRUE(edit->isVisible());
    // The signals are emitted directly on the session, which tests the controller's reaction
    // without a real loss of connection.
    emit session->connectionLost();
    EXPECT_FALSE(edit->isVisible());
    emit session->fullyJoined();
    EXPECT_TRUE(edit->isVisible());

    emit area->editController()->followButtonClicked();
    EXPECT_EQ(log, QStringList { "groupFavoriteAdd" });
}

TEST_F(RoomChatControllersTest, ChatLogReturnsToTheNewestAndHistoryDecidesAutoLoad)
{
    build(joined(false));
    // The join answer carried no history token.
    EXPECT_FALSE(chatlog->base()->isAutoLoadEnabled());
    // Enough lines to scroll, then up with the wheel.
    for (int i = 0; i < 40; ++i) {
        brevont::domain::IncomingTextMessageData said;
        said.roomId = RoomId::fromGroupId(kControllersTestGroup);
        said.senderId = 1 + i % 2;
        said.text = QStringLiteral("line %1").arg(i);
        // The ids run from 600 to 639, clear of the 500 that joined() uses.
        said.messageId = 600 + i;
        session->onTextMessageReceived(said);
    }
    ui::chatlog::ChatlogView* view = chatlog->base()->view();
    const auto wheelUp = [view] {
        const QPoint at(100, 100);
        // A wheel notch counts as 120, so this is ten notches at once, and a positive y scrolls
        // up, towards older lines.
        QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * 10), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    };
    // Rows arrive in batches.
    QTRY_VERIFY(view->model()->rowCount() > 40);
    EXPECT_TRUE(view->isScrolledToBottom());
    wheelUp();
    // Fatal, because if the view had not left the bottom, the return checked next would prove
    // nothing.
    ASSERT_FALSE(view->isScrolledToBottom());

    // An own message brings the log back to the newest.
    session->sendMessage(QStringLiteral("mine"));
    QTRY_VERIFY(view->isScrolledToBottom());

    // Scrolled up with the new-messages button up: clearing the history takes it away and counts
    // the log as at the newest.
    wheelUp();
    ASSERT_FALSE(view->isScrolledToBottom());
    // The controller keeps its own flag beside the view's real position. The flag and the button
    // are set by hand to reach the state of new messages waiting below.
    chatlog->base()->setScrolledToBottom(false);
    chatlog->base()->newMessagesButton()->show();
    ASSERT_TRUE(chatlog->base()->newMessagesButton()->isVisible());
    emit session->chatHistoryCleared();
    EXPECT_TRUE(chatlog->base()->isScrolledToBottom());
    EXPECT_FALSE(chatlog->base()->newMessagesButton()->isVisible());
}

TEST_F(RoomChatControllersTest, OwnCameraThroughTheRoomVideo)
{
    build(joined(false));
    video.follow(session);
    interactor->startMyBroadcast();
    // The gateway only records, so the server's answer is played in here; with it there is a
    // running broadcast for the next call to stop.
    emit gateway->videoPublishingStarted(session->info()->id(), kControllersTestOwnUid, { QStringLiteral("h"), 9 });
    interactor->stopMyBroadcast();
    EXPECT_EQ(log, (QStringList { "startVideoPublishing", "videoStopPublishToGroup" }));
    log.clear();
    // Restricted in a room whose cameras are closed to restricted members: nothing is asked.
    brevont::domain::RoomMemberRestrictData restricted;
    restricted.roomId = RoomId::fromGroupId(kControllersTestGroup);
    restricted.userId = kControllersTestOwnUid;
    session->onMemberRestrict(restricted);
    brevont::domain::RestrictionTypeChangeData change;
    change.roomId = RoomId::fromGroupId(kControllersTestGroup);
    // restrictionFlag2 closes the cameras to restricted members, as restrictionFlag4 closes text
    // in the tooltip test.
    change.restrictionFlag2 = true;
    session->onRestrictionTypeChange(change);
    // Takes out whatever the restriction itself caused, so that only the new attempt to start is
    // judged.
    log.clear();
    interactor->startMyBroadcast();
    // The filter is case-sensitive and matches "startVideoPublishing", but not
    // "videoStopPublishToGroup", so a stop would not fail the check.
    EXPECT_TRUE(log.filter(QStringLiteral("VideoPublishing")).isEmpty()) << log.join(',').toStdString();
}

} // namespace
