// The public admin console's tabs over a recording console: make-admin by keyboard and its answers,
// the admin rows, the owner's switch, the bans and bounces sides, and the window's tab rules.

#include "ui/rooms/admin/AdminConsoleWidget.h"
#include "ui/rooms/admin/AdminItem.h"
#include "ui/rooms/admin/AdminsTab.h"
#include "ui/rooms/admin/BansBouncesWidgetController.h"
#include "ui/rooms/admin/BansBouncesWidgets.h"
#include "ui/rooms/admin/HeaderWidget.h"
#include "ui/rooms/admin/NotificationWidget.h"
#include "ui/rooms/admin/PublicAdminConsoleController.h"
#include "ui/rooms/admin/SearchTabWidgetController.h"
#include "ui/rooms/admin/YoutubePlaylistWidgetController.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/session/MyUserInfo.h"
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/display/DisplayScale.h"

#include "AdminConsoleFixture.h"
#include "support/DesktopScreenArea.h"
#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/OthersText.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

using admintest::AdminUserInfo;
using admintest::UserInfo;

class AdminConsoleTabsTest : public admintest::AdminConsoleFixture
{
};

// Follows the nickname field and its button through a request and the three kinds of answer:
// failure without a text, failure with one, and success. Field and button are locked while an
// answer is awaited.
TEST_F(AdminConsoleTabsTest, MakeAdminByKeyboardAndTheAnswers)
{
    auto session = joinedAsAdmin(0);
    ui::rooms::ac::AdminsTab tab(console, session);
    tab.resize(530, 600);
    tab.show();
    auto* edit = child<diduda::LineEdit>(&tab, "AdminsTab_Nickname");
    auto* button = child<diduda::FlatButton>(&tab, "AdminsTab_MakeAdmin");
    auto* notice = child<ui::rooms::ac::NotificationWidget>(&tab, "AdminsTab_Notice");
    // The notice is a page of the stack that swaps it with the help text, so its parent gives the
    // stack. The cast yields null if that nesting changes, and the assertion below stops the test.
    auto* stack = qobject_cast<diduda::AnimatedStackedWidget*>(notice->parentWidget());
    ASSERT_TRUE(edit && button && stack);

    EXPECT_FALSE(button->isEnabled());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("dave"));
    EXPECT_TRUE(button->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    // Comparing the whole log, not just its last line, also proves that Return sent the request
    // once.
    EXPECT_EQ(console->calls, QStringList { QStringLiteral("makeAdmin(dave)") });
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(button->isEnabled());

    // Unknown nickname: the console fails without a text.
    emit console->makeAdminFailed(QString());
    EXPECT_TRUE(edit->isEnabled());
    // The field still holds "dave", the name that just failed, so the button stays off until the
    // text is edited.
    EXPECT_FALSE(button->isEnabled());
    // The change of page is animated and needs the event loop, hence the retry. The notice's text
    // is set at once and can be compared directly.
    QTRY_COMPARE(stack->currentWidget(), notice);
    EXPECT_EQ(notice->text(), QStringLiteral("Nickname not found, please check spelling and try again"));

    // A refusal carries the server's text; editing brings the help text and the button back.
    emit console->makeAdminFailed(QStringLiteral("Not allowed"));
    EXPECT_EQ(notice->text(), QStringLiteral("Not allowed"));
    // Backspace turns "dave" into "dav". That edit is what dismisses the notice and enables the
    // button.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTRY_VERIFY(stack->currentWidget() != notice);
    EXPECT_TRUE(button->isEnabled());

    QTest::keyClick(edit, Qt::Key_Return);
    emit console->makeAdminSucceeded();
    EXPECT_TRUE(edit->isEnabled());
    // Success empties the field, and an empty field keeps the button disabled even though the
    // field itself is open again.
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(button->isEnabled());

    // Return on an empty field still asks (the console answers the empty nickname with a failure).
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(console->calls.last(), QStringLiteral("makeAdmin()"));
}

