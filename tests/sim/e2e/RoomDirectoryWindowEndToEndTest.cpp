// The room directory's window against the simulated service, as a new user meets it: alice signs
// in, opens All Rooms, sees the categories and the Lobby's tiles filling chunk by chunk as she
// scrolls, enters a room with a click, and searches. The Shots suite saves each state's picture.

#include "EndToEndFixture.h"

#include "data/gateway/BvlibGateway.h"

#include "ClientRequests.pb.h"
#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "tests/support/WorldIds.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "core/session/SessionState.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "diduda/TabScrollerButton.h"
#include "diduda/menu/Menu.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/Shots.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/rooms/browser/AllRoomsBrowserController.h"
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "ui/rooms/browser/ClosableListWidget.h"
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"
#include "ui/rooms/browser/MyRoomsBrowserController.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/browser/RoomsViewError.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/MyRoomsModel.h"
#include "ui/rooms/models/RoomsModel.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/widgets/OpenFileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

class RoomDirectoryWindowEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        testsupport::registerBundledFonts();
        router_ = std::shared_ptr<core::Router>(serviceRouter());
        ASSERT_FALSE(HasFailure());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        directory_ = std::make_shared<brevont::data::RoomDirectoryGateway>(router_, gateway_, nullptr);
        directory_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        auto browser = std::make_shared<core::rooms::RoomBrowser>(gateway_, state_.get(), me_.get(), router_.get());
        // As start-up does: a private room is joined with the token the directory keeps.
        core::rooms::ManagerServices roomServices = e2etest::roomManagerServices(media_, me_.get());
        roomServices.session.joinToken = [tokens = std::weak_ptr<core::rooms::RoomBrowser>(browser)](int privateId) {
            const auto browser = tokens.lock();
            return browser ? browser->joinToken(privateId) : QString();
        };
        roomServices.isServiceStaff = [me = me_.get()] { return me->isServiceStaff(); };
        // As the program does: a joined room's information is the directory's object.
        roomServices.roomInfo = [directory = std::weak_ptr<core::rooms::RoomBrowser>(browser)](const core::rooms::Id& id) {
            const auto known = directory.lock();
            return known ? known->sharedRoomInfo(id) : QSharedPointer<core::rooms::Info>::create(id);
        };
        roomServices.storedJoinAsInvisible = [] { return std::optional<bool>(); };
        rooms_ = std::make_shared<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), roomServices, me_.get());
        browser->setDirectoryGateway(directory_);
        // As start-up does: the directory hears which rooms the user enters and leaves.
        browser->setRoomManager(rooms_.get());
        web_ = std::make_shared<core::web::WebServices>(me_.get(), router_.get(), gateway_);
        web_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        privateRooms_ = std::make_shared<core::rooms::unlisted::PrivateRoomsApi>(gateway_);
        browser->setPrivateRoomsApi(privateRooms_.get());
        core::Core::Services services = startCore(router_.get(), me_.get());
        services.roomManager = rooms_;
        services.roomBrowser = browser;
        services.webServices = web_;
        services.privateRoomsApi = privateRooms_;
        core::Core::instance()->publish(std::move(services));
        window_ = std::make_unique<ui::widgets::RoomBrowserWidget>();
        window_->resize(1000, 700);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        window_.reset();
        ui::widgets::setOpenFileNameAsker({});
        if (core::Core::instance())
            core::Core::destroy();
        rooms_.reset();
        web_.reset();
        privateRooms_.reset();
        directory_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    ui::rooms::AllRoomsBrowserWidget* allRooms() const { return window_->allRoomsController()->widget(); }
    ui::rooms::RoomsTableView* table() const { return allRooms()->roomsView()->table(); }

    int requests(const QString& prefix)
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QVector<int> lookUpSizes()
    {
        QVector<int> sizes;
        const QString prefix = QStringLiteral("GET /brevont/groups/v1/ids/");
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name.startsWith(prefix))
                sizes << r.name.mid(prefix.size()).split(QLatin1Char(',')).size();
        }
        return sizes;
    }

    ui::rooms::RoomTiles* tileOf(int table) const
    {
        for (auto* tile : this->table()->findChildren<ui::rooms::RoomTiles*>()) {
            if (tile->isVisible() && tile->roomId().tableId() == table)
                return tile;
        }
        return nullptr;
    }

    void wheelDown(int notches)
    {
        for (int i = 0; i < notches; ++i) {
            QWheelEvent event(QPointF(50, 50), table()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(table(), &event);
        }
    }

    // Signs alice (or another user) in and opens All Rooms by its tab, as she would.
    void openAllRooms(const QString& nickname = QString(), const QString& password = QString())
    {
        if (nickname.isEmpty())
            signInAsAlice();
        else
            signIn(nickname, password);
        // Her own information sets the room filters; a later change would rightly reload the page.
        ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
        QTest::qWait(100);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(window_->allRoomsTab(), Qt::LeftButton, {}, window_->allRoomsTab()->rect().center());
        ASSERT_EQ(window_->currentSection(), ui::widgets::RoomBrowserWidget::AllRooms);
        // The page has settled once the default category's counts were asked for, after its tree
        // and its list.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return table()->liveRowCount() >= 5 && !allRooms()->roomsView()->isLoading()
                && requests(QStringLiteral("GET /brevont/groups/categories/2250")) >= 1;
        }, kWaitMs));
    }

    // Signs alice in and opens My Rooms by its tab.
    void openMyRooms()
    {
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
        QTest::qWait(100);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        auto* tab = window_->findChild<QWidget*>(QStringLiteral("RoomsBrowser_FollowedTab"));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
        ASSERT_EQ(window_->currentSection(), ui::widgets::RoomBrowserWidget::MyRooms);
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return !window_->myRoomsController()->roomsView()->isLoading() && myRoomsRows().contains("Lounge");
        }, kWaitMs));
    }

    QStringList myRoomsRows() const
    {
        namespace roles = ui::rooms::models;
        QStringList out;
        auto* model = window_->myRoomsController()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const int type = index.data(roles::TypeRole).toInt();
            out << (type == roles::ModelItem::Room ? index.data(roles::TitleRole).toString()
                                                   : QStringLiteral("#%1").arg(type));
        }
        return out;
    }

    int followerCountOf(const QString& title) const
    {
        namespace roles = ui::rooms::models;
        auto* model = window_->myRoomsController()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(roles::TitleRole).toString() == title)
                return index.data(roles::FollowerCountRole).toInt();
        }
        return -1;
    }

    // Runs the room's context menu; `inside` acts while it is open.
    void whileMenuRuns(int table, const std::function<void(diduda::menu::Menu*)>& inside)
    {
        QTimer::singleShot(100, window_.get(), [this, inside] {
            auto* menu = window_->findChild<diduda::menu::Menu*>();
            EXPECT_NE(menu, nullptr) << "the room's menu opened";
            if (menu)
                inside(menu);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (menu)
                menu->menu()->close();
        });
        window_->showContextMenu(brevont::domain::RoomId::fromTableId(table));
    }

    std::shared_ptr<testsupport::RecordingMediaGateway> media_ = std::make_shared<testsupport::RecordingMediaGateway>();
    std::shared_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::shared_ptr<core::rooms::Manager> rooms_;
    std::shared_ptr<brevont::data::RoomDirectoryGateway> directory_;
    std::shared_ptr<core::web::WebServices> web_;
    std::shared_ptr<core::rooms::unlisted::PrivateRoomsApi> privateRooms_;
    std::unique_ptr<ui::widgets::RoomBrowserWidget> window_;
};

