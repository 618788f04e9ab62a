#pragma once

#include "diduda/base/DropShadow.h"

#include <QColor>
#include <QFrame>
#include <QMargins>
#include <QPoint>
#include <QSize>

class QHBoxLayout;

namespace diduda {

// The window behind Popup and ComboBoxPopup: a frameless, translucent frame that holds one
// content widget whose top-left corner lands on the anchor; each owner paints its own body.
class PopupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit PopupFrame(QWidget* parent);

    // Deletes the previous content; the frame owns the new one.
    void setContent(QWidget* widget);
    void setContentSize(const QSize& size);
    void showAt(const QPoint& anchor);
    void updateFrameGeometry();
    QMargins contentMargins() const;

    QPoint anchor;
    QSize contentSize { -1, -1 };
    QWidget* content = nullptr;
    QHBoxLayout* layout = nullptr;
    base::DropShadow shadow;
    QMargins shadowMargins;
    QColor shadowColor { 0, 0, 0, 150 };
    QColor backgroundColor;
    // False where translucent windows show black: no shadow and no room for it.
    bool translucent = true;

    // The answer changed (a compositing manager started or stopped): lay the frame out for it.
    virtual void translucencyChanged() { }

signals:
    void visibleChanged(bool visible);
    void mouseEntered();
    void mouseLeaved();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// Popup re-emits the frame's signals as its own.
template <class Owner> void relayPopupFrameSignals(PopupFrame* frame, Owner* owner)
{
    QObject::connect(frame, &PopupFrame::visibleChanged, owner, &Owner::visibleChanged);
    QObject::connect(frame, &PopupFrame::mouseEntered, owner, &Owner::mouseEntered);
    QObject::connect(frame, &PopupFrame::mouseLeaved, owner, &Owner::mouseLeaved);
}

} // namespace diduda
