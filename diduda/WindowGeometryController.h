#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace diduda {

class WindowGeometryControllerPrivate;

// Restores a window's saved geometry, or gives it a default size and place; hands new geometry
// bytes to a save function once a burst of moves and resizes has settled.
class WindowGeometryController : public QObject
{
    Q_OBJECT

public:
    struct Defaults
    {
        QSize minimumSize;
        QSize maximumSize;
        QSize size;
    };

    // Cascade: centred, then up-left, centred and down-right in turn for the windows of the whole
    // program; Centered: centred on the primary screen. Other values leave the position alone.
    // Either way the window lands inside the screen's available area.
    enum Placement { Cascade = 0, Centered = 1 };

    // The minimum size and the default size never exceed the available area of the primary screen:
    // a window larger than the screen could not be seen whole nor made smaller.
    WindowGeometryController(QWidget* window, const Defaults& defaults, Placement placement,
        std::function<void(const QByteArray&)> save);
    // Saves bytes still waiting.
    ~WindowGeometryController() override;

    // Bytes of QWidget::saveGeometry; rejected bytes or a window partly off every screen fall back
    // to the defaults. A window that would open exactly over another shown one steps off it.
    void restoreGeometry(const QByteArray& geometry);

    // How long changes settle before they are saved (3000 ms).
    void setSaveDelay(int ms);

    // The area windows are placed in and fitted to: the primary screen's available area, or the one
    // set here (tests stand in a screen of their own size; std::nullopt returns to the real one).
    static QRect screenArea();
    static void overrideScreenArea(std::optional<QRect> area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<WindowGeometryControllerPrivate> d;
};

} // namespace diduda