TEST_F(RoomDirectoryWindowEndToEnd, NewUserReachesLobbyRoomsAndEntersOne)
{
    openAllRooms();
    // The tree, the Lobby's ids, its first chunk of 25 and the General counts.
    EXPECT_EQ(requests(QStringLiteral("GET /brevont/groups/categories")), 2) << "the tree and the counts of 2250";
    EXPECT_EQ(requests(QStringLiteral("GET /brevont/groups/categories/2250")), 1);
    // A filter settling after sign-in may list the Lobby once more, and a listing asks its first chunk again.
    EXPECT_GE(requests(QStringLiteral("GET /brevont/groups/active/subcategory")), 1);
    EXPECT_GE(lookUpSizes().size(), 1);
    EXPECT_EQ(lookUpSizes().count(25), lookUpSizes().size());
    EXPECT_EQ(allRooms()->title(), QString(QChar(0x200E)) + QStringLiteral("LOBBY"));
    EXPECT_TRUE(allRooms()->categoriesView()->expandedCategory().isValid());
    const int rowHeight = ui::rooms::RoomTiles::defaultSize().height();
    EXPECT_LE(table()->liveRowCount(), table()->height() / rowHeight + 2) << "only the rows in view";

    // Scrolling to the end fetches the rest: the 49 Lobby rooms alice may see while adult rooms
    // are hidden come as 25 and 24, then the list has nothing more to ask.
    for (int round = 0; round < 60 && !lookUpSizes().contains(24); ++round) {
        wheelDown(10);
        if (QTest::qWaitFor([&] { return lookUpSizes().contains(24); }, 50))
            break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookUpSizes().contains(24); }, kWaitMs));
    const QVector<int> paged = lookUpSizes();
    EXPECT_EQ(paged.last(), 24);
    EXPECT_EQ(paged.count(25), paged.size() - 1);
    // Once the last chunk is in, the list has nothing more to ask for.
    auto* listed = window_->allRoomsController()->roomsModel();
    ASSERT_TRUE(QTest::qWaitFor([listed] { return !listed->canFetchMore(QModelIndex()); }, kWaitMs));
    EXPECT_EQ(listed->rowCount(), 49);
    wheelDown(30);
    EXPECT_EQ(lookUpSizes(), paged);

    // Back at the top, a click on the first tile joins that room.
    allRooms()->scrollToTop();
    ui::rooms::RoomTiles* first = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (auto* tile : table()->findChildren<ui::rooms::RoomTiles*>()) {
            if (tile->isVisible() && tile->y() == 0)
                first = tile;
        }
        return first != nullptr;
    }, kWaitMs));
    const int joinedTable = first->roomId().tableId();
    EXPECT_GT(joinedTable, 0);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, first->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return sim().recorder().requestCount(Cli_GroupJoinByTableID) > 0; }, kWaitMs));
}

