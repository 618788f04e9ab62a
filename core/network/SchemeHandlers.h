#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QObject;

namespace diduda::animation {
class Animation;
}

namespace duzi::base {
template <typename T> class Reply;
}

// Pictures for the URLs of the application's own schemes, asked by the pages of either web view.
// Every entry point returns a new reply without parent that finishes on a later event-loop turn,
// with a value only when the picture was found. `context` lives at least as long as the request:
// the result's buffer is its child, and the services are asked under it. GUI thread only.
namespace core::network::schemes::handler {

struct Result
{
    QByteArray mimeType;
    // A closed QBuffer holding the bytes; a child of the request's context object.
    QIODevice* device = nullptr;
};

using ResultReply = duzi::base::Reply<Result>;

// achievements://... : the crown icon of the level (SVG).
ResultReply* handleAchievementUrl(const QString& url, QObject* context);
// gifts://gift_icon?gift_id=N : the generic gift icon (SVG) for any non-zero id.
ResultReply* handleGiftIconUrl(const QString& url, QObject* context);
// resources://HOST... : one of the kinds below, by host.
ResultReply* handleResourceUrl(const QString& url, QObject* context);

ResultReply* handleGiftImage(const QString& url, QObject* context);
ResultReply* handleGiftAnimation(const QString& url, QObject* context);
ResultReply* handleRoomMemberProfile(const QString& url, QObject* context);
ResultReply* handleZulProfilePicture(const QString& url, QObject* context);
ResultReply* handleMyProfilePicture(const QString& url, QObject* context);
ResultReply* handleMyFlairPicture(const QString& url, QObject* context);
ResultReply* handleZulFlairPicture(const QString& url, QObject* context);
ResultReply* handleRoomMemberFlair(const QString& url, QObject* context);

// The first frame of a gift animation at a pixel size, null when the animation is not valid.
// Animations are the widget library's, which this layer only hands around: the program sets the
// renderer at start-up; without one gift pictures fail.
using GiftFrameRenderer = std::function<QPixmap(const diduda::animation::Animation& animation, const QSize& size)>;
void setGiftFrameRenderer(GiftFrameRenderer renderer);

} // namespace core::network::schemes::handler
