#pragma once

#include <QWidget>

#include <memory>

namespace ui::zez {

class LayeredPresenter;
class LayeredBackgroundPrivate;

// The layer over one window on which layered widgets stack: the last one shown is presented, the
// others wait below it. Where translucent windows work it is a frameless tool window over the window;
// elsewhere (no compositor, offscreen) a child covering the window, so its tint blends with it. A tool
// window whose compositing manager stops becomes that child.
// It deletes itself once its last widget finished and the tint faded out.
class LayeredBackground : public QWidget
{
    Q_OBJECT

public:
    // The window's layer, made on first use.
    static LayeredBackground* forWindow(QWidget* window);
    // The window's layer when it has one.
    static LayeredBackground* existingFor(QWidget* window);

    ~LayeredBackground() override;

    void addLayeredWidget(QWidget* layeredWidget);
    // The shown layered widgets, in showing order.
    QList<QWidget*> layeredWidgets() const;
    LayeredPresenter* presenter() const;
    QWidget* coveredWindow() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LayeredBackground(QWidget* window, bool ownWindow);
    void followWindow();
    void becomeChildOfWindow();

    std::unique_ptr<LayeredBackgroundPrivate> d;
};

} // namespace ui::zez