TEST_F(RoomDirectoryWindowEndToEnd, SearchFromTheHeaderListsMatchesAndSaysWhenNothingMatches)
{
    openAllRooms();
    QTest::keyClicks(window_->searchBox()->lineEdit(), QStringLiteral("quiet"));
    QTest::keyClick(window_->searchBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(allRooms()->isSearchVisible());
    EXPECT_FALSE(allRooms()->categoriesView()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return tileOf(6911) && tileOf(6912); }, kWaitMs));
    EXPECT_EQ(requests(QStringLiteral("GET /brevont/groups/active/term")), 1);

    window_->searchBox()->clear();
    QTest::keyClicks(window_->searchBox()->lineEdit(), QStringLiteral("zzzz no such room"));
    QTest::keyClick(window_->searchBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return allRooms()->currentPage() == 1; }, kWaitMs));
    EXPECT_EQ(allRooms()->errorView()->errorType(), 0);
    EXPECT_EQ(allRooms()->errorView()->titleText(), QStringLiteral("Nothing to see here!"));

    // An empty box starts nothing.
    window_->searchBox()->clear();
    QTest::keyClick(window_->searchBox()->lineEdit(), Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(requests(QStringLiteral("GET /brevont/groups/active/term")), 2);
}

// Staff search the directory for the Lounge: its number in the chat protocol is unknown until they
// enter it, then the row names the group id the room's top panel shows. Following the room from its
// menu lights the row's heart and counts the new follower without a refresh.
TEST_F(RoomDirectoryWindowEndToEnd, AStaffSearchRowTakesTheJoinedGroupId)
{
    openAllRooms(QStringLiteral("sam"), QStringLiteral("sam-staff"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isServiceStaff(); }, kWaitMs));
    QTest::keyClicks(window_->searchBox()->lineEdit(), QStringLiteral("Lounge"));
    QTest::keyClick(window_->searchBox()->lineEdit(), Qt::Key_Return);
    auto* listed = window_->allRoomsController()->roomsModel();
    namespace roles = ui::rooms::models;
    const auto row = [listed](int role) {
        for (int r = 0; r < listed->rowCount(); ++r) {
            const QModelIndex index = listed->index(r, 0);
            if (index.data(roles::TitleRole).toString().endsWith(QLatin1String(" Lounge")))
                return index.data(role);
        }
        return QVariant();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungeTable) != nullptr; }, kWaitMs));
    EXPECT_EQ(row(roles::TitleRole).toString(), QStringLiteral("TID: 5001 GID: unknown Lounge"));
    const int followers = row(roles::FollowerCountRole).toInt();

    ui::rooms::RoomTiles* tile = tileOf(world::loungeTable);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const auto session = rooms_->findSession(core::rooms::Id::fromTableId(world::loungeTable));
            return session && session->isFullyJoined();
        },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return row(roles::TitleRole).toString() == QStringLiteral("TID: 5001 GID: 2001 Lounge"); }, kWaitMs))
        << row(roles::TitleRole).toString().toStdString();

    whileMenuRuns(world::loungeTable, [](diduda::menu::Menu* menu) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == QLatin1String("Follow Chat Room"))
                action->trigger();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(roles::IsFollowedByMeRole).toBool(); }, kWaitMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return row(roles::FollowerCountRole).toInt() == followers + 1; }, kWaitMs))
        << row(roles::FollowerCountRole).toInt();
    QTest::qWait(200);
    testsupport::saveShot(window_.get(), QStringLiteral("staff_search_followed"));
}

