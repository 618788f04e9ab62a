#pragma once

#include <QCache>
#include <QHashFunctions>
#include <QString>

namespace duzi::emojione {

class EmojiImageCachePrivate
{
public:
    // The picture's path rather than the code alone: catalogues under other roots (tests) may hold
    // other pictures for the same code.
    struct ImageKey
    {
        QString path;
        int width;
        int height;
        qreal ratio;
        bool operator==(const ImageKey& o) const
        {
            return width == o.width && height == o.height && ratio == o.ratio && path == o.path;
        }
        friend uint qHash(const ImageKey& key, uint seed = 0)
        {
            QtPrivate::QHashCombine combine;
            seed = combine(seed, key.path);
            seed = combine(seed, key.width);
            seed = combine(seed, key.height);
            return combine(seed, key.ratio);
        }
    };

    QCache<ImageKey, QString> images; // cost: bytes of the encoded text
};

} // namespace duzi::emojione
