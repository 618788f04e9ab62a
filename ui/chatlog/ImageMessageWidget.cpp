/*
 * Measures and shows a chat row that carries one picture. imageThumbnailSize fits a picture into a
 * fixed box, and imageRowSize, setImageSize and setImage share it, so the space planned from a
 * recorded size fits a picture of that size. ImageWidget paints the area in its states: loading,
 * failed, blurred or plain. ImageMessageWidget sets it beside the avatar and under the name, and
 * offers the menu once setImageLoaded(true) has been called. Clicking a blurred picture uncovers
 * it; clicking a plain one asks to open it.
 */
#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/ImageMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/animation/SkeletonShimmerEffect.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ClickNotifier.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledXF;
using ui::helpers::dpiScaledY;
using ui::helpers::dpiScaledYF;

namespace {

constexpr double thumbnailBoxRatio = 298.0 / 185.0;

} // namespace

// Scales to the 298 by 185 box, up as well as down, keeping the proportions: wider pictures fill
// its width, others its height. Unscaled, 596 by 185 becomes 298 by 92 (92.5 cut), 100 by 200
// becomes 92 by 185, and 10 by 10 becomes 185 by 185. An empty size comes back unchanged, which
// also keeps a zero height out of the division.
QSize imageThumbnailSize(const QSize& imageSize)
{
    if (imageSize.isEmpty())
        return imageSize;
    const double ratio = double(imageSize.width()) / double(imageSize.height());
    if (ratio > thumbnailBoxRatio)
        return QSize(dpiScaledX(298), int(dpiScaledX(298) / ratio));
    return QSize(int(dpiScaledY(185) * ratio), dpiScaledY(185));
}

// The height is that of the taller column, avatar or name and picture. Unscaled, with a row margin
// of 6, a name line of 20, a gap of 2 and an avatar of 40, a thumbnail 10 high gives 4 + 6 + 10 +
// 2 + 20 = 42 against 4 + 6 + 40 = 50, so the row is 50. A grouped row has neither name nor avatar
// to count.
QSize imageRowSize(const ImageRowData& data)
{
    const FontScale s = data.fontScale;
    // A record without a size (invalid, -1 × -1) takes no room, as the area it sizes.
    const QSize thumbnail = imageThumbnailSize(data.imageSize).expandedTo(QSize(0, 0));
    const int nameHeight = data.grouped ? 0 : metrics::lineHeight(s);
    const int gap = nameHeight > 0 ? metrics::nameGap(s) : 0;
    const int height = (data.grouped ? metrics::rowMargin(s) : dpiScaledY(4)) + metrics::rowMargin(s)
        + thumbnail.height() + gap + nameHeight;
    const int avatarColumn = data.grouped
        ? thumbnail.height()
        : dpiScaledY(4) + metrics::rowMargin(s) + metrics::avatarSize(s).height();
    return QSize(data.width, std::max(height, avatarColumn));
}

// ---- ImageWidget

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

ImageWidget::~ImageWidget() = default;

// A null picture clears the pixmap but leaves the area at its present size.
void ImageWidget::setImage(const QPixmap& image)
{
    if (image.isNull()) {
        image_ = QPixmap();
    } else {
        // The area takes the size the row was measured with, so row and size function agree to the pixel.
        const QSize thumbnail = imageThumbnailSize(image.size());
        // The thumbnail already has the proportions, cut to whole pixels; keeping the ratio here
        // again could end a pixel short of the area.
        image_ = image.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        setFixedSize(thumbnail);
    }
    // The blur is made from image_, so a new picture needs a new one.
    if (blurred_)
        makeBlurredImage();
    update();
}

void ImageWidget::setFailed(bool failed)
{
    if (failed == failed_)
        return;
    failed_ = failed;
    setFixedSize(dpiScaledSize(QSize(298, 185)));
    update();
}

// The shimmer pointer is itself the loading state: non-null means loading. Clearing it at once
// stops the painting, while deleteLater leaves the object alive until control is back in the event
// loop.
void ImageWidget::setLoading(bool loading)
{
    if (loading == (shimmer_ != nullptr))
        return;
    if (loading) {
        shimmer_ = new ui::animation::SkeletonShimmerEffect(this);
        shimmer_->setStep(dpiScaledX(80));
        connect(
            shimmer_, &ui::animation::SkeletonShimmerEffect::animated, this, qOverload<>(&QWidget::update));
    } else {
        shimmer_->deleteLater();
        shimmer_ = nullptr;
    }
    update();
}

// May come before the picture: the flag is kept, and setImage then makes the blur. Until that
// exists, paintEvent draws neither version, so the sharp picture does not show through.
void ImageWidget::setBlurred(bool blurred)
{
    if (blurred == blurred_)
        return;
    blurred_ = blurred;
    if (blurred)
        makeBlurredImage();
    else
        blurredImage_ = QPixmap();
    update();
}

