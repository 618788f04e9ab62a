// The add-contact controller with its window and menu: one window on demand, closed with the session;
// the search pages; rows filled from the search, the user information and the pictures and kept
// current from the contact manager; only the latest search shown; the six requests from the window
// and the menu; the menu's entries per user; the window closing while its menu runs.

#include "ui/addzul/AddZulWidgetController.h"

#include "core/IZul.h"
#include "core/Zul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/session/SessionState.h"
#include "diduda/List.h"
#include "diduda/base/WindowManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingServerGateway.h"
#include "support/ShownMainWindow.h"
#include "ui/addzul/AddZulContextMenu.h"
#include "ui/addzul/AddZulWidget.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/widgets/AddZulItemWidget.h"
#include "ui/widgets/AddZulSearchWidget.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using brevont::domain::UserId;
using brevont::domain::UserOnlineStatus;
using ui::widgets::AddZulItemWidget;
using ui::widgets::AddZulSearchHits;
using ui::widgets::AddZulSearchReply;

// Turns the controller's six request signals into one ordered list of strings such as "addZul 5",
// so a single comparison shows which requests came, for whom, in what order, and that no others
// came.
struct AddZulRequestLog
{
    QStringList calls;

    void watch(ui::AddZulWidgetController* c)
    {
        using C = ui::AddZulWidgetController;
        // The slot holds `this` and the name's pointer, and the connections name no receiver
        // object. They end only with the controller, so the log has to stay alive until the
        // controller is gone.
        const auto record = [this](const char* name) {
            return [this, name](
                       UserId id) { calls << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(id); };
        };
        QObject::connect(c, &C::openImRequested, record("openIm"));
        QObject::connect(c, &C::addZulRequested, record("addZul"));
        QObject::connect(c, &C::removeZulRequested, record("removeZul"));
        QObject::connect(c, &C::blockZulRequested, record("blockZul"));
        QObject::connect(c, &C::unblockZulRequested, record("unblockZul"));
        QObject::connect(c, &C::viewProfileRequested, record("viewProfile"));
    }
};

// Paints a plain pixmap of whatever size is asked for and notes each request, so a test can tell
// which row asked for a picture and with which nickname.
class AddZulTestPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    brevont::domain::ProfilePicture profilePicture(
        UserId userId, const QString& nickname, const QSize& size) override
    {
        // An entry reads "5 bob 35x35": the user, the nickname passed in, then width by height.
        asked << QStringLiteral("%1 %2 %3x%4").arg(userId).arg(nickname).arg(size.width()).arg(size.height());
        QPixmap pixmap(size);
        pixmap.fill(colour);
        return { pixmap };
    }
    QStringList asked;
    QColor colour = Qt::red;
};

// Runs `inMenu` with the menu window once it is shown, then closes it; sets `*done` afterwards.
void addZulWhileMenuRuns(std::function<void(QMenu*)> inMenu, bool* done)
{
    // The menu runs its own event loop, so code after the call that opens it comes too late to act
    // on it. A timer started beforehand still fires inside that loop.
    auto* poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inMenu, done] {
        // No popup may be open yet, or one that is not a QMenu; in both cases the timer simply
        // tries again 5 ms later.
        auto* running = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!running || !running->isVisible())
            return;
        // Stopped before `inMenu` runs, because `inMenu` may process events itself, as answer()
        // does, and another tick would run it a second time.
        poll->stop();
        // Deleted later, not now: the timer is still emitting the signal that runs this very
        // lambda.
        poll->deleteLater();
        // `inMenu` may bring the menu to its end, for instance by signing out. The guard is null
        // if the menu was destroyed, and the close below is then skipped.
        QPointer<QMenu> guard(running);
        inMenu(running);
        if (guard)
            guard->close();
        *done = true;
    });
    poll->start();
}

