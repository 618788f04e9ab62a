#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

namespace brevont::domain {

// A picture posted in a chat: where its full image and its thumbnail live, the size it is
// shown at, and the id the service gave it. The id and both addresses come from another
// user's message: whoever stores or fetches them must treat them as untrusted.
struct ChatlogImage
{
    QUrl thumbnailUrl;
    QUrl imageUrl;
    QSize size { 240, 240 };
    QString uuid;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(std::shared_ptr<brevont::domain::ChatlogImage>)
