#pragma once

#include "ui/gifts/AnimationPlayer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

namespace ui::gifts {

class AnimationPlayerPrivate
{
public:
    AnimationInfo info;
    QString shownText;
    bool playing = false;
    QTimer* timer = nullptr;
};

class AnimationPlayerControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AnimationPlayerControllerPrivate(AnimationPlayerController* owner)
        : q(owner)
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
