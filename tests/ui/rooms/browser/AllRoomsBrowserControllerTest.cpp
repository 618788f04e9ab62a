// The All Rooms tab over the real room browser and a scripted directory: the language's default
// category, a listing filling the tiles, searches and their empty result, and the sort menu.
#include "ui/rooms/browser/AllRoomsBrowserController.h"
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/browser/RoomsViewError.h"
#include "ui/rooms/models/RoomsModel.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include "core/Core.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "domain/ProfilePictureRepositories.h"
#include "tests/core/rooms/FakeRoomDirectoryGateway.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/UrlOpenRecorder.h"

#include "diduda/FocusFrame.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using ui::rooms::AllRoomsBrowserController;
using ui::rooms::AllRoomsBrowserWidget;
using DirectoryCategory = brevont::domain::RoomCategoryTree::Category;

namespace {

// Drives AllRoomsBrowserController and the widget it builds over a RoomBrowser whose gateway is a
// fake. Requests travel from the controller through the browser to the fake, where they wait until
// a test calls answerTree or answerList, and the answers are then read off the widget. The
// controller takes no services as arguments, so the fixture publishes them through Core before
// building one and destroys Core after the page and controller are gone. Some effects come on a
// later event loop turn: those are polled with the QTRY macros, while plain expectations state
// that an effect is immediate.
class AllRoomsLanguageSettings : public testsupport::NullSettingsRepository
{
public:
    int language() const override { return languageId; }
    // Core holds a pointer to this object, so a test can change the value between two controllers
    // without publishing again.
    int languageId = 0;
};

class AllRoomsPictures : public brevont::domain::RoomProfilePictureRepository
{
public:
    // A flat picture of exactly the size asked for, so tiles need no file or network to draw
    // themselves.
    brevont::domain::ProfilePicture profilePicture(const RoomId&, const QSize& size) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::darkCyan);
        return { pixmap, true, false };
    }
    std::optional<QUrl> profilePictureUrl(const RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const RoomId&) override { return Qt::darkCyan; }
};

// Two categories with one subcategory each. The first pair, 2250 and 400, is what the controller
// picks for language 0, so a reload with the fixture's settings finds its subcategory in this
// tree.
brevont::domain::RoomCategoryTree allRoomsTree()
{
    brevont::domain::RoomCategoryTree tree;
    for (const auto& [id, subId, name] :
        { std::make_tuple(2250, 400, "Lobby"), std::make_tuple(2300, 500, "Help") }) {
        auto category = QSharedPointer<DirectoryCategory>::create();
        category->id = id;
        category->name = QStringLiteral("Category %1").arg(id);
        auto sub = QSharedPointer<DirectoryCategory>::create();
        sub->id = subId;
        sub->roomCount = 30;
        sub->name = QLatin1String(name);
        // The link goes both ways: the category lists the subcategory and the subcategory names
        // its category.
        sub->parent = category;
        category->subcategories.push_back(sub);
        tree.categories.push_back(category);
    }
    return tree;
}

class AllRoomsBrowserControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a chunk of 5, a listing of 30 rooms is asked for in pieces, which lets a test tell
        // the first piece, 7001 to 7005, from the whole.
        router.setRuntimeOverride(
            QJsonObject { { "client", QJsonObject { { "rooms_browser_paginator_chunk_size", 5 } } } });
        browser = std::make_shared<core::rooms::RoomBrowser>();
        browser->setDirectoryGateway(directory);
        // Core has to exist before instance() can be published to, and publishing has to come
        // before makePage.
        core::Core::init();
        core::Core::Services services;
        services.router = &router;
        services.roomBrowser = browser;
        services.applicationSettingsRepository = &settings;
        services.roomProfilePictureRepository = pictures;
        core::Core::instance()->publish(services);
        // Room n gets table id 7000 + n and n members, so 7001 to 7030 have a record. The map key
        // and the record's id must stay the same number.
        for (int n = 1; n <= 30; ++n) {
            brevont::domain::RoomInfoModel record;
            record.id = RoomId::fromTableId(7000 + n);
            record.name = QStringLiteral("Room %1").arg(n);
            record.memberCount = n;
            directory->rooms.insert(7000 + n, record);
        }
    }

    void TearDown() override
    {
        // The page goes before the controller that made it, and Core last, since both were built
        // on its services. Router and settings are published as raw pointers, so Core must also be
        // gone before the fixture's members are.
        page.reset();
        controller.reset();
        core::Core::destroy();
    }

    // Replaces the controller and then the page; the returned pointer is borrowed from the page
    // member and ends with it. A test that calls this twice has to reset the page first, as
    // otherwise the old controller would be deleted while its page is still there.
    AllRoomsBrowserWidget* makePage()
    {
        controller = std::make_unique<AllRoomsBrowserController>();
        page.reset(controller->createWidget(nullptr));
        page->resize(800, 500);
        // Without being shown, isVisible() would be false for the children whatever the controller
        // did.
        page->show();
        return page.get();
    }

    // Consecutive ids starting at room number first: roomIds(1, 12) gives 7001 to 7012. Stay
    // within 1 to 30 to have a record behind each id.
    static std::vector<RoomId> roomIds(int first, int count)
    {
        std::vector<RoomId> out;
        for (int n = first; n < first + count; ++n)
            out.push_back(RoomId::fromTableId(7000 + n));
        return out;
    }

    core::Router router { nullptr, nullptr, nullptr, std::make_shared<routertest::FakeUrlProcessor>() };
    AllRoomsLanguageSettings settings;
    std::shared_ptr<FakeRoomDirectoryGateway> directory = std::make_shared<FakeRoomDirectoryGateway>();
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    std::shared_ptr<AllRoomsPictures> pictures = std::make_shared<AllRoomsPictures>();
    std::unique_ptr<AllRoomsBrowserController> controller;
    // Declared after the controller, so it would also be destroyed before it if TearDown had not
    // reset both.
    std::unique_ptr<AllRoomsBrowserWidget> page;
};

// Languages 8 and 77 expect the same pair as 0, while 2 and 19 have pairs of their own. A new
// controller is built for each case after the setting changes, and its current category has to
// equal the default from the start.
TEST_F(AllRoomsBrowserControllerTest, DefaultCategoryFollowsTheLanguage)
{
    struct Case
    {
        int language;
        int category;
        int subcategory;
    };
    for (const Case& c : { Case { 0, 2250, 400 }, Case { 8, 2250, 400 }, Case { 2, 2910, 1180 },
             Case { 19, 2780, 9000 }, Case { 77, 2250, 400 } }) {
        settings.languageId = c.language;
        AllRoomsBrowserController fresh;
        EXPECT_EQ(fresh.defaultCategoryId(), c.category) << "language " << c.language;
        EXPECT_EQ(fresh.defaultSubcategoryId(), c.subcategory) << "language " << c.language;
        EXPECT_EQ(fresh.currentCategoryId(), c.category);
        EXPECT_EQ(fresh.currentSubcategoryId(), c.subcategory);
    }
    // Nothing is asked before the tab is shown.
    EXPECT_TRUE(directory->pendingTrees.isEmpty());
}

TEST_F(AllRoomsBrowserControllerTest, ReloadShowsTheDefaultSubcategoryChunkByChunk)
{
    AllRoomsBrowserWidget* shown = makePage();
    controller->reload();
    // The tree is requested within reload() itself; the listing has to wait for the tree and
    // follows on a later turn.
    ASSERT_EQ(directory->pendingTrees.size(), 1);
    directory->answerTree(0, allRoomsTree());
    QTRY_COMPARE(directory->listRequests.size(), 1);
    EXPECT_EQ(directory->listRequests.at(0).categoryId, 2250);
    EXPECT_EQ(directory->listRequests.at(0).subCategoryId, 400);
    EXPECT_TRUE(shown->roomsView()->isLoading());
    directory->answerList(0, roomIds(1, 30));
    QTRY_VERIFY(!shown->roomsView()->isLoading());
    EXPECT_EQ(shown->currentPage(), 0);
    // The title is the subcategory's name in capitals behind a left-to-right mark, so "Lobby"
    // becomes the mark and "LOBBY".
    EXPECT_EQ(shown->title(), QString(QChar(0x200E)) + QStringLiteral("LOBBY"));
    EXPECT_TRUE(shown->categoriesView()->isVisible());
    EXPECT_FALSE(shown->isSearchVisible());
    // The first chunk of five rooms, with the default category's counts refreshed.
    QTRY_COMPARE(directory->asked.value(0), QStringLiteral("7001,7002,7003,7004,7005"));
    QTRY_VERIFY(shown->roomsView()->table()->liveRowCount() >= 5);
    QTRY_VERIFY(directory->categoryAsked.contains(2250));
    EXPECT_TRUE(shown->categoriesView()->expandedCategory().isValid());

    // A second reload takes the tree it has, on a later turn.
    controller->reload();
    // Empty means two things here: answerTree took the first request out of the queue, and this
    // reload added none.
    EXPECT_TRUE(directory->pendingTrees.isEmpty());
    // Answered requests stay in listRequests, so the second listing brings the size to 2.
    QTRY_COMPARE(directory->listRequests.size(), 2);
}