// "Make Admin" is a pill at any dpi: at 192 dpi its corners round by 23, so 4 px in from its corner
// the page shows through.
TEST_F(AdminConsoleTabsTest, MakeAdminStaysAPillOnAHighDpiScreen)
{
    auto session = joinedAsAdmin(0);
    // Twice the usual 96 dpi. It has to be set before the tab is built, so that the button takes
    // its size from it.
    overrideDisplayMetrics(192, 192, 1.0);
    // Restores the metrics in its destructor, so they are reset even when an assertion returns
    // from the test early. Otherwise the following tests would run at 192 dpi.
    struct ScreenBack
    {
        ~ScreenBack() { resetDisplayMetrics(); }
    } screenBack;
    {
        ui::rooms::ac::AdminsTab tab(console, session);
        auto* button = child<diduda::FlatButton>(&tab, "AdminsTab_MakeAdmin");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->height(), 46);
        QImage picture(button->size(), QImage::Format_ARGB32);
        // A colour the button does not use, so a pixel that still has it was left unpainted.
        picture.fill(QColor(255, 0, 255));
        // Passing DrawChildren alone drops the default DrawWindowBackground flag. With that flag
        // the background would fill the corners and hide the rounding.
        button->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // The corner's circle has its centre at (23, 23) and radius 23. The pixel at (4, 4) is
        // about 26 away from it and so lies outside, while (0, 23) lies on the left edge where the
        // pill touches its border.
        EXPECT_EQ(picture.pixelColor(4, 4), QColor(255, 0, 255)) << "outside the rounding";
        EXPECT_NE(picture.pixelColor(0, 23), QColor(255, 0, 255)) << "its border half way down";
    }
}

// An admin request that gets no answer must not lock the field for good: after the timeout the tab
// reports an unknown error and opens the field again.
TEST_F(AdminConsoleTabsTest, UnansweredMakeAdminGivesTheFieldBack)
{
    auto session = joinedAsAdmin(0);
    ui::rooms::ac::AdminsTab tab(console, session);
    // Shortened before the request is sent, so that the test does not wait for the normal timeout.
    tab.setMakeAdminTimeout(std::chrono::milliseconds(50));
    tab.show();
    auto* edit = child<diduda::LineEdit>(&tab, "AdminsTab_Nickname");
    auto* notice = child<ui::rooms::ac::NotificationWidget>(&tab, "AdminsTab_Notice");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("bob"));
    QTest::keyClick(edit, Qt::Key_Return);
    // No events have been processed since Return, so the timeout cannot have fired yet. It fires
    // inside the retry loop below.
    EXPECT_FALSE(edit->isEnabled());
    QTRY_VERIFY(edit->isEnabled());
    EXPECT_EQ(notice->text(), QStringLiteral("Unknown error"));
    // The late answer changes nothing more.
    emit console->makeAdminSucceeded();
    EXPECT_TRUE(edit->isEnabled());
}

