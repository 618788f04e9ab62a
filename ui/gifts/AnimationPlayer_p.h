#pragma once

#include "ui/gifts/AnimationPlayer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

namespace diduda::animation {
class AnimationPlayer;
} // namespace diduda::animation

namespace ui::gifts {

class AnimationPlayerPrivate
{
public:
    void requestAnimation();
    void stopAnimation();

    AnimationPlayer* q = nullptr;
    AnimationInfo info;
    QString shownText;
    bool playing = false;
    // Counts the plays, so that a late animation of an earlier gift stays out.
    int played = 0;
    QTimer* timer = nullptr;
    diduda::animation::AnimationPlayer* animation = nullptr;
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
