/*
 * Paints a gradient name plate with a frame and optional badges around a child label that holds
 * the name. The constructor copies the tier's assets, and fitToHeight() derives borders, margins,
 * badge pixmaps and font from the height. A new name or height marks the cached image stale;
 * paintEvent() has renderPlate() rebuild it when needed and then only draws the image. Normally
 * the label shows the name above that image, but on a plate too narrow for sizeHint() the name is
 * drawn into the image with a fade and the label is hidden.
 */
#include "ui/widgets/BigSpenderUsernameWidget.h"

#include "core/Core.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/BigSpenderUsernameWidget_p.h"
#include "duzi/utils/TextUtils.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace ui::widgets {

namespace {

// Spreads the colours evenly from left to right: three colours get the stops 0, 0.5 and 1. One
// colour gives a plain brush, which also keeps the division by last from being 0 / 0. No colours
// give no brush, so the shape drawn next stays unfilled.
void setGradientBrush(QPainter& painter, const QStringList& colors, const QRect& rect)
{
    if (colors.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        return;
    }
    if (colors.size() == 1) {
        painter.setBrush(QColor(colors.first()));
        return;
    }
    QLinearGradient gradient(rect.left(), 0, rect.right(), 0);
    const int last = colors.size() - 1;
    for (int i = 0; i <= last; ++i)
        gradient.setColorAt(double(i) / last, QColor(colors.at(i)));
    painter.setBrush(gradient);
}

// Badge pixmaps are sized in device pixels while margins and hints count logical ones, so the
// width is converted before it is added to them.
int logicalWidth(const QPixmap& pixmap)
{
    return helpers::fromDevicePixels(pixmap.size()).width();
}

} // namespace

BigSpenderUsernameWidget::BigSpenderUsernameWidget(
    brevont::domain::BigSpenderTier tier, int textHeight, QWidget* parent)
    : BaseUsernameWidget(parent)
    , d(std::make_unique<BigSpenderUsernameWidgetPrivate>())
{
    // Without a core, a repository or assets for the tier, the colours and badge images stay empty
    // and the title keeps its default; the name still shows.
    const core::Core* core = core::Core::instance();
    brevont::domain::BigSpenderAssetsRepository* repository
        = core ? core->bigSpenderAssetsRepository() : nullptr;
    if (repository) {
        if (const auto assets = repository->assets(tier)) {
            d->backgroundColors = assets->backgroundColors;
            d->borderColors = assets->frameColors;
            d->leftAdornmentUrl = assets->leftAdornmentUrl;
            d->rightAdornmentUrl = assets->rightAdornmentUrl;
            d->title = assets->friendlyName;
            d->leadingBadgeSvg = assets->leftAdornmentImage;
            d->trailingBadgeSvg = assets->rightAdornmentImage;
        }
    }

    d->label = new QLabel(this);
    // Names come from other users: never let them turn into markup.
    d->label->setTextFormat(Qt::PlainText);
    QPalette palette = d->label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x8E, 0xFF));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    d->label->setPalette(palette);
    d->label->setContentsMargins(0, 0, 0, 0);
    // Leaves context menu requests to the parent widget instead of opening the label's own menu.
    d->label->setContextMenuPolicy(Qt::NoContextMenu);
    d->label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    d->layout = new QHBoxLayout(this);
    d->layout->addWidget(d->label, 0, Qt::AlignVCenter);

    // Must come last: it sets the font on the label and the margins on the layout, so both have to
    // exist.
    fitToHeight(textHeight);
}

BigSpenderUsernameWidget::~BigSpenderUsernameWidget() = default;

void BigSpenderUsernameWidget::setUsername(const QString& text)
{
    d->label->setText(duzi::utils::displayedText(text));
    d->label->setAlignment(
        text.isRightToLeft() ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    // The plate's drawing depends on the text's width, so a new name needs a new image as well as
    // a new size hint.
    d->cacheStale = true;
    updateGeometry();
    update();
}

void BigSpenderUsernameWidget::setTextHeight(int height)
{
    fitToHeight(height);
}

void BigSpenderUsernameWidget::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    d->label->setTextInteractionFlags(flags);
}

void BigSpenderUsernameWidget::clearSelection()
{
    d->label->setSelection(0, 0);
}

QLabel* BigSpenderUsernameWidget::label() const
{
    return d->label;
}

int BigSpenderUsernameWidget::fontPixelSize() const
{
    return d->fontPixelSize;
}

bool BigSpenderUsernameWidget::isTall() const
{
    return d->textHeight > helpers::dpiScaledY(17);
}

