#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class RoomAdminConsole;
}

namespace ui::rooms::ac {

class BansBouncesWidgetControllerPrivate;
class BansLeftWidget;
class BansRightWidget;
class BouncedTabWidget;
class RecentsTabWidget;
class SearchTabWidgetController;

// Builds the "Bans & Bounces" page and ties it to the console: every action is one console call,
// every console change refreshes the sides from the console's lists.
class BansBouncesWidgetController : public QObject
{
public:
    explicit BansBouncesWidgetController(
        std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole, QObject* parent = nullptr);
    ~BansBouncesWidgetController() override;

    QWidget* widget() const;

    RecentsTabWidget* recentsTab() const;
    BouncedTabWidget* bouncedTab() const;
    BansLeftWidget* leftWidget() const;
    BansRightWidget* rightWidget() const;
    SearchTabWidgetController* searchController() const;

private:
    std::unique_ptr<BansBouncesWidgetControllerPrivate> d;
};

} // namespace ui::rooms::ac