// Renders the picture through a temporary graphics scene, which owns the item, as the item owns
// the effect. The source rectangle is the picture's own, so blur spilling past its edges is cut
// off.
void ImageWidget::makeBlurredImage()
{
    if (image_.isNull())
        return;
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(image_);
    auto* effect = new QGraphicsBlurEffect;
    effect->setBlurRadius(dpiScaledX(22));
    item->setGraphicsEffect(effect);
    scene.addItem(item);
    QPixmap blurred(image_.size());
    blurred.fill(Qt::transparent);
    QPainter painter(&blurred);
    scene.render(
        &painter, QRectF(blurred.rect()), QRectF(0, 0, image_.width(), image_.height()), Qt::KeepAspectRatio);
    painter.end();
    blurredImage_ = blurred;
}

// Failure wins over the blurred picture, and that over the plain one; the shimmer goes on top of
// whichever was drawn. The clip rounds the corners of the placeholder too, which is drawn as a
// plain rectangle.
void ImageWidget::paintEvent(QPaintEvent* event)
{
    const double rx = dpiScaledXF(cornerRadius_);
    const double ry = dpiScaledYF(cornerRadius_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), rx, ry);
    painter.setClipPath(clip);
    if (failed_) {
        painter.drawPixmap(rect(),
            cachedSvgPixmap(QStringLiteral(":/resources/images/common/v2_ic_placeholder_message_image.svg"),
                dpiScaledSize(QSize(298, 185)), Qt::transparent));
    } else if (blurredImage_.isNull()) {
        if (!blurred_ && !image_.isNull()) {
            painter.setBrush(QBrush(image_));
            painter.drawRoundedRect(QRectF(rect()), rx, ry);
        }
    } else {
        painter.setBrush(QBrush(blurredImage_));
        painter.drawRoundedRect(QRectF(rect()), rx, ry);
        painter.drawPixmap(QPointF(width() * 0.5 - dpiScaledX(12), height() * 0.5 - dpiScaledY(12)),
            cachedSvgPixmap(QStringLiteral(":/resources/images/common/chatlog_image_blurred_icon.svg"),
                dpiScaledSize(QSize(24, 24)), Qt::transparent));
    }
    if (shimmer_)
        shimmer_->paintRounded(painter, rect(), rx, ry);
    painter.end();
    QWidget::paintEvent(event);
}

// ---- ImageMessageWidget

ImageMessageWidgetPrivate::ImageMessageWidgetPrivate(ImageMessageWidget* q)
    : q(q)
{
}

// The margins depend on avatarHidden, grouped, the font scale and the layout direction, so a
// change to one of them must be followed by this call.
void ImageMessageWidgetPrivate::applyMargins()
{
    root->setContentsMargins(senderRowMargins(avatarHidden, grouped, fontScale, q->layoutDirection()));
}

void ImageMessageWidgetPrivate::updateAvatarVisibility()
{
    avatar->setVisible(!avatarHidden && !grouped);
}

// Needs both the pointer over the row and a loaded picture. The button lies outside the layout and
// can overlap the other children, hence the raise.
void ImageMessageWidgetPrivate::updateMenuButton()
{
    menuButton->setVisible(hovered && imageLoaded);
    if (menuButton->isVisible())
        menuButton->raise();
}

// The first click on a blurred picture only removes the blur; it takes another to emit
// openImageClicked.
void ImageMessageWidgetPrivate::onImageClicked()
{
    if (imageWidget->image().isNull())
        return;
    if (!imageWidget->isBlurred())
        emit q->openImageClicked();
    else
        imageWidget->setBlurred(false);
}

