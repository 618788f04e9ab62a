#pragma once

#include <QString>

#include <memory>

class QSize;

namespace duzi::emojione {

class Emoji;
class EmojiImageCachePrivate;

// Inline emoji pictures for HTML (PNG, Base64), kept per picture, logical size and device pixel ratio.
// Rendering and encoding one emoji costs far more than drawing the chat row it sits in, and the
// same few emoji repeat across messages. Least recently used pictures go first once the byte
// budget is spent. GUI thread only.
class EmojiImageCache
{
public:
    explicit EmojiImageCache(int maxBytes = 8 * 1024 * 1024);
    ~EmojiImageCache();
    EmojiImageCache(const EmojiImageCache&) = delete;
    EmojiImageCache& operator=(const EmojiImageCache&) = delete;

    // The emoji's picture at the application's device pixel ratio, as PNG in Base64.
    QString pngBase64(const Emoji& emoji, const QSize& size);
    QString pngBase64(const Emoji& emoji, const QSize& size, qreal ratio);

    int count() const;
    void clear();

    // The process-wide instance used by the chat-text renderer.
    static EmojiImageCache& instance();

private:
    std::unique_ptr<EmojiImageCachePrivate> d;
};

} // namespace duzi::emojione
