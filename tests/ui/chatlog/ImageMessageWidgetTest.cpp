// The image row: thumbnail sizes, layout against imageRowSize, loading, failure, blur and clicks.

#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/ImageMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/UsernameWidget.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using ui::chatlog::FontScale;
using ui::chatlog::ImageMessageWidget;
using ui::chatlog::ImageMessageWidgetPrivate;
using ui::chatlog::ImageRowData;

namespace {

// A new pixmap has undefined content, so it is filled; one plain colour also makes later pixel
// checks predictable.
QPixmap imageRowPicture(const QSize& size, const QColor& color = Qt::darkGreen)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

// The delegate's order: row parts, then the picture load (placeholder, then the answer).
void fillImageRow(ImageMessageWidget* row, const ImageRowData& data)
{
    row->setFontScale(data.fontScale);
    row->setUsername(QStringLiteral("bob"));
    row->setAvatar(imageRowPicture(ui::chatlog::metrics::avatarSize(data.fontScale), Qt::darkCyan));
    row->setAvatarHidden(data.avatarHidden);
    row->setGroupedWithPrevious(data.grouped);
    row->setLocalId(3);
    row->setTime(QStringLiteral("21:05"), QString());
    // The recorded size comes before the null picture. A null picture leaves the size alone, so
    // the row keeps the space for the picture while it loads.
    row->setImageSize(data.imageSize);
    row->setImage(QPixmap());
    row->setImageFailed(false);
    row->setLoading(true);
    row->setImageLoaded(false);
    row->setBlurred(false);
}

// Checks that the visible parts lie inside the row. The row has to be shown and laid out first,
// because hidden children are skipped and nothing would be tested.
void expectImageRowFits(ImageMessageWidget* row)
{
    auto* d = ImageMessageWidgetPrivate::get(row);
    for (QWidget* child : { static_cast<QWidget*>(d->avatar), static_cast<QWidget*>(d->username),
             static_cast<QWidget*>(d->imageWidget) }) {
        if (child->isVisible()) {
            EXPECT_TRUE(row->rect().contains(child->geometry()))
                << child->metaObject()->className() << " " << child->geometry().y() << "+"
                << child->geometry().height() << " in " << row->height();
        }
    }
    // A layout short of height would shrink the picture below its maximum, and the containment
    // check above would still pass.
    EXPECT_EQ(d->imageWidget->height(), d->imageWidget->maximumHeight()) << "the picture is not squeezed";
}

// Pictures are scaled, up or down, to fit a box of 298 by 185 with their proportions kept and
// fractions cut off. 1000 by 100 scales by 0.298 to 298 by 29.8, so 29; 100 by 62 grows by 2.98 to
// 298 by 184.76, so 184. An empty picture stays empty.
TEST(ImageMessageWidgetTest, ThumbnailSizes)
{
    const struct
    {
        QSize image;
        QSize thumbnail;
    } rows[] = {
        { { 1000, 100 }, { 298, 29 } },
        { { 100, 1000 }, { 18, 185 } },
        { { 298, 185 }, { 298, 185 } },
        { { 100, 62 }, { 298, 184 } },
        { { 20, 20 }, { 185, 185 } },
        { { 0, 0 }, { 0, 0 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.image.width() << "x" << row.image.height());
        EXPECT_EQ(ui::chatlog::imageThumbnailSize(row.image), row.thumbnail);
    }
}

// Measures each row twice, while loading with the recorded size and after the answer with the
// final one. Both times imageRowSize() has to give enough height for the real layout.
TEST(ImageMessageWidgetTest, RowLayoutAgreesWithTheSizeFunction)
{
    const struct
    {
        const char* name;
        bool grouped;
        bool avatarHidden;
        bool failed;
        QSize record;
        QSize loaded;
    } variants[] = {
        { "wide", false, false, false, { 1000, 100 }, { 1000, 100 } },
        { "tall, grouped", true, false, false, { 100, 1000 }, { 100, 1000 } },
        { "no avatars", false, true, false, { 240, 240 }, { 240, 240 } },
        { "grouped, no avatars", true, true, false, { 240, 240 }, { 240, 240 } },
        { "failed", false, false, true, { 240, 240 }, {} },
        // The preview served differs from the record: the row is measured again with the loaded size.
        { "preview unlike the record", false, false, false, { 240, 240 }, { 320, 120 } },
        { "rounding", true, false, false, { 100, 62 }, { 100, 62 } },
    };
    for (const auto& variant : variants) {
        for (int level : { 0, 2, 6 }) {
            for (int width : { 420, 760 }) {
                SCOPED_TRACE(
                    testing::Message() << variant.name << ", scale " << level << ", width " << width);
                ImageRowData data;
                data.grouped = variant.grouped;
                data.avatarHidden = variant.avatarHidden;
                data.fontScale = FontScale(level);
                data.imageSize = variant.record;
                data.width = width;
                ImageMessageWidget row;
                fillImageRow(&row, data);
                // First pass: the row is as high as the record promises, with the placeholder in
                // place of the picture.
                row.setFixedSize(ui::chatlog::imageRowSize(data));
                row.show();
                row.layout()->activate();
                expectImageRowFits(&row);

                if (variant.failed) {
                    row.setImageFailed(true);
                } else {
                    row.setImage(imageRowPicture(variant.loaded));
                    row.setImageFailed(false);
                    row.setImageLoaded(true);
                    // From here the loaded size counts. For the 240 by 240 record served as 320 by
                    // 120, the picture goes from 185 by 185 to 298 by 111.
                    data.imageSize = variant.loaded;
                }
                row.setLoading(false);
                // A failed picture takes the full box whatever the record said, so the size
                // function has to be given the box as well.
                if (variant.failed)
                    data.imageSize = QSize(298, 185);
                row.setFixedSize(ui::chatlog::imageRowSize(data));
                row.layout()->activate();
                expectImageRowFits(&row);
                EXPECT_EQ(ImageMessageWidgetPrivate::get(&row)->imageWidget->size(),
                    ui::chatlog::imageThumbnailSize(data.imageSize));
            }
        }
    }
}

// Adds the heights up by hand. Without grouping the taller of the avatar column and the picture
// column wins, the latter being 4 + 3 + 29 + 1 + 20 = 57. A grouped row is the picture plus 6, so
// 35 for the wide one and 191 for the tall one.
TEST(ImageMessageWidgetTest, RowHeightsOfTheEdgeCases)
{
    ImageRowData data;
    data.width = 500;
    data.imageSize = QSize(1000, 100);
    // Uses Level2 because the data above leaves its scale at the default, and the two have to
    // match.
    const int avatarColumn = 4 + 3 + ui::chatlog::metrics::avatarSize(FontScale::Level2).height();
    EXPECT_EQ(ui::chatlog::imageRowSize(data).height(), std::max(avatarColumn, 4 + 3 + 29 + 1 + 20));
    data.grouped = true;
    EXPECT_EQ(ui::chatlog::imageRowSize(data).height(), 3 + 3 + 29);
    data.imageSize = QSize(100, 1000);
    EXPECT_EQ(ui::chatlog::imageRowSize(data).height(), 3 + 3 + 185);
    data.avatarHidden = true;
    EXPECT_EQ(ui::chatlog::imageRowSize(data).height(), 3 + 3 + 185) << "avatars do not enter the height";
    data.imageSize = QSize();
    EXPECT_EQ(ui::chatlog::imageRowSize(data).height(), 6);
}

// A blurred picture needs two clicks, one to reveal it and one to open it. Before there is a
// picture a click does neither, so the blur is not lost while waiting.
TEST(ImageMessageWidgetTest, ClickRevealsThenOpens)
{
    ImageMessageWidget row;
    auto* d = ImageMessageWidgetPrivate::get(&row);
    row.resize(500, 250);
    row.show();
    QSignalSpy open(&row, &ImageMessageWidget::openImageClicked);
    row.setBlurred(true);
    QTest::mouseClick(d->imageWidget, Qt::LeftButton);
    EXPECT_EQ(open.count(), 0) << "no picture yet";
    EXPECT_TRUE(d->imageWidget->isBlurred());

    row.setImage(imageRowPicture(QSize(300, 200)));
    // The blurred copy exists once there is both a picture and a blur, and is dropped when the
    // picture is revealed.
    EXPECT_FALSE(d->imageWidget->blurredImage().isNull());
    QTest::mouseClick(d->imageWidget, Qt::LeftButton);
    EXPECT_EQ(open.count(), 0) << "the first click only reveals";
    EXPECT_FALSE(d->imageWidget->isBlurred());
    EXPECT_TRUE(d->imageWidget->blurredImage().isNull());
    QTest::mouseClick(d->imageWidget, Qt::LeftButton);
    EXPECT_EQ(open.count(), 1);
}

// While loading, the avatar click, the menu button and the context menu policy all have to stay
// off. Finishing the load switches them on together.
TEST(ImageMessageWidgetTest, WhileLoadingThereIsNoContextMenu)
{
    QWidget list;
    auto* row = new ImageMessageWidget(&list);
    row->setGeometry(0, 0, 500, 250);
    list.show();
    auto* d = ImageMessageWidgetPrivate::get(row);
    row->setImageSize(QSize(240, 240));
    row->setLoading(true);
    row->setImageLoaded(false);
    EXPECT_TRUE(d->imageWidget->isLoading());
    EXPECT_EQ(d->imageWidget->size(), QSize(185, 185));
    EXPECT_EQ(row->contextMenuPolicy(), Qt::NoContextMenu);
    QSignalSpy menu(row, &QWidget::customContextMenuRequested);
    emit d->avatar->clicked();
    EXPECT_EQ(menu.count(), 0);
    // The hover is sent by hand and no leave follows, so the row still counts as hovered when
    // loading ends.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    EXPECT_FALSE(d->menuButton->isVisible());

    row->setImage(imageRowPicture(QSize(240, 240)));
    row->setImageLoaded(true);
    row->setLoading(false);
    EXPECT_FALSE(d->imageWidget->isLoading());
    EXPECT_EQ(row->contextMenuPolicy(), Qt::CustomContextMenu);
    // No second enter event was sent: the row has to remember the hover and show the button as
    // soon as loading is over.
    EXPECT_TRUE(d->menuButton->isVisible());
    emit d->avatar->clicked();
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toPoint(), d->avatar->geometry().center());
}

// Steps through the picture's size: nothing, then the full box on failure. Clearing the failure
// does not shrink it again, so the row does not jump before the next picture sets a size of its
// own.
TEST(ImageMessageWidgetTest, FailureShowsTheFullBoxUntilAPictureComes)
{
    ImageMessageWidget row;
    auto* d = ImageMessageWidgetPrivate::get(&row);
    row.setImageSize(QSize());
    EXPECT_EQ(d->imageWidget->size(), QSize(0, 0));
    row.setImageFailed(true);
    EXPECT_EQ(d->imageWidget->size(), QSize(298, 185));
    row.setImageFailed(false);
    EXPECT_EQ(d->imageWidget->size(), QSize(298, 185));
    row.setImage(imageRowPicture(QSize(1000, 100)));
    EXPECT_EQ(d->imageWidget->size(), QSize(298, 29));
    row.setImage(QPixmap());
    EXPECT_EQ(d->imageWidget->size(), QSize(298, 29)) << "a null picture keeps the size";
}

// Rows are reused for other messages. Hovering and leaving a grouped row must not leave the time
// hidden once the same row starts a new group.
TEST(ImageMessageWidgetTest, ReusedRowShowsItsTimeAfterAGroupedHover)
{
    QWidget list;
    auto* row = new ImageMessageWidget(&list);
    row->setGeometry(0, 0, 500, 250);
    list.show();
    auto* d = ImageMessageWidgetPrivate::get(row);
    row->setGroupedWithPrevious(true);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &enter);
    QApplication::sendEvent(row, &leave);
    row->setGroupedWithPrevious(false);
    EXPECT_TRUE(d->timeLabel->isVisible());
    EXPECT_TRUE(d->username->isVisible());
}

