// The member list controller on a real room session: rows as members come and go, the queue first,
// search and presentation mode, the admin buttons with their question, and the next member video.

#include "tests/ui/rooms/RoomSessionFixture.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"
#include "ui/rooms/member_list/SearchWidget.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Member.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"

#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::member_list::ModelItemType;
using ui::rooms::member_list::RoomMemberListModel;
using ui::rooms::member_list::RoomMemberListWidgetController;

// Kept apart from the uids 1 to 4 that the tests give to the other members.
constexpr int kListOwnUid = 10;
constexpr int kListGroup = 77;

brevont::domain::MemberData listMember(int uid, const char* nickname, bool publishing = false)
{
    brevont::domain::MemberData m;
    m.uid = uid;
    m.nickname = QString::fromLatin1(nickname);
    m.isPublishing = publishing;
    return m;
}

class RoomMemberListControllerTest : public ::testing::Test
{
protected:
    // Gives a session that is in the room and has its member list: carol as the own member, then
    // the others. The calls recorded on the way are cleared, so a test's log starts empty and
    // holds just what the test caused.
    QSharedPointer<Session> joined(bool admin, const QVector<brevont::domain::MemberData>& others)
    {
        auto s = roomstest::joinedLounge(gateway, media, kListOwnUid, 5, kListGroup, 2, admin);
        QVector<brevont::domain::MemberData> all { listMember(kListOwnUid, "carol") };
        all += others;
        s->onMemberListReceived({ RoomId::fromGroupId(kListGroup), all, true });
        log.clear();
        return s;
    }

    // Nicknames of the shown member rows, in list order.
    static QStringList rows(const RoomMemberListWidgetController& c, const Session& s)
    {
        QStringList out;
        // Section headers and rows that a search has hidden are skipped. A member row's uid must
        // still be known to the session, as its nickname is read straight from there.
        for (const auto& row : c.widget()->rowRecords())
            if (row.type == ModelItemType::Member && row.shown)
                out << s.member(row.userId)->nickname();
        return out;
    }

    // Returns the first confirmation box still waiting for an answer, or nullptr. Answered boxes
    // may linger among the layered widgets, and without the isFinished() test a second question
    // could pick up the first one's box.
    static ui::zez::ConfirmationMessageBox* questionBox()
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w); box && !box->isFinished())
                return box;
        return nullptr;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // A reference into the gateway, so gateway must be declared first. The media gateway writes to
    // the same list, which keeps calls to either one in the order they happened.
    QStringList& log = gateway->calls;
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
};

TEST_F(RoomMemberListControllerTest, RowsFollowMembersAndTheQueueComesFirst)
{
    auto s = joined(false, { listMember(1, "dave"), listMember(2, "alice") });
    RoomMemberListWidgetController c(s);
    // Sorted by nickname, not by arrival: the session was given carol, dave, alice.
    EXPECT_EQ(rows(c, *s), (QStringList { "alice", "carol", "dave" }));

    // dave's request moves him to the front as the queue's one entry, while the others stay in
    // name order behind him.
    s->onMemberMicRequest({ RoomId::fromGroupId(kListGroup), 1, 5 });
    EXPECT_EQ(rows(c, *s), (QStringList { "dave", "alice", "carol" }));

    s->onMemberJoined({ RoomId::fromGroupId(kListGroup), listMember(3, "bob") });
    EXPECT_EQ(rows(c, *s), (QStringList { "dave", "alice", "bob", "carol" }));
    // uid 2 is alice, so her row goes and the order of the rest does not change.
    s->onMemberLeft({ RoomId::fromGroupId(kListGroup), 2 });
    EXPECT_EQ(rows(c, *s), (QStringList { "dave", "bob", "carol" }));
    // A join list naming somebody who already left adds nothing for them.
    emit s->membersJoined({ 2 });
    EXPECT_EQ(rows(c, *s), (QStringList { "dave", "bob", "carol" }));
    // The session's restrictions re-sort the list: a restricted member goes last in his section.
    s->onMemberRestrict({ RoomId::fromGroupId(kListGroup), 3 });
    EXPECT_EQ(rows(c, *s), (QStringList { "dave", "carol", "bob" }));
    s->onMemberUnrestrict({ RoomId::fromGroupId(kListGroup), 3 });
    EXPECT_EQ(rows(c, *s), (QStringList { "dave", "bob", "carol" }));

    // The queue buttons ask the session.
    emit c.widget()->joinMicQueueButtonClicked();
    emit c.widget()->leaveMicQueueButtonClicked();
    // The log was last cleared on joining, so this also shows that the joins, leaves and
    // restrictions above sent nothing to the server.
    EXPECT_EQ(log, (QStringList { "groupVoiceMikeRequest", "groupVoiceCancelMikeRequest" }));
}

