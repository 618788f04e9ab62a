#include "core/web/js/PageBridges.h"

#include "core/events/Bus.h"
#include "core/events/PageRequestEvents.h"
#include "core/events/YouTubeVideoEvents.h"

#include <QDebug>
#include <QJsonDocument>

namespace core::web::js {

FlutterBridge::FlutterBridge(QObject* parent)
    : BaseBridge(parent)
{
}

FlutterBridge::~FlutterBridge() = default;

void FlutterBridge::onMethodCalledFromFlutter(
    const QString& methodChannel, const QString& methodName, const QString& args)
{
    // toMap() of an array or a scalar is empty, as is a document that did not parse.
    const QVariantMap map = QJsonDocument::fromJson(args.toUtf8()).toVariant().toMap();
    // Argument names only: the values may be a room password or a key.
    qDebug() << "onMethodCalledFromFlutter" << methodChannel << methodName << map.keys();
    emit methodCalled(methodChannel, methodName, map);
}

void FlutterBridge::onFlutterAppLoaded()
{
    qDebug() << "onFlutterAppLoaded";
    emit loaded();
}

void FlutterBridge::onFlutterFirstFrame()
{
    qDebug() << "onFlutterFirstFrame";
    emit shown();
}

class GiftAnimationPlayerBridgePrivate
{
public:
    QSharedPointer<GiftAnimationPlayerBridgeNotifier> shared;
    std::unique_ptr<GiftAnimationPlayerBridgeNotifier> own = std::make_unique<GiftAnimationPlayerBridgeNotifier>();
};

GiftAnimationPlayerBridge::GiftAnimationPlayerBridge(
    QSharedPointer<GiftAnimationPlayerBridgeNotifier> notifier, QObject* parent)
    : BaseBridge(parent)
    , d(std::make_unique<GiftAnimationPlayerBridgePrivate>())
{
    d->shared = std::move(notifier);
    if (d->shared) {
        connect(d->own.get(), &GiftAnimationPlayerBridgeNotifier::finished, d->shared.get(),
            &GiftAnimationPlayerBridgeNotifier::finished, Qt::QueuedConnection);
    }
}

GiftAnimationPlayerBridge::~GiftAnimationPlayerBridge() = default;

void GiftAnimationPlayerBridge::finished()
{
    emit d->own->finished();
}

YtPlayerBridge::YtPlayerBridge(QSharedPointer<YtPlayerBridgeNotifier> notifier, const rooms::Id& room, QObject* parent)
    : BaseBridge(parent)
    , room_(room)
    , notifier_(std::move(notifier))
{
}

YtPlayerBridge::~YtPlayerBridge() = default;

void YtPlayerBridge::pageReady()
{
    qDebug() << "Invoked. YouTube pageReady()";
    events::Bus::send(new events::PageCoreEvent(page(), events::types::PageLoadComplete));
}

void YtPlayerBridge::playerReady()
{
    qDebug() << "Invoked. YouTube playerReady()";
    if (notifier_)
        emit notifier_->playerReady();
}

void YtPlayerBridge::state(const QString& videoId, const QString& videoState, double position)
{
    qDebug().nospace() << "\n>>>>>>>> YouTube PLAYER BRIDGE STATE. VideoState:" << videoState
                       << " VideoId: " << videoId << " Position: " << position;
    events::Bus::send(new events::YouTubeVideoChangedState(page(), videoId, videoState, position, room_));
}

void YtPlayerBridge::title(const QString& videoId, const QString& title)
{
    qDebug().nospace() << "\n>>>>>>>> YouTube PLAYER BRIDGE TITLE. VideoId:" << videoId << " Title: " << title;
    events::Bus::send(new events::YouTubeVideoTitle(page(), videoId, title, room_));
}

void YtPlayerBridge::duration(const QString& videoId, const QString& duration)
{
    // Not a number reads as 0.
    const double seconds = duration.toDouble();
    qDebug().nospace() << "\n>>>>>>>> YouTube PLAYER BRIDGE DURATION. VideoId:" << videoId
                       << " Duration: " << seconds;
    events::Bus::send(new events::YouTubeVideoDuration(page(), videoId, seconds, room_));
}

void YtPlayerBridge::printDebugMessage(const QString& text)
{
    qDebug().nospace() << ">>>>>>>> YouTube PLAYER DEBUG MESSAGE: " << text;
}

} // namespace core::web::js