// The Lounge's row in a search tells the room as it stands: its twelve cameras on, one follower
// more once alice follows it from the row's menu, and the member count without her once she left.
TEST_F(RoomDirectoryWindowEndToEnd, AListedRoomsCountsFollowTheRoom)
{
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("webcams"), QStringLiteral("%1 12").arg(world::loungeTable))
                     .startsWith(QLatin1String("error")));
    openAllRooms();
    QTest::keyClicks(window_->searchBox()->lineEdit(), QStringLiteral("Lounge"));
    QTest::keyClick(window_->searchBox()->lineEdit(), Qt::Key_Return);
    auto* listed = window_->allRoomsController()->roomsModel();
    namespace roles = ui::rooms::models;
    const auto row = [listed](int role) {
        for (int r = 0; r < listed->rowCount(); ++r) {
            const QModelIndex index = listed->index(r, 0);
            if (index.data(roles::TitleRole).toString() == QLatin1String("Lounge"))
                return index.data(role);
        }
        return QVariant();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileOf(world::loungeTable) != nullptr; }, kWaitMs));
    EXPECT_EQ(row(roles::PublisherCountRole).toInt(), 12);
    const int members = row(roles::MemberCountRole).toInt();
    const int followers = row(roles::FollowerCountRole).toInt();
    EXPECT_EQ(followers, 10);

    ui::rooms::RoomTiles* tile = tileOf(world::loungeTable);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
    const core::rooms::Id lounge = core::rooms::Id::fromTableId(world::loungeTable);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto session = rooms_->findSession(lounge);
            return session && session->isFullyJoined();
        },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(roles::MemberCountRole).toInt() == members + 1; }, kWaitMs))
        << row(roles::MemberCountRole).toInt();
    EXPECT_EQ(row(roles::PublisherCountRole).toInt(), 12) << "the room's own count while alice is in it";

    whileMenuRuns(world::loungeTable, [](diduda::menu::Menu* menu) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == QLatin1String("Follow Chat Room"))
                action->trigger();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(roles::IsFollowedByMeRole).toBool(); }, kWaitMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return row(roles::FollowerCountRole).toInt() == followers + 1; }, kWaitMs))
        << row(roles::FollowerCountRole).toInt();
    QTest::qWait(200);
    testsupport::saveShot(window_.get(), QStringLiteral("lounge_followed_cameras_on"));

    // Leaving, as the room window's close does.
    rooms_->findSession(lounge)->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_->findSession(lounge).isNull(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(roles::MemberCountRole).toInt() == members; }, kWaitMs))
        << row(roles::MemberCountRole).toInt();
    EXPECT_EQ(row(roles::PublisherCountRole).toInt(), 12);
    EXPECT_EQ(row(roles::FollowerCountRole).toInt(), followers + 1);
}

// Emptying the box after a search, by deleting the text, takes the results away: the category the
// page showed before comes back, with the categories beside it.
TEST_F(RoomDirectoryWindowEndToEnd, EmptyingTheSearchBoxBringsTheCategoryBack)
{
    openAllRooms();
    QTest::keyClicks(window_->searchBox()->lineEdit(), QStringLiteral("quiet"));
    QTest::keyClick(window_->searchBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(allRooms()->isSearchVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return tileOf(6911) && tileOf(6912); }, kWaitMs));
    QLineEdit* edit = window_->searchBox()->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(allRooms()->isSearchVisible());
    EXPECT_TRUE(allRooms()->categoriesView()->isVisible());
}

// A room with a subscription colour draws the bar before its name in a colour of the legend the
// chat service announced at sign-in; a name outside the legend would fall back to black.
TEST_F(RoomDirectoryWindowEndToEnd, RoomNameColoursComeFromTheAnnouncedLegend)
{
    openAllRooms();
    namespace roles = ui::rooms::models;
    auto* listed = window_->allRoomsController()->roomsModel();
    int coloured = 0;
    for (int row = 0; row < listed->rowCount(); ++row) {
        const QModelIndex index = listed->index(row, 0);
        if (index.data(roles::TypeRole).toInt() != roles::ModelItem::Room
            || !index.data(roles::HasNameColorRole).toBool())
            continue;
        ++coloured;
        const QColor colour = index.data(roles::NameColorRole).value<QColor>();
        EXPECT_NE(colour, QColor(Qt::black)) << index.data(roles::TitleRole).toString().toStdString();
    }
    EXPECT_GT(coloured, 0);
}

