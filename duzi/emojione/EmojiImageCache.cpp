/*
 * Turns emoji into Base64 PNG text and keeps the results in a QCache bounded by their size in
 * bytes. A request builds a key from picture path, size and ratio, and renders only when the cache
 * has no entry for it.
 */
#include "duzi/emojione/EmojiImageCache.h"

#include "duzi/emojione/EmojiImageCache_p.h"

#include "duzi/emojione/Emoji.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPixmap>
#include <QSize>

namespace duzi::emojione {

namespace {

qreal imageCacheRatio()
{
    // Fixed at the first call; without an application object at that moment, 1.0 stays for the
    // whole process.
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

} // namespace

EmojiImageCache::EmojiImageCache(int maxBytes)
    : d(std::make_unique<EmojiImageCachePrivate>())
{
    d->images.setMaxCost(maxBytes);
}

EmojiImageCache::~EmojiImageCache() = default;

QString EmojiImageCache::pngBase64(const Emoji& emoji, const QSize& size)
{
    return pngBase64(emoji, size, imageCacheRatio());
}

QString EmojiImageCache::pngBase64(const Emoji& emoji, const QSize& size, qreal ratio)
{
    const EmojiImageCachePrivate::ImageKey key { emoji.imagePath(), size.width(), size.height(), ratio };
    if (const QString* hit = d->images.object(key))
        return *hit;
    auto encoded = std::make_unique<QString>(encodePng(emoji.pixmap(size, ratio)));
    // Copied before insert(), which takes ownership and may delete the string immediately.
    const QString result = *encoded;
    // QString holds two bytes per character, so 1,000 Base64 characters cost 2,000. The minimum of
    // 1 makes an empty result count too.
    const int cost = std::max(1, encoded->size() * int(sizeof(QChar)));
    d->images.insert(key, encoded.release(), cost); // dropped at once when over budget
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

} // namespace duzi::emojione
