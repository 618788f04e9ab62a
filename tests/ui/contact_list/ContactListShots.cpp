// Pictures of the contact list for comparison with the design: the normal list with rooms, recent
// conversations, online and offline contacts and the row looks (hovered, selected, menu open), the
// compact form, the search results, the empty sections, and the normal list at 144 DPI.

#include "tests/ui/contact_list/ContactListTestDoubles.h"
#include "data/im/UnreadConversationsImpl.h"

#include "core/Zul.h"
#include "duzi/display/DisplayScale.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListSearchModel.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/TitleWidget.h"
#include "ui/contact_list/ZulManagerAdapter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui::contact_list;
using brevont::domain::UserOnlineStatus;

namespace {

// Fixture for the pictures: a filled contact world, two rooms that can be joined, and the widget
// chain from model through proxy and delegate to the list. A test builds its model, passes it to
// showList, then checks texts, heights and pixels and saves a picture. Models point into the
// fixture's world, so they must not outlive the fixture; as locals of the test body they end
// first.
class ContactListShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::registerBundledFonts();
        // Taken once, so the three recent times have fixed distances: bob 5 minutes, frank 3 hours
        // and gina 2 days ago. That is also the order expected under Recent.
        const QDateTime now = QDateTime::currentDateTime();
        world.addBuddies({ { 2, QStringLiteral("bob") }, { 3, QStringLiteral("carol") },
            { 4, QStringLiteral("dave") }, { 5, QStringLiteral("erin") }, { 6, QStringLiteral("Albert") },
            { 7, QStringLiteral("alan") } });
        // Albert, alan and dave are given no status and are expected under Offline.
        world.setStatus(2, UserOnlineStatus::Online);
        world.setStatus(3, UserOnlineStatus::Away);
        world.setStatus(5, UserOnlineStatus::Busy);
        // The setters belong to core::Zul and not to the interface, hence the cast. Room 5001 is
        // the one joinRooms names Lounge, so carol's room and the joined room agree.
        if (auto* carol = qobject_cast<core::Zul*>(world.zuls.findZul(3).data())) {
            carol->setRoomName(QStringLiteral("Lounge"));
            carol->setRoomId(brevont::domain::RoomId::fromTableId(5001));
        }
        if (auto* erin = qobject_cast<core::Zul*>(world.zuls.findZul(5).data())) {
            erin->setAchievement(brevont::domain::Achievement(3));
            erin->setColor(QColor(QStringLiteral("#C2185B")));
        }
        // bob is a contact and recent, so he appears in two sections. frank and gina are recent
        // without being contacts and appear in just one.
        world.addRecent(2, QStringLiteral("bob"));
        world.setLastMessageTime(2, now.addSecs(-5 * 60));
        world.addRecent(8, QStringLiteral("frank"));
        world.setLastMessageTime(8, now.addSecs(-3 * 3600));
        world.addRecent(9, QStringLiteral("gina"));
        world.setLastMessageTime(9, now.addDays(-2));
        unread->setUnreadMessageCount(8, 150);
    }

    // The list as the controller builds it, over the given model.
    std::unique_ptr<ContactListWidget> showList(QAbstractItemModel* source, int height = 620)
    {
        // The fixture keeps the proxy, and a second call replaces it. The source is passed as a
        // plain pointer: callers declare their model before the list, so that the list is
        // destroyed first.
        proxy = std::make_shared<ContactListSortFilterModel>();
        proxy->setSourceModel(source);
        auto list = std::make_unique<ContactListWidget>();
        list->setItemDelegate(delegate);
        list->setModel(proxy);
        list->resize(245, height);
        // A filled white window gives the picture a known background, which the pixel checks
        // expect where a row has no look of its own.
        list->setAutoFillBackground(true);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Window, Qt::white);
        list->setPalette(palette);
        list->show();
        // Rows have their final sizes once the window is exposed and pending layouts are done;
        // heights and pixels read earlier could be wrong.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        testsupport::flushLayouts();
        return list;
    }

    // Fill of a row in the picture, sampled right of its texts and left of its right-hand part.
    static QColor rowFill(const QImage& shot, const QWidget* list, const QString& name)
    {
        const QWidget* row = list->findChild<QWidget*>(name);
        if (!row) {
            // An ASSERT needs a function that returns void, so the failure is recorded here and an
            // invalid colour goes back to the caller.
            ADD_FAILURE() << "no row " << name.toStdString();
            return {};
        }
        // The point is counted from the right edge, so it moves with the row: in a row 245 wide it
        // is x 175, 3 pixels below the top.
        return testsupport::shotPixel(shot, list, row, QPoint(row->width() - 70, 3));
    }

    std::unique_ptr<ContactListModel> makeModel()
    {
        // Each model gets an adapter of its own over the shared manager, while the pictures and
        // unread counts are the fixture's.
        auto model = std::make_unique<ContactListModel>(std::make_shared<ZulManagerAdapter>(&world.zuls),
            roomPictures, pictures, unread, rooms.manager.get());
        model->setRecentsFilter(4);
        return model;
    }

    // Joins both tables and names their rooms. Tests call it before makeModel, so the rooms are
    // there when the model is built.
    void joinRooms()
    {
        for (int table : { 5001, 5002 }) {
            ASSERT_TRUE(rooms.startJoin(table));
            rooms.answer(table, false);
            // The session may appear some time after the answer, so it is polled for up to 2
            // seconds. The lines after the loop use the session pointers directly.
            ASSERT_TRUE(QTest::qWaitFor([&] { return rooms.session(table) != nullptr; }, 2000));
        }
        rooms.session(5001)->info()->setName(QStringLiteral("Lounge"));
        rooms.session(5002)->info()->setRating(2);
        rooms.session(5002)->info()->setName(QStringLiteral("Music Corner"));
    }

    contactlisttest::ContactWorld world;
    testsupport::TestRoomsManager rooms;
    std::shared_ptr<contactlisttest::CountingUserPictures> pictures
        = std::make_shared<contactlisttest::CountingUserPictures>();
    std::shared_ptr<contactlisttest::CountingRoomPictures> roomPictures
        = std::make_shared<contactlisttest::CountingRoomPictures>();
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    std::shared_ptr<ContactListItemDelegate> delegate = std::make_shared<ContactListItemDelegate>();
    std::shared_ptr<ContactListSortFilterModel> proxy;
};

