#pragma once

#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "ui/pages/LeaderboardWidget.h"

#include <QObject>
#include <QPointer>

namespace ui {

class LeaderboardWidgetController;

class LeaderboardWidgetControllerPrivate : public QObject
{
public:
    explicit LeaderboardWidgetControllerPrivate(LeaderboardWidgetController* q);

    void applyWindowMode();
    void onDetachedContainerCreated();
    void retranslate();
    void onLoggedOut();

    LeaderboardWidgetController* q;
    QPointer<widgets::LeaderboardWidget> page;
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void>* attachDetach = nullptr;
};

} // namespace ui
