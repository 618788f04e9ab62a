#pragma once

#include "ui/menu_events/Listener.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui {

class MainInteractor;
class MainViewStateController;
class MainWidgetControllerPrivate;
class TaskbarManager;

// The composition root of the signed-in interface: builds every feature controller of the main
// window once, in a fixed order, places their widgets in the main widget and routes their intents
// to the main interactor and the view states. Lives as long as the main window.
class MainWidgetController : public QObject, public menu_events::IListener
{
    Q_OBJECT

public:
    explicit MainWidgetController(TaskbarManager* taskbarManager = nullptr);
    ~MainWidgetController() override;

    // Null once deleted.
    QWidget* mainWidget() const;
    void showReconnectWidget();
    // The shared objects it hands to the views.
    std::shared_ptr<MainInteractor> interactor() const;
    std::shared_ptr<MainViewStateController> mainViewStateController() const;

    void onMenuEvent(menu_events::MenuEvent* event) override;

protected:
    void customEvent(QEvent* event) override;

private:
    friend class MainWidgetControllerPrivate;
    std::unique_ptr<MainWidgetControllerPrivate> d;
};

} // namespace ui