TEST_F(AllRoomsBrowserControllerTest, SearchWithoutResultShowsTheSearchMessageAndKeepsTheCategory)
{
    AllRoomsBrowserWidget* shown = makePage();
    controller->search(QStringLiteral("quiet"), 26);
    // A search needs no category tree: its request is there as soon as search() returns.
    ASSERT_EQ(directory->listRequests.size(), 1);
    EXPECT_EQ(directory->listRequests.at(0).term, QStringLiteral("quiet"));
    EXPECT_EQ(shown->searchText(), QStringLiteral("QUIET"));
    EXPECT_TRUE(shown->isSearchVisible());
    EXPECT_FALSE(shown->categoriesView()->isVisible());
    directory->answerList(0, {});
    // Page 0 holds the results and page 1 the message.
    QTRY_COMPARE(shown->currentPage(), 1);
    EXPECT_EQ(shown->errorView()->errorType(), 0);
    EXPECT_EQ(shown->errorView()->firstLineText(),
        QStringLiteral("We cant find any chat rooms matching your search..."));
    EXPECT_EQ(controller->currentCategoryId(), 2250);

    // A failed listing shows the other message and falls back to the default category.
    controller->showCategory(2300, 500);
    // Index 0 now means the request showCategory has just made, the search's having been answered.
    // The same empty answer gives error type 1 here because a category was asked for, not a search
    // term.
    directory->answerList(0, {});
    QTRY_COMPARE(shown->errorView()->errorType(), 1);
    EXPECT_EQ(shown->errorView()->firstLineText(),
        QStringLiteral("Choose a category you are interested in to find a room."));
    EXPECT_EQ(controller->currentCategoryId(), 2250);
    EXPECT_EQ(controller->currentSubcategoryId(), 400);
}

// Without a mouse: Tab reaches the results as one stop with a ring over the first room, Down moves
// the ring, and Return opens the ringed room as a click on it does.
TEST_F(AllRoomsBrowserControllerTest, TheKeysWalkTheSearchResultsAndReturnOpensTheRingedRoom)
{
    AllRoomsBrowserWidget* shown = makePage();
    controller->search(QStringLiteral("room"), 26);
    ASSERT_EQ(directory->listRequests.size(), 1);
    directory->answerList(0, roomIds(1, 12));
    ui::rooms::RoomsTableView* table = shown->roomsView()->table();
    // Two Down presses have to end on the third room, so three rows must be there first.
    QTRY_VERIFY(table->liveRowCount() >= 3);
    shown->activateWindow();
    // Keyboard focus belongs to the active window, so hasFocus() would stay false without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    // The page hands the results its focus as they come, which shows a ring only after a key.
    table->clearFocus();
    // Sends Tab to whatever has the focus, or to the page when nothing has. Ten presses is the
    // limit, so an unreachable table fails the next assertion and does not loop for good.
    for (int i = 0; i < 10 && !table->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_Tab);
    ASSERT_TRUE(table->hasFocus());
    auto* ring = table->findChild<diduda::FocusFrame*>();
    ASSERT_TRUE(ring);
    // Finds the ringed room by comparing geometries, which works while the ring and the tiles are
    // placed in the same parent's coordinates. Hidden tiles are skipped, and the two bracketed
    // texts make a failed comparison readable.
    const auto ringedRoom = [&]() -> QString {
        if (!ring->isVisible())
            return QStringLiteral("(no ring)");
        for (auto* tile : table->findChildren<ui::rooms::RoomTiles*>()) {
            if (tile->isVisible() && tile->geometry() == ring->geometry())
                return tile->roomId().toString();
        }
        return QStringLiteral("(ring over no room)");
    };
    const QString first = ringedRoom();
    EXPECT_EQ(first, RoomId::fromTableId(7001).toString());

    QSignalSpy opened(shown, &AllRoomsBrowserWidget::roomClicked);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    // The ring goes from 7001 over 7002 to 7003, and moving it must not open anything.
    EXPECT_EQ(ringedRoom(), RoomId::fromTableId(7003).toString());
    EXPECT_EQ(opened.count(), 0);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<core::rooms::Id>().toString(), RoomId::fromTableId(7003).toString());
}

