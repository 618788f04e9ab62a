// The talking-now controller on a real room session: rows in talking order, one per member across
// reconnects and none for strangers, the connection look, restrict buttons for admins in
// presentation mode, the presenter mark, and what a click on a row does.

#include "tests/ui/rooms/RoomSessionFixture.h"
#include "ui/rooms/microphone/TalkingNowWidgetController.h"

#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/microphone/TalkingNowWidgetController_p.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::TalkerWidget;
using ui::rooms::TalkingNowWidgetController;

constexpr int kTalkOwnUid = 10;
constexpr int kTalkGroup = 91;

// Only the uid and nickname are set; the other fields of the record keep their defaults.
brevont::domain::MemberData talkMember(int uid, const char* nickname)
{
    brevont::domain::MemberData m;
    m.uid = uid;
    m.nickname = QString::fromLatin1(nickname);
    return m;
}

class TalkingNowWidgetControllerTest : public ::testing::Test
{
protected:
    // Sends the member list by hand after joining, because rows are made for members only. Uids 10
    // to 13 are therefore known in every test that starts here, and a uid such as 77 is a
    // stranger.
    QSharedPointer<Session> joined(bool admin)
    {
        auto s = roomstest::joinedLounge(gateway, media, kTalkOwnUid, 6, kTalkGroup, 4, admin);
        s->onMemberListReceived({ RoomId::fromGroupId(kTalkGroup),
            { talkMember(kTalkOwnUid, "carol"), talkMember(11, "alice"), talkMember(12, "bob"),
                talkMember(13, "dave") },
            true });
        // Calls recorded while joining are dropped, so a later calls.contains() can only be met by
        // something the test itself set off.
        gateway->calls.clear();
        return s;
    }

    // Speaks through the media gateway's signal, so the change reaches the controller by way of
    // the session and not by a direct call.
    void talk(int uid, bool on)
    {
        emit media->currentTalkerChanged(RoomId::fromGroupId(kTalkGroup), uid, on);
    }
    void audioUp() { emit media->audioConnected(RoomId::fromGroupId(kTalkGroup)); }
    void audioDown() { emit media->audioDisconnected(RoomId::fromGroupId(kTalkGroup)); }

    // Dereferences the strip, so it must not be used once the strip has been deleted.
    static int rowCount(const TalkingNowWidgetController& c) { return c.widget()->talkers().size(); }

