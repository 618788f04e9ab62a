// The sender column and sender line of chat-log rows: sizes per font scale, markers, colour and font.

#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/chatlog/UsernameWidget_p.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/BaseUsernameWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/SvgImage.h"
#include "ui/widgets/UsernameWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using ui::chatlog::AvatarWidget;
using ui::chatlog::FontScale;
using ui::chatlog::UsernameWidget;
using ui::chatlog::UsernameWidgetPrivate;

namespace {

// Compares the avatar column and the sender line of a chat row with a table of pixel sizes per
// font level, then checks markers, colour, font, tier and clicks. Inner widgets are reached
// through UsernameWidgetPrivate, and marker order is read from their laid-out positions, so a
// layout must be activated before positions count. The last test paints real rows and reads pixels
// back, using the same table and marker helper.
FontScale senderScale(int level)
{
    return FontScale(level);
}

// Expected pixel sizes at one font level. avatar, flair and gift are the sides of squares, badge
// is an image height alone, and line is the fixed height of the whole sender line.
struct SenderMetricsRow
{
    int level;
    int margin;
    int avatar;
    int line;
    int text;
    int badge;
    int flair;
    int gift;
};

// Each row's index equals its level. The screenshot test picks rows 0, 2 and 6 by index, so keep
// the order when changing the table.
const SenderMetricsRow senderMetrics[] = {
    { 0, 12, 30, 15, 15, 11, 15, 11 },
    { 1, 14, 35, 17, 17, 12, 16, 12 },
    { 2, 16, 40, 20, 20, 13, 19, 14 },
    { 3, 16, 40, 20, 21, 13, 19, 14 },
    { 4, 16, 40, 21, 22, 16, 20, 15 },
    { 5, 16, 40, 25, 25, 17, 24, 16 },
    { 6, 16, 40, 31, 31, 19, 30, 21 },
};

// Which markers are shown, in layout order.
QStringList senderShownMarkers(UsernameWidget& line)
{
    auto* d = UsernameWidgetPrivate::get(&line);
    // Runs the pending layout now; without it x() could still hold positions from before the last
    // change, and the line need not be shown for this.
    line.layout()->activate();
    QList<QPair<int, QString>> shown;
    const QPair<QWidget*, QString> markers[] = { { d->achievement, "badge" }, { d->flair, "flair" },
        { d->giftIcon, "gift" }, { d->adminLevel, "admin" } };
    for (const auto& marker : markers)
        if (!marker.first->isHidden())
            shown << qMakePair(marker.first->x(), marker.second);
    // Sorts by x first, so the result reflects the real layout and not the order of the array
    // above. A flair at 40 and a gift at 60 give "flair", "gift".
    std::sort(shown.begin(), shown.end());
    QStringList names;
    for (const auto& entry : shown)
        names << entry.second;
    return names;
}

TEST(AvatarAndUsernameWidgetTest, SizesFollowTheScaleTables)
{
    for (const SenderMetricsRow& row : senderMetrics) {
        SCOPED_TRACE(row.level);
        const FontScale scale = senderScale(row.level);
        EXPECT_EQ(AvatarWidget::horizontalMargin(scale), row.margin);
        EXPECT_EQ(AvatarWidget::avatarSize(scale), QSize(row.avatar, row.avatar));
        EXPECT_EQ(UsernameWidget::lineHeight(scale), row.line);

        // Built at the scale and moved to it from another one: the same sizes.
        UsernameWidget built(0, scale);
        // Level 6 starts from 0 and the other levels start from 6, so setFontScale() is a real
        // change in each row.
        UsernameWidget moved(0, senderScale(row.level == 6 ? 0 : 6));
        moved.setFontScale(scale);
        for (UsernameWidget* line : { &built, &moved }) {
            auto* d = UsernameWidgetPrivate::get(line);
            // Equal minimum and maximum pin the height, so a surrounding layout cannot stretch the
            // line.
            EXPECT_EQ(line->minimumHeight(), row.line);
            EXPECT_EQ(line->maximumHeight(), row.line);
            EXPECT_EQ(d->name->textHeight(), row.text);
            EXPECT_EQ(d->achievement->imageHeight(), row.badge);
            EXPECT_EQ(d->flair->size(), QSize(row.flair, row.flair));
            EXPECT_EQ(d->giftIcon->size(), QSize(row.gift, row.gift));
            EXPECT_EQ(d->giftIcon->imageSize(), QSize(row.gift, row.gift));
            EXPECT_EQ(d->name->font().first, ui::chatlog::chatFont(0, scale));
        }

        AvatarWidget avatar(scale);
        EXPECT_EQ(avatar.contentsMargins(), QMargins(row.margin, 0, row.margin, 0));
    }
    // Levels outside 0 to 6 give zero or an invalid size; they are not clamped to the nearest row.
    // QSize(0, 0) would count as valid, so the avatar size needs a negative side to pass.
    EXPECT_EQ(UsernameWidget::lineHeight(senderScale(7)), 0);
    EXPECT_EQ(AvatarWidget::horizontalMargin(senderScale(-1)), 0);
    EXPECT_FALSE(AvatarWidget::avatarSize(senderScale(7)).isValid());
}

TEST(AvatarAndUsernameWidgetTest, MarkersShowOnlyForValuesInTheirOrder)
{
    UsernameWidget line(16, senderScale(2));
    line.resize(400, line.height());
    EXPECT_TRUE(senderShownMarkers(line).isEmpty());

    // Setting the empty values explicitly must leave the markers hidden, just like never setting
    // them.
    line.setAchievement(0);
    line.setFlair(QString());
    line.setAdminLevel(0);
    line.setGiftIconVisible(false);
    EXPECT_TRUE(senderShownMarkers(line).isEmpty());
    // A negative level counts as no admin, the same as zero.
    line.setAdminLevel(-3);
    EXPECT_TRUE(senderShownMarkers(line).isEmpty());

    line.setUsername("ann");
    // The setters run in the reverse of the expected order, so the order below can't come from the
    // order of the calls.
    line.setAdminLevel(1);
    line.setGiftIconVisible(true);
    line.setFlair("star");
    line.setAchievement(3);
    EXPECT_EQ(senderShownMarkers(line), QStringList({ "badge", "flair", "gift", "admin" }));
    auto* d = UsernameWidgetPrivate::get(&line);
    EXPECT_EQ(d->adminLevel->toolTip(), ui::helpers::adminLevelDescription(1));
    // A null pixmap has cache key 0, so this proves that the marker has a picture.
    EXPECT_EQ(d->adminLevel->pixmap().cacheKey() != 0, true);
    EXPECT_GT(d->achievement->x(), d->name->x());

    // A trailing part of the row comes after every marker.
    auto* time = new QLabel("12:30");
    line.addTrailingWidget(time);
    // The new label gets its position only when the layout runs; before that its x() says nothing
    // about the row.
    line.layout()->activate();
    EXPECT_GT(time->x(), d->adminLevel->x());

    line.setAchievement(0);
    line.setAdminLevel(0);
    EXPECT_EQ(senderShownMarkers(line), QStringList({ "flair", "gift" }));
}

TEST(AvatarAndUsernameWidgetTest, ColourAndFontAreSetApart)
{
    UsernameWidget line(0, senderScale(0));
    auto* d = UsernameWidgetPrivate::get(&line);
    EXPECT_EQ(d->name->font().second, QColor(Qt::black));

    // Colour and font live in one pair on the name, so each setter has to change its own half and
    // keep the other. The scale is changed after the colour here, and the colour again after the
    // scale.
    line.setColor(QColor("#E05A00"));
    line.setFontScale(senderScale(6));
    EXPECT_EQ(d->name->font().second, QColor("#E05A00"));
    EXPECT_EQ(d->name->font().first, ui::chatlog::chatFont(0, senderScale(6)));

    line.setColor(QColor("#1895D2"));
    EXPECT_EQ(d->name->font().first, ui::chatlog::chatFont(0, senderScale(6)));
    EXPECT_EQ(d->name->font().second, QColor("#1895D2"));
}

// Rows are refilled with the sender's tier every time; the name's inner widget is rebuilt only when
// the tier changes, and keeps the name.
TEST(AvatarAndUsernameWidgetTest, OnlyAChangedTierRebuildsTheName)
{
    UsernameWidget line(0, senderScale(2));
    line.setUsername("ann");
    auto* d = UsernameWidgetPrivate::get(&line);
    // QPointer turns null when the widget is deleted. A raw pointer could match by chance if the
    // rebuilt widget were allocated at the same address.
    const QPointer<ui::widgets::BaseUsernameWidget> first = d->name->innerWidget();
    // A default tier equals what a new line already has, so the inner widget must survive.
    line.setBigSpenderTier(brevont::domain::BigSpenderTier());
    EXPECT_EQ(d->name->innerWidget(), first.data());
    line.setBigSpenderTier(brevont::domain::BigSpenderTier(2));
    EXPECT_NE(d->name->innerWidget(), first.data());
    EXPECT_EQ(d->name->bigSpenderTier(), brevont::domain::BigSpenderTier(2));
    const QPointer<ui::widgets::BaseUsernameWidget> second = d->name->innerWidget();
    // A separate but equal tier object: the decision to rebuild has to rest on the value.
    line.setBigSpenderTier(brevont::domain::BigSpenderTier(2));
    EXPECT_EQ(d->name->innerWidget(), second.data());
    // The name was set before the rebuild, so it has to be carried over to the new inner widget.
    EXPECT_EQ(d->name->username(), QStringLiteral("ann"));
}

TEST(AvatarAndUsernameWidgetTest, AvatarKeepsItsPictureAndClicksOnlyOnAReleaseInside)
{
    QWidget row;
    row.resize(200, 100);
    // A child of a larger row, which leaves space outside the avatar where the mouse can be
    // released.
    auto* avatar = new AvatarWidget(senderScale(0), &row);
    QPixmap picture(30, 30);
    picture.fill(Qt::darkCyan);
    avatar->setPixmap(picture);
    avatar->setFontScale(senderScale(6));
    // The picture was made for level 0. Moving to level 6 changes the side margins from 12 to 16
    // but does not rescale the picture, although avatarSize() is 40 there; hence a hint of 62 by
    // 30.
    EXPECT_EQ(avatar->pixmap().size(), QSize(30, 30));
    EXPECT_EQ(avatar->sizeHint(), QSize(16 + 30 + 16, 30));
    // The row has no layout, so the avatar is given its place by hand: x 0 to 61 and y 0 to 29.
    avatar->setGeometry(QRect(QPoint(0, 0), avatar->sizeHint()));
    row.show();

    QSignalSpy clicked(avatar, &AvatarWidget::clicked);
    QTest::mousePress(avatar, Qt::LeftButton, {}, QPoint(20, 10));
    // The press was inside, but (150, 80) lies outside the 62 by 30 avatar, so this release must
    // not count as a click.
    QTest::mouseRelease(avatar, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(avatar, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicked.count(), 1);
}

class AvatarAndUsernameWidgetShots : public ::testing::Test
{
};

TEST_F(AvatarAndUsernameWidgetShots, SenderLinesAtScales)
{
    testsupport::registerBundledFonts();
    // The badges' crowns come from the achievements service; no flair service: the flair keeps its room empty.
    auto crowns = std::make_shared<testsupport::ScriptedAchievementsManager>();
    core::Core::Services services;
    services.achievementsManager = crowns;
    // Published before the widgets exist, so that their crown requests reach the scripted manager.
    // Being declared before the sheet, it is also destroyed after it.
    testsupport::PublishedCore core(std::move(services));
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    // The pixel checks below treat white as "nothing drawn", so the background must be exactly
    // white.
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    column->setSpacing(8);
    std::vector<std::pair<AvatarWidget*, UsernameWidget*>> senders;
    for (int level : { 0, 2, 6 }) {
        auto* rowLayout = new QHBoxLayout;
        auto* avatar = new AvatarWidget(senderScale(level));
        QPixmap picture(AvatarWidget::avatarSize(senderScale(level)));
        picture.fill(QColor("#9B51E0"));
        avatar->setPixmap(picture);
        auto* line = new UsernameWidget(0, senderScale(level));
        line->setUsername(QStringLiteral("sender_%1").arg(level));
        line->setColor(QColor("#E05A00"));
        line->setAchievement(3);
        line->setFlair("star");
        line->setGiftIconVisible(true);
        line->setAdminLevel(1);
        // Top alignment keeps the avatar and the line at their own heights; otherwise the shorter
        // one could be stretched or centred in the row.
        rowLayout->addWidget(avatar, 0, Qt::AlignTop);
        rowLayout->addWidget(line, 0, Qt::AlignTop);
        rowLayout->addStretch();
        column->addLayout(rowLayout);
        senders.emplace_back(avatar, line);
    }
    sheet.resize(420, 160);
    sheet.show();
    // One request per line. This has to stop the test on a mismatch, because the third request is
    // taken to belong to the last line, whose badge is awaited below.
    ASSERT_EQ(crowns->requests.size(), 3);
    for (int i = 0; i < crowns->requests.size(); ++i)
        crowns->answer(i, testsupport::crownSvg(24, 16));
    // The crowns arrive later and resize their badges; the shot is taken once the lines are laid out again.
    QSignalSpy crownsShown(UsernameWidgetPrivate::get(senders.back().second)->achievement,
        &ui::widgets::AchievementWidget::achievementImageChanged);
    // Runs the event loop until the last line's badge has its crown. The spy is created after the
    // answers were given, so it relies on the images arriving through the event loop and not
    // inside answer().
    QTRY_COMPARE(crownsShown.count(), 1);
    // A resized badge posts a layout request; delivering the pending ones now keeps the shot from
    // showing the old positions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "sender_lines_scales_0_2_6"));
    ASSERT_FALSE(shot.isNull());

    // Per scale (rows 0, 2 and 6 of the table): the picture inside the avatar's side margins, the
    // line at its height with the name in its colour, then badge, flair, gift and admin marker, each drawn.
    const SenderMetricsRow* rows[] = { &senderMetrics[0], &senderMetrics[2], &senderMetrics[6] };
    // senders was filled in the order 0, 2, 6, and rows must stay in that order for the index to
    // match.
    for (std::size_t i = 0; i < senders.size(); ++i) {
        const SenderMetricsRow& row = *rows[i];
        SCOPED_TRACE(row.level);
        AvatarWidget* avatar = senders[i].first;
        UsernameWidget* line = senders[i].second;
        EXPECT_EQ(avatar->height(), row.avatar);
        // Samples the centre of the picture: at level 0 that is x 12 + 15 = 27 and y 15, at level
        // 2 it is x 16 + 20 = 36 and y 20.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, &sheet, avatar, { row.margin + row.avatar / 2, row.avatar / 2 }),
            QColor("#9B51E0")));
        // Two pixels to the left of the picture, x 10 at level 0: the margin must show the white
        // sheet.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, &sheet, avatar, { row.margin - 2, row.avatar / 2 }), Qt::white));
        EXPECT_EQ(line->height(), row.line);
        EXPECT_EQ(senderShownMarkers(*line), QStringList({ "badge", "flair", "gift", "admin" }));
        auto* d = UsernameWidgetPrivate::get(line);
        // Counts a widget's pixels in the shot that satisfy match, walking the widget's own
        // coordinates; a bool adds 0 or 1.
        const auto countPixels = [&](const QWidget* part, const std::function<bool(const QColor&)>& match) {
            int count = 0;
            for (int y = 0; y < part->height(); ++y)
                for (int x = 0; x < part->width(); ++x)
                    count += match(testsupport::shotPixel(shot, &sheet, part, { x, y }));
            return count;
        };
        EXPECT_GT(countPixels(d->name,
                      [](const QColor& c) { return testsupport::sameColour(c, QColor("#E05A00"), 24); }),
            5)
            << "the name in its colour";
        const auto notWhite = [](const QColor& c) { return c != QColor(Qt::white); };
        // The flair is left out because without a flair service its room stays empty; only its
        // size is checked.
        const QWidget* markers[] = { d->achievement, d->giftIcon, d->adminLevel };
        for (const QWidget* marker : markers)
            EXPECT_GT(countPixels(marker, notWhite), 0) << marker->metaObject()->className();
        EXPECT_EQ(d->flair->size(), QSize(row.flair, row.flair));
        // Looks for the crown's own colour, since a badge could be non-white without any crown
        // drawn.
        EXPECT_GT(countPixels(d->achievement,
                      [](const QColor& c) { return testsupport::sameColour(c, QColor("#F2C94C"), 8); }),
            10)
            << "the crown";
        // No crown pixel may fall inside the name's rectangle, which would happen if a badge grew
        // but the line had not been laid out again.
        EXPECT_EQ(countPixels(d->name,
                      [](const QColor& c) { return testsupport::sameColour(c, QColor("#F2C94C"), 8); }),
            0)
            << "the crown stays clear of the name";
    }
}

} // namespace