// Once adult rooms are shown, an adult subcategory lists its room: alice's own record allows
// restricted rooms too, so the listing excludes no rating.
TEST_F(RoomDirectoryWindowEndToEnd, AnAdultSubcategoryListsItsRoomOnceAdultRoomsAreShown)
{
    openAllRooms();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->restrictedRoomsAllowed(); }, kWaitMs));
    core::rooms::IFilter* adult = core::Core::instance()->roomBrowser()->adultFilter();
    ASSERT_NE(adult, nullptr);
    adult->setEnabled(false);
    window_->allRoomsController()->loadCategories(9999, 9101);
    ASSERT_TRUE(QTest::qWaitFor([this] { return tileOf(6924) != nullptr; }, kWaitMs));
    EXPECT_TRUE(window_->adultSwitch()->isChecked());
}

// My Rooms lists the rooms alice owns and administers as the service sends them at sign-in, and
// a room followed from the context menu joins the followed group while the tab is shown.
TEST_F(RoomDirectoryWindowEndToEnd, MyRoomsGroupsTheUsersRoomsAndFollowsFromTheMenu)
{
    openMyRooms();
    const QStringList rows = myRoomsRows();
    EXPECT_EQ(rows.mid(0, 5), (QStringList { "#2", "Alice's Place", "#3", "Lounge", "#4" })) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains("#5"));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return window_->findChildren<ui::rooms::ClosableListWidget*>().size() == 4; }, kWaitMs));

    whileMenuRuns(5002, [](diduda::menu::Menu* menu) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == QLatin1String("Follow Chat Room"))
                action->trigger();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return myRoomsRows().contains("Music Corner"); }, kWaitMs));
    EXPECT_EQ(sim().recorder().requestCount(Cli_GroupFavoriteAdd), 1);
    const QStringList followed = myRoomsRows();
    EXPECT_EQ(followed.indexOf("Music Corner"), followed.indexOf("#4") + 1);

    // The directory counts alice among the room's followers from now on.
    EXPECT_TRUE(QTest::qWaitFor([this] { return followerCountOf("Music Corner") == 1; }, kWaitMs))
        << followerCountOf("Music Corner");
}

// The Lobby in a directory too narrow for its rows (a main window on a screen narrower than the
// window's own minimum leaves the directory about 710 pixels, and crowns beside the names take more):
// names of every length, locked rooms with their lock beside the name. The count columns stand at
// the same place in every row; a name that does not fit is the part that gives way, and carries
// itself as tool tip.
TEST_F(RoomDirectoryWindowEndToEnd, InANarrowDirectoryNamesGiveWayAndTheCountsStayInLine)
{
    // The directory's share of such a window is below its own minimum.
    window_->setMinimumSize(1, 1);
    window_->resize(640, 700);
    openAllRooms();
    QList<ui::rooms::RoomTiles*> tiles;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tiles.clear();
            for (auto* tile : table()->findChildren<ui::rooms::RoomTiles*>()) {
                if (tile->isVisible())
                    tiles << tile;
            }
            return tileOf(6901) && tileOf(6902) && tileOf(6903) && tileOf(6904) && tiles.size() >= 8;
        },
        kWaitMs));

    // Per row: the heart, then the follower, video, member and activity texts, by their left edges.
    auto texts = [](ui::rooms::RoomTiles* tile) {
        return tile->findChildren<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly);
    };
    auto columns = [&](ui::rooms::RoomTiles* tile) {
        QList<int> xs { tile->findChildren<diduda::MultiStateImageWidget*>().at(0)->x() };
        for (int i = 1; i < texts(tile).size(); ++i)
            xs << texts(tile).at(i)->x();
        return xs;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(tiles.begin(), tiles.end(),
                [&](ui::rooms::RoomTiles* tile) { return columns(tile) == columns(tiles.first()); });
        },
        kWaitMs));
    for (auto* tile : tiles) {
        diduda::PlainText* name = texts(tile).at(0);
        SCOPED_TRACE(name->text().toStdString());
        EXPECT_EQ(columns(tile), columns(tiles.first())) << "counts out of line";
        EXPECT_LT(name->geometry().right(), columns(tile).first()) << "the name runs into the counts";
        if (name->width() < name->sizeHint().width()) {
            EXPECT_TRUE(name->isTruncated());
            EXPECT_EQ(name->toolTip(), name->text());
        }
    }
}

