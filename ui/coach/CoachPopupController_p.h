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
    // The room visit (its session) the first room group was offered in: that visit is not
    // offered the second group as well.
    QWeakPointer<core::rooms::Session> firstGroupVisit;

    void waitForFullJoin(const QSharedPointer<core::rooms::Session>& session, const core::rooms::Id& roomId,
        CoachPopupInfoFromRoomWidget* room, CoachPopupInfoFromLeftPanelWidget* leftPanel);
};

} // namespace ui::widgets
