#pragma once

#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "ui/pages/HomeWidget.h"

#include <QObject>
#include <QPointer>

namespace ui {

class HomeWidgetController;

class HomeWidgetControllerPrivate : public QObject
{
public:
    explicit HomeWidgetControllerPrivate(HomeWidgetController* q);

    void applyWindowMode();
    void onDetachedContainerCreated();
    void retranslate();
    void onLoggedOut();

    HomeWidgetController* q;
    QPointer<HomeWidget> page;
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void>* attachDetach = nullptr;
};

} // namespace ui