// Turns the event loop for up to 10 seconds until the flag is set. The result is dropped, so a
// timeout shows only in the checks that follow the call.
void addZulWaitFor(const bool& flag)
{
    (void)QTest::qWaitFor([&flag] { return flag; }, 10000);
}

// Keeps the menu's own order and leaves out hidden actions, so the result can be compared with
// what a user would read from top to bottom.
QStringList addZulVisibleEntries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (a->isVisible())
            texts << a->text();
    }
    return texts;
}

// Compares the whole text. A text that no action has triggers nothing, and the caller notices by
// the signal or request that is then absent from its list.
void addZulChoose(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            a->trigger();
    }
}

// Runs a real controller, window, menu, contact manager and information query, and replaces what
// lies around them: the server gateway, the pictures, the search, the block list and the own user
// id. A test speaks for the server by emitting the gateway's signals and by completing searches
// with answer().
class AddZulWidgetControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::AddZulControllerServices s;
        s.sessionState = &sessionState;
        // The window receives pointers to members of this fixture, so it must be gone before they
        // are; TearDown() sees to that.
        s.createWindow = [this] {
            ui::widgets::AddZulSearchServices search;
            search.zulManager = &zuls;
            search.userInfoQuery = &userInfo;
            search.pictures = &pictures;
            // Leaves the reply open, so the test decides when, in which order and with what each
            // search completes. The position in `searches` is the number that answer() takes.
            search.searchByNickname = [this](const QString& text) {
                auto* reply = new AddZulSearchReply;
                searches.append({ text, reply });
                return reply;
            };
            return new ui::widgets::AddZulWidget(nullptr, search);
        };
        // Some tests use `menu` without ever calling show(), so they count on the controller
        // calling this from its constructor. The parent passed in owns the menu; the fixture only
        // keeps a plain pointer to it.
        s.createMenu = [this](QObject* parent) {
            ui::AddZulMenuServices m;
            // Both answers are looked up when the menu asks, so a test can change `ownUid` or
            // `blocked` between two popups without building a new menu.
            m.ownUserId = [this] { return ownUid; };
            m.isBlocked = [this](UserId id) { return blocked.contains(id); };
            menu = new ui::AddZulContextMenu(parent, m);
            return menu;
        };
        controller = std::make_unique<ui::AddZulWidgetController>(s);
        log.watch(controller.get());
    }

    void TearDown() override
    {
        // The controller goes first, while the log and the services that its window points to
        // still exist.
        controller.reset();
        // No event loop runs between tests, so objects waiting for their deferred deletion are
        // deleted here, still ahead of the fixture's members.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cast holds because the fixture's createWindow makes nothing but this type. The result is
    // null while no window is open.
    ui::widgets::AddZulWidget* window() const
    {
        return static_cast<ui::widgets::AddZulWidget*>(controller->widget());
    }
    // Looked up again on each call, since every new window brings its own box. A window must be
    // open.
    QLineEdit* edit() const
    {
        return window()->findChild<QLineEdit*>(QStringLiteral("AddZulSearchWidget_Edit"));
    }
    // Types the text into a cleared box and presses Enter.
    void search(const QString& text)
    {
        edit()->clear();
        QTest::keyClicks(edit(), text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }
    // Completes the search of that number (from 0) with the hits, or as failed.
    void answer(int index, const AddZulSearchHits& hits, bool ok = true)
    {
        // The index must be that of a recorded search. A reply that has been deleted since reads
        // as null and stops the helper at the assertion.
        AddZulSearchReply* reply = searches.at(index).second;
        ASSERT_TRUE(reply);
        if (ok)
            reply->setValue(hits);
        // A reply that finishes without a value counts as a failed search. The finish is put off
        // to the event loop, so events are processed before the test looks at the page.
        reply->finishLater();
        QCoreApplication::processEvents();
    }
    // Follows the order of the list. An item of another type would appear as null, which keeps the
    // count equal to the list's own.
    QVector<AddZulItemWidget*> rows() const
    {
        QVector<AddZulItemWidget*> found;
        auto* list = window()->findChild<diduda::List*>(QStringLiteral("AddZulWidget_Results"));
        for (int i = 0; list && i < list->count(); ++i)
            found << qobject_cast<AddZulItemWidget*>(list->item(i));
        return found;
    }
    // A plus sign marks a row whose user is a contact: "Carol+" is a row with the nickname Carol
    // whose isZul() is true.
    QStringList rowNames() const
    {
        QStringList names;
        for (AddZulItemWidget* row : rows())
            names << row->nickname() + (row->isZul() ? QStringLiteral("+") : QString());
        return names;
    }
    QString notFoundText() const
    {
        return window()->findChild<ui::widgets::ResultsNotFoundWidget*>()->searchText();
    }
    // Plays the server's answer to a request for user information. Several rounds of events let
    // updates that the handlers put off finish before the rows are read.
    void sendInfo(const std::vector<brevont::domain::UserGeneralInfo>& infos)
    {
        emit gateway->multiUsersGeneralInfoReceived(infos);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Makes every hit an online user, as the status plays no part in these tests.
    static AddZulSearchHits hits(const QVector<QPair<int, QString>>& users)
    {
        AddZulSearchHits out;
        for (const auto& [id, nickname] : users)
            out.append(std::make_tuple(id, nickname, UserOnlineStatus::Online));
        return out;
    }

    core::SessionState sessionState { nullptr };
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::helpers::UserInfoQuery userInfo { nullptr, gateway };
    // Uses the gateway and `userInfo`, so it stays declared after them: members are destroyed in
    // reverse order, and the manager then goes before what it points to.
    core::managers::ZulManager zuls { gateway, &userInfo };
    AddZulTestPictures pictures;
    // The text of each search with its reply. The replies are not owned here, and a QPointer turns
    // null when its reply is deleted.
    QVector<QPair<QString, QPointer<AddZulSearchReply>>> searches;
    ui::AddZulContextMenu* menu = nullptr;
    // Differs from the ids 5 to 8 used for the users found, so those are other people unless a
    // test says otherwise.
    int ownUid = 1;
    QSet<int> blocked;
    std::unique_ptr<ui::AddZulWidgetController> controller;
    // Declared last and so destroyed first, which is why TearDown() ends the controller
    // explicitly: it could otherwise still emit into a dead log.
    AddZulRequestLog log;
};

TEST_F(AddZulWidgetControllerTest, CommandTwentySevenOpensOneWindowAndOtherCommandsAreIgnored)
{
    // Nothing has been shown yet, so the controller must have registered itself as a listener on
    // construction.
    EXPECT_TRUE(ui::menu_events::listeners().contains(controller.get()));
    ui::menu_events::MenuEvent other(ui::menu_events::SetCustomMessage);
    controller->onMenuEvent(&other);
    EXPECT_EQ(controller->widget(), nullptr);
    EXPECT_FALSE(other.isAccepted());

    ui::menu_events::MenuEvent addZul(ui::menu_events::AddZul);
    controller->onMenuEvent(&addZul);
    QPointer<QWidget> first = controller->widget();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(first->size(), QSize(420, 527));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Add a Zul"));
    // With the window still open, the same command must bring back the same window, not build a
    // second one.
    controller->onMenuEvent(&addZul);
    EXPECT_EQ(controller->widget(), first.data());
    EXPECT_FALSE(addZul.isAccepted());

    // A maximized window stays maximized when brought forward.
    first->showMaximized();
    controller->show();
    EXPECT_TRUE(first->isMaximized());
}

// Without a window manager a window given no place opens at the screen's corner; there it also
// grows by its own title bar as it shows.
TEST_F(AddZulWidgetControllerTest, TheWindowOpensCentredOnTheMainWindow)
{
    // One main window away from the screen's corner, one exactly at it, and one without a window
    // manager, where the add-contact window carries its own title bar.
    const struct
    {
        QRect mainWindow;
        bool windowManager;
    } rows[] = { { QRect(500, 300, 1000, 700), true }, { QRect(0, 0, 900, 640), true },
        { QRect(400, 200, 1000, 700), false } };
    for (const auto& [mainWindow, windowManager] : rows) {
        diduda::base::overrideWindowManagerRunning(windowManager);
        testsupport::ShownMainWindow shell(mainWindow);
        ASSERT_TRUE(shell.exposed);
        controller->show();
        QPointer<QWidget> window = controller->widget();
        ASSERT_TRUE(window);
        // Compares the centres of the frames, so title bars count on both sides. With no frames, a
        // main window at 500,300 of 1000x700 has its centre at 999,649, and a window of 420x527
        // would have to open at 790,386.
        EXPECT_EQ(window->frameGeometry().center(), shell.window.frameGeometry().center());
        window->close();
        // The window must be really gone before the next row, or show() would bring the old one
        // forward instead of placing a new one.
        QTRY_VERIFY(!window);
    }
    // The override outlives this test's objects, so it is taken back here; later tests would
    // otherwise run with the last row's false.
    diduda::base::overrideWindowManagerRunning(std::nullopt);
}

TEST_F(AddZulWidgetControllerTest, AClosedWindowIsForgottenAndTheNextShowStartsEmpty)
{
    controller->show();
    search(QStringLiteral("bo"));
    answer(0, hits({ { 5, QStringLiteral("bob") } }));
    // The pages by number: 0 waits for a search, 1 says that nothing was found, 2 lists the
    // results.
    EXPECT_EQ(window()->currentPage(), 2);
    QPointer<QWidget> first = controller->widget();
    first->close();
    // Closing only schedules the deletion. It happens here, and from then on widget() must return
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(controller->widget(), nullptr);
    controller->show();
    ASSERT_NE(controller->widget(), nullptr);
    EXPECT_EQ(window()->currentPage(), 0);
    EXPECT_TRUE(edit()->text().isEmpty());
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(AddZulWidgetControllerTest, SigningOutOrLosingTheConnectionClosesTheWindowQuietly)
{
    // Each turn opens a window of its own, since the first signal has already destroyed the one
    // before.
    for (bool signOut : { true, false }) {
        SCOPED_TRACE(signOut);
        controller->show();
        QPointer<QWidget> shown = controller->widget();
        if (signOut)
            emit sessionState.loggedOut(QString());
        else
            emit sessionState.connectionLost();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull());
        // Closing with the session must not produce any of the six requests.
        EXPECT_TRUE(log.calls.isEmpty());
    }
}

TEST_F(AddZulWidgetControllerTest, SearchPages)
{
    controller->show();
    EXPECT_EQ(window()->currentPage(), 0);
    EXPECT_EQ(edit()->maxLength(), 30);

    // Nothing typed: no search, the waiting page.
    search(QString());
    EXPECT_TRUE(searches.isEmpty());
    EXPECT_EQ(window()->currentPage(), 0);

    // Blanks are searched as typed.
    search(QStringLiteral("  "));
    // The empty search left no entry, so the blanks are search 0, "bo" is 1, "zz" is 2 and the two
    // "qq" are 3 and 4. A search too many or too few would shift all the numbers below.
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches[0].first, QStringLiteral("  "));
    answer(0, {});
    EXPECT_EQ(window()->currentPage(), 1);
    EXPECT_EQ(notFoundText(), QStringLiteral("  "));

    search(QStringLiteral("bo"));
    answer(1, hits({ { 5, QStringLiteral("bob") } }));
    EXPECT_EQ(window()->currentPage(), 2);
    // Enter on an empty box shows the waiting page also after results.
    search(QString());
    EXPECT_EQ(window()->currentPage(), 0);

    // The not-found page shows the text in the box when the answer comes, not the one searched.
    search(QStringLiteral("zz"));
    // Typing alone starts no search: the box now holds "zzy" while the open search 2 asked for
    // "zz".
    QTest::keyClicks(edit(), QStringLiteral("y"));
    answer(2, {});
    EXPECT_EQ(window()->currentPage(), 1);
    EXPECT_EQ(notFoundText(), QStringLiteral("zzy"));

    // A failure looks like nothing found, and is logged.
    testsupport::LogCapture logs;
    search(QStringLiteral("qq"));
    answer(3, {}, false);
    EXPECT_EQ(window()->currentPage(), 1);
    EXPECT_EQ(notFoundText(), QStringLiteral("qq"));
    EXPECT_TRUE(logs.contains(QStringLiteral("[AddZul] search failed")));
    // ... and with the box emptied meanwhile, the waiting page.
    search(QStringLiteral("qq"));
    edit()->clear();
    // With the box empty there is no text that the not-found page could name.
    answer(4, {}, false);
    EXPECT_EQ(window()->currentPage(), 0);
}

TEST_F(AddZulWidgetControllerTest, RowsFromTheSearchTheUserInformationAndThePictures)
{
    // carol becomes a contact before the window exists, so her row has to find her in the contact
    // manager and cannot rely on a later signal.
    emit gateway->zulsAdded({ { 6, QStringLiteral("carol") } });
    controller->show();
    search(QStringLiteral("o"));
    // Forgets earlier requests, so the list holds just those made by the rows of this answer.
    pictures.asked.clear();
    answer(0,
        hits(
            { { 5, QStringLiteral("bob") }, { 6, QStringLiteral("carol") }, { 7, QStringLiteral("dora") } }));
    ASSERT_EQ(rows().size(), 3);
    // Until the user information comes: the search's nickname, grey, not a Zul.
    EXPECT_EQ(rowNames(), QStringList({ "bob", "carol", "dora" }));
    EXPECT_EQ(pictures.asked, QStringList({ "5 bob 35x35", "6 carol 35x35", "7 dora 35x35" }));
    // The hits carry only id, nickname and status, so showing them must also ask the server for
    // the rest.
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("getMultiUsersGeneralInfo")));

    brevont::domain::UserGeneralInfo bob;
    bob.userId = 5;
    bob.nickname = QStringLiteral("Bob");
    bob.color = QColor(QStringLiteral("#C2185B"));
    bob.value3 = 3;
    brevont::domain::UserGeneralInfo carol;
    carol.userId = 6;
    carol.nickname = QStringLiteral("Carol");
    // dora left out: her row keeps its search look.
    sendInfo({ bob, carol });
    // bob gets his new nickname but no mark, as he is no contact. carol was added at the start and
    // gains the mark together with her information.
    EXPECT_EQ(rowNames(), QStringList({ "Bob", "Carol+", "dora" }));

    // A new picture reaches the row that shows the user.
    pictures.asked.clear();
    // dora's row asks again, still with the nickname from the search. User 99 has no row, so that
    // signal must cause no request.
    emit pictures.profilePictureChanged(7);
    emit pictures.profilePictureChanged(99);
    EXPECT_EQ(pictures.asked, QStringList({ "7 dora 35x35" }));
}

