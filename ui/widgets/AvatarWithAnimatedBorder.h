#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace ui::widgets {
class PixmapWidget;
} // namespace ui::widgets

namespace ui::rooms {

class AvatarWithAnimatedBorderPrivate;

// A member's picture with a drop shadow and a border disc; while the member talks a green ring
// pulses around it. A left click on the picture reports the member.
class AvatarWithAnimatedBorder : public QWidget
{
    Q_OBJECT

public:
    AvatarWithAnimatedBorder(QWidget* parent, const QPixmap& picture, int userId);
    ~AvatarWithAnimatedBorder() override;

    widgets::PixmapWidget* pictureWidget() const;
    void setAvatarSize(int size);
    void setPulseAmplitude(int amplitude);
    void setBorderVisible(bool visible);
    void setHoverShadowEnabled(bool enabled);
    // Starts the pulse; a running one goes on unchanged (a pending stop is dropped).
    void startAnimation();
    // Ends the pulse when its next shrinking phase ends.
    void stopAnimation();
    bool isAnimating() const;
    // The pulse ring's radius before scaling; 0 until the first handled tick.
    int ringRadius() const;

signals:
    void clicked(int userId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class AvatarWithAnimatedBorderPrivate;
    std::unique_ptr<AvatarWithAnimatedBorderPrivate> d;
};

} // namespace ui::rooms