// Checks how an admin's type number becomes the row's status and action, and that the action
// reaches the console with the right user id.
TEST_F(AdminConsoleTabsTest, AdminRowsAndTheirActions)
{
    auto session = joinedAsAdmin(0);
    ui::rooms::ac::AdminsTab tab(console, session);
    auto* list = child<diduda::List>(&tab, "AdminsTab_List");
    EXPECT_EQ(list->count(), 0);
    // Filling the list alone shows nothing; the rows appear on changedAdmins() below.
    console->adminList = { { 11, QStringLiteral("carol"), 1 }, { 12, QStringLiteral("dave"), 2 },
        { 13, QStringLiteral("owner"), 10 } };
    emit console->changedAdmins();
    ASSERT_EQ(list->count(), 3);
    struct Row
    {
        QString status;
        QString action;
        QString actionCall;
    };
    // Type 1 reads "Admin" and can be promoted, type 2 reads "Super-Admin" and can be demoted, and
    // type 10 reads "None" and is handled like one that can be promoted. The rows keep the
    // console's order, so the index ties row and expectation together.
    const QVector<Row> expected { { "Admin", "Super-Admin", "promote(11)" },
        { "Super-Admin", "Admin", "demote(12)" }, { "None", "Admin", "promote(13)" } };
    for (int i = 0; i < list->count(); ++i) {
        auto* row = qobject_cast<ui::rooms::ac::AdminItem*>(list->item(i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->statusText(), expected[i].status) << i;
        EXPECT_EQ(row->actionText(), expected[i].action) << i;
        // Emitting the row's signal stands for a click on its button and tests the wiring without
        // showing the tab.
        emit row->actionButtonClicked();
        EXPECT_EQ(console->calls.last(), expected[i].actionCall) << i;
    }
    emit qobject_cast<ui::rooms::ac::AdminItem*>(list->item(0))->removeButtonClicked();
    EXPECT_EQ(console->calls.last(), QStringLiteral("removeAdmin(11)"));
    // The list follows the console only.
    EXPECT_EQ(list->count(), 3);
}

// Runs once as the owner and once in a room owned by uid 4242. The box is enabled for the owner
// alone, but it shows the console's value to both.
TEST_F(AdminConsoleTabsTest, OnlyTheOwnerSwitchesSuperAdmins)
{
    for (const int owner : { admintest::kOwnUid, 4242 }) {
        // The console lives through both rounds, so the log and the flag from the first one must
        // be reset.
        console->calls.clear();
        console->superAdminsManage = false;
        auto session = joinedAsAdmin(owner);
        ui::rooms::ac::AdminsTab tab(console, session);
        auto* box = child<diduda::CheckBox>(&tab, "AdminsTab_SuperAdmins");
        EXPECT_EQ(box->isEnabled(), owner == admintest::kOwnUid);
        if (owner == admintest::kOwnUid) {
            box->click();
            EXPECT_EQ(console->calls, QStringList { QStringLiteral("superAdmins(1)") });
        }
        // The value changes on the server's side here. The box has to follow it even when it is
        // disabled.
        console->superAdminsManage = true;
        emit console->superAdminsAllowedToManageAdminsChanged();
        EXPECT_TRUE(box->isChecked());
    }
}

// Takes one set of users through ban, unban and removal. The left lists leave out whoever is
// banned, so a single change of the banned list has to redraw both sides.
TEST_F(AdminConsoleTabsTest, BansAndBouncesFollowTheConsole)
{
    // The lists are filled before the controller is created, and no signal is sent before the
    // first checks: the controller has to pick up what is already there.
    console->maximum = 2;
    console->recentList = { { 21, QStringLiteral("old") }, { 22, QStringLiteral("newer") },
        { 23, QStringLiteral("banned1") } };
    console->bouncedList = { { 31, QStringLiteral("bounced") }, { 23, QStringLiteral("banned1") } };
    console->bannedList = { { 23, QStringLiteral("banned1") } };
    ui::rooms::ac::BansBouncesWidgetController controller(console);
    // The test takes ownership of the page. Being declared after the controller, it is deleted
    // first.
    std::unique_ptr<QWidget> page(controller.widget());
    auto* recents = controller.recentsTab();
    auto* bounced = controller.bouncedTab();
    auto* right = controller.rightWidget();

    // Newest first; the banned user only on the right.
    EXPECT_EQ(rowNames(recents->list()), (QStringList { "banned1", "newer", "old" }).mid(1));
    EXPECT_EQ(rowNames(bounced->list()), QStringList { "bounced" });
    EXPECT_EQ(rowNames(right->list()), QStringList { "banned1" });
    // Banned users against the maximum. One more ban is possible, so the rows on the left still
    // offer it.
    EXPECT_EQ(right->counterText(), QStringLiteral("1/2"));
    auto* firstRecent = static_cast<ui::rooms::ac::BansUserRow*>(recents->list()->item(0));
    EXPECT_TRUE(firstRecent->isBanOffered());

    emit firstRecent->banClicked();
    EXPECT_EQ(console->calls.last(), QStringLiteral("ban(newer)"));
    // The request was merely logged. Adding the user and emitting the signal plays the server's
    // confirmation, and not until then do the lists change.
    console->bannedList.push_back({ 22, QStringLiteral("newer") });
    emit console->changedBanned();
    EXPECT_EQ(right->counterText(), QStringLiteral("2/2"));
    EXPECT_EQ(rowNames(recents->list()), QStringList { "old" });
    // At the maximum no ban is offered.
    EXPECT_FALSE(static_cast<ui::rooms::ac::BansUserRow*>(recents->list()->item(0))->isBanOffered());

    // The first row on the right is still "banned1", as the newer ban was appended. The erase
    // below removes that same entry from the console's list.
    emit static_cast<ui::rooms::ac::BansUserRow*>(right->list()->item(0))->removeClicked();
    EXPECT_EQ(console->calls.last(), QStringLiteral("unban(23)"));
    console->bannedList.erase(console->bannedList.begin());
    emit console->changedBanned();
    // The unbanned user returns to both left lists at his old place: on top of the reversed
    // recents, and last among the bounced, which keep the console's order. The count is back at 1
    // of 2, so bans are offered again.
    EXPECT_EQ(rowNames(recents->list()), (QStringList { "banned1", "old" }));
    EXPECT_EQ(rowNames(bounced->list()), (QStringList { "bounced", "banned1" }));
    EXPECT_TRUE(static_cast<ui::rooms::ac::BansUserRow*>(recents->list()->item(0))->isBanOffered());

    // A recent goes at once, without the server.
    emit static_cast<ui::rooms::ac::BansUserRow*>(recents->list()->item(1))->removeClicked();
    // The recording console erases the entry and emits changedRecents() itself, so the row is gone
    // without the test sending any signal.
    EXPECT_EQ(rowNames(recents->list()), QStringList { "banned1" });

    emit static_cast<ui::rooms::ac::BansUserRow*>(bounced->list()->item(0))->removeClicked();
    EXPECT_EQ(console->calls.last(), QStringLiteral("unbounce(31)"));
}

// The admin's own row is offered no ban in any list, while everybody else's is.
TEST_F(AdminConsoleTabsTest, NoListOffersTheAdminABanOfHimself)
{
    // Supplies the user's own uid, by which the lists recognise his row. It is published through
    // the core for the length of this test and must exist before the controller is built.
    core::MyUserInfo me { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    core::Core::Services services;
    services.myUserInfo = &me;
    testsupport::PublishedCore published(services);
    brevont::domain::MyUserInfoData own;
    own.uid = admintest::kOwnUid;
    // The uid arrives by the gateway's signal. The assertion below makes sure it did, since
    // without it the checks would compare against the wrong user.
    emit gateway->myInfoChanged(own);
    ASSERT_EQ(me.uid(), admintest::kOwnUid);

    // Nobody is banned and five bans are allowed, so the limit cannot be the reason for a missing
    // offer.
    console->maximum = 5;
    const UserInfo self { admintest::kOwnUid, QStringLiteral("bob") };
    // "bobby" contains "bob", so one search pattern finds both users and the search list has the
    // same two rows as the others.
    const UserInfo other { 21, QStringLiteral("bobby") };
    console->recentList = { other, self };
    console->bouncedList = { self, other };
    console->memberList = { self, other };
    ui::rooms::ac::BansBouncesWidgetController controller(console);
    std::unique_ptr<QWidget> page(controller.widget());
    page->show();
    auto* search = controller.searchController();
    search->refresh();
    search->setSearchPattern(QStringLiteral("bob"));
    const std::pair<const char*, diduda::List*> lists[] = { { "recents", controller.recentsTab()->list() },
        { "bounced", controller.bouncedTab()->list() }, { "search", search->list() } };
    for (const auto& [name, list] : lists) {
        SCOPED_TRACE(name);
        ASSERT_EQ(list->count(), 2);
        for (int i = 0; i < list->count(); ++i) {
            auto* row = static_cast<ui::rooms::ac::BansUserRow*>(list->item(i));
            SCOPED_TRACE(row->user().nickname.toStdString());
            // Rows are recognised by uid, not by position, because the recents are shown in
            // reverse and the others are not.
            const bool own = row->user().userId == admintest::kOwnUid;
            EXPECT_EQ(row->isBanOffered(), !own);
            // The button shows only while the pointer is over the row. The event is sent by hand,
            // so the test does not depend on a real pointer.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(row, &enter);
            EXPECT_EQ(row->isBanButtonShown(), !own);
        }
    }
}

// Clearing a list takes two steps, the button and then Yes. The question must not send anything by
// itself, and leaving the page for the search withdraws it.
TEST_F(AdminConsoleTabsTest, ClearAllAsksAndSearchHidesTheQuestion)
{
    console->maximum = 5;
    console->bouncedList = { { 31, QStringLiteral("bounced") } };
    console->bannedList = { { 23, QStringLiteral("banned1") } };
    console->memberList = { { 41, QStringLiteral("Member") } };
    ui::rooms::ac::BansBouncesWidgetController controller(console);
    std::unique_ptr<QWidget> page(controller.widget());
    page->show();
    auto* left = controller.leftWidget();
    auto* bounced = controller.bouncedTab();
    child<diduda::FlatButton>(left, "BansLeft_BouncedTab")->click();
    bounced->clearAllButton()->click();
    EXPECT_TRUE(bounced->isConfirmationShown());
    EXPECT_FALSE(console->calls.contains(QStringLiteral("unbounceAll")));

    // Typing into the search opens the search page, which hides the question.
    left->searchEdit()->setFocus();
    // The match ignores case: "mem" finds "Member". The keys go to the field itself because the
    // typing is what opens the search page.
    QTest::keyClicks(left->searchEdit(), QStringLiteral("mem"));
    EXPECT_FALSE(bounced->isConfirmationShown());
    EXPECT_EQ(left->currentPage(), controller.searchController()->widget());
    EXPECT_EQ(rowNames(controller.searchController()->list()), QStringList { "Member" });
    child<diduda::BaseButton>(left, "BansLeft_CloseSearch")->click();
    // Closing the search leads back to the side that was open before it, not to the first one.
    EXPECT_EQ(left->currentPage(), bounced);

    bounced->clearAllButton()->click();
    child<diduda::FlatButton>(bounced, "ClearAllQuestion_Yes")->click();
    EXPECT_EQ(console->calls.last(), QStringLiteral("unbounceAll"));

    controller.rightWidget()->clearAllButton()->click();
    child<diduda::FlatButton>(controller.rightWidget(), "ClearAllQuestion_No")->click();
    // Looks through the whole log, so the request must not have been sent at any earlier point of
    // the test either.
    EXPECT_FALSE(console->calls.contains(QStringLiteral("unbanAll")));
    controller.rightWidget()->clearAllButton()->click();
    child<diduda::FlatButton>(controller.rightWidget(), "ClearAllQuestion_Yes")->click();
    EXPECT_EQ(console->calls.last(), QStringLiteral("unbanAll"));
}

// Banning from the search page: the row under the pointer says "Banned" and offers Ban no more, and
// once the maximum is reached no other row offers it either, in the local and the global search.
TEST_F(AdminConsoleTabsTest, TheSearchPageFollowsEachBan)
{
    // The second round repeats the steps with the result of a global search in place of the local
    // one. The lists are assigned anew at the top, so the ban made in the first round does not
    // carry over.
    for (const bool global : { false, true }) {
        SCOPED_TRACE(global ? "global search" : "local search");
        // One of two bans is used up. The ban made below fills the list, which is what takes the
        // offer away from the other row.
        console->maximum = 2;
        console->bannedList = { { 23, QStringLiteral("banned1") } };
        console->memberList = { { 41, QStringLiteral("Member") }, { 42, QStringLiteral("Mender") } };
        ui::rooms::ac::BansBouncesWidgetController controller(console);
        std::unique_ptr<QWidget> page(controller.widget());
        page->show();
        auto* search = controller.searchController();
        // Answers within the call itself, so no waiting is needed: "Member" gives 41 and other
        // names give no user.
        search->setNicknameLookup(
            [](const QString& nickname, QObject*, std::function<void(std::optional<int>)> done) {
                done(nickname == QLatin1String("Member") ? std::optional<int>(41) : std::nullopt);
            });
        auto* left = controller.leftWidget();
        left->searchEdit()->setFocus();
        // Locally "me" matches both Member and Mender, which leaves a second row to check. The
        // global search looks up a full nickname, so that one is typed out.
        QTest::keyClicks(left->searchEdit(), global ? QStringLiteral("Member") : QStringLiteral("me"));
        if (global)
            search->startGlobalSearch();
        ASSERT_GE(search->list()->count(), 1);
        // The pointer is used again after changedBanned(), so the test also requires that the row
        // is updated in place. A list rebuilt on that signal would leave it dangling.
        auto* row = qobject_cast<ui::rooms::ac::BansUserRow*>(search->list()->item(0));
        ASSERT_TRUE(row);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(row, &enter);
        ASSERT_TRUE(row->isBanButtonShown());
        emit row->banClicked();
        EXPECT_EQ(console->calls.last(), QStringLiteral("ban(Member)"));
        console->bannedList.push_back({ 41, QStringLiteral("Member") });
        emit console->changedBanned();
        EXPECT_FALSE(row->isBanButtonShown()) << "the row just banned";
        EXPECT_FALSE(row->isBanOffered());
        if (!global) {
            // 2 of 2: the other member is offered no ban either.
            auto* other = qobject_cast<ui::rooms::ac::BansUserRow*>(search->list()->item(1));
            ASSERT_TRUE(other);
            // The second row is entered after the limit was reached, so its button has to stay
            // hidden on entry and not just be taken away later.
            QCoreApplication::sendEvent(other, &enter);
            EXPECT_FALSE(other->isBanButtonShown());
        }
        console->calls.clear();
    }
}

// Lookups can be answered out of order, and an answer to an older pattern must not replace the
// result of the current one. The test also follows the status line through these steps.
TEST_F(AdminConsoleTabsTest, GlobalSearchShowsOnlyTheLatestAnswer)
{
    console->maximum = 5;
    ui::rooms::ac::SearchTabWidgetController search(console, [](const UserInfo&) { return true; });
    std::unique_ptr<QWidget> page(search.widget());
    // Keeps the callbacks unanswered, so that the test decides when and in which order the answers
    // come.
    QVector<std::function<void(std::optional<int>)>> pending;
    QStringList asked;
    search.setNicknameLookup(
        [&](const QString& nickname, QObject*, std::function<void(std::optional<int>)> answer) {
            asked << nickname;
            pending << std::move(answer);
        });
    // The status line takes room only while it says something.
    auto* status = page->findChild<QWidget*>(QStringLiteral("BansSearch_Status"));
    ASSERT_TRUE(status);
    search.refresh();
    EXPECT_FALSE(status->isVisibleTo(page.get()));
    search.setSearchPattern(QStringLiteral("erin"));
    search.startGlobalSearch();
    EXPECT_TRUE(status->isVisibleTo(page.get()));
    EXPECT_EQ(search.statusText(), QStringLiteral("Searching..."));
    // Once the global search is running, a new pattern starts a lookup by itself. That gives two
    // open questions, "erin" at index 0 and "frank" at index 1.
    search.setSearchPattern(QStringLiteral("frank"));
    ASSERT_EQ(asked, (QStringList { "erin", "frank" }));
    // The newer question is answered first and shows "frank". The answer for "erin" comes after it
    // and has to be dropped.
    pending[1](1006);
    pending[0](1005);
    EXPECT_EQ(rowNames(search.list()), QStringList { "frank" });
    EXPECT_FALSE(status->isVisibleTo(page.get())) << "above a found user";
    emit static_cast<ui::rooms::ac::BansUserRow*>(search.list()->item(0))->banClicked();
    EXPECT_EQ(console->calls.last(), QStringLiteral("ban(frank)"));

    // The third lookup, so its callback is at index 2. An empty optional means that no such user
    // exists.
    search.setSearchPattern(QStringLiteral("nobody"));
    pending[2](std::nullopt);
    EXPECT_EQ(search.list()->count(), 0);
    EXPECT_EQ(search.statusText(), QStringLiteral("No users found"));
    EXPECT_TRUE(status->isVisibleTo(page.get()));
    search.clear();
    EXPECT_FALSE(status->isVisibleTo(page.get()));
}

// The room's name in the console's title: one line without controls, an override closed inside it.
TEST_F(AdminConsoleTabsTest, TheWindowTitleShowsTheRoomNameWithoutControls)
{
    // Goes through names that try to break the title, with a new session for each so that no name
    // is left over from the round before.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        auto session = joinedAsAdmin(0);
        // Set before the window is built, because the title is made from the name the room has at
        // that time.
        session->info()->setName(hostile.text);
        ui::rooms::AdminConsoleWidget window(session);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            window.windowTitle(), QStringLiteral("Admin Console: %1"), hostile.visible, true));
    }
}

