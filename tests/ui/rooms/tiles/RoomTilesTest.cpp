// Room directory rows: formatters, badges, icons by state, shared column widths, clicks, plain
// names, and a sheet of rows to look at.

#include "ui/rooms/tiles/RoomTiles.h"

#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "support/ShownToolTip.h"
#include "ui/rooms/tiles/RoomPremiumInfoWidget.h"
#include "ui/rooms/tiles/RoomTileTexts.h"
#include "ui/rooms/tiles/UnreadCount.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/SvgImage.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <iterator>
#include <memory>

namespace {

using ui::rooms::RoomTiles;

// The one moment that the ages in these tests are counted back from. It is in UTC, so the
// machine's time zone and its clock changes cannot shift an age.
const QDateTime roomTilesNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Rows read the time from one clock; these tests pin it.
class PinnedTileClock
{
public:
    // The clock is shared by all rows, so it has to be pinned before a row is filled. Tests
    // declare this object first; it is then destroyed last, after the rows that read it.
    PinnedTileClock()
    {
        ui::rooms::setTileClock([] { return roomTilesNow; });
    }
    // An empty function takes the pinned one's place, so the fixed time does not leak into later
    // tests.
    ~PinnedTileClock() { ui::rooms::setTileClock({}); }
};

// The row's own texts in layout order: name, follower, video, member, activity (by creation).
QList<diduda::PlainText*> tileDirectTexts(const RoomTiles& row)
{
    // Looks at direct children only, which keeps out texts that lie deeper, inside the row's child
    // widgets. The functions below pick by position, so a text label created earlier or later in
    // the row changes what they return.
    return row.findChildren<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly);
}

diduda::PlainText* tileName(const RoomTiles& row)
{
    return tileDirectTexts(row).at(0);
}
diduda::PlainText* tileFollowerText(const RoomTiles& row)
{
    return tileDirectTexts(row).at(1);
}
diduda::PlainText* tileVideoText(const RoomTiles& row)
{
    return tileDirectTexts(row).at(2);
}
diduda::PlainText* tileMemberText(const RoomTiles& row)
{
    return tileDirectTexts(row).at(3);
}
diduda::PlainText* tileActivityText(const RoomTiles& row)
{
    return tileDirectTexts(row).at(4);
}
// Unlike the texts, the icons are searched at every depth. The follow icon has to come first and
// the status icon second, so a new icon of this type ahead of them would shift both.
diduda::MultiStateImageWidget* tileFollowIcon(const RoomTiles& row)
{
    return row.findChildren<diduda::MultiStateImageWidget*>().at(0);
}
diduda::MultiStateImageWidget* tileStatusIcon(const RoomTiles& row)
{
    return row.findChildren<diduda::MultiStateImageWidget*>().at(1);
}

// Calls the setters one by one so that a row starts from a known state: public, unlocked, not
// followed, with no videos, no unread messages and table id 1. Tests change single values
// afterwards, which also shows that each setter refreshes the row by itself.
void fillTile(RoomTiles& row, int members, int followers, bool online, const QDateTime& lastActive)
{
    row.setName(QStringLiteral("Room"));
    row.setPicture(QPixmap(), false);
    row.setAchievement(0);
    row.setPremium(QString(), Qt::transparent);
    row.setMemberCount(members);
    row.setPublisherCount(0);
    row.setFollowerCount(followers);
    row.setUnreadCount(0);
    row.setHasMentions(false);
    row.setLastActive(lastActive);
    row.setRoomId(core::rooms::Id::fromTableId(1));
    row.setLocked(false);
    row.setPrivate(false);
    row.setOnline(online);
    row.setFollowedByMe(false);
}

