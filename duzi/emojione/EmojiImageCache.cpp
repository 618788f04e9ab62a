#include "duzi/emojione/EmojiImageCache.h"

#include "duzi/emojione/Emoji.h"

#include <QBuffer>
#include <QCache>
#include <QHashFunctions>
#include <QGuiApplication>
#include <QPixmap>
#include <QSize>

namespace duzi::emojione {

namespace {

qreal applicationRatio()
{
    static const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio;
}

QString encodePng(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The picture's path rather than the code alone: catalogues under other roots (tests) may hold
// other pictures for the same code.
struct ImageKey {
    QString path;
    int width;
    int height;
    qreal ratio;
    bool operator==(const ImageKey& o) const
    {
        return width == o.width && height == o.height && ratio == o.ratio && path == o.path;
    }
};

uint qHash(const ImageKey& key, uint seed = 0)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, key.path);
    seed = combine(seed, key.width);
    seed = combine(seed, key.height);
    return combine(seed, key.ratio);
}

}  // namespace

struct EmojiImageCache::Private {
    QCache<ImageKey, QString> images;   // cost: bytes of the encoded text
};

EmojiImageCache::EmojiImageCache(int maxBytes) : d(std::make_unique<Private>())
{
    d->images.setMaxCost(maxBytes);
}

EmojiImageCache::~EmojiImageCache() = default;

QString EmojiImageCache::pngBase64(const Emoji& emoji, const QSize& size)
{
    return pngBase64(emoji, size, applicationRatio());
}

QString EmojiImageCache::pngBase64(const Emoji& emoji, const QSize& size, qreal ratio)
{
    const ImageKey key{emoji.imagePath(), size.width(), size.height(), ratio};
    if (const QString* hit = d->images.object(key))
        return *hit;
    auto encoded = std::make_unique<QString>(encodePng(emoji.pixmap(size, ratio)));
    const QString result = *encoded;
    const int cost = std::max(1, encoded->size() * int(sizeof(QChar)));
    d->images.insert(key, encoded.release(), cost);   // dropped at once when over budget
    return result;
}

int EmojiImageCache::count() const
{
    return d->images.count();
}

void EmojiImageCache::clear()
{
    d->images.clear();
}

EmojiImageCache& EmojiImageCache::instance()
{
    static EmojiImageCache cache;
    return cache;
}

}  // namespace duzi::emojione
