#pragma once

#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {
struct ChatlogImage;
} // namespace brevont::domain

namespace brevont::domain::image {

// Pictures sent in private conversations, and the pictures chat rows show. Replies finish on
// the GUI thread, never inside the call; a reply without a value is a failure.
class ChatlogImageGateway : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ChatlogImageGateway() override;

    // Uploads the picture at the path and hands it to the contact; the value is the record the
    // service confirmed.
    virtual duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* uploadImage(
        brevont::domain::UserId imUserId, const QString& path, brevont::domain::ClientMessageId clientMessageId)
        = 0;
    // Kept in memory by address.
    virtual duzi::base::Reply<QPixmap>* requestPixmap(const QUrl& url) = 0;
    // The path of the downloaded file; at once when it is on disk already.
    virtual duzi::base::Reply<QString>* downloadImage(const QUrl& url, const QString& fileName) = 0;
    virtual std::optional<QString> cachedImagePath(const QString& fileName) const = 0;

signals:
    // The upload service refused a picture meant for that contact (0 when no longer known).
    void imageUploadError(const QString& errorString, brevont::domain::UserId imUserId);
};

} // namespace brevont::domain::image