TEST(RoomTileTextsTest, Formatters)
{
    // The unread count stops at 99 and then reads "99+". The short form keeps its digits up to
    // 9999 and from 10000 on gives whole thousands, cut and not rounded up: 12345 becomes "12k".
    const struct
    {
        int n;
        const char* unread;
        const char* shortText;
    } counts[] = { { 0, "0", "0" }, { 99, "99", "99" }, { 100, "99+", "100" }, { 9999, "99+", "9999" },
        { 10000, "99+", "10k" }, { 12345, "99+", "12k" }, { 123456, "99+", "123k" } };
    for (const auto& c : counts) {
        EXPECT_EQ(ui::rooms::unreadCountText(c.n), QLatin1String(c.unread)) << c.n;
        EXPECT_EQ(ui::rooms::shortCountText(c.n), QLatin1String(c.shortText)) << c.n;
    }

    // Below 120 seconds the text is "just now". Minutes run up to and including 120, so 7199 / 60
    // gives "119m ago" and 7200 still "120m ago"; at 7260, which is 121 minutes, hours begin. 364
    // days are 52 weeks, and 365 days are the first to count as a year. Negative ages are times
    // ahead of the clock, and they read "just now" however far off they are.
    const qint64 day = 86400;
    const struct
    {
        qint64 secondsAgo;
        const char* text;
    } ages[] = { { 0, "just now" }, { 59, "just now" }, { 119, "just now" }, { 120, "2m ago" },
        { 7199, "119m ago" }, { 7200, "120m ago" }, { 7260, "2h ago" }, { day, "1d ago" },
        { 7 * day, "1w ago" }, { 364 * day, "52w ago" }, { 365 * day, "1y ago" }, { -60, "just now" },
        { -2 * day, "just now" } };
    for (const auto& a : ages) {
        EXPECT_EQ(
            ui::rooms::timeAgoText(roomTilesNow.addSecs(-a.secondsAgo), roomTilesNow), QLatin1String(a.text))
            << a.secondsAgo;
    }
    EXPECT_EQ(ui::rooms::tileAvatarSize(), QSize(34, 34));
    EXPECT_EQ(ui::rooms::tileBackgroundColor(), QColor("#F2F2F2"));
    EXPECT_EQ(RoomTiles::defaultSize(), QSize(100, 46));
}

// The badge widens with its text, 26 pixels for "99" and 32 for "99+", while its tool tip keeps
// the exact number, 100, that the badge no longer shows.
TEST(RoomTileBadgesTest, UnreadCountWidthsAndTooltip)
{
    PinnedTileClock clock;
    RoomTiles row;
    fillTile(row, 1, 1, true, roomTilesNow);
    auto* count = row.findChild<ui::rooms::UnreadCount*>();
    auto* mention = row.findChild<ui::rooms::UnreadMention*>();
    row.setUnreadCount(99);
    EXPECT_EQ(count->text(), QStringLiteral("99"));
    EXPECT_EQ(count->width(), 26);
    row.setUnreadCount(100);
    EXPECT_EQ(count->text(), QStringLiteral("99+"));
    EXPECT_EQ(count->width(), 32);
    EXPECT_EQ(count->height(), 24);
    EXPECT_EQ(
        count->toolTip(), QStringLiteral("There has been 100 messages since you last joined this room"));
    row.setHasMentions(true);
    // Checks isHidden() and not isVisible(), because the row itself is not shown in this test and
    // its children would count as invisible whatever their own setting.
    EXPECT_FALSE(count->isHidden());
    EXPECT_FALSE(mention->isHidden());
    EXPECT_EQ(mention->size(), QSize(22, 24));

    row.setOnline(false);
    EXPECT_TRUE(count->isHidden()) << "offline rooms show no badges";
    EXPECT_TRUE(mention->isHidden());
    // The badge comes back without the count being set again: going offline hides it but does not
    // forget the number.
    row.setOnline(true);
    EXPECT_FALSE(count->isHidden());
    row.setUnreadCount(0);
    EXPECT_TRUE(count->isHidden());
}