ImageMessageWidget::ImageMessageWidget(QWidget* parent)
    : SenderRowWidget(parent)
    , d(std::make_unique<ImageMessageWidgetPrivate>(this))
{
    // No menu until setImageLoaded(true) switches the policy.
    setContextMenuPolicy(Qt::NoContextMenu);
    d->avatar = new AvatarWidget(defaultFontScale, this);
    d->username = new UsernameWidget(ui::chatlog::SenderName, defaultFontScale, this);
    setSenderParts(d->username, d->avatar);
    d->imageWidget = new ImageWidget(this);
    d->menuButton = createShowMenuButton(this);
    d->timeLabel = createSenderTimeLabel(ui::chatlog::MessageTime, defaultFontScale, this);
    d->timeLabel->setFixedHeight(metrics::secondaryLineHeight(defaultFontScale));

    d->username->addTrailingWidget(d->timeLabel);
    d->column = new QVBoxLayout;
    d->column->setContentsMargins(0, 0, 0, 0);
    d->column->setSpacing(metrics::nameGap(d->fontScale));
    d->column->setAlignment(Qt::AlignTop);
    d->column->addWidget(d->username);
    d->column->addWidget(d->imageWidget);
    d->root = new QHBoxLayout;
    d->root->setContentsMargins(0, 0, 0, 0);
    d->root->setSpacing(0);
    d->root->setAlignment(Qt::AlignLeft);
    d->root->addWidget(d->avatar, 0, Qt::AlignTop);
    d->root->addLayout(d->column);
    setLayout(d->root);
    d->applyMargins();

    auto* notifier = new ui::widgets::ClickNotifier(d->imageWidget);
    connect(notifier, &ui::widgets::ClickNotifier::clicked, d.get(), [this] { d->onImageClicked(); });
    // The signal is emitted by hand, which the context menu policy does not hold back, so the
    // loaded state is checked here. The menu button needs no check, as it shows only with a loaded
    // picture. Both are direct children, so their geometry is in the row's coordinates.
    connect(d->avatar, &AvatarWidget::clicked, this, [this] {
        if (d->imageLoaded)
            emit customContextMenuRequested(d->avatar->geometry().center());
    });
    connect(d->menuButton, &diduda::FlatButton::clicked, this,
        [this] { emit customContextMenuRequested(d->menuButton->geometry().center()); });
    d->updateMenuButton();
}

ImageMessageWidget::~ImageMessageWidget() = default;

void ImageMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->avatar->setFontScale(scale);
    d->username->setFontScale(scale);
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::MessageTime, scale));
    // The larger fonts would be cut in a label kept at the height of scale 2.
    d->timeLabel->setFixedHeight(metrics::secondaryLineHeight(scale));
    d->column->setSpacing(metrics::nameGap(scale));
    d->applyMargins();
}

void ImageMessageWidget::setAvatarHidden(bool hidden)
{
    d->avatarHidden = hidden;
    d->updateAvatarVisibility();
    d->applyMargins();
}

void ImageMessageWidget::setGroupedWithPrevious(bool grouped)
{
    d->grouped = grouped;
    d->username->setVisible(!grouped);
    // A hover while grouped hid the time; a reused row that is no longer grouped shows it again.
    if (!grouped)
        d->timeLabel->show();
    d->updateAvatarVisibility();
    d->applyMargins();
}

void ImageMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int ImageMessageWidget::localId() const
{
    return d->localId;
}

void ImageMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
}

// Reserves the area before the picture is there; setImage with a picture of this size then leaves
// the row's layout as it is.
void ImageMessageWidget::setImageSize(const QSize& size)
{
    d->imageWidget->setFixedSize(imageThumbnailSize(size));
}

void ImageMessageWidget::setImage(const QPixmap& image)
{
    d->imageWidget->setImage(image);
}

void ImageMessageWidget::setImageFailed(bool failed)
{
    d->imageWidget->setFailed(failed);
}

void ImageMessageWidget::setLoading(bool loading)
{
    d->imageWidget->setLoading(loading);
}

// With the custom policy a right click emits customContextMenuRequested; without a loaded picture
// it is left to the parent widget.
void ImageMessageWidget::setImageLoaded(bool loaded)
{
    if (loaded == d->imageLoaded)
        return;
    d->imageLoaded = loaded;
    d->updateMenuButton();
    setContextMenuPolicy(loaded ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void ImageMessageWidget::setBlurred(bool blurred)
{
    d->imageWidget->setBlurred(blurred);
}

void ImageMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    // Selecting the row replaces a text selection in the name, so the two do not show together.
    if (selected)
        d->username->clearSelection();
    update();
}

void ImageMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        d->applyMargins();
    SenderRowWidget::changeEvent(event);
}

void ImageMessageWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    if (d->grouped)
        d->timeLabel->show();
    d->updateMenuButton();
    update();
    QWidget::enterEvent(event);
}

void ImageMessageWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    if (d->grouped)
        d->timeLabel->hide();
    d->menuButton->hide();
    update();
    QWidget::leaveEvent(event);
}

void ImageMessageWidget::paintEvent(QPaintEvent* event)
{
    if (d->selected)
        QPainter(this).fillRect(rect(), colors::selectedRowBackground());
    QWidget::paintEvent(event);
}

void ImageMessageWidget::resizeEvent(QResizeEvent* event)
{
    // The button is not in the layout and is placed by hand at the bottom right. Unscaled, a
    // button of 30 by 20 in a row of 500 by 200 goes to 500 - 30 - 12 = 458 and 200 - 20 - 1 =
    // 179.
    d->menuButton->move(width() - d->menuButton->width() - dpiScaledX(12),
        height() - d->menuButton->height() - dpiScaledY(1));
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
