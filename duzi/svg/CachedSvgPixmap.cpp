#include "duzi/svg/CachedSvgPixmap.h"

#include "duzi/base/FreedPages.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/svg/SvgPixmapCache.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// The ratio the display helpers render at (read once: the client scales its own layout).
qreal applicationRatio()
{
    return appDevicePixelRatio();
}

QPixmap renderInto(QSvgRenderer& renderer, const QSize& size, const QColor& fill)
{
    const qreal ratio = applicationRatio();
    QPixmap pixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(fill);
    if (renderer.isValid() && !pixmap.isNull()) {
        {
            QPainter painter(&pixmap);
            renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
        }
        return keptPixmap(pixmap);
    }
    return pixmap;
}

QPixmap renderPath(const QString& path, const QSize& size, const QColor& fill)
{
    return keptPixmap(renderSvgPixmap(path, size, fill));
}

// Downloaded pictures choose their own aspect ratio; keep a freak one from allocating a huge pixmap.
constexpr int maxLogicalWidth = 4096;

// Width from the picture's aspect ratio; an unreadable picture has the default size (-1, -1)
// and so comes out square.
QPixmap renderDataByHeight(const QByteArray& data, int height, const QColor& fill)
{
    QSvgRenderer renderer(data);
    const QSize natural = renderer.defaultSize();
    QSize size(height, height);
    if (natural.height() != 0) {
        const float scale = float(height) / float(natural.height());
        const float width = std::min(float(natural.width()) * scale, float(maxLogicalWidth));
        size = QSize(qRound(width), qRound(float(natural.height()) * scale));
    }
    return renderInto(renderer, size, fill);
}

SvgPixmapCache& processCache()
{
    static SvgPixmapCache cache(applicationRatio(), renderPath, renderDataByHeight);
    static const bool cleanUp = [] {
        // Pixmaps go while the application object still exists.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { processCache().clear(); });
        duzi::base::releaseWhenHandingBack([] { processCache().dropUnused(); });
        return true;
    }();
    Q_UNUSED(cleanUp);
    return cache;
}

} // namespace

QPixmap cachedSvgPixmap(const QString& path, const QSize& size, const QColor& fill)
{
    return processCache().pathPixmap(path, size, fill);
}

QPixmap cachedSvgDataPixmap(const QByteArray& data, int height, const QColor& fill)
{
    return processCache().dataPixmap(data, height, fill);
}