// The YouTube tab disappears at once when presentation mode starts, but comes back with a delay of
// 600 ms after it ends. The test checks both directions and a quick change within the delay.
TEST_F(AdminConsoleTabsTest, WindowTabsFollowPresentationMode)
{
    auto session = joinedAsAdmin(0);
    ui::rooms::AdminConsoleWidget window(session);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Admin Console: Lounge"));
    EXPECT_EQ(window.size(), QSize(530, 720));
    auto* header = window.header();
    EXPECT_TRUE(header->isRoomModeTabVisible());
    QTRY_VERIFY(header->isYouTubeTabVisible());

    header->selectYouTubeTab();
    // The YouTube page is opened first, so that hiding its tab has to move the window to another
    // page, here the first one.
    QTRY_COMPARE(window.currentPage(), window.page(4));
    setPresentationMode(*session, true);
    EXPECT_FALSE(header->isYouTubeTabVisible());
    QTRY_COMPARE(window.currentPage(), window.page(0));

    // Out and back in within 600 ms: the tab stays hidden.
    setPresentationMode(*session, false);
    setPresentationMode(*session, true);
    // Longer than the 600 ms delay. A timer left running from the short break would have shown the
    // tab by now.
    QTest::qWait(700);
    EXPECT_FALSE(header->isYouTubeTabVisible());
    // Leaving it shows the tab again, 600 ms later and not before.
    QElapsedTimer left;
    // Started before the mode is left, so the measured time cannot come out shorter than the real
    // delay.
    left.start();
    setPresentationMode(*session, false);
    EXPECT_FALSE(header->isYouTubeTabVisible());
    QTRY_VERIFY(header->isYouTubeTabVisible());
    // 5 % off 600 ms gives 570 ms, so the bound of 500 keeps some distance and still tells a
    // delayed tab from an immediate one.
    EXPECT_GE(left.elapsed(), 500) << "a coarse timer may fire 5 % early";

    console->presentationAllowed = false;
    // No signal is sent for the changed permission, so a new window is built, which reads it from
    // the start.
    ui::rooms::AdminConsoleWidget second(session);
    EXPECT_FALSE(second.header()->isRoomModeTabVisible());
}