TEST(RoomTileBadgesTest, PillIsRedWithAWhiteRim)
{
    ui::rooms::UnreadCount count;
    count.setCount(5);
    // Grabbing paints the badge into a picture without a window on the screen.
    const QImage image = count.grab().toImage();
    // One point just below the top edge, for the rim, and one near the left edge at half the
    // height of 24, for the fill beside the number.
    EXPECT_EQ(image.pixelColor(13, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(4, 12), QColor("#EB5757"));
}

// A public room online counts as active for less than 900 seconds and as idle from 900 on, so 899
// and 900 sit on either side of the limit. Offline has its own icon and replaces the age with
// "Offline", even after 10 seconds. A private room has a fourth icon without a tip but still shows
// its age.
TEST(RoomTilesStateTest, StatusIconAndActivityByTime)
{
    PinnedTileClock clock;
    const struct
    {
        bool online;
        bool isPrivate;
        qint64 secondsAgo;
        int statusVariant;
        const char* statusTip;
        const char* activity;
    } rows[] = { { true, false, 899, 0, "This room has active chatting", "14m ago" },
        { true, false, 900, 1, "This room may be idle", "15m ago" },
        { true, false, -3600, 0, "This room has active chatting", "just now" },
        { true, false, -3 * 86400, 0, "This room has active chatting", "just now" },
        { false, false, 10, 2, "This room may be closed", "Offline" },
        { true, true, 10, 3, "", "just now" } };
    for (const auto& r : rows) {
        RoomTiles row;
        // The room is filled as public and made private after that, so the icon has to follow the
        // later call.
        fillTile(row, 5, 5, r.online, roomTilesNow.addSecs(-r.secondsAgo));
        row.setPrivate(r.isPrivate);
        EXPECT_EQ(tileStatusIcon(row)->state().variant(), r.statusVariant) << r.secondsAgo;
        EXPECT_EQ(tileStatusIcon(row)->toolTip(), QLatin1String(r.statusTip)) << r.secondsAgo;
        EXPECT_EQ(tileActivityText(row)->text(), QLatin1String(r.activity)) << r.secondsAgo;
    }
}

// Walks one row through its follow states: variant 1 is not followed, 0 followed and 2 private.
// The private look wins although the room is still marked as followed, and the follower number and
// its tips go away with it, while the tips for members and videos stay.
TEST(RoomTilesStateTest, PrivateRoomHidesFollowersAndUsesItsVariants)
{
    PinnedTileClock clock;
    RoomTiles row;
    fillTile(row, 5, 1234, true, roomTilesNow);
    EXPECT_EQ(tileFollowerText(row)->text(), QStringLiteral("1234"));
    EXPECT_EQ(tileFollowerText(row)->toolTip(), QStringLiteral("1234 members follow this room"));
    EXPECT_EQ(tileFollowIcon(row)->state().variant(), 1);
    row.setFollowedByMe(true);
    EXPECT_EQ(tileFollowIcon(row)->state().variant(), 0);
    row.setPrivate(true);
    EXPECT_TRUE(tileFollowerText(row)->text().isEmpty());
    EXPECT_TRUE(tileFollowerText(row)->toolTip().isEmpty());
    EXPECT_TRUE(tileFollowIcon(row)->toolTip().isEmpty());
    EXPECT_EQ(tileFollowIcon(row)->state().variant(), 2);
    EXPECT_EQ(tileStatusIcon(row)->state().variant(), 3);
    EXPECT_EQ(tileMemberText(row)->toolTip(), QStringLiteral("5 Members chatting in this room"));
    row.setPublisherCount(3);
    EXPECT_EQ(tileVideoText(row)->toolTip(), QStringLiteral("3 live videos in this room"));
}

// The count columns of all live rows share one width, which this test widens through one row and
// reads from another. Both rows of the inner block have to be gone before the last part. A row
// left alive by another test would spoil the first width check as well.
TEST(RoomTilesColumnsTest, CountColumnsGrowTogetherOnlyGrowAndResetWithTheLastRow)
{
    PinnedTileClock clock;
    // Has to be the font the count labels use, since the expected widths are measured with it and
    // not written as numbers.
    const QFontMetrics metrics(robotoNormalFontPx(11));
    {
        auto first = std::make_unique<RoomTiles>();
        fillTile(*first, 7, 3, true, roomTilesNow);
        const int narrow = metrics.horizontalAdvance(QStringLiteral("7"));
        EXPECT_EQ(tileMemberText(*first)->width(), narrow);

        RoomTiles second;
        fillTile(second, 5, 3, true, roomTilesNow);
        // 123456 is shown as "123k", so the columns widen to that text and not to the six digits.
        second.setFollowerCount(123456);
        const int wide = metrics.horizontalAdvance(QStringLiteral("123k"));
        EXPECT_EQ(tileFollowerText(*first)->width(), wide) << "every live row's follower column widens";
        EXPECT_EQ(tileMemberText(*first)->width(), wide) << "and the other count columns with it";
        EXPECT_EQ(tileVideoText(*first)->width(), wide);
        EXPECT_EQ(tileActivityText(*first)->width(), metrics.horizontalAdvance(QStringLiteral("just now")))
            << "the activity column keeps its own width";
        // A short number in the first row must not pull its column back from the width that the
        // second row brought.
        first->setMemberCount(8);
        EXPECT_EQ(tileMemberText(*first)->width(), wide);
        second.setFollowerCount(1);
        EXPECT_EQ(tileFollowerText(second)->width(), wide) << "never narrower while rows live";
        // The first row goes while the second still lives, so the widths stay until the second is
        // destroyed at the end of the block.
        first.reset();
    }
    RoomTiles fresh;
    fillTile(fresh, 7, 3, true, roomTilesNow);
    EXPECT_EQ(tileMemberText(fresh)->width(), metrics.horizontalAdvance(QStringLiteral("7")))
        << "the widths started over after the last row went";
}

// A left press reports a click and a right press asks for the menu, both with the room's id. The
// id is set to 4242 after the row was filled with 1, so a stale id would show.
TEST(RoomTilesInputTest, ClicksCarryTheRoomId)
{
    PinnedTileClock clock;
    RoomTiles row;
    fillTile(row, 5, 5, true, roomTilesNow);
    row.setRoomId(core::rooms::Id::fromTableId(4242));
    row.resize(700, 46);
    row.show();
    QSignalSpy clicked(&row, &RoomTiles::clicked);
    QSignalSpy menu(&row, &RoomTiles::contextMenuRequested);
    // Both positions lie in the strip at the left edge, x = 3 for the left button and x = 4 for
    // the right one, and neither may send a signal.
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(3, 20));
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(4, 20));
    EXPECT_EQ(clicked.count() + menu.count(), 0) << "the shadow gap at the left takes no clicks";
    // Presses without a release: the row reacts to the press itself.
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(300, 20));
    ASSERT_EQ(clicked.count(), 1);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<core::rooms::Id>().tableId(), 4242);
    EXPECT_EQ(menu.at(0).at(0).value<core::rooms::Id>().tableId(), 4242);
    auto* more = row.findChild<diduda::FlatButton*>();
    EXPECT_EQ(more->accessibleName(), QStringLiteral("Show Options"));
    EXPECT_EQ(more->size(), QSize(24, 24));
    // The options button sends the same signal as a right press on the row, so the count goes from
    // 1 to 2.
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(menu.count(), 2);
}

