// Avatar layout and clicks, the achievement crown's asynchronous icon, and the SVG image's cache.

#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/SvgImage.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::widgets::AchievementWidget;
using ui::widgets::Avatar;
using ui::widgets::SvgImage;

// Checks three picture widgets by their rectangles, their signals and single pixels; pictures of
// one solid colour let a sampled pixel tell which layer painted it. The avatar and SVG tests need
// only the widget itself. The achievement tests go through a scripted manager: setAchievement()
// adds a request, the test answers it by its index, and deliverReplies() runs the event loop so
// that the badge takes the answer. A last test puts two avatars and a crown on one sheet and saves
// a shot of it.
QPixmap imageWidgetsSolidPixmap(const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

TEST(AvatarTest, DefaultLayoutAndCustomGeometry)
{
    // The widget is the box around both rectangles: the picture ends at 3 + 35 = 38 across, the
    // overlay at 18 + 20 = 38 down.
    Avatar avatar;
    EXPECT_EQ(avatar.avatarRect(), QRect(3, 0, 35, 35));
    EXPECT_EQ(avatar.overlayRect(), QRect(0, 18, 20, 20));
    EXPECT_EQ(avatar.size(), QSize(38, 38));
    EXPECT_EQ(avatar.avatarSize(), QSize(35, 35));

    // Here the overlay sets the height, 52 + 32 = 84, while its right edge, 4 + 32 = 36, stays
    // inside the picture's 80.
    avatar.setPictureGeometry(QSize(80, 80), QSize(32, 32), QPoint(4, 52));
    EXPECT_EQ(avatar.avatarRect(), QRect(0, 0, 80, 80));
    EXPECT_EQ(avatar.overlayRect(), QRect(4, 52, 32, 32));
    EXPECT_EQ(avatar.size(), QSize(80, 84));

    // setSizes() changes the sizes and puts both rectangles back at the default positions (3, 0)
    // and (0, 18); nothing of the geometry set before remains.
    avatar.setSizes(QSize(50, 50), QSize(10, 10));
    EXPECT_EQ(avatar.avatarRect(), QRect(3, 0, 50, 50));
    EXPECT_EQ(avatar.overlayRect(), QRect(0, 18, 10, 10));
}

TEST(AvatarTest, LeftClicksInsideOnly)
{
    Avatar avatar;
    avatar.show();
    QSignalSpy left(&avatar, &Avatar::mouseLeftButtonClicked);
    // Releases are sent without a press before them, so the signal depends on the release alone.
    // (60, 10) lies outside the 38 x 38 widget; the right button is then tried at the very point
    // where the left one counts.
    QTest::mouseRelease(&avatar, Qt::LeftButton, {}, QPoint(60, 10));
    QTest::mouseRelease(&avatar, Qt::RightButton, {}, QPoint(7, 9));
    EXPECT_EQ(left.count(), 0);
    QTest::mouseRelease(&avatar, Qt::LeftButton, {}, QPoint(7, 9));
    EXPECT_EQ(left.count(), 1);
}

TEST(AvatarTest, OverlayIsScaledOnlyWhenItsSizeDiffers)
{
    Avatar avatar;
    // The overlay already has the default overlay size of 20 x 20, while the 100 x 100 picture has
    // to shrink to 35 x 35.
    const QPixmap exact = imageWidgetsSolidPixmap(QSize(20, 20), Qt::red);
    avatar.setOverlayPixmap(exact);
    avatar.setPixmap(imageWidgetsSolidPixmap(QSize(100, 100), Qt::blue));
    QImage shot = avatar.grab().toImage();
    // x = 1 is left of the picture, which starts at 3, so just the overlay can paint this pixel.
    EXPECT_EQ(shot.pixelColor(1, 19), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(30, 5), QColor(Qt::blue)) << "the picture is scaled into its rectangle";

    avatar.setOverlayPixmap(imageWidgetsSolidPixmap(QSize(64, 64), Qt::green));
    shot = avatar.grab().toImage();
    // The overlay covers x 0 to 19 and y 18 to 37, so (19, 37) is its last pixel. (21, 30) is
    // already picture, and (21, 37) is below the picture and right of the overlay: a 64 x 64
    // overlay drawn unscaled would turn it green.
    EXPECT_EQ(shot.pixelColor(19, 37), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(21, 30), QColor(Qt::blue));
    EXPECT_NE(shot.pixelColor(21, 37), QColor(Qt::green));
}

class AchievementWidgetTest : public ::testing::Test
{
protected:
    AchievementWidgetTest()
        : manager_(std::make_shared<testsupport::ScriptedAchievementsManager>())
        , core_(servicesWith(manager_))
    {
    }

    // Static, because it runs in the initialiser list while the fixture is still being built. The
    // services other than the achievements manager keep their defaults.
    static core::Core::Services servicesWith(const std::shared_ptr<core::achvs::Manager>& manager)
    {
        core::Core::Services services;
        services.achievementsManager = manager;
        return services;
    }

    // Replies complete on a later turn of the event loop.
    static void deliverReplies() { QCoreApplication::processEvents(); }

    // Declared before core_, whose services are built from it: members are initialised in order of
    // declaration. The fixture keeps its own pointer to read the requests and to answer them.
    std::shared_ptr<testsupport::ScriptedAchievementsManager> manager_;
    testsupport::PublishedCore core_;
};

TEST_F(AchievementWidgetTest, OnlyTheLatestLevelIsShown)
{
    AchievementWidget badge;
    QSignalSpy changed(&badge, &AchievementWidget::achievementImageChanged);
    badge.setAchievement(3);
    badge.setAchievement(5);
    ASSERT_EQ(manager_->requests.size(), 2);
    // The answers come in reverse order. Request 1, for level 5, is shown first; the late answer
    // for level 3 is 10 wide and must neither replace the 30 wide crown nor signal a second
    // change.
    manager_->answer(1, testsupport::crownSvg(30, 15));
    deliverReplies();
    manager_->answer(0, testsupport::crownSvg(10, 15));
    deliverReplies();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(badge.isEmpty());
    EXPECT_EQ(badge.size(), QSize(30, 15)) << "the crown of level 5";
}

TEST_F(AchievementWidgetTest, SameLevelMakesNoRequestAndZeroClears)
{
    AchievementWidget badge;
    badge.setContentsMargins(0, 0, 4, 0);
    badge.setAchievement(2);
    badge.setAchievement(2);
    ASSERT_EQ(manager_->requests.size(), 1);
    EXPECT_EQ(manager_->requests.at(0).level, 2);
    manager_->answer(0, testsupport::crownSvg(20, 15));
    deliverReplies();
    EXPECT_EQ(badge.size(), QSize(24, 15)) << "the picture plus the contents margins";

    // The spy starts after the first crown has arrived, so it counts the clearing alone. Level 0
    // clears within the call: nothing is delivered before the checks, and no request is added.
    QSignalSpy changed(&badge, &AchievementWidget::achievementImageChanged);
    badge.setAchievement(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(badge.isEmpty());
    EXPECT_EQ(manager_->requests.size(), 1);
}

TEST_F(AchievementWidgetTest, MissingIconClearsAndKeepsTheSize)
{
    AchievementWidget badge;
    badge.setAchievement(4);
    manager_->answer(0, testsupport::crownSvg(20, 15));
    deliverReplies();
    // A new height asks for the icon again at the same level, so a second request appears.
    badge.setImageHeight(30);
    ASSERT_EQ(manager_->requests.size(), 2);
    QSignalSpy changed(&badge, &AchievementWidget::achievementImageChanged);
    // An empty answer stands for an icon that could not be had. The badge drops its picture and
    // signals once, yet keeps the 20 x 15 of the crown before, so the layout around it does not
    // jump.
    manager_->answer(1, QByteArray());
    deliverReplies();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(badge.isEmpty());
    EXPECT_EQ(badge.size(), QSize(20, 15));
}

TEST_F(AchievementWidgetTest, ReplyAfterTheWidgetIsGoneIsDropped)
{
    // On the heap, so that it can be deleted while its request is still open.
    auto* gone = new AchievementWidget;
    gone->setAchievement(7);
    AchievementWidget kept;
    QSignalSpy changed(&kept, &AchievementWidget::achievementImageChanged);
    kept.setAchievement(7);
    ASSERT_EQ(manager_->requests.size(), 2);
    // A QPointer turns null when its object is destroyed, which shows below that a reply was let
    // go. Both are taken before the answers, while the replies surely exist.
    const QPointer<duzi::base::Reply<QByteArray>> goneReply = manager_->requests.at(0).reply;
    const QPointer<duzi::base::Reply<QByteArray>> keptReply = manager_->requests.at(1).reply;
    delete gone;
    // The two crowns differ in width, so the final size of 20 tells that the remaining badge took
    // its own answer and not the one meant for the deleted badge.
    manager_->answer(0, testsupport::crownSvg(30, 15));
    manager_->answer(1, testsupport::crownSvg(20, 15));
    // Both answers are delivered and let go; only the badge still there takes one, its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return goneReply.isNull() && keptReply.isNull(); }, 5000));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(kept.size(), QSize(20, 15));
}

// What the widget paints after each change: a colour (the picture's ground) or a new size draws
// the picture again, an unchanged size leaves it as it was.
TEST(SvgImageTest, ColourAndSizeDrawThePictureAgain)
{
    SvgImage image(QStringLiteral(":/assets/menu_submenu_arrow.svg"), QSize(16, 16));
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.imageRect(), QRect(0, 0, 16, 16));
    // Rendering with DrawChildren alone leaves out the window background, so pixels the widget
    // does not paint stay transparent and covered() can find the picture's edges.
    const auto painted = [&image] {
        QImage picture(image.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        image.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    };
    // Where anything is painted.
    const auto covered = [](const QImage& picture) {
        // A null rectangle united with a pixel gives that pixel, so the box grows from nothing and
        // stays empty for a blank picture.
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y).alpha() > 0)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QColor red(QStringLiteral("#ff0000"));
    // Counts exact matches alone; an edge pixel blended from arrow and ground is not taken for
    // ground.
    const auto groundShown = [&red](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == red ? 1 : 0;
        return count;
    };
    // Kept to the end as the reference. It must show something and hold no red, or the comparisons
    // after it would prove nothing.
    const QImage first = painted();
    ASSERT_FALSE(covered(first).isEmpty());
    EXPECT_EQ(groundShown(first), 0);

    image.setColor(red);
    const QImage grounded = painted();
    EXPECT_GT(groundShown(grounded), 0) << "drawn again on the new ground";
    EXPECT_EQ(covered(grounded), QRect(0, 0, 16, 16));

    image.setImageSize(QSize(8, 6));
    // The widget itself stays 16 x 16 and the picture is centred in it: (16 - 8) / 2 = 4 across
    // and (16 - 6) / 2 = 5 down.
    EXPECT_EQ(image.imageRect(), QRect(4, 5, 8, 6));
    const QImage small = painted();
    EXPECT_EQ(covered(small), QRect(4, 5, 8, 6)) << "drawn again at the new size, centred";
    EXPECT_GT(groundShown(small), 0);
    image.setImageSize(QSize(8, 6));
    EXPECT_EQ(painted(), small) << "the same size changes nothing";

    // Size and colour are both put back, since either one left over would make the result differ
    // from the first picture.
    image.setImageSize(QSize(16, 16));
    EXPECT_EQ(image.imageRect(), QRect(0, 0, 16, 16));
    image.setColor(Qt::transparent);
    EXPECT_EQ(painted(), first) << "back to the first picture";
}

TEST(SvgImageTest, OffsetShiftsThePixels)
{
    const QString path = QStringLiteral(":/assets/menu_submenu_arrow.svg");
    SvgImage plain(path, QSize(16, 16));
    SvgImage shifted(path, QSize(16, 16));
    shifted.setOffsetX(2);
    const QImage a = plain.grab().toImage();
    const QImage b = shifted.grab().toImage();
    // Columns stop at 14 because the shifted pixel is read at x + 2, and 13 + 2 = 15 is the last
    // column. ASSERT ends the test at the first mismatch instead of reporting up to 224 of them.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(a.pixel(x, y), b.pixel(x + 2, y)) << x << "," << y;
}

// Takes over the scripted manager, which the crown on the sheet needs for its icon.
class ImageWidgetsShots : public AchievementWidgetTest
{
};

TEST_F(ImageWidgetsShots, AvatarWithFlairAndCrown)
{
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    // A copy of the palette is changed, so the white takes effect only through setPalette().
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* row = new QHBoxLayout(&sheet);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);

    QPixmap picture(70, 70);
    picture.fill(QColor("#5AB9FB"));
    {
        // The block ends the painter before the pixmap is handed on; a pixmap should not be copied
        // while it is being painted on.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor("#FFFFFF"));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(22, 12, 26, 26));
        painter.drawEllipse(QRect(10, 42, 50, 40));
    }
    // One 40 x 40 flair serves both avatars, scaled down to 20 x 20 in the small one and to 32 x
    // 32 in the large one.
    QPixmap flair(40, 40);
    flair.fill(Qt::transparent);
    {
        QPainter painter(&flair);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor("#EB5757"));
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(QRect(2, 2, 36, 36));
    }
    auto* small = new Avatar(&sheet);
    small->setPixmap(picture);
    small->setOverlayPixmap(flair);
    row->addWidget(small);
    auto* large = new Avatar(&sheet);
    // The negative x lets the flair stick out to the left of the picture, a position the layout
    // test above does not use.
    large->setPictureGeometry(QSize(80, 80), QSize(32, 32), QPoint(-4, 52));
    large->setPixmap(picture);
    large->setOverlayPixmap(flair);
    row->addWidget(large);
    auto* crown = new AchievementWidget(&sheet);
    crown->setAchievement(3);
    // Index 0 is the crown's request, as the avatars ask for nothing. It is answered before the
    // sheet is shown, so the shot has the crown in it.
    manager_->answer(0, testsupport::crownSvg(24, 15));
    deliverReplies();
    row->addWidget(crown);
    row->addStretch();
    sheet.resize(200, 110);
    sheet.show();
    EXPECT_EQ(small->size(), QSize(38, 38));
    EXPECT_FALSE(testsupport::saveShot(&sheet, QStringLiteral("avatars")).isEmpty());
}

} // namespace