// Rebuilds everything that depends on the height. The height is stored first because isTall()
// reads it from there.
void BigSpenderUsernameWidget::fitToHeight(int height)
{
    d->textHeight = height;
    const bool tall = isTall();
    // The short values are single-precision constants widened to double.
    d->outerBorderWidth = tall ? helpers::dpiScaledXF(1.0) : helpers::dpiScaledXF(double(0.8f));
    d->innerInset = tall ? helpers::dpiScaledXF(1.5) : helpers::dpiScaledXF(double(1.2f));
    d->frameRadius = tall ? 2.0 : double(1.6f);
    d->plateRadius = tall ? 3.0 : double(2.4f);
    d->sideMargin = tall ? helpers::dpiScaledX(5) : helpers::dpiScaledX(4);
    d->spacing = tall ? helpers::dpiScaledX(8) : helpers::dpiScaledX(6);

    // Leaves room for the border above and below: at scale 1 a height of 20 gives 20 - 2 = 18, and
    // a height of 16 gives 14.4, cut to 14. It can drop to zero or below for tiny heights, and
    // then no badge is made.
    d->badgeHeight = int(height - 2 * d->outerBorderWidth);
    d->leadingBadge = d->leadingBadgeSvg.isEmpty() || d->badgeHeight <= 0
        ? QPixmap()
        : cachedSvgDataPixmap(d->leadingBadgeSvg, d->badgeHeight, Qt::transparent);
    d->trailingBadge = d->trailingBadgeSvg.isEmpty() || d->badgeHeight <= 0
        ? QPixmap()
        : cachedSvgDataPixmap(d->trailingBadgeSvg, d->badgeHeight, Qt::transparent);

    // Only the leading badge moves the label. The trailing one has no place in the layout; it is
    // drawn after the text and counted in sizeHint().
    int left = d->sideMargin;
    if (!d->leadingBadge.isNull())
        left += logicalWidth(d->leadingBadge) + d->spacing;
    d->layoutMargins = QMargins(left, 0, 0, 0);
    d->layout->setContentsMargins(d->layoutMargins);
    d->layout->setSpacing(d->spacing);

    // The largest Roboto Medium size whose ascent, framed, still fits the height.
    int size = 7;
    // Each round accepts a size and tests the one after it, so 8 is taken untested and a negative
    // height keeps 7. On a tall plate at scale 1 the need is ascent + 5, so for a height of 20
    // growth stops when the next size has an ascent above 15.
    if (height >= 0) {
        for (;;) {
            ++size;
            const QFontMetrics metrics(robotoMediumFontPx(size + 1));
            const int needed = int(2 * d->outerBorderWidth + metrics.ascent() + 2 * d->innerInset);
            if (needed > height)
                break;
        }
    }
    d->fontPixelSize = size;
    d->label->setFont(robotoMediumFontPx(size));

    d->label->setFixedHeight(qMax(0, height));
    setFixedHeight(qMax(0, height));
    d->cacheStale = true;
    updateGeometry();
    update();
}

// Outline of the name where the label shows left-aligned text, used to measure it and to place the
// trailing badge. The early return for an empty name also protects text.at(0).
QPainterPath BigSpenderUsernameWidget::textPath() const
{
    QPainterPath path;
    const QString text = d->label->text();
    if (text.isEmpty())
        return path;
    const QFont font = d->label->font();
    const QFontMetrics metrics(font);
    // A first glyph that reaches left of its origin is pushed right by that amount, so it starts
    // at the margin.
    const int x = d->layoutMargins.left() + d->label->contentsMargins().left()
        - qMin(metrics.leftBearing(text.at(0)), 0);
    // Baseline that centres ascent plus descent in the widget: height 20, ascent 13 and descent 4
    // give 29 / 2 = 14.
    const int y = (height() + metrics.ascent() - metrics.descent()) / 2;
    path.addText(x, y, font, text);
    return path;
}

// Measured from the outline, not from the label. A tall plate at scale 1 with a 60.2 wide name and
// an 18 wide leading badge needs 61 + 10 + 18 + 8 = 97. The extra 3 is added only when there is no
// badge at all.
QSize BigSpenderUsernameWidget::sizeHint() const
{
    int width = qCeil(textPath().boundingRect().width()) + 2 * d->sideMargin;
    if (!d->leadingBadge.isNull())
        width += logicalWidth(d->leadingBadge) + d->spacing;
    if (!d->trailingBadge.isNull())
        width += logicalWidth(d->trailingBadge) + d->spacing;
    if (d->leadingBadge.isNull() && d->trailingBadge.isNull())
        width += helpers::dpiScaledX(3);
    return QSize(width, d->textHeight);
}