TEST_F(RoomMemberListControllerTest, SearchAndPresentationMode)
{
    auto s = joined(false, { listMember(1, "dave"), listMember(2, "alice") });
    RoomMemberListWidgetController c(s);
    QSignalSpy hidden(&c, &RoomMemberListWidgetController::searchWidgetHidden);
    emit c.widget()->showSearchButtonClicked();
    EXPECT_TRUE(c.widget()->isSearchShown());
    // The text goes into the field alone, and the controller passes it on to the model. "AL" finds
    // alice, so case is ignored, and carol and dave have no such pair of letters.
    c.widget()->searchWidget()->lineEdit()->setText(QStringLiteral("AL"));
    EXPECT_EQ(rows(c, *s), QStringList { "alice" });

    brevont::domain::FeaturedModeChangedData mode;
    mode.roomId = RoomId::fromGroupId(kListGroup);
    mode.featuredMode = 1;
    mode.presenterId = 1;
    s->onFeaturedModeChanged(mode);
    // The signal is there as soon as the mode changes, but the search widget may take a while to
    // go, hence the wait on the next line.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.widget()->isSearchShown(); }));
    // Closing the search drops its filter as well, so carol, dave and alice are all listed again.
    EXPECT_EQ(rows(c, *s).size(), 3);

    emit c.widget()->showSearchButtonClicked();
    mode.featuredMode = 0;
    s->onFeaturedModeChanged(mode);
    // Leaving the mode is not a reason to close the search: no second signal, and the field opened
    // a moment ago stays.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(c.widget()->isSearchShown());
}

TEST_F(RoomMemberListControllerTest, AdminButtonsGoThroughTheConsole)
{
    auto s = joined(true, { listMember(1, "dave"), listMember(2, "alice") });
    RoomMemberListWidgetController c(s);
    // With nobody queued the button has no one to act on, so no call goes out.
    emit c.widget()->unrestrictAllInMicQueueButtonClicked();
    EXPECT_TRUE(log.isEmpty());
    s->onMemberMicRequest({ RoomId::fromGroupId(kListGroup), 1, 5 });
    s->onMemberMicRequest({ RoomId::fromGroupId(kListGroup), 2, 6 });
    emit c.widget()->unrestrictAllInMicQueueButtonClicked();
    // One call per queued member, and no question is asked first, unlike for clearing the queue.
    EXPECT_EQ(log, (QStringList { "groupVoiceNewMikeOwner", "groupVoiceNewMikeOwner" }));

    // Refusal comes first, on the same queue, so the accepted round also shows that the refused
    // one left the button working.
    for (bool clear : { false, true }) {
        log.clear();
        emit c.widget()->clearMicQueueButtonClicked();
        ui::zez::ConfirmationMessageBox* box = questionBox();
        ASSERT_NE(box, nullptr);
        clear ? box->accept() : box->reject();
        if (clear) {
            // The answer takes effect some time after accept(), so the log is polled, for up to
            // ten seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 10000));
        } else {
            QTest::qWait(50); // nothing may go out: only a wait shows that
        }
        EXPECT_EQ(log, clear ? QStringList { "groupVoiceRemoveHands" } : QStringList());
    }
}

TEST_F(RoomMemberListControllerTest, NextMemberVideoSkipsViewedOnes)
{
    // Uids 1 to 3 publish video; uid 4 and the own member do not, so neither may ever be offered.
    auto s = joined(false,
        { listMember(1, "a-first", true), listMember(2, "b-second", true), listMember(3, "c-third", true),
            listMember(4, "d-quiet") });
    RoomMemberListWidgetController c(s);
    // The setter is reached through the concrete Member, hence the cast from the pointer that the
    // session hands out.
    qSharedPointerCast<core::rooms::Member>(s->member(1))->setViewedNow(true);
    struct Row
    {
        int current;
        int next;
    };
    // After 2 comes 3. After 3 the search wraps round, passes the viewed 1 and gives 2. An unknown
    // id such as 99 starts from the top and also lands on 2.
    for (const Row& row : { Row { 2, 3 }, Row { 3, 2 }, Row { 99, 2 } })
        EXPECT_EQ(c.nextVideoUserId(row.current), row.next) << row.current;
    qSharedPointerCast<core::rooms::Member>(s->member(3))->setViewedNow(true);
    // Now 1 and 3 are both viewed, and the one unviewed video left is the current one. A member is
    // not his own successor, so the answer is 0, meaning none.
    EXPECT_EQ(c.nextVideoUserId(2), 0);
}

} // namespace