TEST_F(RoomDirectoryWindowEndToEnd, CreatesAPrivateRoomWithAPictureJoinsItAndListsIt)
{
    openMyRooms();
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const QString picture = pictures.filePath(QStringLiteral("room.png"));
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor(QStringLiteral("#e08040")));
    ASSERT_TRUE(image.save(picture));
    ui::widgets::setOpenFileNameAsker(
        [picture](QWidget*, const QString&, const QString&, const QString&, duzi::base::Reply<QString>* reply) {
            reply->setValue(picture);
            reply->finishLater();
        });

    auto* create = window_->findChild<QWidget*>(QStringLiteral("Create Private Room"));
    if (!create) {
        for (auto* button : window_->findChildren<diduda::BaseButton*>()) {
            if (button->accessibleName() == QLatin1String("Create Private Room") && button->isVisible())
                create = button;
        }
    }
    ASSERT_NE(create, nullptr);
    QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    ASSERT_EQ(window_->currentSection(), ui::widgets::RoomBrowserWidget::CreatePrivateRoom);
    auto* form = window_->findChild<ui::rooms::CreatePrivateRoomWidget*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fields()->roomNameEdit()->text(), QStringLiteral("alices Private Room"));

    // A name of one of the public rooms is refused; a free one is accepted.
    form->fields()->roomNameEdit()->selectAll();
    QTest::keyClicks(form->fields()->roomNameEdit(), QStringLiteral("Lounge"));
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->fields()->roomNameErrorLabel()->text().isEmpty(); }, kWaitMs));
    EXPECT_FALSE(form->createButton()->isEnabled());
    form->fields()->roomNameEdit()->selectAll();
    QTest::keyClicks(form->fields()->roomNameEdit(), QStringLiteral("Alice Room"));
    ASSERT_TRUE(QTest::qWaitFor([form] { return form->createButton()->isEnabled(); }, kWaitMs));

    QTest::mouseClick(form->avatar(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->avatar()->isEmpty(); }, kWaitMs));
    EXPECT_EQ(form->pictureCaption()->text(), QStringLiteral("Change photo"));

    QTest::mouseClick(form->createButton(), Qt::LeftButton, {}, form->createButton()->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->currentSection() == ui::widgets::RoomBrowserWidget::MyRooms; },
        kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myRoomsRows().contains(QStringLiteral("Alice Room")); }, kWaitMs))
        << myRoomsRows().join('|').toStdString();
    EXPECT_EQ(sim().recorder().requestCount(Cli_CreatePrivateGroup), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return sim().recorder().requestCount(Cli_JoinPrivateGroup) >= 1; }, kWaitMs));
    EXPECT_EQ(requests(QStringLiteral("POST /client/client/")), 1);
    EXPECT_GE(requests(QStringLiteral("POST /ws/mobile/")), 3);
    EXPECT_EQ(window_->findChild<QStackedWidget*>()->count(), 3);

    // The list names the uploaded picture; once the service has removed it, the room has none.
    auto* browser = core::Core::instance()->roomBrowser();
    QSharedPointer<core::rooms::IInfo> created;
    for (const auto& info : browser->administeredRooms()) {
        if (info->name() == QLatin1String("Alice Room"))
            created = info;
    }
    ASSERT_TRUE(created);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !created->profilePictureName().value_or(QString()).isEmpty(); }, kWaitMs));
    // The creation asked for the room's information after its upload: one more question, answered in
    // order on the same connection, lets every earlier answer arrive before the removal.
    bool answered = false;
    browser->roomInfos({ created->id() })->subscribe(window_.get(), [&answered](auto*) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kWaitMs));
    const QString token = browser->joinToken(created->id().privateId());
    ASSERT_FALSE(token.isEmpty());
    bool removed = false;
    web_->removeRoomProfilePicture(token)->subscribe(window_.get(),
        [&removed](duzi::base::Reply<bool>* reply) { removed = reply->hasValue() && reply->value(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed; }, kWaitMs));
    EXPECT_EQ(created->profilePictureName().value_or(QString()), QString());
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

class RoomDirectoryWindowShots : public RoomDirectoryWindowEndToEnd
{
};

