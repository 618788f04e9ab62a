#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class AvatarPrivate;

// A user picture with a small overlay picture (a flair) at its lower left.
class Avatar : public QWidget
{
    Q_OBJECT

public:
    explicit Avatar(QWidget* parent = nullptr);
    ~Avatar() override;

    void setPixmap(const QPixmap& pixmap);
    void setOverlayPixmap(const QPixmap& pixmap);
    QSize avatarSize() const;
    QRect avatarRect() const;
    QRect overlayRect() const;
    // Sizes already scaled; the overlay keeps the default offset.
    void setSizes(const QSize& avatarSize, const QSize& overlaySize);
    void setPictureGeometry(const QSize& avatarSize, const QSize& overlaySize, const QPoint& overlayOffset);

signals:
    void mouseLeftButtonClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<AvatarPrivate> d;
};

} // namespace ui::widgets
