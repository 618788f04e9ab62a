#pragma once

#include "diduda/WindowDrag.h"
#include "ui/widgets/DetachedWindow.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QHBoxLayout;

namespace diduda::base {
class DropShadow;
}

namespace ui::widgets {

enum ResizeRegion : int {
    NoRegion = 0,
    LeftRegion = 1,
    TopRegion = 2,
    RightRegion = 3,
    BottomRegion = 4,
    TopLeftRegion = 5,
    TopRightRegion = 6,
    BottomRightRegion = 7,
    BottomLeftRegion = 8,
};

class DetachedWindowPrivate : public QDialog
{
    Q_OBJECT

public:
    DetachedWindowPrivate(DetachedWindow* q, QWidget* parent);
    void setMarginsFor(bool seeThrough);
    ~DetachedWindowPrivate() override;

    ResizeRegion hitTest(const QPoint& point) const;
    void resizeByMouse(const QPoint& globalPosition);
    void resizeFree(int dx, int dy);
    void resizeFromRight(int dx);
    void resizeFromLeft(int dx);
    void resizeFromBottom(int dy);
    void resizeFromTop(int dy);
    QMargins frameMargins() const;
    bool keepsAspectRatio() const;

    static Qt::WindowFlags windowFlagsOfDialog();

    DetachedWindow* q;
    std::unique_ptr<diduda::base::DropShadow> shadow;
    QHBoxLayout* layout = nullptr;
    QMargins shadowMargins { 10, 10, 10, 10 };
    QPointer<QWidget> content;
    int headerHeight = 0;
    // A press on the header moves the window; one on the frame resizes it.
    bool dragging = false;
    QPoint dragPressPosition;
    QPoint dragStartPosition;
    QMargins resizeMargins { 12, 10, 12, 12 };
    // False where translucent windows show black: no shadow, a thin opaque edge to resize by.
    bool translucent = true;
    // False also where the compositing manager shadows the window itself: then no margin for ours.
    bool ownShadow = true;
    ResizeRegion resizeRegion = NoRegion;
    QPoint lastGlobalPosition;
    bool keepAspectRatio = false;
    double aspectRatio = 0.0;
    bool mouseGrabbed = false;
    diduda::WindowDrag drag;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui::widgets
