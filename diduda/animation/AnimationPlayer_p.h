#pragma once

#include "diduda/animation/BaseAnimated.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QVector>
#include <memory>

namespace diduda::animation {

class Animation;
class AnimationPlayer;
class SkeletonShimmerEffect;

class AnimationPlayerPrivate : public QObject, public BaseAnimated
{
    Q_OBJECT

public:
    explicit AnimationPlayerPrivate(AnimationPlayer* q);
    ~AnimationPlayerPrivate() override;

    static AnimationPlayerPrivate* get(AnimationPlayer* player);

    void clearFrames();
    void updatePlaying();
    void requestFrames(const QSize& size);
    void setSkeletonVisible(bool visible);
    void animate() override;
    // A negative frame rate is refused: such an animation is shown but never played.
    bool playable() const;

    bool skeletonEnabled = false;
    SkeletonShimmerEffect* skeleton = nullptr;
    std::shared_ptr<Animation> animation;
    QVector<QPixmap> frames;
    bool playing = false;
    qint64 lastAdvanceMs; // on the animation clock
    int frameInterval = 300;
    int currentFrame = 0;
    AnimationPlayer* q;
    // Only the answer to the latest frame request is used: earlier ones were for another animation
    // or size.
    quint64 requestGeneration = 0;
    bool pendingRequest = false;
    QSize pendingSize;
};

} // namespace diduda::animation
