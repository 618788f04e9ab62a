// The send-gift panel's choice of recipients: select-all and its limit, the count across joins and
// exits, one name order for the first fill and for joins, and the rows' check marks.

#include "ui/rooms/gifts/SendGiftRoomWidget.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/FlatButton.h"
#include "diduda/BaseButton.h"
#include "diduda/ClickableLabel.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "support/FakeAchievementsManager.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/gifts/SendGiftRoomMemberListItem.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <optional>
#include <utility>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::SendGiftRoomMemberListItem;
using ui::rooms::SendGiftRoomWidget;

// Runs the real gift panel over a live session whose server and media sides are test doubles. Room
// events go in through the session's own handlers, the panel reacts, and the results are read from
// child widgets found by type or caption and from selectedUserIds(). Each test starts with
// roomWith(), which also leaves in `answered` the room id that later join and leave events must
// carry. The select-all cases run the same steps from a table, and the last test publishes a core
// with its own picture source before it makes a panel.
constexpr int kPanelGroup = 95;

// Members are initialised from top to bottom and destroyed after the test body, so `host` and
// `store` outlive the panels, which the tests hold as locals.
class SendGiftRoomWidgetTest : public ::testing::Test
{
protected:
    // A joined room whose members are `names`, user ids 100, 101, ... in that order.
    QSharedPointer<Session> roomWith(
        const QStringList& names, RoomId id = RoomId::fromTableId(8), const QString& rating = {})
    {
        // The session asks these callbacks for everything it would otherwise take from the running
        // program. The own user id is 10, well below the 100 where `names` start, so the sender is
        // in the room only when a test lets him join.
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto s = QSharedPointer<Session>::create(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        // The room is opened under the plain id, and the answer then carries the same id with a
        // group added. Later events have to use this completed copy, so it is kept in the fixture.
        answered = id;
        answered.setGroupId(kPanelGroup);
        brevont::domain::RoomJoinData data;
        data.roomId = answered;
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.rating = rating;
        s->onJoined(data);
        QVector<brevont::domain::MemberData> members;
        for (int i = 0; i < names.size(); ++i)
            members.append(memberData(100 + i, names[i]));
        // The list comes after onJoined(), in the order in which a join is answered, and the
        // session is returned with its members already known. The panel can therefore fill itself
        // at its first show.
        s->onMemberListReceived({ answered, members, true });
        return s;
    }

    static brevont::domain::MemberData memberData(int uid, const QString& name)
    {
        brevont::domain::MemberData m;
        m.uid = uid;
        m.nickname = name;
        return m;
    }

    static QStringList numbered(int count)
    {
        // Three digits with leading zeros make the name order equal to the number order: member002
        // stands before member010, while member2 would sort after member10. Row i is then user 100
        // + i.
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("member%1").arg(i, 3, 10, QLatin1Char('0'));
        return names;
    }

    std::unique_ptr<SendGiftRoomWidget> shownPanel(const QSharedPointer<Session>& session)
    {
        // `host` is never shown, and a plain child of a hidden parent stays invisible, so the
        // panel is made a window of its own. The flag is set before show() because changing window
        // flags hides a widget.
        auto panel = std::make_unique<SendGiftRoomWidget>(store, session, &host);
        panel->setWindowFlag(Qt::Window);
        panel->show();
        return panel;
    }

    static diduda::List* list(SendGiftRoomWidget& panel) { return panel.findChild<diduda::List*>(); }
    static SendGiftRoomMemberListItem* row(SendGiftRoomWidget& panel, int index)
    {
        // The cast is unchecked and relies on the list holding this one kind of row. The pointer
        // is good only while the row exists: hiding the panel empties the list.
        return static_cast<SendGiftRoomMemberListItem*>(list(panel)->item(index));
    }
    static QStringList listedNames(SendGiftRoomWidget& panel)
    {
        QStringList names;
        for (int i = 0; i < list(panel)->count(); ++i)
            names << row(panel, i)->displayName();
        return names;
    }
    static diduda::BaseButton* selectAll(SendGiftRoomWidget& panel)
    {
        // Select-all is recognised as the first checkable button, since its tip changes with the
        // selection and cannot serve as a key.
        for (auto* button : panel.findChildren<diduda::BaseButton*>()) {
            if (button->isCheckable())
                return button;
        }
        return nullptr;
    }
    static diduda::FlatButton* button(SendGiftRoomWidget& panel, const QString& text)
    {
        // Hidden buttons are found as well, which lets the private room test tell a hidden button
        // from an absent one. Null means that no button has this caption.
        for (auto* b : panel.findChildren<diduda::FlatButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    // Emits the list's own signal, so a row far below the visible part can be clicked without
    // scrolling. The way from a real mouse press to a row is tested separately, by the scrolling
    // test.
    static void clickRow(SendGiftRoomWidget& panel, int index) { emit list(panel)->itemClicked(index); }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Writes into the call log owned by `gateway`, which must therefore stay declared above it.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    std::shared_ptr<ui::gifts::GiftStoreController> store = std::make_shared<ui::gifts::GiftStoreController>();
    QWidget host;
    // Holds the id of the room made last; a test that makes two rooms can send events only to the
    // second through it.
    RoomId answered;
};

TEST_F(SendGiftRoomWidgetTest, APrivateRoomShowsOnlyTheMemberColumn)
{
    // Both rooms have the number 8 and differ only in the kind of id, so the kind alone decides
    // the layout. The private panel is 150 px narrower, 350 against 500.
    auto privateRoom = shownPanel(roomWith({ QStringLiteral("alice") }, RoomId::fromPrivateId(8)));
    EXPECT_EQ(privateRoom->width(), 350);
    ASSERT_NE(button(*privateRoom, QStringLiteral("Send to Room")), nullptr);
    EXPECT_FALSE(button(*privateRoom, QStringLiteral("Send to Room"))->isVisible());
    auto publicRoom = shownPanel(roomWith({ QStringLiteral("alice") }));
    EXPECT_EQ(publicRoom->width(), 500);
    EXPECT_TRUE(button(*publicRoom, QStringLiteral("Send to Room"))->isVisible());
    EXPECT_EQ(publicRoom->headerHeight(), 87);
}

struct SelectAllCase
{
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters
    // and digits only.
    const char* name;
    int members;
    int clicks; // rows clicked from the top before reading
    bool selectAllShown;
    bool selectAllChecked;
    const char* toolTip;
};

class SendGiftSelectAllTest
    : public SendGiftRoomWidgetTest
    , public ::testing::WithParamInterface<SelectAllCase>
{
};

// The button counts as checked when more than one row is selected or when the selection covers the
// whole list. Two of five is enough and one of five is not, while an empty list, zero of zero, is
// checked from the start.
TEST_P(SendGiftSelectAllTest, ButtonFollowsTheCountAndTheListSize)
{
    const SelectAllCase& c = GetParam();
    auto panel = shownPanel(roomWith(numbered(c.members)));
    ASSERT_EQ(list(*panel)->count(), c.members);
    for (int i = 0; i < c.clicks; ++i)
        clickRow(*panel, i);
    EXPECT_EQ(selectAll(*panel)->isVisible(), c.selectAllShown);
    EXPECT_EQ(selectAll(*panel)->isChecked(), c.selectAllChecked);
    EXPECT_EQ(selectAll(*panel)->toolTip(), QString::fromLatin1(c.toolTip));
    EXPECT_EQ(button(*panel, QStringLiteral("Send Gift"))->isEnabled(), c.clicks > 0);
}

// 50 and 51 members stand on either side of the limit for showing the button. The 51 case also
// clicks two rows, to show that the checked state and the tip keep following the count while the
// button is hidden.
INSTANTIATE_TEST_SUITE_P(Cases, SendGiftSelectAllTest,
    ::testing::Values(SelectAllCase { "EmptyCountsAsAllSelected", 0, 0, true, true, "Deselect all" },
        SelectAllCase { "NoneSelected", 5, 0, true, false, "Select all" },
        SelectAllCase { "OneSelected", 5, 1, true, false, "Select all" },
        SelectAllCase { "TwoSelected", 5, 2, true, true, "Deselect all" },
        SelectAllCase { "FiftyMembersShowIt", 50, 0, true, false, "Select all" },
        SelectAllCase { "FiftyOneMembersHideIt", 51, 2, false, true, "Deselect all" }),
    [](const ::testing::TestParamInfo<SelectAllCase>& info) { return std::string(info.param.name); });

TEST_F(SendGiftRoomWidgetTest, DeselectingBackToOneUnchecksSelectAll)
{
    auto panel = shownPanel(roomWith(numbered(5)));
    clickRow(*panel, 0);
    clickRow(*panel, 3);
    ASSERT_TRUE(selectAll(*panel)->isChecked());
    // A second click on a selected row takes it out again. That leaves one of five, which is below
    // the two that check the button.
    clickRow(*panel, 3);
    EXPECT_FALSE(selectAll(*panel)->isChecked());
    EXPECT_EQ(selectAll(*panel)->toolTip(), QStringLiteral("Select all"));
    EXPECT_EQ(panel->selectedUserIds(), (QVector<int> { 100 }));
}

TEST_F(SendGiftRoomWidgetTest, SelectAllInAFullRoomTakesEveryRowAndGivesThemBack)
{
    // 50 is the longest list that still shows the button, so a real click can reach it and has to
    // take every row.
    auto panel = shownPanel(roomWith(numbered(50)));
    QTest::mouseClick(selectAll(*panel), Qt::LeftButton);
    EXPECT_EQ(panel->selectedUserIds().size(), 50);
    EXPECT_TRUE(selectAll(*panel)->isChecked());
    EXPECT_EQ(selectAll(*panel)->toolTip(), QStringLiteral("Deselect all"));
    QTest::mouseClick(selectAll(*panel), Qt::LeftButton);
    EXPECT_TRUE(panel->selectedUserIds().isEmpty());
    EXPECT_FALSE(button(*panel, QStringLiteral("Send Gift"))->isEnabled());
}

TEST_F(SendGiftRoomWidgetTest, NoMoreThanFiftyAreSelectedInListOrder)
{
    // Names given in reverse, so list order differs from the id order.
    QStringList names = numbered(60);
    // User 100 is now member059 and user 159 is member000, so row i holds user 159 - i.
    std::reverse(names.begin(), names.end());
    auto panel = shownPanel(roomWith(names));
    QVector<int> all;
    for (int i = 0; i < 60; ++i)
        all.append(100 + i);
    // Offers 60 ids, in rising order, for 50 places. Taking them as given would pick 100 to 149;
    // going down the list picks rows 0 to 49, which are users 159 to 110.
    panel->selectUsers(all);
    const QVector<int> picked = panel->selectedUserIds();
    ASSERT_EQ(picked.size(), 50);
    EXPECT_EQ(picked.front(), 159);
    EXPECT_EQ(picked.back(), 110);
    // The 51st click changes nothing; a click on a selected row still frees a place.
    clickRow(*panel, 55);
    EXPECT_FALSE(row(*panel, 55)->isSelected());
    // Row 0 is selected, so this click brings the count from 50 to 49, and row 55, refused a
    // moment ago, takes the free place.
    clickRow(*panel, 0);
    clickRow(*panel, 55);
    EXPECT_TRUE(row(*panel, 55)->isSelected());
    EXPECT_EQ(panel->selectedUserIds().size(), 50);
}

TEST_F(SendGiftRoomWidgetTest, JoinsAreListedInTheOrderOfAFreshShow)
{
    // Upper case, lower case and an accented letter are mixed, so a join placed by a different
    // comparison than the first fill's would land on another row.
    auto session = roomWith({ QStringLiteral("alice"), QStringLiteral("Bob"), QString::fromUtf8("émile"),
        QStringLiteral("Zoe") });
    auto panel = shownPanel(session);
    session->onMemberJoined({ answered, memberData(200, QStringLiteral("Carl")) });
    session->onMemberJoined({ answered, memberData(201, QStringLiteral("aaron")) });
    session->onMemberJoined({ answered, memberData(202, QStringLiteral("Zed")) });
    // Taken before the hide, which drops the rows; the show after it builds the list anew from the
    // session, and the two orders are compared.
    const QStringList joined = listedNames(*panel);
    panel->hide();
    panel->show();
    EXPECT_EQ(joined, listedNames(*panel));
    EXPECT_EQ(joined.size(), 7);
}

// The user sends the gifts: the panel lists every other member, on its first fill and on joins,
// and never the sender, whose own row would buy a gift for himself.
TEST_F(SendGiftRoomWidgetTest, TheSenderIsNoRecipient)
{
    auto session = roomWith({ QStringLiteral("Bob"), QStringLiteral("carol") });
    // The sender is in the session before the panel exists, so the first fill has to leave him
    // out.
    session->onMemberJoined({ answered, memberData(10, QStringLiteral("me")) });
    auto panel = shownPanel(session);
    EXPECT_EQ(listedNames(*panel), QStringList({ QStringLiteral("Bob"), QStringLiteral("carol") }));
    session->onMemberJoined({ answered, memberData(202, QStringLiteral("Dan")) });
    // Now he leaves and comes back while the panel is shown. The leave concerns a member without a
    // row and must not disturb the others; the join must not add one.
    session->onMemberLeft({ answered, 10 });
    session->onMemberJoined({ answered, memberData(10, QStringLiteral("me")) });
    EXPECT_EQ(listedNames(*panel),
        QStringList({ QStringLiteral("Bob"), QStringLiteral("carol"), QStringLiteral("Dan") }));
    QTest::mouseClick(selectAll(*panel), Qt::LeftButton);
    EXPECT_EQ(panel->selectedUserIds().size(), 3);
    EXPECT_FALSE(panel->selectedUserIds().contains(10));
}

TEST_F(SendGiftRoomWidgetTest, AHiddenPanelHoldsNoRowsAndIgnoresJoins)
{
    auto session = roomWith({ QStringLiteral("alice"), QStringLiteral("bob") });
    auto panel = shownPanel(session);
    // Makes a selection that the hide must drop along with the rows; otherwise the panel would
    // come back with alice still chosen.
    clickRow(*panel, 0);
    panel->hide();
    EXPECT_EQ(list(*panel)->count(), 0);
    // The list stays empty, but the session still records the join, so carl appears when the next
    // show fills the list.
    session->onMemberJoined({ answered, memberData(200, QStringLiteral("carl")) });
    EXPECT_EQ(list(*panel)->count(), 0);
    panel->show();
    EXPECT_EQ(listedNames(*panel), (QStringList { "alice", "bob", "carl" }));
    EXPECT_TRUE(panel->selectedUserIds().isEmpty());
}

TEST_F(SendGiftRoomWidgetTest, TheOnlySelectedMemberLeavingDisablesSendGift)
{
    auto session = roomWith({ QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carl") });
    auto panel = shownPanel(session);
    clickRow(*panel, 1);
    ASSERT_TRUE(button(*panel, QStringLiteral("Send Gift"))->isEnabled());
    // alice was not selected, so her leaving must not touch the count. Only bob's, user 101, takes
    // it to zero and disables the button.
    session->onMemberLeft({ answered, 100 });
    EXPECT_TRUE(button(*panel, QStringLiteral("Send Gift"))->isEnabled());
    session->onMemberLeft({ answered, 101 });
    EXPECT_FALSE(button(*panel, QStringLiteral("Send Gift"))->isEnabled());
    EXPECT_EQ(listedNames(*panel), (QStringList { "carl" }));
    // The count went down with the leave: one new selection is one, not two.
    clickRow(*panel, 0);
    // carl is the only row left, so one selected is the whole list and the tip turns, although one
    // of five leaves it at "Select all".
    EXPECT_EQ(selectAll(*panel)->toolTip(), QStringLiteral("Deselect all"));
}

TEST_F(SendGiftRoomWidgetTest, BothActionsOpenTheStoreAndAskToClose)
{
    auto panel = shownPanel(roomWith({ QStringLiteral("alice"), QStringLiteral("bob") }));
    // The panel only asks to be closed, through this signal. The test does not act on it, so the
    // same panel serves for the second button.
    QSignalSpy closes(panel.get(), &SendGiftRoomWidget::closeButtonClicked);
    clickRow(*panel, 1);
    QTest::mouseClick(button(*panel, QStringLiteral("Send Gift")), Qt::LeftButton);
    EXPECT_EQ(closes.count(), 1);
    ASSERT_TRUE(store->roomOfGiftStore().has_value());
    QTest::mouseClick(button(*panel, QStringLiteral("Send to Room")), Qt::LeftButton);
    EXPECT_EQ(closes.count(), 2);
}

TEST_F(SendGiftRoomWidgetTest, AMemberScrolledIntoViewIsPickedByAClickOnHisRow)
{
    auto panel = shownPanel(roomWith(numbered(60)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    diduda::List* members = list(*panel);
    SendGiftRoomMemberListItem* last = row(*panel, 59);
    EXPECT_FALSE(last->isVisible()) << "rows below the list wait to be scrolled to";
    // Each step is one wheel notch downwards over the middle of the list. A notch the list does
    // not accept is taken as the end of the scrolling; the 100 steps only keep the loop from
    // running forever.
    for (int step = 0; step < 100; ++step) {
        const QPointF at(members->width() / 2.0, members->height() / 2.0);
        QWheelEvent wheel(at, members->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(members, &wheel);
        if (!wheel.isAccepted())
            break;
    }
    ASSERT_TRUE(last->isVisible());
    // bottom() is the last pixel row inside the rectangle, hence the - 1: the last member ends
    // flush with the list's lower edge.
    EXPECT_EQ(last->geometry().bottom(), members->height() - 1);
    EXPECT_FALSE(row(*panel, 0)->isVisible());
    // Shown late, the row is laid out like the first ones.
    const auto* name = last->findChild<diduda::PlainText*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->geometry().left(), row(*panel, 0)->findChild<diduda::PlainText*>()->geometry().left());
    EXPECT_GT(name->width(), 0);

    // Sent to the native window and not to the row, so Qt itself has to find the widget under the
    // point. Row 59 is user 159.
    QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, {},
        last->mapTo(panel.get(), last->rect().center()));
    EXPECT_EQ(panel->selectedUserIds(), QVector<int>({ 159 }));
    EXPECT_TRUE(button(*panel, QStringLiteral("Send Gift"))->isEnabled());
    testsupport::saveShot(panel.get(), "scrolled_to_the_last_member");
}

TEST_F(SendGiftRoomWidgetTest, RowCheckMarkFollowsHoverAndSelection)
{
    auto panel = shownPanel(roomWith({ QStringLiteral("alice") }));
    SendGiftRoomMemberListItem* item = row(*panel, 0);
    QLabel* mark = item->findChild<QLabel*>();
    ASSERT_NE(mark, nullptr);
    // isVisibleTo() asks whether the mark itself is hidden within its row, whatever the state of
    // the windows above it.
    EXPECT_FALSE(mark->isVisibleTo(item));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(item, &enter);
    EXPECT_TRUE(mark->isVisibleTo(item));
    // The hover picture is kept to show that a selected row gets a different mark, not just the
    // same one left on.
    const QImage outline = mark->pixmap(Qt::ReturnByValue).toImage();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(item, &leave);
    EXPECT_FALSE(mark->isVisibleTo(item));
    item->toggleSelected();
    EXPECT_TRUE(mark->isVisibleTo(item));
    EXPECT_NE(mark->pixmap(Qt::ReturnByValue).toImage(), outline);
    // Passing over a selected row must not take its mark away, as leaving an unselected one does.
    QCoreApplication::sendEvent(item, &enter);
    QCoreApplication::sendEvent(item, &leave);
    EXPECT_TRUE(mark->isVisibleTo(item));
    // Selected and not hovered: the light blue fill.
    QImage shot(item->size(), QImage::Format_ARGB32);
    // White beneath makes sure that the colour read near the corner was painted by the row.
    shot.fill(Qt::white);
    item->render(&shot);
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(QStringLiteral("#E4F2F9")));
}

// One colour per picture, repainted by the test and announced by it.
class SendGiftPanelPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        // Remembers the requested size so that the test can check it; the pixmap then has exactly
        // that size.
        asked = size;
        QPixmap pixmap(size);
        pixmap.fill(colour);
        return { pixmap, false, false };
    }
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const RoomId&) override { return Qt::gray; }

    QColor colour = QColor(0x2E, 0x8B, 0x57);
    QSize asked;
};

// The room column's picture: the room's own at 116 x 116, cut to the rounded square, the 18+ badge in its
// 43 x 43 corner for an adult room only, painted again when this room's picture changes and not another's.
TEST_F(SendGiftRoomWidgetTest, TheRoomPictureIsMaskedBadgedForAdultsAndFollowsItsRoom)
{
    auto pictures = std::make_shared<SendGiftPanelPictures>();
    core::Core::Services services;
    services.roomProfilePictureRepository = pictures;
    // Has to be in place before a panel is made, and being declared first it also outlives the
    // panels below.
    testsupport::PublishedCore published(services);
    // Without a label this gives an empty image, so a missing picture fails the size check and
    // does not crash the test.
    const auto shownPicture = [](SendGiftRoomWidget& panel) {
        auto* label = panel.findChild<diduda::ClickableLabel*>();
        return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
    };
    const QColor badgeRed(QStringLiteral("#EB5757"));
    // Only "A" stands for an adult room; another rating and no rating at all must both go without
    // the badge.
    for (const auto& [rating, adult] : { std::pair { "A", true }, std::pair { "R", false }, std::pair { "", false } }) {
        auto panel = shownPanel(roomWith({ QStringLiteral("alice") }, RoomId::fromTableId(8), QString::fromLatin1(rating)));
        const QImage picture = shownPicture(*panel);
        ASSERT_EQ(picture.size(), QSize(116, 116)) << rating;
        EXPECT_EQ(pictures->asked, QSize(116, 116)) << rating;
        EXPECT_EQ(picture.pixelColor(58, 58), pictures->colour) << rating;
        EXPECT_EQ(picture.pixelColor(115, 115).alpha(), 0) << rating << ": cut to the rounded square";
        // The point (4, 38) lies inside the 43 x 43 corner and (48, 48) just past it. Comparing
        // with `adult` checks the badge's absence as well as its presence.
        EXPECT_EQ(picture.pixelColor(4, 38) == badgeRed, adult) << rating;
        EXPECT_EQ(picture.pixelColor(48, 48), pictures->colour) << rating << ": nothing painted past the corner";
    }

    auto panel = shownPanel(roomWith({ QStringLiteral("alice") }));
    const QColor before = pictures->colour;
    // The new colour is set before either signal, so a repaint on the wrong room's signal would
    // show it at once.
    pictures->colour = QColor(0x46, 0x82, 0xB4);
    emit pictures->profilePictureChanged(RoomId::fromTableId(77));
    EXPECT_EQ(shownPicture(*panel).pixelColor(58, 58), before) << "another room's picture";
    // This id is built without the group that roomWith() gives to `answered`, and it must still
    // count as the panel's room.
    emit pictures->profilePictureChanged(RoomId::fromTableId(8));
    EXPECT_EQ(shownPicture(*panel).pixelColor(58, 58), pictures->colour) << "this room's new picture";
}

} // namespace
