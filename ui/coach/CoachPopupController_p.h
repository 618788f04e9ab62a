#pragma once

#include "ui/coach/CoachPopupController.h"

#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>

namespace ui::widgets {

class CoachPopupControllerPrivate : public QObject
{
    Q_OBJECT

public:
    CoachPopupController* q = nullptr;
    CoachPopupControllerServices services;
    QSharedPointer<CoachPopupManager> manager;
    QMetaObject::Connection fullyJoinedConnection;
    // Counts the views shown (each starts with hideCoachPopups): the visit the first room group
    // was offered in is not offered the second group as well; the next visit is.
    int visit = 0;
    int firstGroupVisit = -1;

    void waitForFullJoin(const QSharedPointer<core::rooms::Session>& session, const core::rooms::Id& roomId,
        CoachPopupInfoFromRoomWidget* room, CoachPopupInfoFromLeftPanelWidget* leftPanel);
};

} // namespace ui::widgets