TEST_F(RoomDirectoryWindowShots, MyRoomsAndTheContextMenu)
{
    openMyRooms();
    window_->myRoomsController()->model()->setGroupMinimized(ui::rooms::Administered, true);
    EXPECT_TRUE(testsupport::waitUntilStill(window_.get()));
    EXPECT_FALSE(testsupport::saveShot(window_.get(), QStringLiteral("my_rooms")).isEmpty());
    // The four groups in order; the administered one folded (its rooms out of the list); alice's
    // own room; the empty groups' notes.
    const QString shown = testsupport::shownTexts(window_.get()).join(QLatin1Char('|'));
    int at = -1;
    for (const QString& group : { QStringLiteral("Rooms I Own"), QStringLiteral("Rooms I Admin"),
             QStringLiteral("Rooms I Follow"), QStringLiteral("Recently visited") }) {
        const int next = shown.indexOf(group);
        EXPECT_GT(next, at) << group.toStdString() << " in " << shown.toStdString();
        at = next;
    }
    for (const QString& text : { QStringLiteral("Alice's Place"), QString::fromUtf16(u"You haven\u2019t followed any rooms yet."),
             QString::fromUtf16(u"You haven\u2019t visited any rooms yet.") })
        EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.toStdString();
    EXPECT_FALSE(myRoomsRows().contains(QStringLiteral("Lounge"))) << "folded away with its group";
    QStringList menuTexts;
    QString menuShown;
    whileMenuRuns(5003, [&menuTexts, &menuShown](diduda::menu::Menu* menu) {
        QWidget* popup = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : menu->menu();
        EXPECT_TRUE(testsupport::waitUntilStill(popup));
        EXPECT_FALSE(testsupport::saveShot(popup, QStringLiteral("room_context_menu")).isEmpty());
        for (QAction* action : menu->menu()->actions())
            if (!action->text().isEmpty())
                menuTexts << action->text();
        menuShown = testsupport::shownTexts(popup).join(QLatin1Char('|'));
    });
    // Two actions, then the notification levels under their title.
    EXPECT_EQ(menuTexts, QStringList({ "Copy Room Quick Join Code", "Follow Chat Room", "None (muted)", "All Mentions" }));
    EXPECT_TRUE(menuShown.contains(QStringLiteral("Room Notifications"))) << menuShown.toStdString();
}

TEST_F(RoomDirectoryWindowShots, AllRoomsStates)
{
    openAllRooms();
    QTest::qWait(300);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_lobby"));

    // The loading row under the loaded tiles while the next chunk waits at the service.
    sim().control(QStringLiteral("rest-delay"), QStringLiteral("ids 3000"));
    const int listed = lookUpSizes().size();
    for (int round = 0; round < 40 && lookUpSizes().size() <= listed; ++round)
        wheelDown(5);
    QTest::qWait(300);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_loading_row"));
    sim().control(QStringLiteral("rest-delay"), QStringLiteral("ids 0"));

    window_->allRoomsController()->showSortMenu();
    QWidget* menu = window_->allRoomsController()->filterMenu();
    ASSERT_NE(menu, nullptr);
    QTest::qWait(200);
    testsupport::saveShot(menu, QStringLiteral("sort_filter_menu"));
    menu->close();

    window_->searchRooms(QStringLiteral("zzzz no such room"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return allRooms()->currentPage() == 1; }, kWaitMs));
    QTest::qWait(200);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_search_empty"));

    window_->searchRooms(QStringLiteral("quiet"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return tileOf(6911) != nullptr; }, kWaitMs));
    QTest::qWait(200);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_search_quiet"));

    // The spinner page while a list's first chunk waits at the service.
    sim().control(QStringLiteral("rest-delay"), QStringLiteral("ids 3000"));
    window_->allRoomsController()->showCategory(2250, 401);
    ASSERT_TRUE(QTest::qWaitFor([this] { return allRooms()->roomsView()->isLoading(); }, kWaitMs));
    QTest::qWait(200);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_spinner"));
    sim().control(QStringLiteral("rest-delay"), QStringLiteral("ids 0"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !allRooms()->roomsView()->isLoading(); }, kWaitMs));

    // A subcategory without rooms: the error view of a list (type 1).
    window_->allRoomsController()->showCategory(2250, 402);
    ASSERT_TRUE(QTest::qWaitFor([this] { return allRooms()->currentPage() == 1; }, kWaitMs));
    EXPECT_EQ(allRooms()->errorView()->errorType(), 1);
    QTest::qWait(200);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_list_empty"));

    // The 18+ switch off, then on with adult rooms shown.
    core::rooms::IFilter* adult = core::Core::instance()->roomBrowser()->adultFilter();
    testsupport::saveShot(window_->adultSwitch(), QStringLiteral("adult_switch_off"));
    adult->setEnabled(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->adultSwitch()->isChecked(); }, kWaitMs));
    QTest::qWait(300);
    testsupport::saveShot(window_->adultSwitch(), QStringLiteral("adult_switch_on"));
    adult->setEnabled(true);

    // The Arabic UI: the Arabic category opened, its names right to left, subcategories in
    // Roboto Light 8 pt.
    core::setCurrentLanguage(core::Arabic);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    window_->allRoomsController()->showCategory(2910, 1180);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !allRooms()->roomsView()->isLoading() && allRooms()->currentPage() == 0; },
        kWaitMs));
    QTest::qWait(300);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_arabic"));
    core::setCurrentLanguage(core::English);
    QCoreApplication::sendEvent(qApp, &change);
}

