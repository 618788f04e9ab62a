#pragma once

#include "ui/rooms/muted/MutedPopUp.h"

#include <QPointer>

namespace ui::rooms {

class MutedPopUpPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MutedPopUpPrivate(MutedPopUp* q)
        : q(q)
    {
    }

    // Escape typed in the room's window while the card shows works its Dismiss; Tab and Shift+Tab
    // take the keyboard into and out of the card.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Dismiss takes the keyboard, its window activated first.
    void enterCard(Qt::FocusReason reason);
    // The room's window takes the keyboard back where it left; forward goes on to the next stop.
    void leaveCard(bool forward);
    // Gives `target` the focus for `reason` once its window is active.
    void focusWhenActive(QWidget* target, Qt::FocusReason reason, bool thenTab);

    int arrowOffset = 0;
    QPointer<Content> content;
    QPointer<QWidget> parentWidget;
    // The Tab stop of the room's window the card comes after: where the keyboard was at the first
    // Tab typed there while the card shows.
    QPointer<QWidget> tabOrigin;
    QPointer<QWidget> pendingFocus;
    Qt::FocusReason pendingReason = Qt::OtherFocusReason;
    bool pendingTab = false;
    // Our own focus moves and Tab, which the filter lets through.
    bool moving = false;
    MutedPopUp* q;
};

} // namespace ui::rooms
