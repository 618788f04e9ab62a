/*
 * Creates and reshapes pixmaps for display: SVG renderings on a filled background, masked or
 * clipped pictures, initials drawn over a base, and PNG text. The SVG functions meet in
 * renderWith(), which paints on a filledPixmap(). The shaping functions draw the source into a
 * transparent pixmap of equal pixel count and return it through keptPixmap(). Painting uses
 * logical coordinates, which the pixmap's device pixel ratio turns into pixels, so that ratio has
 * to be set before a painter starts.
 */
#include "duzi/display/Pixmaps.h"

#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>

namespace {

// Uses the application's ratio, not the pixmap's own, and truncates: 25 pixels at ratio 2 give 12
// units.
QRect logicalRect(const QPixmap& pixmap)
{
    const double ratio = appDevicePixelRatio();
    return QRect(0, 0, static_cast<int>(pixmap.width() / ratio), static_cast<int>(pixmap.height() / ratio));
}

// Takes the pixel count from the source but the ratio from the application, so that it agrees with
// logicalRect(). The explicit fill is needed because a new QPixmap has undefined content.
QPixmap transparentLike(const QPixmap& pixmap)
{
    QPixmap result(pixmap.size());
    result.setDevicePixelRatio(appDevicePixelRatio());
    result.fill(QColor(0, 0, 0, 0));
    return result;
}

QPixmap renderWith(QSvgRenderer& renderer, const QSize& size, const QColor& fill)
{
    QPixmap pixmap = filledPixmap(size, fill);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    return pixmap;
}

QPixmap renderByHeight(QSvgRenderer& renderer, int height, const QColor& fill)
{
    const QSize defaultSize = renderer.defaultSize();
    // An SVG of no height gives the same square as one that failed to load.
    const float defaultHeight = defaultSize.height() != 0 ? defaultSize.height() : -1.0f;
    const float defaultWidth = defaultSize.height() != 0 ? defaultSize.width() : -1.0f;
    const float scale = static_cast<float>(height) / defaultHeight;
    const QSize size(qRound(defaultWidth * scale), qRound(defaultHeight * scale));
    return renderWith(renderer, size, fill);
}

} // namespace

QPixmap filledPixmap(const QSize& size, const QColor& color)
{
    // Allocates device pixels, then sets the ratio: 100 x 100 at ratio 1.5 holds 150 x 150 pixels
    // but still paints as 100 x 100.
    QPixmap pixmap(devicePixelSize(size));
    pixmap.setDevicePixelRatio(appDevicePixelRatio());
    pixmap.fill(color);
    return pixmap;
}

QPixmap renderSvgPixmap(const QString& svgPath, const QSize& size, const QColor& fill)
{
    QSvgRenderer renderer(svgPath);
    return renderWith(renderer, size, fill);
}

QPixmap renderSvgPixmapByHeight(const QString& svgPath, int height, const QColor& fill)
{
    QSvgRenderer renderer(svgPath);
    return renderByHeight(renderer, height, fill);
}

QPixmap renderSvgDataPixmapByHeight(const QByteArray& svgData, int height, const QColor& fill)
{
    QSvgRenderer renderer(svgData);
    return renderByHeight(renderer, height, fill);
}

QPixmap squareMaskPixmap(const QSize& size)
{
    QPixmap pixmap(size);
    // Starts with alpha 0, since the mask takes effect through its alpha: whatever the SVG leaves
    // unpainted cuts the picture away.
    pixmap.fill(QColor(255, 255, 255, 0));
    QPainter painter(&pixmap);
    QSvgRenderer renderer(QStringLiteral(":/assets/square_mask.svg"));
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    return pixmap;
}

QPixmap squareMaskedPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    QPixmap result = transparentLike(pixmap);
    const QRect rect = logicalRect(pixmap);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(rect, pixmap);
    // DestinationIn keeps what is already painted, multiplied by the alpha of what comes next, so
    // the picture has to be drawn before the mask.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // The mask is built in device pixels and drawn into the logical rectangle: at ratio 2, a
    // 200-pixel mask fills 100 units, which are 200 pixels again.
    painter.drawPixmap(rect, squareMaskPixmap(result.size()));
    painter.end();
    return keptPixmap(result);
}

QPixmap circularPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    const QRect rect = logicalRect(pixmap);
    QPainterPath ellipse;
    ellipse.addEllipse(rect);
    QPixmap result = transparentLike(pixmap);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip must be in place before drawing; the corners outside the ellipse then keep their
    // transparent fill.
    painter.setClipPath(ellipse, Qt::ReplaceClip);
    painter.drawPixmap(rect, pixmap);
    painter.end();
    return keptPixmap(result);
}

QPixmap initialsPixmap(const QPixmap& base, const QString& text)
{
    if (base.isNull() || text.isEmpty())
        return {};

    // Shares its data with base until the painter starts and detaches it, so the caller's pixmap
    // is not painted on.
    QPixmap result = base;
    const double ratio = appDevicePixelRatio();
    const QSizeF logical(qRound(base.width() / ratio), qRound(base.height() / ratio));
    // simplified() turns tabs and line breaks into spaces, which are then removed. Text of
    // whitespace alone returns the base unchanged, whereas empty text gave a null pixmap above.
    QString initials = text.simplified();
    initials.remove(QLatin1Char(' '));
    if (initials.isEmpty())
        return result;

    QFont font = robotoNormalFontPt(5);
    // Both margins derive from the width. A 100 x 100 base has dx 25 and dy 20, leaving a
    // rectangle at (25, 19) of 50 x 61.
    const float dx = static_cast<float>(logical.width() * 0.25);
    const float dy = static_cast<float>(logical.width() * 0.2);
    const QRect rect = QRect(0, 0, static_cast<int>(logical.width()), static_cast<int>(logical.height()))
                           .adjusted(static_cast<int>(dx), static_cast<int>(dy - 0.5f), static_cast<int>(-dx),
                               static_cast<int>(-dy - 0.5f));
    const QFontMetrics metrics(font);
    const float sx = static_cast<float>(rect.width()) / metrics.horizontalAdvance(initials);
    const float sy = static_cast<float>(rect.height()) / metrics.height();
    // The 5-point font is only a measuring start. If the text measures 10 x 7 in it, the 50 x 61
    // rectangle allows factors 5 and about 8.7; the smaller one wins and gives 25 points.
    const double pointSize = font.pointSizeF() * std::min(sy, sx);
    // A base too small to hold any text keeps its look.
    if (!(pointSize > 0.0))
        return result;
    font.setPointSizeF(pointSize);

    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, initials);
    painter.end();
    return result;
}

QPixmap keptPixmap(const QPixmap& painted)
{
    return painted.copy();
}

QString pixmapToBase64Png(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save returns an empty string, like a null pixmap, so callers never get a partly
    // written picture.
    if (!pixmap.save(&buffer, "PNG"))
        return {};
    return QString::fromLatin1(bytes.toBase64());
}