QSize BigSpenderUsernameWidget::minimumSizeHint() const
{
    return sizeHint();
}

void BigSpenderUsernameWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The size check catches resizes and changes of the pixel ratio, neither of which sets the
    // stale flag.
    if (d->cacheStale || d->cachedImage.size() != helpers::toDevicePixels(size()))
        renderPlate();
    painter.drawImage(0, 0, d->cachedImage);
}

void BigSpenderUsernameWidget::renderPlate()
{
    d->cacheStale = false;
    const QSize deviceSize = helpers::toDevicePixels(size());
    const double ratio = helpers::devicePixelRatio();
    d->workImage = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
    d->workImage.setDevicePixelRatio(ratio);
    d->workImage.fill(Qt::transparent);
    // An empty image cannot be painted on, so it is stored as it is.
    if (deviceSize.isEmpty()) {
        d->cachedImage = d->workImage;
        return;
    }

    const QPainterPath path = textPath();
    {
        QPainter painter(&d->workImage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        setGradientBrush(painter, d->backgroundColors, rect());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRoundedRect(
            rect(), helpers::dpiScaledXF(d->plateRadius), helpers::dpiScaledYF(d->plateRadius));

        if (!d->label->text().isEmpty()) {
            painter.save();
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 255, 255, 102), helpers::dpiScaledXF(0.5)));
            painter.drawPath(path);
            painter.restore();
        }

        // Has to precede the badges, since it fills the inside of the plate and would cover them.
        paintFrame(painter);

        const double badgeY = (d->textHeight - d->badgeHeight) * 0.5;
        if (!d->leadingBadge.isNull())
            painter.drawPixmap(QPointF(d->sideMargin, badgeY), d->leadingBadge);
        if (!d->trailingBadge.isNull()) {
            // Follows the end of the name, not the plate's right edge, so on a wide plate the
            // badge stays beside the text.
            const int x = int(path.boundingRect().right() + d->spacing);
            painter.drawPixmap(QPointF(x, badgeY), d->trailingBadge);
        }
    }
    d->cachedImage = d->workImage.copy();
    d->cachedImage.setDevicePixelRatio(ratio);

    // The label is hidden once its text is in the image, or it would draw the name again without
    // the fade. While hidden it takes no mouse input, so the name cannot be selected.
    if (sizeHint().width() > width()) {
        QPainter painter(&d->cachedImage);
        paintFadedText(painter);
        d->label->hide();
    } else if (d->label->isHidden()) {
        d->label->show();
    }
}

// The frame is a filled shape with a smaller body filled on top, which leaves a ring. On a tall
// plate 100 wide at scale 1 the frame spans 1.5 to 98.5 and the body 2.5 to 97.5: a ring 1 wide.
void BigSpenderUsernameWidget::paintFrame(QPainter& painter)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const double inset = d->innerInset;
    const double outer = d->outerBorderWidth;
    const double rx = helpers::dpiScaledXF(d->frameRadius);
    const double ry = helpers::dpiScaledYF(d->frameRadius);

    setGradientBrush(painter, d->borderColors, rect());
    const int frameShrink = int(2 * inset);
    painter.drawRoundedRect(QRectF(inset, inset, width() - frameShrink, height() - frameShrink), rx, ry);

    setGradientBrush(painter, d->backgroundColors, rect());
    const int bodyShrink = int(2 * outer + 2 * inset);
    painter.drawRoundedRect(
        QRectF(outer + inset, outer + inset, width() - bodyShrink, height() - bodyShrink), rx, ry);
}

void BigSpenderUsernameWidget::paintFadedText(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    d->label->render(&painter, QPoint(d->label->x(), 0), QRegion(), QWidget::DrawChildren);
    painter.setPen(Qt::NoPen);
    // From here on painting erases by the alpha of what is drawn: transparent stops keep the image
    // and the opaque end removes it. On a label spanning 0 to 100 nothing changes up to 85 and all
    // is gone at 100. The fill covers the whole plate, so body and frame fade with the text, and
    // whatever lies right of the label vanishes too.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    const QRect labelRect = d->label->geometry();
    QLinearGradient fade(labelRect.topLeft(), labelRect.topRight());
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(0.85, Qt::transparent);
    fade.setColorAt(1, Qt::white);
    painter.fillRect(rect(), fade);
}

} // namespace ui::widgets
