#pragma once

#include <QWidget>
#include <memory>

namespace diduda::animation {

class Animation;
class AnimationPlayerPrivate;

// A fixed-size widget that plays one animation in a loop. The whole sequence is rendered once per size
// and show; it plays on the shared frame tick while visible in the active window.
class AnimationPlayer : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationPlayer(const QSize& size, QWidget* parent = nullptr);
    ~AnimationPlayer() override;

    void setAnimation(std::shared_ptr<Animation> animation);
    // Takes effect at the next frame request.
    void setSkeletonEnabled(bool enabled);
    // An index outside 0 .. frame count − 1 is ignored.
    void setCurrentFrame(int index);
    int currentFrame() const;
    bool hasValidAnimation() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class AnimationPlayerPrivate;
    std::unique_ptr<AnimationPlayerPrivate> d;
};

} // namespace diduda::animation