    // Goes to the member session, which must be assigned first. A second call with another uid
    // moves the presenter while the mode stays on.
    void presentation(int presenter)
    {
        brevont::domain::FeaturedModeChangedData mode;
        mode.roomId = RoomId::fromGroupId(kTalkGroup);
        mode.featuredMode = 1;
        mode.presenterId = presenter;
        mode.presenterName = QStringLiteral("presenter");
        session->onFeaturedModeChanged(mode);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Declared after gateway because its initialiser takes the address of gateway->calls, and
    // members are initialised in the order of their declaration.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<Session> session;
};

TEST_F(TalkingNowWidgetControllerTest, RowsFollowTheTalkersInTheOrderTheyStarted)
{
    session = joined(false);
    TalkingNowWidgetController c(session);
    audioUp();
    talk(11, true);
    talk(12, true);
    talk(13, true);
    ASSERT_EQ(rowCount(c), 3);
    // Keeps the row pointers so that the checks below compare identity: when Bob stops, Alice and
    // Dave must keep the same widgets, not get new ones. rows[1] may dangle after that, which is
    // why only the QPointer is used to ask about it.
    QVector<TalkerWidget*> rows = c.widget()->talkers();
    QPointer<TalkerWidget> second = rows[1];
    talk(12, false);
    ASSERT_EQ(rowCount(c), 2);
    EXPECT_EQ(c.widget()->talkers()[0], rows[0]);
    EXPECT_EQ(c.widget()->talkers()[1], rows[2]);
    // An object given to deleteLater() lives until its DeferredDelete event is delivered. No event
    // loop runs in this test, so the event is sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);
}

TEST_F(TalkingNowWidgetControllerTest, AStripMadeWhileMembersTalkShowsThem)
{
    session = joined(false);
    audioUp();
    talk(11, true);
    talk(12, true);
    // Built after both members began to talk, so it saw neither signal and can only get these two
    // rows from what the session already holds.
    TalkingNowWidgetController c(session);
    ASSERT_EQ(rowCount(c), 2);
    talk(13, true);
    EXPECT_EQ(rowCount(c), 3);
}

TEST_F(TalkingNowWidgetControllerTest, ReconnectingKeepsOneRowPerMemberAndStrangersGetNone)
{
    session = joined(false);
    TalkingNowWidgetController c(session);
    // isHidden() reads the widget's own hidden flag, so the check works although the strip is not
    // shown on screen; isVisible() would also depend on its parents.
    EXPECT_FALSE(c.widget()->reconnectWidget()->isHidden());
    audioUp();
    EXPECT_TRUE(c.widget()->reconnectWidget()->isHidden());
    talk(11, true);
    talk(12, true);
    ASSERT_EQ(rowCount(c), 2);
    // Bob leaves while the talkers list still names him.
    session->onMemberLeft({ RoomId::fromGroupId(kTalkGroup), 12 });
    // Watches Alice's row, the first because she started first, to tell a rebuilt row from a kept
    // one.
    QPointer<TalkerWidget> first = c.widget()->talkers()[0];

    // A second "connected" while rows are there: one row per member, none for a non-member.
    emit session->connectedToAudioServer();
    // The second "connected" replaces the rows: Alice's old widget goes and a new one takes its
    // place. Bob is still a talker but no longer a member, so the count is 1 and not 2.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(rowCount(c), 1);
    // A duplicate row for Alice would survive this and keep the count above 0. Bob's stop arrives
    // with no row to remove and must change nothing.
    talk(11, false);
    talk(12, false);
    EXPECT_EQ(rowCount(c), 0) << "rows left behind after their talkers stopped";

    talk(77, true);
    EXPECT_EQ(rowCount(c), 0);

    audioDown();
    EXPECT_FALSE(c.widget()->reconnectWidget()->isHidden());
}

// One case of the table below. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct RestrictRow
{
    const char* name;
    bool admin;
    bool presentation;
    bool restricted;
    bool restrictVisible;
    bool unrestrictVisible;
};

class TalkingNowRestrictButtons : public TalkingNowWidgetControllerTest,
                                  public ::testing::WithParamInterface<RestrictRow>
{
};

TEST_P(TalkingNowRestrictButtons, OnlyAdminsInPresentationModeSeeThem)
{
    const RestrictRow& row = GetParam();
    session = joined(row.admin);
    TalkingNowWidgetController c(session);
    audioUp();
    if (row.presentation)
        presentation(13);
    // The restriction comes before Alice talks, so her row has to read it when it is made. The
    // change on a row that already exists is covered by the next test.
    if (row.restricted)
        session->onMemberRestrict({ RoomId::fromGroupId(kTalkGroup), 11 });
    talk(11, true);
    ASSERT_EQ(rowCount(c), 1);
    ui::rooms::member_list::MemberContentWidget* content = c.widget()->talkers()[0]->content();
    // The buttons show while the row is hovered.
    content->setHovered(true);
    // Either button may be null, and a missing button counts as not visible. For a restricted
    // member seen by an admin in presentation mode, restrict must be missing or hidden and
    // unrestrict must be there and shown.
    QWidget* restrict = content->restrictButton();
    QWidget* unrestrict = content->unrestrictButton();
    EXPECT_EQ(restrict && !restrict->isHidden(), row.restrictVisible);
    EXPECT_EQ(unrestrict && !unrestrict->isHidden(), row.unrestrictVisible);
}

INSTANTIATE_TEST_SUITE_P(Rows, TalkingNowRestrictButtons,
    ::testing::Values(RestrictRow { "memberInPresentation", false, true, false, false, false },
        RestrictRow { "adminOutsidePresentation", true, false, false, false, false },
        RestrictRow { "adminInPresentation", true, true, false, true, false },
        RestrictRow { "adminInPresentationRestricted", true, true, true, false, true }),
    [](const ::testing::TestParamInfo<RestrictRow>& info) { return std::string(info.param.name); });

TEST_F(TalkingNowWidgetControllerTest, ButtonsSwapOnRestrictionAndReachTheAdminConsole)
{
    session = joined(true);
    TalkingNowWidgetController c(session);
    auto interactor = std::make_unique<ui::rooms::RoomInteractor>(
        session, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    c.setRoomInteractor(interactor.get());
    audioUp();
    presentation(13);
    talk(11, true);
    talk(13, true);
    ASSERT_EQ(rowCount(c), 2);
    // Rows stand in talking order, so index 0 is uid 11 and index 1 is uid 13, the current
    // presenter.
    TalkerWidget* alice = c.widget()->talkers()[0];
    TalkerWidget* dave = c.widget()->talkers()[1];
    alice->content()->setHovered(true);
    ASSERT_TRUE(alice->content()->restrictButton());
    EXPECT_FALSE(alice->content()->restrictButton()->isHidden());
    // Emitting the row's signal stands in for a click. It only has to produce the server call; the
    // buttons swap when the session is told of the restriction, which the test does by hand
    // afterwards.
    emit alice->restrictButtonClicked();
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("groupVoiceRemoveMikeOwner")));
    session->onMemberRestrict({ RoomId::fromGroupId(kTalkGroup), 11 });
    EXPECT_TRUE(alice->content()->restrictButton()->isHidden());
    ASSERT_TRUE(alice->content()->unrestrictButton());
    EXPECT_FALSE(alice->content()->unrestrictButton()->isHidden());
    emit alice->unrestrictButtonClicked();
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("groupVoiceNewMikeOwner")));

    // The presenter mark moves with the presenter.
    const auto presenterMark = [](TalkerWidget* row) {
        // A row without a badge has a null badgeWidget(), so that is tested before the tooltip
        // that tells the presenter's badge from others.
        QWidget* badge = row->content()->badgeWidget();
        return badge && badge->toolTip() == QStringLiteral("Presenter");
    };
    EXPECT_TRUE(presenterMark(dave));
    EXPECT_FALSE(presenterMark(alice));
    presentation(11);
    EXPECT_FALSE(presenterMark(dave));
    EXPECT_TRUE(presenterMark(alice));
}