TEST_F(AddZulWidgetControllerTest, TheSameUserTwiceGivesTwoRowsAndOnlyTheLaterOneIsRefreshed)
{
    controller->show();
    search(QStringLiteral("b"));
    // Both hits carry id 5 and must stay two rows; nothing merges them.
    answer(0, hits({ { 5, QStringLiteral("bob") }, { 5, QStringLiteral("bob") } }));
    ASSERT_EQ(rows().size(), 2);
    brevont::domain::UserGeneralInfo bob;
    bob.userId = 5;
    bob.nickname = QStringLiteral("Bob");
    sendInfo({ bob });
    // The capital letter tells the two apart: "bob" came with the search, "Bob" with the user
    // information.
    EXPECT_EQ(rowNames(), QStringList({ "bob", "Bob" }));
}

// Two searches overlap: whatever order the answers come in, only the latest search is shown, and
// the information asked for by an older one changes no row.
TEST_F(AddZulWidgetControllerTest, OnlyTheLatestSearchIsShown)
{
    struct Case
    {
        const char* name;
        bool newerAnswersFirst;
    };
    for (const Case& c : { Case { "in order", false }, Case { "out of order", true } }) {
        SCOPED_TRACE(c.name);
        // Starts the numbering again, so searches 0, 1 and 2 mean the same in both cases.
        searches.clear();
        controller->show();
        search(QStringLiteral("bo"));
        search(QStringLiteral("ca"));
        ASSERT_EQ(searches.size(), 2);
        const auto older = hits({ { 5, QStringLiteral("bob") } });
        const auto newer = hits({ { 6, QStringLiteral("carol") }, { 8, QStringLiteral("cathy") } });
        if (c.newerAnswersFirst) {
            answer(1, newer);
            answer(0, older);
        } else {
            answer(0, older);
            answer(1, newer);
        }
        EXPECT_EQ(window()->currentPage(), 2);
        EXPECT_EQ(rowNames(), QStringList({ "carol", "cathy" }));
        // An empty box after a search makes a late answer harmless too.
        search(QStringLiteral("x"));
        // Search 2 is still open when Enter on the empty box makes it outdated; its answer below
        // must not bring up the result page.
        search(QString());
        answer(2, older);
        EXPECT_EQ(window()->currentPage(), 0);
        brevont::domain::UserGeneralInfo bob;
        bob.userId = 5;
        bob.nickname = QStringLiteral("Bob");
        // bob was a hit only in outdated answers, so information about him has no row to change.
        // The rows of "ca" are still in the list although the waiting page is shown, which is why
        // they can be compared.
        sendInfo({ bob });
        EXPECT_EQ(rowNames(), QStringList({ "carol", "cathy" }));
        controller->widget()->close();
        // Destroys the window, so the next case begins with an empty one and not with these rows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AddZulWidgetControllerTest, ZulStateFollowsTheContactManagerWithoutHoldingItsObjects)
{
    emit gateway->zulsAdded({ { 6, QStringLiteral("carol") } });
    controller->show();
    search(QStringLiteral("o"));
    answer(0, hits({ { 5, QStringLiteral("bob") }, { 6, QStringLiteral("carol") } }));
    brevont::domain::UserGeneralInfo carol;
    carol.userId = 6;
    carol.nickname = QStringLiteral("carol");
    sendInfo({ carol });
    EXPECT_EQ(rowNames(), QStringList({ "bob", "carol+" }));

    // bob's user information was never sent: the mark has to come from the contact manager alone,
    // and at once, as no events are processed before the check.
    emit gateway->zulsAdded({ { 5, QStringLiteral("bob") } });
    EXPECT_EQ(rowNames(), QStringList({ "bob+", "carol+" }));
    // Keeps only a QPointer, so the test itself adds no reference that could hold bob alive.
    QPointer<core::IZul> bobObject = zuls.findZul(5).data();
    ASSERT_TRUE(bobObject);
    emit gateway->zulRemoved(5);
    EXPECT_EQ(rowNames(), QStringList({ "bob", "carol+" }));
    // The manager dropped bob: the open window kept no reference to him.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bobObject.isNull());

    // A watched object's own role change.
    auto* carolObject = qobject_cast<core::Zul*>(zuls.findZul(6).data());
    ASSERT_TRUE(carolObject);
    // No gateway signal is involved this time. The change starts in the contact's own object, so
    // the row has to hear of it from there.
    carolObject->removeRoles(core::IZul::Buddy);
    EXPECT_EQ(rowNames(), QStringList({ "bob", "carol" }));
}

TEST_F(AddZulWidgetControllerTest, WindowAndMenuActionsBecomeRequests)
{
    controller->show();
    search(QStringLiteral("o"));
    answer(0, hits({ { 5, QStringLiteral("bob") }, { 6, QStringLiteral("carol") } }));
    ASSERT_EQ(rows().size(), 2);
    QPointer<AddZulItemWidget> bob = rows()[0];
    // Emits the row's signals directly, which tests the way from the row through the window to the
    // controller's requests without depending on where the buttons are.
    emit bob->openIMRequested(5);
    emit bob->addZulButtonClicked(5);
    emit bob->viewProfileClicked(5);
    EXPECT_EQ(log.calls, (QStringList { "openIm 5", "addZul 5", "viewProfile 5" }));

    // `rightClick` picks one of the two ways to open the menu, the row's context menu request or
    // its v button; two entries are tried through each.
    struct Case
    {
        const char* entry;
        const char* request;
        bool rightClick;
    };
    const Case cases[] = { { "Open IM", "openIm 5", false }, { "View Profile", "viewProfile 5", true },
        { "Add to Zul List", "addZul 5", false }, { "Block this Member", "blockZul 5", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log.calls.clear();
        bool highlightedMeanwhile = false;
        bool done = false;
        addZulWhileMenuRuns(
            [&](QMenu* running) {
                // Read while the menu is open, because the row must be back at 0 once it has
                // closed.
                highlightedMeanwhile = bob->highlight() == 2;
                addZulChoose(running, QLatin1String(c.entry));
            },
            &done);
        if (c.rightClick)
            emit bob->customContextMenuRequested(QPoint(100, 10));
        else
            emit bob->vButtonClicked(5, QPoint(10, 10));
        // The request waits for the row's signal to end.
        EXPECT_FALSE(done);
        // The menu opens from the event loop, not from the signal emitted above, so the loop must
        // turn until the helper has chosen the entry and closed the menu.
        addZulWaitFor(done);
        EXPECT_EQ(log.calls, QStringList { c.request });
        EXPECT_TRUE(highlightedMeanwhile);
        EXPECT_EQ(bob->highlight(), 0);
    }
}

TEST_F(AddZulWidgetControllerTest, TheWindowClosingWhileItsMenuRunsTouchesNothingGone)
{
    controller->show();
    search(QStringLiteral("o"));
    answer(0, hits({ { 5, QStringLiteral("bob") } }));
    QPointer<QWidget> shown = controller->widget();
    QPointer<AddZulItemWidget> bob = rows()[0];
    bool done = false;
    // Signs out and deletes the window inside the menu's own event loop. Control then returns to
    // the code that opened the menu, which must not use the row or the window any more.
    addZulWhileMenuRuns(
        [&](QMenu*) {
            emit sessionState.loggedOut(QString());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        &done);
    emit bob->vButtonClicked(5, QPoint(10, 10));
    addZulWaitFor(done);
    // One more round, so that anything still queued for the deleted row would run before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(bob.isNull());
    EXPECT_TRUE(log.calls.isEmpty());

    // A new result list deleting the row during its menu: the same.
    controller->show();
    search(QStringLiteral("o"));
    answer(1, hits({ { 5, QStringLiteral("bob") } }));
    bob = rows()[0];
    // Search 0 went with the closed window and 1 has just been answered. This one, number 2, stays
    // open until the menu runs, and its answer then replaces bob's row.
    search(QStringLiteral("ca"));
    done = false;
    addZulWhileMenuRuns([&](QMenu*) { answer(2, hits({ { 6, QStringLiteral("carol") } })); }, &done);
    emit bob->vButtonClicked(5, QPoint(10, 10));
    addZulWaitFor(done);
    EXPECT_TRUE(done);
    EXPECT_TRUE(bob.isNull());
    EXPECT_EQ(rowNames(), QStringList { "carol" });
}

TEST_F(AddZulWidgetControllerTest, TheMenuOffersBlockOrUnblockOnlyForOthers)
{
    struct Case
    {
        const char* name;
        int userId;
        bool isBuddy;
        bool isBlocked;
        QStringList entries;
    };
    // The own user has id 1, the same as `ownUid`. The blocked user is a stranger otherwise, so
    // only the last entry differs between those two.
    const Case cases[] = {
        { "stranger", 5, false, false,
            { "Open IM", "View Profile", "Add to Zul List", "Block this Member" } },
        { "Zul", 6, true, false, { "Open IM", "View Profile", "Remove from Zul List", "Block this Member" } },
        { "blocked", 5, false, true,
            { "Open IM", "View Profile", "Add to Zul List", "Unblock this Member" } },
        { "own user", 1, true, false, { "Open IM", "View Profile", "Remove from Zul List" } },
    };
    // Belongs to this test alone, so its empty list of children after each popup proves that the
    // popup left nothing behind in it.
    QWidget parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocked.clear();
        if (c.isBlocked)
            blocked.insert(c.userId);
        QStringList shown;
        bool done = false;
        addZulWhileMenuRuns([&](QMenu* running) { shown = addZulVisibleEntries(running); }, &done);
        // Returns only after the menu has closed, so the results can be checked on the next line,
        // and the helper's timer has to be running before this call.
        menu->popup(c.userId, c.isBuddy, QPoint(50, 50), &parent);
        EXPECT_TRUE(done);
        EXPECT_EQ(shown, c.entries);
        EXPECT_TRUE(parent.findChildren<QObject*>().isEmpty());
    }
}

TEST_F(AddZulWidgetControllerTest, EachEntryEmitsItsOwnSignalWithTheLatestUser)
{
    using M = ui::AddZulContextMenu;
    QStringList emitted;
    const auto record = [&emitted](const char* name) {
        return [&emitted, name](
                   UserId id) { emitted << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(id); };
    };
    QObject::connect(menu, &M::startConversationActionTriggered, record("start"));
    QObject::connect(menu, &M::viewProfileActionTriggered, record("profile"));
    QObject::connect(menu, &M::addToZullistActionTriggered, record("add"));
    QObject::connect(menu, &M::removeFromZullistActionTriggered, record("remove"));
    QObject::connect(menu, &M::blockZulActionTriggered, record("block"));
    QObject::connect(menu, &M::unblockZulActionTriggered, record("unblock"));

    bool done = false;
    // Opens the menu once for user 5 and chooses nothing. The signals below must carry 7, so an id
    // left over from this first popup would show.
    addZulWhileMenuRuns([](QMenu*) {}, &done);
    menu->popup(5, false, QPoint(10, 10), nullptr);
    // The entry to choose, then the single record expected: a short name for the signal and the
    // user's id.
    const QVector<QPair<const char*, const char*>> cases { { "Open IM", "start 7" },
        { "View Profile", "profile 7" }, { "Add to Zul List", "add 7" },
        { "Remove from Zul List", "remove 7" }, { "Block this Member", "block 7" },
        { "Unblock this Member", "unblock 7" } };
    for (const auto& [entry, expected] : cases) {
        SCOPED_TRACE(entry);
        emitted.clear();
        done = false;
        // The copy `entry = entry` is needed because C++17 does not let a lambda capture a
        // structured binding directly.
        addZulWhileMenuRuns(
            [&, entry = entry](QMenu* running) { addZulChoose(running, QLatin1String(entry)); }, &done);
        // Removing is offered only for a contact and unblocking only for a blocked user, so each
        // popup gets the state in which its entry is shown.
        const bool isBuddy = QByteArray(entry) == "Remove from Zul List";
        if (QByteArray(entry) == "Unblock this Member")
            blocked.insert(7);
        menu->popup(7, isBuddy, QPoint(10, 10), nullptr);
        blocked.clear();
        // Compares the whole list, so an entry that emitted a second signal as well would fail.
        EXPECT_EQ(emitted, QStringList { QLatin1String(expected) });
    }
}

} // namespace
