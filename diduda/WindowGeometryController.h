#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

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
    enum Placement { Cascade = 0, Centered = 1 };

    WindowGeometryController(QWidget* window, const Defaults& defaults, Placement placement,
        std::function<void(const QByteArray&)> save);
    // Saves bytes still waiting.
    ~WindowGeometryController() override;

    // Bytes of QWidget::saveGeometry; rejected bytes or a window partly off every screen fall back
    // to the defaults.
    void restoreGeometry(const QByteArray& geometry);

    // How long changes settle before they are saved (3000 ms).
    void setSaveDelay(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<WindowGeometryControllerPrivate> d;
};

} // namespace diduda
