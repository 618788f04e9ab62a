#pragma once

#include "diduda/WindowDrag.h"
#include "diduda/WindowHitTest.h"

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QScreen;
class QVBoxLayout;
class QWidget;

namespace diduda {

class WindowContainerBase;

class WindowContainerBasePrivate : public QObject
{
public:
    explicit WindowContainerBasePrivate(WindowContainerBase* q);

    WindowHit hitAt(const QPoint& point) const;
    void updateCursor(WindowHit hit);
    // True when the press is on the caption or an edge: a move or resize once the pointer moves.
    bool startMoveOrResize(WindowHit hit, const QPoint& globalPosition);
    void followPointer(const QPoint& globalPosition);
    void dragByHand(const QPoint& globalPosition);
    // Without a window manager the window fills its screen's free area itself, and goes back.
    void maximizeByHand();
    void restoreByHand();

    WindowContainerBase* q = nullptr;
    bool maximized = false;
    QPointer<QScreen> lastScreen;
    QColor borderColor;
    int borderWidth = 1;
    QPointer<QWidget> header;
    QPointer<QWidget> content;
    QVBoxLayout* layout = nullptr;
    QMargins resizeMargins;

    bool stateKnown = false;
    bool cursorOverridden = false;
    // A move or resize followed by hand: the hit that started it, where, and the geometry then.
    WindowHit manualHit = WindowHit::Client;
    QPoint manualPressPosition;
    QRect manualStartGeometry;
    WindowDrag drag;
    bool maximizedByHand = false;
    QRect normalByHand;
};

} // namespace diduda
