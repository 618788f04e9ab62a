#pragma once

#include "ui/gifts/AnimationPlayer.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

namespace core::web::js {
class GiftAnimationPlayerBridge;
class GiftAnimationPlayerBridgeNotifier;
} // namespace core::web::js

namespace ui::widgets::web {
class WebView;
} // namespace ui::widgets::web

namespace ui::gifts {

class AnimationPlayerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AnimationPlayerPrivate(AnimationPlayer* q)
        : q(q)
    {
    }

    void pageFinished();
    void giveUp();

    AnimationPlayer* q;
    QSharedPointer<core::web::js::GiftAnimationPlayerBridgeNotifier> notifier;
    core::web::js::GiftAnimationPlayerBridge* bridge = nullptr;
    ui::widgets::web::WebView* view = nullptr;
    bool playing = false;
    // Plays the page has not reported yet: it reports each one once, also after a reset, so a
    // late report of an earlier one never ends the current one.
    int unreported = 0;
    AnimationInfo info;
    QTimer* watchdog = nullptr;
};

class AnimationPlayerControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AnimationPlayerControllerPrivate(AnimationPlayerController* q)
        : q(q)
    {
    }

    void playNext();
    bool eventFilter(QObject* watched, QEvent* event) override;

    AnimationPlayerController* q;
    QPointer<AnimationPlayer> player;
    QVector<AnimationInfo> queue;
    int maxQueueLength = 5;
};

} // namespace ui::gifts