TEST_F(ContactListShots, NormalListWithRowLooks)
{
    joinRooms();
    auto model = makeModel();
    // User 4 is dave, the row later checked for the selected colour.
    model->selectUser(4);
    auto list = showList(model.get());
    // The index must come from the model itself and not from the proxy the list shows. erin is
    // searched by name and has a single row, as she is not recent; bob would be ambiguous.
    model->setUserContextMenuShown(model->index([&] {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row).data(UserNicknameRole).toString() == QStringLiteral("erin"))
                return row;
        }
        return 0;
    }()));
    QWidget* frank = list->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_frank"));
    ASSERT_TRUE(frank);
    // No real pointer is involved: sendEvent delivers the enter event at once, and the row takes
    // its hover look before the picture is made.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(frank, &enter);
    testsupport::flushLayouts();
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("RoomItem_Lounge")));
    // The picture is saved and loaded again, so the colours below are checked on the very file a
    // person compares with the design.
    const QImage shot = testsupport::loadShot(testsupport::saveShot(list.get(), QStringLiteral("contact_list_normal")));
    ASSERT_FALSE(shot.isNull());

    // Sections in order, each row in its section, sorted.
    EXPECT_TRUE(testsupport::showsInOrder(list.get(),
        { QStringLiteral("Active Rooms"), QStringLiteral("Music Corner"), QStringLiteral("Lounge"),
            QStringLiteral("Recent"), QStringLiteral("bob"), QStringLiteral("frank"), QStringLiteral("gina"),
            QStringLiteral("Online"), QStringLiteral("bob"), QStringLiteral("carol"), QStringLiteral("erin"),
            QStringLiteral("Offline"), QStringLiteral("alan"), QStringLiteral("Albert"), QStringLiteral("dave") }));
    // Row looks: selected #D0ECFA, menu open #E6FAFF, hovered #EDF9FF, others the list's white.
    EXPECT_TRUE(testsupport::sameColour(
        rowFill(shot, list.get(), QStringLiteral("ContactListWidget_Item_dave")), QColor(QStringLiteral("#D0ECFA"))));
    EXPECT_TRUE(testsupport::sameColour(
        rowFill(shot, list.get(), QStringLiteral("ContactListWidget_Item_erin")), QColor(QStringLiteral("#E6FAFF"))));
    EXPECT_TRUE(testsupport::sameColour(
        rowFill(shot, list.get(), QStringLiteral("ContactListWidget_Item_frank")), QColor(QStringLiteral("#EDF9FF"))));
    EXPECT_TRUE(testsupport::sameColour(
        rowFill(shot, list.get(), QStringLiteral("ContactListWidget_Item_gina")), Qt::white));
    // Contact and room rows 45 high.
    for (const QString& name : { QStringLiteral("ContactListWidget_Item_gina"), QStringLiteral("RoomItem_Lounge") })
        EXPECT_EQ(list->findChild<QWidget*>(name)->height(), 45) << name.toStdString();
}

