#pragma once

#include "domain/UserId.h"
#include "ui/menu_events/Listener.h"

#include <QObject>

#include <memory>

class QWidget;

namespace core {
class SessionState;
} // namespace core

namespace ui::widgets {
class AddZulWidget;
} // namespace ui::widgets

namespace ui {

class AddZulContextMenu;
class AddZulWidgetControllerPrivate;

struct AddZulControllerServices
{
    core::SessionState* sessionState = nullptr;
    // Makes the window; the default builds the find-contacts window with the core's services.
    std::function<widgets::AddZulWidget*()> createWindow;
    // Makes the result menu with this parent.
    std::function<AddZulContextMenu*(QObject* parent)> createMenu;
};

// Owns the find-and-add-contacts window: made on demand, closed with the session, and its actions
// and those of its result menu turned into requests for the rest of the program.
class AddZulWidgetController : public QObject, public ui::menu_events::IListener
{
    Q_OBJECT

public:
    explicit AddZulWidgetController(AddZulControllerServices services);
    ~AddZulWidgetController() override;

    void show();
    // The window while it exists, else null.
    QWidget* widget() const;

    void onMenuEvent(ui::menu_events::MenuEvent* event) override;

signals:
    void openImRequested(brevont::domain::UserId userId);
    void addZulRequested(brevont::domain::UserId userId);
    void removeZulRequested(brevont::domain::UserId userId);
    void blockZulRequested(brevont::domain::UserId userId);
    void unblockZulRequested(brevont::domain::UserId userId);
    void viewProfileRequested(brevont::domain::UserId userId);

private:
    std::unique_ptr<AddZulWidgetControllerPrivate> d;
};

} // namespace ui
