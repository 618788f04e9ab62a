/*
 * Holds the balloon controller's state and the text and click logic behind its public methods.
 */
#pragma once

#include "ui/rooms/microphone/MicButtonPopupController.h"

#include <QTimer>

namespace ui::rooms {

class MicButtonPopupControllerPrivate : public QObject
{
    Q_OBJECT

public:
    MicButtonPopupControllerPrivate(
        MicButtonPopupController* q, QSharedPointer<core::rooms::WaitingList> list);

    void createPopup();
    void refresh();
    void buttonClicked();
    int myUid() const;
    QString statusText() const;
    QString buttonText() const;

    MicButtonPopupController* q;
    MicButtonPopup* popup = nullptr;
    // Child of q, not of this object.
    QTimer* hideTimer;
    QSharedPointer<core::rooms::WaitingList> waitingList;
    bool approvalMode = false;
    // When set, it replaces the session lookup in myUid().
    std::function<int()> userIdSource;
};

} // namespace ui::rooms