// Staff see "Join invisible" and the room numbers in the titles.
TEST_F(RoomDirectoryWindowShots, AllRoomsForStaff)
{
    openAllRooms(QStringLiteral("sam"), QStringLiteral("sam-staff"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isServiceStaff(); }, kWaitMs));
    EXPECT_FALSE(window_->joinInvisibleBox()->isHidden());
    QTest::qWait(300);
    testsupport::saveShot(window_.get(), QStringLiteral("all_rooms_staff"));
    // The staff's room menu ends with "Copy GID".
    bool copyGid = false;
    whileMenuRuns(6001, [&copyGid](diduda::menu::Menu* menu) {
        for (QAction* action : menu->menu()->actions())
            copyGid = copyGid || action->text() == QLatin1String("Copy GID");
        QTest::qWait(200);
        testsupport::saveShot(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : menu->menu(),
            QStringLiteral("room_context_menu_staff"));
    });
    EXPECT_TRUE(copyGid);
}

// A user shown ads: a banner above the pages in a small window, a skyscraper beside them in a
// wider one.
TEST_F(RoomDirectoryWindowShots, AdsBySize)
{
    window_->resize(1000, 800);
    openAllRooms();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->topAdView() != nullptr; }, kWaitMs));
    QTest::qWait(500);
    testsupport::saveShot(window_.get(), QStringLiteral("ads_banner_1000x800"));
    window_->resize(1200, 800);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->rightAdView() != nullptr; }, kWaitMs));
    QTest::qWait(500);
    testsupport::saveShot(window_.get(), QStringLiteral("ads_skyscraper_1200x800"));
}

// The adult-content warning and the notification-level refusal over the browser.
TEST_F(RoomDirectoryWindowShots, WarningAndRefusalBoxes)
{
    openAllRooms();
    auto* warning = ui::zez::showAdultContentWarning(window_.get());
    Q_UNUSED(warning);
    EXPECT_TRUE(testsupport::waitUntilStill(window_.get()));
    EXPECT_FALSE(testsupport::saveShot(window_.get(), QStringLiteral("adult_content_warning")).isEmpty());
    // The confirmation over the browser: its title, the adult-content text and the two buttons.
    const QStringList warningTexts = testsupport::shownTexts(window_.get());
    for (const QString& text : { QStringLiteral("Adult Content Warning"), QStringLiteral("Cancel"), QStringLiteral("Show 18+") })
        EXPECT_TRUE(warningTexts.contains(text)) << text.toStdString() << " in " << warningTexts.join('|').toStdString();
    for (auto* layered : window_->findChildren<ui::zez::LayeredWidget*>())
        layered->close();
    QTRY_VERIFY(window_->findChildren<ui::zez::LayeredWidget*>().isEmpty()
        || !window_->findChildren<ui::zez::LayeredWidget*>().first()->isVisible());
    ui::zez::showRoomNotificationLevelError(QStringLiteral("Notifications cannot be changed for this room."), window_.get());
    EXPECT_TRUE(testsupport::waitUntilStill(window_.get()));
    EXPECT_FALSE(testsupport::saveShot(window_.get(), QStringLiteral("notification_level_error")).isEmpty());
    // The refusal: the service's words under the error title, one "Ok"; the warning is gone.
    const QStringList errorTexts = testsupport::shownTexts(window_.get());
    for (const QString& text : { QStringLiteral("Oops! Something went wrong"),
             QStringLiteral("Notifications cannot be changed for this room."), QStringLiteral("Ok") })
        EXPECT_TRUE(errorTexts.contains(text)) << text.toStdString() << " in " << errorTexts.join('|').toStdString();
    EXPECT_FALSE(errorTexts.contains(QStringLiteral("Adult Content Warning")));
    for (auto* layered : window_->findChildren<ui::zez::LayeredWidget*>())
        layered->close();
}

} // namespace
