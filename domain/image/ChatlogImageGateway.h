#pragma once

#include <QPixmap>
#include <QString>
#include <QUrl>

#include <optional>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain::image {

// Thumbnails and full files of the pictures posted in chats. Replies finish on the GUI thread; a
// reply without a value is a failure.
class ChatlogImageGateway
{
public:
    virtual ~ChatlogImageGateway();

    // Kept in memory by address.
    virtual duzi::base::Reply<QPixmap>* thumbnail(const QUrl& thumbnailUrl) = 0;
    // The path of the downloaded full file; at once when it is on disk already.
    virtual duzi::base::Reply<QString>* downloadImage(const QUrl& imageUrl, const QString& imageId) = 0;
    virtual std::optional<QString> cachedImagePath(const QString& imageId) const = 0;
};

} // namespace brevont::domain::image
