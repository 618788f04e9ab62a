#pragma once

#include "ui/myuser/MyUserWidgetController.h"

#include <QObject>
#include <QPointer>

namespace ui::controls {
class SearchEditWidget;
} // namespace ui::controls
namespace ui::widgets {
class MyStatusWidget;
} // namespace ui::widgets

namespace ui {

class MyUserWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    MyUserWidgetController* q = nullptr;
    MyUserServices services;
    // All guarded: during the main window's teardown the header (and its children) can go first
    // while the services still report changes.
    QPointer<widgets::MyUserWidget> widget;
    QPointer<controls::SearchEditWidget> searchEdit;
    QPointer<widgets::MyStatusWidget> statusWidget;

    void fullRefresh();
    void updateFlair();
    void updateStatus();
    void updateInRoom();
    void showStatusPopup();
    void openUpgradePage();
    void setOwnStatus(int status);
};

} // namespace ui
