#pragma once

#include "ui/rooms/muted/MutedPopUpController.h"

#include <QPointer>
#include <QWidget>

namespace ui::rooms {

class MutedPopUpControllerPrivate : public QObject
{
    Q_OBJECT

public:
    MutedPopUpControllerPrivate(MutedPopUpController* q, QSharedPointer<core::rooms::Session> session);

    void createPopUp();
    void closePopUp();
    void watch(bool on);
    void updatePosition();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void markClosed();

    bool shown = false;
    // The pop-up was dismissed or went with its parent.
    bool closed = false;
    QPointer<MutedPopUp> popUp;
    // Guarded: the top panel or the room widget may go before the pop-up is closed.
    QPointer<QWidget> anchor;
    QPointer<QWidget> parent;
    QPointer<QWidget> window;
    MutedPopUpController* q;
    QSharedPointer<core::rooms::Session> session;
};

} // namespace ui::rooms