// A cut room name is its own tool tip; controls and an override in it stay out of what it shows.
TEST(RoomTilesInputTest, ACutNamesToolTipShowsNoControls)
{
    PinnedTileClock clock;
    RoomTiles row;
    fillTile(row, 5, 5, true, roomTilesNow);
    row.resize(700, 46);
    row.show();
    // Added to each text so that the name is sure to be cut, however little of the text itself can
    // be seen.
    const QString tail = QStringLiteral(" and a name far too long for the little space it gets here");
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        row.setName(hostile.text + tail);
        // The label is resized directly, past the row's layout, because the tip is decided by the
        // width the label has.
        tileName(row)->resize(60, tileName(row)->height());
        ASSERT_FALSE(tileName(row)->toolTip().isEmpty());
        EXPECT_TRUE(testsupport::shownAsOthersText(
            tileName(row)->toolTip(), QStringLiteral("%1"), hostile.visible + tail));
        // The first check reads the tip as it is set on the label; this one reads the tip as it is
        // really shown, which may differ in what it leaves visible.
        EXPECT_TRUE(
            testsupport::shownAsOthersText(QString::fromStdString(testsupport::shownToolTip(tileName(row))),
                QStringLiteral("%1"), hostile.visible + tail));
    }
}

// The label as painted, on transparent (no background), one column of alpha per pixel.
QImage paintedText(diduda::PlainText& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting; otherwise the
    // leftovers would count as ink.
    image.fill(Qt::transparent);
    // The empty flags leave out the window background, so the alpha in the picture comes from what
    // the label itself draws.
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Adds up the alpha of the columns from fromX up to but not including toX. Faded letters give a
// smaller sum than full ones, which is how the tests below measure a fade.
int inkBetween(const QImage& image, int fromX, int toX)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x)
            ink += qAlpha(image.pixel(x, y));
    }
    return ink;
}