// The window is created anew after each close, while the playlist view is kept and moves from the
// old window into the new one.
TEST_F(AdminConsoleTabsTest, ControllerKeepsOneWindowAndOnePlaylistView)
{
    auto session = joinedAsAdmin(0);
    ui::rooms::PublicAdminConsoleController controller(session);
    controller.show();
    // A QPointer turns null when the window is deleted, which is how the test notices the deletion
    // below.
    QPointer<ui::rooms::AdminConsoleWidget> first = controller.window();
    auto* youtube = controller.youtubeController();
    ASSERT_TRUE(first && youtube);
    controller.show();
    EXPECT_EQ(controller.window(), first.data());
    EXPECT_EQ(controller.youtubeController(), youtube);
    QWidget* view = youtube->widget();
    EXPECT_EQ(view->window(), first.data());

    first->close();
    // The deletion is left to the event loop, so it has to be waited for.
    QTRY_VERIFY(first.isNull());
    // A QWidget deletes its children, so the view must have been taken out of the window before
    // that was destroyed. Without a parent it is ready for the next window.
    EXPECT_EQ(view->parent(), nullptr);
    controller.show();
    ASSERT_TRUE(controller.window());
    EXPECT_NE(controller.window(), first.data());
    EXPECT_EQ(youtube->widget(), view);
    EXPECT_EQ(view->window(), controller.window());

    QPointer<ui::rooms::AdminConsoleWidget> second = controller.window();
    // Losing the connection closes and deletes the window just as the user's close does.
    emit session->connectionLost();
    QTRY_VERIFY(second.isNull());
}

