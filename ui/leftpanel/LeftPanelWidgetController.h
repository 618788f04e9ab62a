#pragma once

#include "ui/coach/CoachPopupAnchor.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/helpers/MainViewState.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace core {
class MyUserInfo;
class SessionState;
} // namespace core
namespace ui::gifts {
class GiftStoreController;
} // namespace ui::gifts

namespace ui {

class LeftPanelWidget;
class LeftPanelWidgetControllerPrivate;

struct LeftPanelServices
{
    core::SessionState* sessionState = nullptr;
    // The credits strip's balance.
    core::MyUserInfo* myUserInfo = nullptr;
    // The bootstrap flag "main_props_btn_enabled".
    std::function<bool()> mainPropsBtnEnabled;
    DeveloperPanelSwitch developerPanel;
};

// Builds the left panel around the own-user header and the contact list, relays its navigation
// clicks and tells the coach pop-ups where the panel's controls are.
class LeftPanelWidgetController : public QObject, public CoachPopupInfoFromLeftPanelWidget
{
    Q_OBJECT
    Q_INTERFACES(ui::CoachPopupInfoFromLeftPanelWidget)

public:
    LeftPanelWidgetController(QWidget* myUserWidget, QWidget* contactListWidget,
        std::shared_ptr<ui::gifts::GiftStoreController> giftStore, LeftPanelServices services);
    ~LeftPanelWidgetController() override;

    // Null once the panel was destroyed.
    LeftPanelWidget* widget() const;
    void setMultiWindowLayout(helpers::MainViewState state);

    CoachPopupAnchor homeButtonAnchor() const override;
    CoachPopupAnchor activeRoomsNodeAnchor() const override;
    CoachPopupAnchor roomTitleInActiveRoomsAnchor() const override;
    CoachPopupAnchor recentsNodeAnchor() const override;

signals:
    void discoverButtonClicked();
    void homeButtonClicked();
    void leaderboardButtonClicked();
    void addZulButtonClicked();
    void rewardsButtonClicked();

private:
    std::unique_ptr<LeftPanelWidgetControllerPrivate> d;
};

} // namespace ui