TEST_F(ContactListShots, CompactList)
{
    joinRooms();
    auto model = makeModel();
    // Set before the list exists, so the rows are created in their compact form from the start.
    model->setCompactMode(true);
    auto list = showList(model.get());
    QWidget* bob = list->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_bob"));
    ASSERT_TRUE(bob);
    // Compact contact rows are 22 high and room rows 29, where both are 45 in the normal list.
    EXPECT_EQ(bob->height(), 22);
    const QWidget* lounge = list->findChild<QWidget*>(QStringLiteral("RoomItem_Lounge"));
    ASSERT_TRUE(lounge);
    EXPECT_EQ(lounge->height(), 29);
    EXPECT_FALSE(testsupport::saveShot(list.get(), QStringLiteral("contact_list_compact")).isEmpty());
    EXPECT_TRUE(testsupport::showsInOrder(list.get(),
        { QStringLiteral("Active Rooms"), QStringLiteral("Lounge"), QStringLiteral("Recent"), QStringLiteral("bob"),
            QStringLiteral("Online"), QStringLiteral("bob"), QStringLiteral("Offline"), QStringLiteral("dave") }));
}

TEST_F(ContactListShots, EmptySections)
{
    // A world of its own, since the fixture's is already filled. The null room manager leaves the
    // list without rooms. It is declared before the model and the list, which therefore end before
    // it.
    contactlisttest::ContactWorld empty;
    auto model = std::make_unique<ContactListModel>(
        std::make_shared<ZulManagerAdapter>(&empty.zuls), nullptr, pictures, unread, nullptr);
    auto list = showList(model.get(), 300);
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("ContactListWidget_RecentInfoText")));
    EXPECT_FALSE(testsupport::saveShot(list.get(), QStringLiteral("contact_list_empty")).isEmpty());
    // No contact: the line about adding one and its button close the list.
    EXPECT_TRUE(testsupport::showsInOrder(list.get(),
        { QStringLiteral("Recent"), QStringLiteral("No Zuls yet: add someone you know."),
            QStringLiteral("Add a Zul") }))
        << testsupport::shownTexts(list.get()).join(QStringLiteral(" | ")).toStdString();
}

