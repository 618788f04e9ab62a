/*
 * Draws text into a cached pixmap and paints that, fading the text where it is cut off. Setters
 * store a changed value and mark the cache dirty; nothing is redrawn until paint calls render,
 * which also redraws when the clipped size or the pixel ratio differs. render works through alpha:
 * black text first, then the fade masks, then the colour, then the highlight beneath. sizeHint
 * measures with the same function as render and leaves the cache alone.
 */
#include "diduda/base/TextRenderer.h"

#include "diduda/base/FadeMask.h"
#include "diduda/base/TextRenderer_p.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace diduda::base {

namespace {

// These cover Qt's horizontal and vertical alignment flags; setAlignment uses them to see whether
// an axis was given.
constexpr int kHorizontalAlignmentMask = 0x1f;
constexpr int kVerticalAlignmentMask = 0x1e0;
constexpr int kUnlimitedTextWidth = 4800;

// A negative width means no limit, taken as 4800. Unwrapped text reports its full advance even
// beyond the given width, and render relies on that to notice overflow.
QSize rendererTextSize(const TextRendererPrivate& r, int width)
{
    const int limit = width < 0 ? kUnlimitedTextWidth : width;
    const int flags = r.alignment | (r.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    const QFontMetrics metrics(r.font);
    QRect bounds = metrics.boundingRect(QRect(0, 0, limit, kUnlimitedTextWidth), flags, r.text);
    if (!r.wordWrap)
        bounds.setWidth(metrics.horizontalAdvance(r.text));
    return bounds.size();
}

// Where a box of `size` goes inside `rect` under the alignment.
QPoint rendererPlacement(const QRect& rect, const QSize& size, int alignment)
{
    // A box larger than the rect gets a negative offset: 140 in 100 starts at -20 when centred and
    // at -40 when aligned right.
    int x = rect.x();
    if (alignment & Qt::AlignHCenter)
        x += (rect.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight)
        x += rect.width() - size.width();
    int y = rect.y();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - size.height();
    return QPoint(x, y);
}

// The pixmap's size in logical pixels; a null pixmap has none (and no usable ratio).
QSize logicalPixmapSize(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QSize(0, 0);
    return QSize(qRound(pixmap.width() / pixmap.devicePixelRatioF()),
        qRound(pixmap.height() / pixmap.devicePixelRatioF()));
}

// DestinationIn multiplies the alpha already drawn by the gradient's, so the text must be on the
// pixmap first. `length` runs along the fade and `across` is the other side; without stops the
// pixels stay as they are.
void applyFadeMask(QPainter& painter, int length, int across, bool vertical, bool fadeStart, bool fadeEnd)
{
    const QGradientStops stops = fadeMaskStops(length, fadeStart, fadeEnd);
    if (stops.isEmpty())
        return;
    QLinearGradient gradient(0, 0, vertical ? 0 : length, vertical ? length : 0);
    gradient.setStops(stops);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(vertical ? QRect(0, 0, across, length) : QRect(0, 0, length, across), gradient);
}

} // namespace

void TextRendererPrivate::render(int width, int height, int ratio)
{
    const QSize full = rendererTextSize(*this, width);
    // The pixmap is no larger than the text needs. An unwrapped text 80 wide keeps its pixmap when
    // the rect grows from 100 to 120.
    const int c = qMin(full.width(), width);
    const int d = qMin(full.height(), height);
    const QSize logical = logicalPixmapSize(pixmap);
    // A screen of another pixel ratio needs new pixels even at the same logical size.
    const bool resized = logical != QSize(c, d) || (!pixmap.isNull() && pixmap.devicePixelRatio() != ratio);
    if (!dirty && !resized)
        return;
    if (resized)
        pixmap = QPixmap(qRound(c * double(ratio)), qRound(d * double(ratio)));
    ++renderCount;
    dirty = false;
    // A zero width or height gives a null pixmap, which no painter can draw on.
    if (pixmap.isNull())
        return;
    // Set before the painter is opened, so that all drawing below uses logical coordinates.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents and a reused one still holds the previous text.
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    // Just the alpha of this black survives; the SourceIn fill below brings the real colour.
    painter.setPen(Qt::black);
    QTextOption option { Qt::Alignment(alignment) };
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    const QRect area(0, 0, c, d);
    // The text is laid out at its full size and the pixmap's edges cut it, on the side away from
    // the alignment.
    painter.drawText(QRectF(QRect(rendererPlacement(area, full, alignment), full)), text, option);

    if (c < full.width()) {
        // The fade goes where text was cut: at the start for right alignment, at the end for left,
        // at both for centred.
        applyFadeMask(painter, c, d, false, alignment & (Qt::AlignRight | Qt::AlignHCenter),
            alignment & (Qt::AlignLeft | Qt::AlignHCenter));
    }
    // Without verticalFade, text that is too tall simply ends at the edge.
    if (d < full.height() && verticalFade) {
        applyFadeMask(painter, d, c, true, alignment & (Qt::AlignBottom | Qt::AlignVCenter),
            alignment & (Qt::AlignTop | Qt::AlignVCenter));
    }
    // SourceIn keeps the alpha of text and fades and replaces the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(area, color);
    if (!secondaryText.isEmpty()) {
        // The secondary text is never drawn; its measured size, plus one each way, sets a
        // highlight at the pixmap's top-left corner. This comes after the colour fill, which would
        // otherwise recolour the highlight too.
        const QRect behind = QFontMetrics(font).boundingRect(secondaryText).adjusted(0, 0, 1, 1);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(QRect(QPoint(0, 0), behind.size()), highlightColor);
    }
}

TextRenderer::TextRenderer()
    : d(std::make_unique<TextRendererPrivate>())
{
}

TextRenderer::~TextRenderer() = default;

void TextRenderer::setText(const QString& text)
{
    if (text == d->text)
        return;
    d->text = text;
    d->dirty = true;
}

QString TextRenderer::text() const
{
    return d->text;
}

void TextRenderer::setFont(const QFont& font)
{
    if (font == d->font)
        return;
    d->font = font;
    d->dirty = true;
}

QFont TextRenderer::font() const
{
    return d->font;
}

void TextRenderer::setColor(const QColor& color)
{
    if (color == d->color)
        return;
    d->color = color;
    d->dirty = true;
}

QColor TextRenderer::color() const
{
    return d->color;
}

void TextRenderer::setAlignment(Qt::Alignment alignment)
{
    int value = static_cast<int>(alignment);
    // Each axis needs a flag, since render tests for left and top when choosing fades.
    // AlignVCenter alone is stored with AlignLeft added.
    if (!(value & kHorizontalAlignmentMask))
        value |= Qt::AlignLeft;
    if (!(value & kVerticalAlignmentMask))
        value |= Qt::AlignTop;
    if (value == d->alignment)
        return;
    d->alignment = value;
    d->dirty = true;
}

Qt::Alignment TextRenderer::alignment() const
{
    return Qt::Alignment(d->alignment);
}

void TextRenderer::setWordWrap(bool wrap)
{
    if (wrap == d->wordWrap)
        return;
    d->wordWrap = wrap;
    d->dirty = true;
}

bool TextRenderer::wordWrap() const
{
    return d->wordWrap;
}

void TextRenderer::setSecondaryText(const QString& text)
{
    if (text == d->secondaryText)
        return;
    d->secondaryText = text;
    d->dirty = true;
}

void TextRenderer::setHighlightColor(const QColor& color)
{
    if (color == d->highlightColor)
        return;
    d->highlightColor = color;
    d->dirty = true;
}

void TextRenderer::setVerticalFade(bool fade)
{
    if (fade == d->verticalFade)
        return;
    d->verticalFade = fade;
    d->dirty = true;
}

QSize TextRenderer::sizeHint(int width) const
{
    return rendererTextSize(*d, width);
}

// The painter must be active on a device, as its pixel ratio is read before rendering.
void TextRenderer::paint(QPainter* painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const int ratio = qMax(1, painter->device()->devicePixelRatio());
    d->render(rect.width(), rect.height(), ratio);
    // Measured after render, which may have replaced the pixmap; one smaller than the rect is then
    // placed by the alignment.
    const QSize logical = logicalPixmapSize(d->pixmap);
    painter->drawPixmap(rendererPlacement(rect, logical, d->alignment), d->pixmap);
}

// Stays the same across a paint that reuses the cached pixmap.
int TextRenderer::renderCount() const
{
    return d->renderCount;
}

} // namespace diduda::base