// The label's height is set from the scale, so its font has to change with it; otherwise letters
// would be cut at the larger or smaller levels.
TEST(ImageMessageWidgetTest, TimeLabelFollowsTheScale)
{
    for (int level : { 0, 2, 6 }) {
        SCOPED_TRACE(level);
        ImageMessageWidget row;
        row.setFontScale(FontScale(level));
        auto* d = ImageMessageWidgetPrivate::get(&row);
        EXPECT_EQ(d->timeLabel->height(), ui::chatlog::metrics::secondaryLineHeight(FontScale(level)));
        EXPECT_LE(QFontMetrics(d->timeLabel->font()).height(), d->timeLabel->height()) << "not cut";
    }
}

// Reads single pixels of the painted row: selection behind it, the icon in the middle, and the
// blurred picture in between.
TEST(ImageMessageWidgetTest, PaintsSelectionAndTheBlurredIcon)
{
    ImageMessageWidget row;
    row.resize(500, 250);
    row.setAvatarHidden(true);
    // Exactly the size of the box, so no scaling changes the picture before the blur.
    row.setImage(imageRowPicture(QSize(298, 185), QColor(200, 0, 0)));
    row.setBlurred(true);
    row.setSelected(true);
    row.show();
    row.layout()->activate();
    const QImage shot = row.grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor("#9EDEFF"));
    const QRect area = ImageMessageWidgetPrivate::get(&row)->imageWidget->geometry();
    const QColor middle = shot.pixelColor(area.center());
    EXPECT_NE(middle, QColor(200, 0, 0)) << "the icon is drawn in the middle";
    // 40 pixels in from the corner is clear of both the rounded edge and the icon, so the blurred
    // red is still strong there.
    const QColor inside = shot.pixelColor(area.left() + 40, area.top() + 40);
    EXPECT_GT(inside.red(), 150) << "blurred red";
    EXPECT_EQ(shot.pixelColor(area.topLeft()), QColor("#9EDEFF")) << "rounded corner";
}

} // namespace