TEST_F(ContactListShots, SearchResults)
{
    // Lives on the stack and is declared before the list, so it is still there when the list is
    // destroyed.
    ContactListSearchModel search(&world.zuls, nullptr, pictures, unread);
    search.setSearchText(QStringLiteral("al"));
    auto list = showList(&search, 400);
    EXPECT_FALSE(testsupport::saveShot(list.get(), QStringLiteral("contact_list_search_buttons")).isEmpty());
    // Only the contacts matching "al", sorted.
    EXPECT_TRUE(testsupport::showsInOrder(list.get(), { QStringLiteral("alan"), QStringLiteral("Albert") }));
    EXPECT_FALSE(testsupport::shownTexts(list.get()).contains(QStringLiteral("bob")));

    search.onDirectorySearchStarted();
    testsupport::flushLayouts();
    EXPECT_FALSE(testsupport::saveShot(list.get(), QStringLiteral("contact_list_search_running")).isEmpty());
    // Row widgets can exist while hidden, so just those visible within the list are counted.
    // Exactly one busy row must show.
    int busyRows = 0;
    for (const QWidget* row : list->findChildren<QWidget*>()) {
        if (row->isVisibleTo(list.get()) && dynamic_cast<const LoadingItemWidget*>(row)) {
            ++busyRows;
            EXPECT_EQ(row->height(), 46);
        }
    }
    EXPECT_EQ(busyRows, 1);

    // The manager has to know Alfred before his id is handed to the model. He is no contact, which
    // is why his row is expected to have an add button.
    world.zuls.addUser(40, QStringLiteral("Alfred"), core::IZul::SearchResultRole);
    search.addGlobalSearchResults({ 40 });
    // Results come before the end of the search, so the no-results row has no reason to show.
    search.onDirectorySearchFinished();
    testsupport::flushLayouts();
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_AddButton_Alfred")));
    EXPECT_FALSE(testsupport::saveShot(list.get(), QStringLiteral("contact_list_search_results")).isEmpty());
    EXPECT_TRUE(testsupport::showsInOrder(
        list.get(), { QStringLiteral("alan"), QStringLiteral("Albert"), QStringLiteral("Alfred") }));

    // The new text removes alan and Albert but leaves Alfred, who is a directory result. He is
    // removed before the search ends, so that it ends empty.
    search.setSearchText(QStringLiteral("zzz"));
    search.removeGlobalSearchResults({ 40 });
    search.onDirectorySearchFinished();
    testsupport::flushLayouts();
    EXPECT_FALSE(testsupport::saveShot(list.get(), QStringLiteral("contact_list_search_none")).isEmpty());
    const QStringList none = testsupport::shownTexts(list.get());
    EXPECT_FALSE(none.contains(QStringLiteral("alan")));
    EXPECT_FALSE(none.contains(QStringLiteral("Alfred")));
    int noResultRows = 0;
    for (const QWidget* row : list->findChildren<QWidget*>()) {
        if (row->isVisibleTo(list.get()) && dynamic_cast<const NoResultsFoundItemWidget*>(row)) {
            ++noResultRows;
            EXPECT_EQ(row->height(), 170);
        }
    }
    EXPECT_EQ(noResultRows, 1);
    // The message and the searched text are separate texts of the row, so they are looked for one
    // after the other.
    EXPECT_TRUE(testsupport::showsInOrder(list.get(), { QStringLiteral("No results found for"), QStringLiteral("zzz") }));
}

TEST_F(ContactListShots, NormalListAt144Dpi)
{
    const QString file = QDir(testsupport::shotsFolder()).filePath(QStringLiteral("contact_list_144dpi.png"));
    // This test runs in two processes. The outer one starts the program again and checks the
    // outcome; the child sees 144 DPI here, skips this block and makes the picture.
    if (logicalDpiX() != 144) {
        // Sizes and fonts grow together only when the whole process runs at 144 DPI: the test runs
        // itself again so.
        QFile::remove(file);
        QProcess child;
        // Starts from the current environment, so the child keeps paths and other settings and
        // differs just in DPI and platform plugin.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        // Error output joins the normal output, so the last 3000 bytes shown on failure can
        // include both.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=ContactListShots.NormalListAt144Dpi") });
        // Waits at most 120 seconds; the exit code is meaningful once the child has finished.
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.right(3000).toStdString();
        // The old picture was deleted before the start, so a file found here was written by the
        // child.
        EXPECT_TRUE(QFile::exists(file));
        return;
    }
    joinRooms();
    auto model = makeModel();
    model->selectUser(4);
    auto list = showList(model.get(), 900);
    // showList gives a fixed width of 245, which is too narrow for enlarged rows. The width is
    // therefore scaled and the layouts are run again before measuring.
    list->resize(dpiScaledX(245), 900);
    testsupport::flushLayouts();
    // The rows of the design at 96 DPI, half as big again.
    const QVector<QPair<QString, int>> heights { { QStringLiteral("ContactListWidget_Item_bob"), 67 },
        { QStringLiteral("RoomItem_Lounge"), 67 } };
    for (const auto& [name, height] : heights) {
        QWidget* row = list->findChild<QWidget*>(name);
        ASSERT_TRUE(row) << name.toStdString();
        EXPECT_EQ(row->height(), height) << name.toStdString();
    }
    // Saving does not create folders. The path is the same one the outer process looks for, so
    // both must build it alike.
    QDir().mkpath(testsupport::shotsFolder());
    EXPECT_TRUE(list->grab().save(file));
}

} // namespace