TEST_F(TalkingNowWidgetControllerTest, CameraStateFollowsTheMember)
{
    session = joined(false);
    // The member is fetched once and read after each event, so the same object has to reflect the
    // session's updates.
    QSharedPointer<core::rooms::IMember> alice = session->member(11);
    ASSERT_TRUE(alice);
    EXPECT_EQ(ui::rooms::talkerCameraState(*alice), 3);
    session->onPublisherChanged({ RoomId::fromGroupId(kTalkGroup), 11, true, false });
    EXPECT_EQ(ui::rooms::talkerCameraState(*alice), 0);
    // No publisher change is sent in between, so the move from 0 to 2 comes from the restriction
    // alone.
    session->onMemberRestrict({ RoomId::fromGroupId(kTalkGroup), 11 });
    EXPECT_EQ(ui::rooms::talkerCameraState(*alice), 2);
}

TEST_F(TalkingNowWidgetControllerTest, TheStripGoesWithTheControllerAndAGoneStripIsHarmless)
{
    session = joined(false);
    QPointer<ui::rooms::TalkingNowWidget> strip;
    {
        TalkingNowWidgetController c(session);
        strip = c.widget();
        audioUp();
        talk(11, true);
        // Deletes the strip under a living controller. widget() must then give null, and the talk
        // and audio signals that follow, as well as the controller's own destructor, must cope
        // without a strip.
        delete c.widget();
        EXPECT_EQ(c.widget(), nullptr);
        talk(11, false);
        talk(12, true);
        audioDown();
        audioUp();
    }
    EXPECT_FALSE(strip);
    {
        // This time the strip is left alone, so it is the controller's destructor that must delete
        // it. No posted events are sent before the check, so the deletion has to be immediate.
        TalkingNowWidgetController c(session);
        strip = c.widget();
    }
    EXPECT_FALSE(strip);
}

} // namespace
