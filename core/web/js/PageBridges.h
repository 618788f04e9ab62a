#pragma once

#include "core/rooms/Id.h"
#include "core/web/js/BaseBridge.h"
#include "core/web/js/Notifiers.h"

#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace core::web::js {

// "QtBridge" of the embedded web application; its signals are emitted on the bridge itself.
class FlutterBridge : public BaseBridge
{
    Q_OBJECT

public:
    explicit FlutterBridge(QObject* parent = nullptr);
    ~FlutterBridge() override;

    // args: a JSON object; anything else (an array, a scalar, not JSON) gives an empty map.
    Q_INVOKABLE void onMethodCalledFromFlutter(const QString& methodChannel, const QString& methodName, const QString& args);
    Q_INVOKABLE void onFlutterAppLoaded();
    Q_INVOKABLE void onFlutterFirstFrame();

signals:
    void methodCalled(const QString& methodChannel, const QString& methodName, const QVariantMap& args);
    void loaded();
    void shown();
};

class GiftAnimationPlayerBridgePrivate;

// "QtBridge" of the gift animation page: finished() reaches the shared notifier on a later pass of
// the event loop.
class GiftAnimationPlayerBridge : public BaseBridge
{
    Q_OBJECT

public:
    GiftAnimationPlayerBridge(QSharedPointer<GiftAnimationPlayerBridgeNotifier> notifier, QObject* parent = nullptr);
    ~GiftAnimationPlayerBridge() override;

    Q_INVOKABLE void finished();

private:
    std::unique_ptr<GiftAnimationPlayerBridgePrivate> d;
};

// "QtYtPlayer" of a room's YouTube player page: every event carries the bridge's room, so the
// manager of another room ignores it.
class YtPlayerBridge : public BaseBridge
{
    Q_OBJECT

public:
    YtPlayerBridge(QSharedPointer<YtPlayerBridgeNotifier> notifier, const rooms::Id& room, QObject* parent = nullptr);
    ~YtPlayerBridge() override;

    Q_INVOKABLE void pageReady();
    Q_INVOKABLE void playerReady();
    Q_INVOKABLE void state(const QString& videoId, const QString& videoState, double position);
    Q_INVOKABLE void title(const QString& videoId, const QString& title);
    Q_INVOKABLE void duration(const QString& videoId, const QString& duration);
    Q_INVOKABLE void printDebugMessage(const QString& text);

private:
    rooms::Id room_;
    QSharedPointer<YtPlayerBridgeNotifier> notifier_;
};

} // namespace core::web::js