// A click on a room takes away the ring the keys put over the results, the focus staying there.
TEST_F(AllRoomsBrowserControllerTest, AClickOnARoomTakesTheRingAway)
{
    AllRoomsBrowserWidget* shown = makePage();
    controller->search(QStringLiteral("room"), 26);
    directory->answerList(0, roomIds(1, 12));
    ui::rooms::RoomsTableView* table = shown->roomsView()->table();
    QTRY_VERIFY(table->liveRowCount() >= 3);
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    // Gives the focus directly with the reason a Tab press would have; how Tab gets there is the
    // previous test's matter.
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down);
    auto* ring = table->findChild<diduda::FocusFrame*>();
    ASSERT_TRUE(ring && ring->isVisible());
    // childAt passes over widgets that are transparent to the mouse, so the click goes to what a
    // user would hit under the ring's centre.
    QWidget* tile = ring->parentWidget()->childAt(ring->geometry().center());
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    EXPECT_TRUE(table->hasFocus());
    EXPECT_FALSE(ring->isVisible());
}

TEST_F(AllRoomsBrowserControllerTest, SortMenuChoiceReloadsAndClosesTheMenu)
{
    makePage();
    controller->showCategory(2250, 400);
    ASSERT_EQ(directory->listRequests.size(), 1);
    controller->showSortMenu();
    // A QPointer turns null when the menu is deleted, which is how the test sees it close.
    QPointer<ui::rooms::FilterMenuWidget> menu = controller->filterMenu();
    ASSERT_TRUE(menu);
    EXPECT_GE(menu->width(), 236);
    // The already checked criterion still reloads.
    emit menu->sortCriteriaChanged(brevont::domain::RoomSortCriteria::Relevance);
    QTRY_VERIFY(!menu);
    EXPECT_EQ(directory->listRequests.size(), 2);
    controller->showSortMenu();
    menu = controller->filterMenu();
    ASSERT_TRUE(menu);
    emit menu->filterEmptyRoomsEnabledChanged(true);
    QTRY_VERIFY(!menu);
    ASSERT_EQ(directory->listRequests.size(), 3);
    // The filter and the request have opposite senses: switching the empty-room filter on sends
    // empty as false.
    EXPECT_FALSE(directory->listRequests.at(2).empty);
}

} // namespace

// The address of "create a room" may come from the service's settings: only a web page opens.
TEST_F(AllRoomsBrowserControllerTest, CreateRoomOpensOnlyAWebPage)
{
    // Each row pairs a configured address with whether a click may open it.
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        { "https://rooms.example.test/create", true },
        { "http://rooms.example.test/create", true },
        { "file:///etc/passwd", false },
    };
    for (const auto& c : cases) {
        router.setRuntimeOverride(QJsonObject {
            { "client", QJsonObject { { "rooms_browser_paginator_chunk_size", 5 } } },
            { "bootstrap", QJsonObject { { "create_my_room_url", QLatin1String(c.address) } } } });
        // The file scheme is recorded as well, so an attempt to open such an address would show up
        // in the count. A new recorder per round starts that count at zero.
        testsupport::UrlOpenRecorder recorder({ QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") });
        AllRoomsBrowserWidget* shown = makePage();
        emit shown->createRoomClicked();
        ASSERT_EQ(recorder.opened.size(), c.opened ? 1 : 0) << c.address;
        if (c.opened)
            EXPECT_EQ(recorder.opened.first().host(), QStringLiteral("rooms.example.test"));
        // Page first, then controller, so the next makePage finds both empty.
        page.reset();
        controller.reset();
    }
}
