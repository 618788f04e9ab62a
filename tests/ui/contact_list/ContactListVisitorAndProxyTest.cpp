/*
 * Checks two layers between the contact list's row objects and its view. The visitor tests build
 * single items, ask for roles through visitItemRole and compare the QVariants that come back, with
 * counting picture stubs and an unread store beside them. The proxy tests fill a
 * QStandardItemModel with the roles the proxy sorts and filters by, put ContactListSortFilterModel
 * on top and read the nicknames from top to bottom. One of them compares the proxy with a plain
 * reference sort after each of 600 random source changes. Another follows a held index through a
 * source layout change and a reset.
 */
#include "tests/ui/contact_list/ContactListTestDoubles.h"
#include "data/im/UnreadConversationsImpl.h"

#include "duzi/display/DisplayScale.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ModelItemVisitorImpl.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ui::contact_list;
using brevont::domain::UserOnlineStatus;

namespace {

// Bundles the visitor with the three objects it is built on. A test keeps its own handle to each,
// so it can change an unread count or read the recorded picture sizes after the visitor exists and
// see the effect in the next answer.
struct VisitorFixture
{
    QVariant ask(BaseModelItem& item, int role) { return visitItemRole(visitor, item, role); }

    std::shared_ptr<contactlisttest::CountingRoomPictures> roomPictures
        = std::make_shared<contactlisttest::CountingRoomPictures>();
    std::shared_ptr<contactlisttest::CountingUserPictures> userPictures
        = std::make_shared<contactlisttest::CountingUserPictures>();
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread
        = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
    // Members are initialised in declaration order, so the visitor has to stay below the three
    // pointers. Declared above them, it would copy shared pointers that are not constructed yet.
    ModelItemVisitorImpl visitor { roomPictures, userPictures, unread };
};

// Rows without data of their own, such as a spacer, answer two questions: what they are and
// whether they are hidden. Anything else has to come back as an invalid QVariant, which a view
// treats as "no data".
TEST(ModelItemVisitorTest, EveryItemAnswersKindAndHiddenAndPlainRowsNothingElse)
{
    VisitorFixture f;
    for (const auto kind : { LoadingItem, NoResultsItem, TextItem, SpacerItem }) {
        auto item = QSharedPointer<BaseModelItem>::create(kind);
        item->hidden = true;
        EXPECT_EQ(f.ask(*item, ItemTypeRole).value<ContactListModelItemType>(), kind);
        EXPECT_EQ(f.ask(*item, HiddenRole), QVariant(true));
        // The loop relies on the role values being consecutive and on ItemTypeRole and HiddenRole
        // lying outside the range, since those two do answer. It runs one past CompactModeRole to
        // cover a number beyond that role as well.
        for (int role = TitleTypeRole; role <= CompactModeRole + 1; ++role)
            EXPECT_FALSE(f.ask(*item, role).isValid()) << role;
    }
    // A title has roles of its own, yet the roles of rooms and contacts, and Qt's display role,
    // still give no value. Nothing set hidden here, so the false answer is the item's default.
    auto title = QSharedPointer<TitleModelItem>::create(RecentTitle, true);
    EXPECT_EQ(f.ask(*title, ItemTypeRole).value<ContactListModelItemType>(), TitleItem);
    EXPECT_EQ(f.ask(*title, HiddenRole), QVariant(false));
    EXPECT_FALSE(f.ask(*title, RoomIdRole).isValid());
    EXPECT_FALSE(f.ask(*title, UserNicknameRole).isValid());
    EXPECT_FALSE(f.ask(*title, Qt::DisplayRole).isValid());
    // A contact row that was given no section counts as offline.
    EXPECT_EQ(QSharedPointer<UserModelItem>::create()->section, OfflineSection);
}

// Texts depend on the item's type alone, except for the two search tool tips, which also quote the
// current search text.
TEST(ModelItemVisitorTest, TitlesAndButtonsAnswerTheirTexts)
{
    VisitorFixture f;
    struct TitleRow
    {
        int type;
        QVariant text;
        QVariant toolTip;
    };
    // QString("") and QVariant() mean different things here: titles 4 and 5 have a tool tip that
    // is empty, while type 6, beyond the named titles, has no text and no tool tip at all.
    const QVector<TitleRow> titles {
        { 0, "Active Rooms", "Rooms you are currently chatting in will appear here" },
        { 1, "Recent", "Change/view your recent node filters" },
        { 2, "Online", "Change/view your Zul list filters" },
        { 3, "Offline", "List of your offline Zuls" },
        { 4, "Your Zuls", QString("") },
        { 5, "Brevont Directory", QString("") },
        { 6, QVariant(), QVariant() },
    };
    for (const auto& row : titles) {
        SCOPED_TRACE(row.type);
        // The second argument is the clickable flag. It is false for types 0 to 5 and true for 6,
        // and TitleClickableRole has to give the same value back.
        auto item
            = QSharedPointer<TitleModelItem>::create(ContactListModelTitleType(row.type), row.type == 6);
        EXPECT_EQ(f.ask(*item, TitleTextRole), row.text);
        EXPECT_EQ(f.ask(*item, TitleToolTipRole), row.toolTip);
        // Validity is compared separately, so that type 6 must give no value rather than an empty
        // text.
        EXPECT_EQ(f.ask(*item, TitleTextRole).isValid(), row.text.isValid());
        EXPECT_EQ(f.ask(*item, TitleTypeRole).value<ContactListModelTitleType>(), row.type);
        EXPECT_EQ(f.ask(*item, TitleClickableRole), QVariant(row.type == 6));
    }

    auto members = QSharedPointer<ButtonModelItem>::create(SearchMembersButton);
    auto rooms = QSharedPointer<ButtonModelItem>::create(SearchRoomsButton);
    auto browse = QSharedPointer<ButtonModelItem>::create(BrowseRoomsButton);
    auto addZul = QSharedPointer<ButtonModelItem>::create(AddZulButton);
    // A number outside the four named buttons. The cast gives an item whose type the visitor has
    // no text for, and it must answer with invalid values instead of another button's text.
    auto unknown = QSharedPointer<ButtonModelItem>::create(ContactListModelButtonType(4));
    // Before any search text is set the quotes are still there, with nothing between them.
    EXPECT_EQ(f.ask(*members, ButtonToolTipRole), QVariant("Find Brevont members matching ''"));
    // The rooms item was created before this call and still quotes 'abc' below: the tool tip is
    // put together when it is asked for, so items need no rebuilding as the user types.
    f.visitor.setSearchText(QStringLiteral("abc"));
    EXPECT_EQ(f.ask(*rooms, ButtonToolTipRole), QVariant("Find Brevont chat rooms matching 'abc'"));
    EXPECT_EQ(f.ask(*rooms, ButtonTextRole), QVariant("Search Chat Room"));
    EXPECT_EQ(f.ask(*members, ButtonTextRole), QVariant("Search Brevont"));
    EXPECT_EQ(f.ask(*browse, ButtonTextRole), QVariant("Browse Chat Rooms"));
    EXPECT_EQ(f.ask(*browse, ButtonToolTipRole), QVariant("Click to browse chat rooms"));
    EXPECT_EQ(f.ask(*browse, ButtonTypeRole).value<ContactListModelButtonType>(), BrowseRoomsButton);
    EXPECT_EQ(f.ask(*addZul, ButtonTextRole), QVariant("Add a Zul"));
    EXPECT_EQ(f.ask(*addZul, ButtonToolTipRole), QVariant("Click to find people to add"));
    EXPECT_FALSE(f.ask(*unknown, ButtonTextRole).isValid());
    EXPECT_FALSE(f.ask(*unknown, ButtonToolTipRole).isValid());

    // Text rows tell which text they stand for through TextTypeRole. Button roles stay unanswered.
    for (const ContactListModelTextType type : { RecentInfoText, NoZulsInfoText }) {
        auto text = QSharedPointer<TextModelItem>::create(type);
        EXPECT_EQ(f.ask(*text, ItemTypeRole).value<ContactListModelItemType>(), TextItem);
        EXPECT_EQ(f.ask(*text, TextTypeRole).value<ContactListModelTextType>(), type);
        EXPECT_FALSE(f.ask(*text, ButtonTextRole).isValid());
    }
}

// The item holds a pointer to the contact, and each answer is read from that object at the time of
// asking. Fields changed later in the test therefore show up without touching the item. The unread
// count comes from the separate store, looked up by the contact's id, 7.
TEST(ModelItemVisitorTest, ContactRowsReadTheContactObjectAndTheUnreadCounts)
{
    VisitorFixture f;
    auto zul = QSharedPointer<contactlisttest::StubZul>::create();
    zul->id = 7;
    zul->nick = QStringLiteral("erin");
    zul->onlineStatus = UserOnlineStatus::Busy;
    zul->nameColor = QColor(QStringLiteral("#123456"));
    zul->room = brevont::domain::RoomId::fromTableId(5001);
    zul->achievementLevel = 200;
    zul->giftId = 12;
    zul->flair = QStringLiteral("gold");
    zul->tier = brevont::domain::BigSpenderTier(2);
    zul->lastMessage = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    auto item = QSharedPointer<UserModelItem>::create();
    item->zul = zul;
    item->section = RecentSection;

    EXPECT_EQ(f.ask(*item, UserIdRole), QVariant(7));
    // QVariant compares numbers across types, so an unsigned 7 would pass the line above too. The
    // stored type is checked on its own, as it is for the unread count further down.
    EXPECT_EQ(f.ask(*item, UserIdRole).userType(), QMetaType::Int);
    EXPECT_EQ(f.ask(*item, UserNicknameRole), QVariant("erin"));
    EXPECT_EQ(f.ask(*item, UserNicknameColorRole).value<QColor>(), QColor(QStringLiteral("#123456")));
    EXPECT_EQ(f.ask(*item, UserOnlineStatusRole).value<UserOnlineStatus>(), UserOnlineStatus::Busy);
    EXPECT_EQ(f.ask(*item, UserFlairNameRole), QVariant("gold"));
    EXPECT_EQ(f.ask(*item, UserGiftRole).value<brevont::domain::Gift>().value(), 12);
    EXPECT_EQ(f.ask(*item, UserAchievementRole).value<brevont::domain::Achievement>().value(), 200);
    EXPECT_EQ(f.ask(*item, UserBigSpenderTierRole).value<brevont::domain::BigSpenderTier>().value(), 2);
    EXPECT_EQ(f.ask(*item, UserLastConversationTimeRole).toDateTime(), zul->lastMessage);
    EXPECT_EQ(f.ask(*item, UserSectionRole).value<ContactListModelUserSection>(), RecentSection);
    // A stored room without a name is no room.
    EXPECT_EQ(f.ask(*item, UserInRoomRole), QVariant(false));
    // The room id has been set all along. Giving the title is what turns the answer from false to
    // true.
    zul->roomTitle = QStringLiteral("Lounge");
    EXPECT_EQ(f.ask(*item, UserInRoomRole), QVariant(true));
    EXPECT_EQ(f.ask(*item, UserRoomNameRole), QVariant("Lounge"));

    EXPECT_EQ(f.ask(*item, UserUnreadCountRole), QVariant(0u));
    f.unread->setUnreadMessageCount(7, 150);
    EXPECT_EQ(f.ask(*item, UserUnreadCountRole), QVariant(150u));
    EXPECT_EQ(f.ask(*item, UserUnreadCountRole).userType(), QMetaType::UInt);
    // A negative count has to read as 0. Carried over into the unsigned answer as it is, -3 would
    // become 4294967293.
    f.unread->setUnreadMessageCount(7, -3);
    EXPECT_EQ(f.ask(*item, UserUnreadCountRole).toUInt(), 0u);

    EXPECT_EQ(f.ask(*item, UserPictureRole).value<QPixmap>().size(), QSize(35, 35));
    // A contact who is in a room still does not answer the roles of a room row.
    EXPECT_FALSE(f.ask(*item, RoomNameRole).isValid());
}

// The requested size follows the screen's dpi, with 96 as the factor 1. At 144 dpi the factor is
// 1.5, and 35 * 1.5 = 52.5 is asked for as 52, so the half pixel is dropped.
TEST(ModelItemVisitorTest, PicturesAreAskedAtThirtyFivePixelsScaledWithTheScreen)
{
    struct Row
    {
        int dpi;
        QSize size;
    };
    for (const Row& row : { Row { 96, QSize(35, 35) }, Row { 144, QSize(52, 52) } }) {
        overrideDisplayMetrics(row.dpi, row.dpi, 1.0);
        // A new fixture for each dpi starts with an empty list of sizes. The comparison below then
        // also proves that one role query makes exactly one picture request.
        VisitorFixture f;
        auto zul = QSharedPointer<contactlisttest::StubZul>::create();
        auto item = QSharedPointer<UserModelItem>::create();
        item->zul = zul;
        f.ask(*item, UserPictureRole);
        EXPECT_EQ(f.userPictures->sizes, QVector<QSize>({ row.size }));
    }
    // The override outlasts the loop, so it is undone here for the tests that follow. The loop
    // uses EXPECT rather than ASSERT, because a failing ASSERT would return before this line.
    resetDisplayMetrics();
}

// A source model of user rows for the proxy: one row per entry, roles set directly.
struct ProxyRow
{
    // The tables below fill these fields by position, so their order is part of every row written
    // there. Type and section are plain ints so that a title or button can be written with section
    // 0; proxySource casts them to the enums.
    int type = UserItem;
    int section = OnlineSection;
    QString nickname;
    int status = 1;
    QDateTime statusTime;
    QDateTime conversationTime;
    bool hidden = false;
};

// The model owns the items appended to it and the caller owns the model. Callers declare it before
// the proxy, so the proxy is destroyed first and does not outlive its source.
std::unique_ptr<QStandardItemModel> proxySource(const QVector<ProxyRow>& rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (const auto& row : rows) {
        auto* item = new QStandardItem;
        item->setData(QVariant::fromValue(ContactListModelItemType(row.type)), ItemTypeRole);
        item->setData(QVariant::fromValue(ContactListModelUserSection(row.section)), UserSectionRole);
        item->setData(row.nickname, UserNicknameRole);
        item->setData(QVariant::fromValue(UserOnlineStatus(row.status)), UserOnlineStatusRole);
        item->setData(row.statusTime, UserStatusTimeRole);
        item->setData(row.conversationTime, UserLastConversationTimeRole);
        item->setData(row.hidden, HiddenRole);
        model->appendRow(item);
    }
    return model;
}

// Titles and buttons in these sources carry a text in UserNicknameRole too, so the list shows
// where they stand among the contacts.
QStringList proxyNames(const QAbstractItemModel& proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.index(row, 0).data(UserNicknameRole).toString();
    return names;
}

// Sorting moves contacts only within an unbroken run of the same section. Titles, buttons and the
// sections themselves keep the places the source gives them.
TEST(ContactListSortFilterModelTest, OrdersUserRowsInsideTheirSectionOnly)
{
    const QDate day(2026, 12, 17);
    const auto at = [day](int h, int m) { return QDateTime(day, QTime(h, m)); };
    struct Case
    {
        const char* name;
        int criteria;
        QVector<ProxyRow> rows;
        QStringList expected;
    };
    // Criterion 0 sorts the online section by status, 1 by name, and 7 falls back to names. Under
    // 0 "half" (status 1 since 9:30) comes before "nine" (9:00), then status 2, then 3; two
    // contacts with status 2 keep the source order. Recent contacts go by latest conversation
    // under either criterion, so 11:00 stands above 10:00. Offline and search sections go by name
    // even under 0. In the last but one case "z" stays above "a" because they are in different
    // sections.
    const QVector<Case> cases {
        { "recent by conversation time", 0,
            { { UserItem, RecentSection, "ten", 1, {}, at(10, 0) },
                { UserItem, RecentSection, "eleven", 1, {}, at(11, 0) } },
            { "eleven", "ten" } },
        { "recent under alphabetical", 1,
            { { UserItem, RecentSection, "a", 1, {}, at(10, 0) },
                { UserItem, RecentSection, "b", 1, {}, at(11, 0) } },
            { "b", "a" } },
        { "status then came online", 0,
            { { UserItem, OnlineSection, "away", 2 }, { UserItem, OnlineSection, "dnd", 3 },
                { UserItem, OnlineSection, "nine", 1, at(9, 0) },
                { UserItem, OnlineSection, "half", 1, at(9, 30) } },
            { "half", "nine", "away", "dnd" } },
        { "two away keep the model order", 0,
            { { UserItem, OnlineSection, "zed", 2 }, { UserItem, OnlineSection, "amy", 2 } },
            { "zed", "amy" } },
        { "alphabetical ignores case", 1,
            { { UserItem, OnlineSection, "Carol" }, { UserItem, OnlineSection, "bob" },
                { UserItem, OnlineSection, "Alice" } },
            { "Alice", "bob", "Carol" } },
        { "unknown criterion is alphabetical", 7,
            { { UserItem, OnlineSection, "b" }, { UserItem, OnlineSection, "a" } }, { "a", "b" } },
        { "offline and search sections by name", 0,
            { { UserItem, OfflineSection, "b", 0 }, { UserItem, OfflineSection, "a", 0 },
                { TitleItem, 0, "title" }, { UserItem, ContactSearchSection, "d" },
                { UserItem, ContactSearchSection, "c" }, { UserItem, DirectorySearchSection, "f" },
                { UserItem, DirectorySearchSection, "e" } },
            { "a", "b", "title", "c", "d", "e", "f" } },
        { "other rows and sections stay in place", 1,
            { { TitleItem, 0, "t1" }, { UserItem, RecentSection, "z", 1, {}, at(9, 0) },
                { UserItem, OnlineSection, "a" }, { ButtonItem, 0, "b1" } },
            { "t1", "z", "a", "b1" } },
        { "hidden rows drop out", 1,
            { { UserItem, OnlineSection, "a", 1, {}, {}, true }, { UserItem, OnlineSection, "b" } },
            { "b" } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto source = proxySource(testCase.rows);
        ContactListSortFilterModel proxy;
        // In Warning mode the tester logs a broken model rule and lets the test go on, so the
        // comparison of names alone decides the result here. The two tests with Fatal mode stop on
        // such a rule.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Warning);
        proxy.setSortCriteria(testCase.criteria);
        // A changed criterion is applied on a later turn of the event loop. Running that turn now
        // means the order read below is the one the proxy gives when the source is set.
        QCoreApplication::processEvents();
        proxy.setSourceModel(source.get());
        EXPECT_EQ(proxyNames(proxy), testCase.expected);
    }
}

// The new criterion can be read back at once, while the rows keep their old order until the event
// loop has run. The two contacts are chosen so that the orders differ: by name amy is first, by
// time online zed is, with 10:00 against 9:00.
TEST(ContactListSortFilterModelTest, ACriterionChangeResortsOnTheNextTurnOfTheEventLoop)
{
    const QDate day(2026, 12, 17);
    auto source = proxySource({ { UserItem, OnlineSection, "amy", 1, QDateTime(day, QTime(9, 0)) },
        { UserItem, OnlineSection, "zed", 1, QDateTime(day, QTime(10, 0)) } });
    ContactListSortFilterModel proxy;
    proxy.setSourceModel(source.get());
    // Criterion 1, by name, is the default.
    EXPECT_EQ(proxy.sortCriteria(), 1);
    EXPECT_EQ(proxyNames(proxy), QStringList({ "amy", "zed" }));

    // QSignalSpy stores signal arguments as QVariants and needs both parameter types of
    // layoutChanged to be known to the meta-type system.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    QSignalSpy layouts(&proxy, &QAbstractItemModel::layoutChanged);
    // Setting the value it already has must not cause a re-sort, not even a delayed one; hence the
    // turn of the event loop before the count is read.
    proxy.setSortCriteria(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(layouts.count(), 0);

    proxy.setSortCriteria(0);
    EXPECT_EQ(proxy.sortCriteria(), 0);
    // Still the old order, as no events have been processed since the call.
    EXPECT_EQ(proxyNames(proxy), QStringList({ "amy", "zed" }));
    QCoreApplication::processEvents();
    EXPECT_EQ(proxyNames(proxy), QStringList({ "zed", "amy" }));

    // A row whose hidden flag flips comes back in its sorted place.
    source->item(1)->setData(true, HiddenRole);
    EXPECT_EQ(proxyNames(proxy), QStringList({ "amy" }));
    source->item(1)->setData(false, HiddenRole);
    // Hiding and showing take effect immediately, unlike a criterion change. zed comes back above
    // amy, not at the end.
    EXPECT_EQ(proxyNames(proxy), QStringList({ "zed", "amy" }));
}


// The proxy follows a source changing in every way the contact-list models change (rows coming in
// one by one or several at once under a title, rows going, hidden flags and nicknames changing, each
// reported with its own role) and stays in the order a full sort would give.
TEST(ContactListSortFilterModelTest, FollowsEveryChangeOfItsSourceInSortedOrder)
{
    // Declared before the proxy so that it is destroyed after it.
    QStandardItemModel source;
    const auto makeRow = [](int type, int section, const QString& nickname, bool hidden) {
        auto* item = new QStandardItem;
        item->setData(QVariant::fromValue(ContactListModelItemType(type)), ItemTypeRole);
        item->setData(QVariant::fromValue(ContactListModelUserSection(section)), UserSectionRole);
        item->setData(nickname, UserNicknameRole);
        item->setData(hidden, HiddenRole);
        return item;
    };
    // These three rows are the fixed frame. The random steps remove, hide and rename contacts
    // only, so both titles can be found at any step and new rows have a place to go.
    source.appendRow(makeRow(TitleItem, 0, QStringLiteral("ON"), false));
    source.appendRow(makeRow(TitleItem, 0, QStringLiteral("OFF"), false));
    source.appendRow(makeRow(ButtonItem, 0, QStringLiteral("END"), false));

    ContactListSortFilterModel proxy;
    // Fatal mode makes a wrong insert, remove or move signal stop the run, even where the final
    // order would look right.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&source);

    // The fixed seed repeats the same changes on a rerun, so the step number of a failure is
    // enough to get back to it.
    std::mt19937 random(7);
    int nameCount = 0;
    // Unique nicknames in mixed case, so the expected order has no ties.
    const auto newName = [&] {
        QString name;
        for (int i = 0; i < 4; ++i) {
            const char letter = char('a' + random() % 26);
            // The second draw picks the case: 'c' stays as it is or becomes 'c' - 'a' + 'A' = 'C'.
            name += QLatin1Char(random() % 2 ? letter : char(letter - 'a' + 'A'));
        }
        // The letters may repeat but the counter does not, so "abCd4" and "ABcd9" still differ
        // when case is ignored. The reference below uses std::sort, which does not keep equal
        // elements in order, so a tie would make it unreliable.
        return name + QString::number(nameCount++);
    };
    // Looked up afresh at each step, because rows inserted or removed above a title shift it. The
    // type check keeps contacts out of the match.
    const auto titleRow = [&](const QString& text) {
        for (int row = 0; row < source.rowCount(); ++row) {
            if (source.item(row)->data(UserNicknameRole).toString() == text
                && itemTypeOf(source.item(row)->data(ItemTypeRole)) == TitleItem)
                return row;
        }
        return -1;
    };
    // Hidden contacts are included, so that a later step can show, rename or remove them too.
    const auto userRows = [&] {
        QVector<int> rows;
        for (int row = 0; row < source.rowCount(); ++row) {
            if (itemTypeOf(source.item(row)->data(ItemTypeRole)) == UserItem)
                rows << row;
        }
        return rows;
    };
    // The shown rows in source order, each section's contacts sorted by nickname.
    const auto expected = [&] {
        QStringList names;
        QStringList block;
        int blockSection = -1;
        // Closes the current run of contacts: sorts it ignoring case, as the proxy does by
        // default, and appends it to the result. On an empty run it does nothing. The source ON,
        // b, A, OFF, c, END thus gives ON, A, b, OFF, c, END.
        const auto flush = [&] {
            std::sort(block.begin(), block.end(),
                [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            names += block;
            block.clear();
        };
        for (int row = 0; row < source.rowCount(); ++row) {
            const QStandardItem* item = source.item(row);
            // Skipped before the check for a new run, so a hidden row does not split the contacts
            // on its two sides.
            if (item->data(HiddenRole).toBool())
                continue;
            const bool user = itemTypeOf(item->data(ItemTypeRole)) == UserItem;
            const int section = userSectionOf(item->data(UserSectionRole));
            if (!user || section != blockSection)
                flush();
            // -1 matches no section, so the first contact after a title or button starts a new
            // run.
            blockSection = user ? section : -1;
            (user ? block : names) << item->data(UserNicknameRole).toString();
        }
        // A run at the very end has no following row to close it.
        flush();
        return names;
    };

    for (int step = 0; step < 600; ++step) {
        const QVector<int> users = userRows();
        const int section = random() % 2 ? OnlineSection : OfflineSection;
        // The row right below the section's title. New contacts go in at the top of their section
        // whatever their name, so the source itself is unsorted.
        const int under = titleRow(section == OnlineSection ? QStringLiteral("ON") : QStringLiteral("OFF")) + 1;
        // Stays -1 while there are no contacts. The switch below then takes case 0, which does not
        // use it.
        const int pick = users.isEmpty() ? -1 : users.at(int(random() % users.size()));
        switch (users.isEmpty() ? 0 : random() % 6) {
        case 0:
            // About one new contact in five comes in hidden and must not appear until case 2 flips
            // its flag.
            source.insertRow(under, makeRow(UserItem, section, newName(), random() % 5 == 0));
            break;
        case 1:
            source.removeRow(pick);
            break;
        case 2:
            source.item(pick)->setData(!source.item(pick)->data(HiddenRole).toBool(), HiddenRole);
            break;
        case 3:
            // The new name usually belongs elsewhere in the run, so the proxy has to move the row
            // and not just repaint it.
            source.item(pick)->setData(newName(), UserNicknameRole);
            break;
        case 4: {
            // Rows that come empty and are filled field by field.
            source.insertRows(under, 2);
            // Each setData is reported as a change of its own. The proxy sees a row without a type
            // first, then a contact without a section, then one without a name, and has to place
            // it correctly once the last field is in.
            for (int row = under; row < under + 2; ++row) {
                source.setData(source.index(row, 0),
                    QVariant::fromValue(ContactListModelItemType(UserItem)), ItemTypeRole);
                source.setData(source.index(row, 0),
                    QVariant::fromValue(ContactListModelUserSection(section)), UserSectionRole);
                source.setData(source.index(row, 0), newName(), UserNicknameRole);
                source.setData(source.index(row, 0), false, HiddenRole);
            }
            break;
        }
        default: {
            // Two neighbours leave in one call, although sorting may have put them far apart in
            // the proxy. If the next row is a title or the button, the step changes nothing, which
            // keeps the frame intact.
            const int next = pick + 1;
            if (next < source.rowCount() && itemTypeOf(source.item(next)->data(ItemTypeRole)) == UserItem)
                source.removeRows(pick, 2);
            break;
        }
        }
        SCOPED_TRACE(step);
        ASSERT_EQ(proxyNames(proxy), expected());
        // The right names are not enough: each shown row must also map to a source row that maps
        // back to the same proxy index.
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const QModelIndex index = proxy.index(row, 0);
            ASSERT_EQ(proxy.mapFromSource(proxy.mapToSource(index)), index);
        }
    }
    // Guards the test itself. If the contacts had nearly all gone by the end, the comparisons
    // would have proved little.
    EXPECT_GT(proxy.rowCount(), 20);
}


// A source that reorders or empties itself as a whole: the proxy keeps its order, and an index held
// on a row stays on that row.
TEST(ContactListSortFilterModelTest, HeldIndexesFollowTheirRowsAcrossASourceLayoutChange)
{
    // dee is hidden from the start, so source and proxy have different row counts and their row
    // numbers cannot be mixed up unnoticed.
    auto source = proxySource({ { UserItem, OnlineSection, "carl" }, { UserItem, OnlineSection, "al" },
        { UserItem, OnlineSection, "bo" }, { UserItem, OnlineSection, "dee", 1, {}, {}, true } });
    ContactListSortFilterModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(source.get());
    ASSERT_EQ(proxyNames(proxy), QStringList({ "al", "bo", "carl" }));
    // Held on the proxy's row 1. In the source bo is row 2 now and ends up elsewhere after the
    // sort.
    const QPersistentModelIndex bo(proxy.index(1, 0));

    source->setSortRole(UserNicknameRole);
    // The source now runs dee, carl, bo, al and reports a layout change. The proxy has to rebuild
    // its mapping although its own order stays the same.
    source->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(proxyNames(proxy), QStringList({ "al", "bo", "carl" }));
    ASSERT_TRUE(bo.isValid());
    EXPECT_EQ(bo.data(UserNicknameRole).toString(), QStringLiteral("bo"));
    EXPECT_EQ(proxy.mapToSource(bo).data(UserNicknameRole).toString(), QStringLiteral("bo"));

    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    source->clear();
    // Emptying the source must arrive as one reset. A reset invalidates held indexes, which the
    // last line checks.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(proxy.rowCount(), 0);
    EXPECT_FALSE(bo.isValid());
}

} // namespace