// A right-to-left name begins at the right: cut in a narrow row it keeps its first letters in view
// and fades where it is cut, on the left.
TEST(RoomTilesInputTest, ACutRightToLeftNameShowsItsFirstLetters)
{
    PinnedTileClock clock;
    const struct {
        const char* label;
        QString name;
    } cases[] = {
        { "Hebrew", QStringLiteral("מועדון הלילה של תל אביב והסביבה הקרובה") },
        { "Arabic", QStringLiteral("نادي الليل في مدينة الدار البيضاء الكبرى") },
        { "Hebrew behind a right-to-left mark", QStringLiteral("\u200Fמועדון הלילה של תל אביב והסביבה הקרובה") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RoomTiles row;
        fillTile(row, 5, 5, true, roomTilesNow);
        row.setName(c.name);
        // Gives the name little more than 90 pixels beyond the row's smallest width, too few for
        // these names, so the label has to cut them.
        row.resize(row.minimumSizeHint().width() + 90, 46);
        row.show();
        diduda::PlainText* name = tileName(row);
        QTRY_VERIFY(name->isTruncated());

        // The same name uncut, with the font, colour and height of the row's label, so that the
        // two pictures can be compared pixel by pixel.
        diduda::PlainText whole(c.name);
        whole.setTextFormat(Qt::PlainText);
        whole.setFont(name->font());
        whole.setTextColor(name->textColor());
        whole.resize(whole.sizeHint().width(), name->height());
        const QImage full = paintedText(whole);
        const QImage cut = paintedText(*name);
        const int shown = cut.width();
        // The number of columns lost at the left. If the whole name is 200 wide and the label 90,
        // hidden is 110, and column 89 of the cut picture stands for column 199 of the whole one.
        const int hidden = full.width() - shown;
        // A cut of a few pixels would prove little, so the test wants more than 20 columns
        // missing.
        ASSERT_GT(hidden, 20);

        // Past the fade, the label shows the name's last columns of pixels: where it begins.
        bool sameAsTheStart = true;
        // Compares the right half alone, since the fade lies in the left part, where the pixels
        // are meant to differ.
        for (int y = 0; y < cut.height() && sameAsTheStart; ++y) {
            for (int x = shown / 2; x < shown && sameAsTheStart; ++x)
                sameAsTheStart = cut.pixel(x, y) == full.pixel(hidden + x, y);
        }
        EXPECT_TRUE(sameAsTheStart) << "the first letters are in view";
        EXPECT_GT(inkBetween(cut, shown - 6, shown), 0) << "the first letter is not faded";
        // The first six columns shown must hold less than a quarter of the ink that the same
        // columns have in the whole name. There must be ink in the whole name there, or the check
        // fails.
        EXPECT_LT(inkBetween(cut, 0, 6) * 4, inkBetween(full, hidden, hidden + 6))
            << "the cut side fades";
    }
}

// A room name and a premium name that look like a link must come through letter for letter in the
// label, the accessible name and the tool tip.
TEST(RoomTilesInputTest, NamesAndPremiumNamesStayText)
{
    PinnedTileClock clock;
    RoomTiles row;
    fillTile(row, 5, 5, true, roomTilesNow);
    const QString markup = QStringLiteral("<a href=\"brevont://exit\">y</a>");
    row.setName(markup);
    row.setPremium(markup, QColor("#9B51E0"));
    EXPECT_EQ(tileName(row)->text(), markup);
    EXPECT_EQ(tileName(row)->textFormat(), Qt::PlainText);
    EXPECT_EQ(row.accessibleName(), markup);
    auto* bar = row.findChild<ui::rooms::RoomPremiumInfoWidget*>();
    EXPECT_EQ(bar->color(), QColor("#9B51E0"));
    EXPECT_EQ(bar->size(), QSize(3, 18));
    // The tip belongs to the widget around the bar, not to the bar, which is just 3 pixels wide.
    EXPECT_EQ(bar->parentWidget()->toolTip(),
        QStringLiteral("The owner of this chat room has upgraded to %1 room.").arg(markup));

    // A cut name gets itself as tool tip after its label resizes.
    row.resize(700, 46);
    row.show();
    row.setName(QStringLiteral("A room with a name far too long for the little space it gets here"));
    tileName(row)->resize(60, tileName(row)->height());
    EXPECT_EQ(tileName(row)->toolTip(),
        QStringLiteral("A room with a name far too long for the little space it gets here"));
    // With room for the whole name the tip goes away again, so it cannot outlive the cut it was
    // made for.
    tileName(row)->resize(2000, tileName(row)->height());
    EXPECT_TRUE(tileName(row)->toolTip().isEmpty());
}

TEST(RoomTilesInputTest, LockAdultAndPrivateMarks)
{
    PinnedTileClock clock;
    RoomTiles row;
    fillTile(row, 5, 5, true, roomTilesNow);
    // Collected once at the start. The marks exist from the beginning and are merely hidden, so
    // these pointers serve before and after the setters below.
    QList<ui::widgets::SvgImage*> icons = row.findChildren<ui::widgets::SvgImage*>();
    // Finds an icon by the end of its file name, so the folder part of the source does not matter;
    // the result is null if none matches.
    auto iconBySource = [&](const char* file) -> ui::widgets::SvgImage* {
        for (ui::widgets::SvgImage* icon : icons)
            if (icon->source().endsWith(QLatin1String(file)))
                return icon;
        return nullptr;
    };
    ui::widgets::SvgImage* lock = iconBySource("room-name-password.svg");
    ui::widgets::SvgImage* adult = iconBySource("adult-rounded-badge.svg");
    ui::widgets::SvgImage* privateIcon = iconBySource("room-name-private.svg");
    // The widget around the icon is what gets hidden, so the parent is asked. The row is not shown
    // here, which is why the checks use isHidden().
    EXPECT_TRUE(lock->parentWidget()->isHidden());
    row.setLocked(true);
    // The second argument turns on the adult mark, so it is set together with the picture.
    row.setPicture(QPixmap(), true);
    row.setPrivate(true);
    EXPECT_FALSE(lock->parentWidget()->isHidden());
    EXPECT_FALSE(adult->parentWidget()->isHidden());
    EXPECT_FALSE(privateIcon->parentWidget()->isHidden());
    EXPECT_EQ(adult->size(), QSize(23, 16));
    EXPECT_EQ(privateIcon->toolTip(), QStringLiteral("Private Room"));
    EXPECT_EQ(lock->toolTip(), QStringLiteral("This room is locked"));
}

// Publishes a core whose achievements manager answers when the test tells it to, so the test
// decides when a badge arrives.
class RoomTilesShots : public ::testing::Test
{
protected:
    RoomTilesShots()
        : manager_(std::make_shared<testsupport::ScriptedAchievementsManager>())
        , core_(servicesWith(manager_))
    {
    }
    // Static because the constructor calls it while the fixture is still being built.
    static core::Core::Services servicesWith(const std::shared_ptr<core::achvs::Manager>& manager)
    {
        core::Core::Services services;
        services.achievementsManager = manager;
        return services;
    }
    // Must stay above core_: members are built in the order they are declared, and core_ is made
    // from this one. On the way out the core goes first.
    std::shared_ptr<testsupport::ScriptedAchievementsManager> manager_;
    testsupport::PublishedCore core_;
};

// Lays out one row for each kind of room, saves a picture of the list and checks both the texts
// the rows show and the colours in the picture.
TEST_F(RoomTilesShots, DirectoryRows)
{
    PinnedTileClock clock;
    QWidget list;
    list.setAutoFillBackground(true);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Window, ui::rooms::tileBackgroundColor());
    list.setPalette(palette);
    auto* column = new QVBoxLayout(&list);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(0);
    // A picture of one flat colour, so that its pixels can be counted in the saved shot.
    auto picture = [](const char* colour) {
        QPixmap pixmap(34, 34);
        pixmap.fill(QColor(colour));
        return pixmap;
    };
    struct Sample
    {
        const char* name;
        const char* colour;
        bool adult, locked, isPrivate, online, followed;
        int members, videos, followers, unread;
        bool mention;
        qint64 secondsAgo;
        const char* premium;
    };
    const Sample samples[] = {
        { "Lobby", "#2D9CDB", false, false, false, true, true, 42, 2, 1530, 0, false, 30, nullptr },
        { "Locked Lounge", "#27AE60", false, true, false, true, false, 7, 0, 88, 99, false, 600, nullptr },
        { "After Dark", "#EB5757", true, false, false, true, false, 130, 12, 10000, 100, true, 1200,
            "#F2994A" },
        { "Private Circle", "#9B51E0", false, false, true, true, false, 3, 1, 0, 0, false, 60, nullptr },
        { "Quiet Corner", "#828282", false, false, false, false, true, 0, 0, 123456, 5, true, 86400,
            nullptr },
        { "A rather long room name that will need the whole space", "#F2C94C", false, true, false, true,
            false, 9, 0, 12, 0, false, 7 * 86400, "#2F80ED" },
        { "מועדון הלילה של תל אביב והסביבה הקרובה והרחוקה ועוד הרבה מעבר", "#56CCF2", false, false, false, true, false, 24,
            3, 310, 0, false, 300, nullptr },
    };
    QVector<RoomTiles*> rows;
    for (const Sample& s : samples) {
        auto* row = new RoomTiles(&list);
        row->setName(QString::fromUtf8(s.name));
        row->setPicture(picture(s.colour), s.adult);
        // The first row alone gets an achievement, as the list is still empty then; one request is
        // enough for the single answer given below.
        row->setAchievement(rows.size() == 0 ? 3 : 0);
        row->setPremium(s.premium ? QStringLiteral("Gold") : QString(),
            s.premium ? QColor(s.premium) : QColor(Qt::transparent));
        row->setMemberCount(s.members);
        row->setPublisherCount(s.videos);
        row->setFollowerCount(s.followers);
        row->setUnreadCount(s.unread);
        row->setHasMentions(s.mention);
        row->setLastActive(roomTilesNow.addSecs(-s.secondsAgo));
        // Runs from 1 upwards, since the row is added to the list after this line.
        row->setRoomId(core::rooms::Id::fromTableId(rows.size() + 1));
        row->setLocked(s.locked);
        row->setPrivate(s.isPrivate);
        row->setOnline(s.online);
        row->setFollowedByMe(s.followed);
        row->setFixedHeight(RoomTiles::defaultSize().height());
        column->addWidget(row);
        rows << row;
    }
    // Comes after the rows are built, because the request to be answered is made when a row gets
    // its achievement.
    manager_->answer(0, testsupport::crownSvg(24, 15));
    QCoreApplication::processEvents();
    // Seven rows of 46 pixels and the margins of 6 above and below: 334.
    list.resize(720, int(std::size(samples)) * 46 + 12);
    list.show();
    // The mouse move is sent straight to the second row, so the hover does not depend on where the
    // real pointer is.
    QMouseEvent hover(QEvent::MouseMove, QPointF(200, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rows[1], &hover);
    // The pixel checks use the saved file, read back in, so they judge the same picture a person
    // would look at.
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&list, QStringLiteral("room_rows")));
    ASSERT_FALSE(shot.isNull());

    // Each row: its picture, its name, the counts in their short forms, the unread badge (99 at most,
    // then "99+"), the mention mark, the time since it was last active or "Offline".
    const struct
    {
        // Whole texts are compared, not parts, so "99" in the absent list is not met by "99+", nor
        // the other way round.
        QStringList texts;
        QStringList absent;
    } expected[] = {
        { { "Lobby", "1530", "42", "2", "just now" }, { "99" } },
        { { "Locked Lounge", "88", "7", "0", "10m ago", "99" }, { "99+" } },
        { { "After Dark", "10k", "130", "12", "20m ago", "99+", "@" }, {} },
        { { "Private Circle", "3", "1" }, { "Offline" } },
        { { "Quiet Corner", "123k", "0", "Offline" }, { "1d ago" } },
        { { "A rather long room name that will need the whole space", "12", "9", "1w ago" }, {} },
        { { "310", "24", "3", "5m ago" }, { "Offline" } },
    };
    // The two tables are matched by position, so a sample added without its expected texts stops
    // the test here.
    ASSERT_EQ(std::size(expected), std::size(samples));
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(samples[i].name);
        const QStringList texts = testsupport::shownTexts(rows[i]);
        for (const QString& text : expected[i].texts)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join('|').toStdString();
        for (const QString& text : expected[i].absent)
            EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        // Counts the pixels in the left 60 columns of the row that match the sample's colour, with
        // a small tolerance of 3.
        int picturePixels = 0;
        for (int y = 0; y < rows[i]->height(); ++y)
            for (int x = 0; x < 60; ++x)
                picturePixels += testsupport::sameColour(
                    testsupport::shotPixel(shot, &list, rows[i], { x, y }), QColor(samples[i].colour), 3);
        // The picture has 34 * 34 = 1156 pixels, and more than 867 of them must show; the
        // remaining quarter is slack for what covers or trims it.
        EXPECT_GT(picturePixels, 34 * 34 * 3 / 4) << "the room's picture";
    }
    // Only the hovered row changes its fill.
    const auto fill = [&](int i) { return testsupport::shotPixel(shot, &list, rows[i], { rows[i]->width() / 2, 3 }); };
    // The colour is read halfway across the row and 3 pixels from its top, above the texts, where
    // the row's own fill shows.
    EXPECT_NE(fill(1), fill(0));
    EXPECT_EQ(fill(0), fill(2));
}

} // namespace