// Without a window manager a window given no place opens at the screen's corner.
TEST_F(AdminConsoleTabsTest, TheConsoleOpensCentredOnTheRoomsWindow)
{
    testsupport::DesktopScreenArea desktop;
    QWidget roomWindow;
    roomWindow.setGeometry(500, 200, 1100, 760);
    // A child is passed to show(), not the top-level window itself. The console must be centred on
    // the window that contains it.
    auto* room = new QWidget(&roomWindow);
    roomWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roomWindow));
    ui::rooms::PublicAdminConsoleController controller(joinedAsAdmin(0));
    controller.show(room);
    ASSERT_TRUE(controller.window());
    // Compares the frames, not the contents, as both windows may have a title bar.
    EXPECT_EQ(controller.window()->frameGeometry().center(), roomWindow.frameGeometry().center());
}

// However the window closes (the user, the lost connection, the controller on that loss as well),
// its owner hears of it once; a window shown again reports its next close.
TEST_F(AdminConsoleTabsTest, EachCloseIsReportedOnce)
{
    auto session = joinedAsAdmin(0);
    {
        SCOPED_TRACE("a window on its own");
        ui::rooms::AdminConsoleWidget window(session);
        window.show();
        // The spy is attached before the connection is lost and keeps counting through the later
        // closes, so the expected numbers add up: 1, still 1, then 2.
        QSignalSpy closed(&window, &ui::rooms::AdminConsoleWidget::closed);
        emit session->connectionLost();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(closed.count(), 1);
        // The window is already hidden, so closing it again must not be reported a second time.
        window.close();
        EXPECT_EQ(closed.count(), 1) << "already closed";
        // Showing the window starts a new round, and its next close counts again.
        window.show();
        window.close();
        EXPECT_EQ(closed.count(), 2);
    }
    {
        SCOPED_TRACE("the controller's window");
        ui::rooms::PublicAdminConsoleController controller(session);
        controller.show();
        QPointer<ui::rooms::AdminConsoleWidget> window = controller.window();
        ASSERT_TRUE(window);
        QSignalSpy closed(window.data(), &ui::rooms::AdminConsoleWidget::closed);
        // Both the window and the controller react to this signal, and each may close the window.
        // The owner must still hear of it once.
        emit session->connectionLost();
        EXPECT_EQ(closed.count(), 1);
        QTRY_VERIFY(window.isNull());
    }
}

} // namespace
