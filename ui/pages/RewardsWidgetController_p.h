#pragma once

#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "ui/pages/RewardsWidget.h"

#include <QObject>
#include <QPointer>

namespace ui {

class RewardsWidgetController;

class RewardsWidgetControllerPrivate : public QObject
{
public:
    explicit RewardsWidgetControllerPrivate(RewardsWidgetController* q);

    void applyWindowMode();
    void onDetachedContainerCreated();
    void onLoggedOut();

    RewardsWidgetController* q;
    QPointer<widgets::RewardsWidget> page;
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void>* attachDetach = nullptr;
    bool multiWindowMode = false;
};

} // namespace ui
