/*
 * Assembles the left panel and wires it to the services. Navigation clicks leave through the
 * controller's own signals, while session and developer-panel changes come in through callbacks
 * that show or hide pieces. The pieces are created without a parent and pass to the panel when it
 * is built. Each later access checks a guarded pointer first, since the panel can disappear before
 * the controller.
 */
#include "ui/leftpanel/LeftPanelWidgetController.h"
#include "ui/leftpanel/LeftPanelWidgetController_p.h"

#include "core/session/SessionState.h"
#include "duzi/display/DisplayScale.h"
#include "ui/devconsole/DeveloperConsoleActivator.h"
#include "ui/devconsole/DeveloperConsolePanelWidget.h"
#include "ui/leftpanel/CreditsWidget.h"
#include "ui/leftpanel/LeftPanelWidget.h"
#include "ui/leftpanel/NavigationButtonsPanel.h"

namespace ui {

namespace {

// Source reported when the credits are bought from the left panel.
constexpr int leftPanelGiftStoreSource = 23;

} // namespace

// An unset isVisible function counts as hidden, and calling an empty std::function would throw,
// hence the test before the call.
void LeftPanelWidgetControllerPrivate::updateDeveloperPanel()
{
    if (developerPanel)
        developerPanel->setVisible(services.developerPanel.isVisible && services.developerPanel.isVisible());
}

// Asks for the flag anew on each login instead of keeping it, so a value that changed between two
// sessions takes effect. An unset function hides the button.
void LeftPanelWidgetControllerPrivate::updateRewardsButton()
{
    if (navigation)
        navigation->setRewardsButtonVisible(services.mainPropsBtnEnabled && services.mainPropsBtnEnabled());
}

void LeftPanelWidgetControllerPrivate::hideRewardsButton()
{
    if (navigation)
        navigation->setRewardsButtonVisible(false);
}

// Gives a point 13 units in from the list's right edge and y units below its top, both scaled. At
// scale 1 a list 245 wide with y 22 gives 232 and 22. If the list is gone, the anchor carries a
// null widget and its x is negative, so the widget must be checked before the point is used.
CoachPopupAnchor LeftPanelWidgetControllerPrivate::contactListAnchor(core::CoachPopupType type, int y) const
{
    QWidget* list = contactList.data();
    const int width = list ? list->width() : 0;
    return { type, list, width - dpiScaledX(13), dpiScaledY(y) };
}

LeftPanelWidgetController::LeftPanelWidgetController(QWidget* myUserWidget, QWidget* contactListWidget,
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore, LeftPanelServices services)
    : d(std::make_unique<LeftPanelWidgetControllerPrivate>())
{
    d->q = this;
    d->services = std::move(services);
    d->contactList = contactListWidget;

    // No parent yet: the panel's layout adopts the piece further down.
    auto* navigation = new NavigationButtonsPanel(nullptr);
    d->navigation = navigation;
    connect(navigation, &NavigationButtonsPanel::discoverButtonClicked, this,
        &LeftPanelWidgetController::discoverButtonClicked);
    connect(navigation, &NavigationButtonsPanel::homeButtonClicked, this,
        &LeftPanelWidgetController::homeButtonClicked);
    connect(navigation, &NavigationButtonsPanel::leaderboardButtonClicked, this,
        &LeftPanelWidgetController::leaderboardButtonClicked);
    connect(navigation, &NavigationButtonsPanel::addZulButtonClicked, this,
        &LeftPanelWidgetController::addZulButtonClicked);
    connect(navigation, &NavigationButtonsPanel::rewardsButtonClicked, this,
        &LeftPanelWidgetController::rewardsButtonClicked);

    // Reads the user information from the stored services, because the parameter has already been
    // moved from. The gift store moves on too, so the controller keeps no reference of its own.
    auto* credits = new widgets::CreditsWidget(
        std::move(giftStore), leftPanelGiftStoreSource, nullptr, d->services.myUserInfo);
    d->credits = credits;
    auto* developerPanel = new widgets::DeveloperConsolePanelWidget(nullptr);
    d->developerPanel = developerPanel;
    d->leftPanel
        = new LeftPanelWidget(myUserWidget, contactListWidget, navigation, credits, developerPanel, nullptr);

    // A child of the credits bar: it goes when the bar goes.
    auto* activator = new SubsequentMouseClickActivator(credits);
    // The gesture flips the flag as it stands: the panel may start shown (a configuration file).
    connect(activator, &DeveloperConsoleActivator::activated, d.get(), [this](bool) {
        const auto& panel = d->services.developerPanel;
        if (panel.setVisible)
            panel.setVisible(!(panel.isVisible && panel.isVisible()));
    });
    // The reported value is ignored and the state is read again, so the visibility comes from the
    // same function here, at start and after the gesture.
    if (d->services.developerPanel.subscribe)
        d->services.developerPanel.subscribe(d.get(), [this](bool) { d->updateDeveloperPanel(); });

    // The rewards button starts hidden and depends on the session: login shows it if the flag
    // allows, logout hides it whatever the flag says.
    if (d->services.sessionState) {
        connect(d->services.sessionState, &core::SessionState::loggedIn, d.get(),
            [this] { d->updateRewardsButton(); });
        connect(d->services.sessionState, &core::SessionState::loggedOut, d.get(),
            [this] { d->hideRewardsButton(); });
    }
    // Applies the starting state, which needs the guarded pointer set above.
    d->updateDeveloperPanel();
}

// The panel was made without a parent, so it is deleted here unless someone else has already done
// so; the guarded pointer is null in that case. Its child pieces, the header and the contact list
// among them, go with it.
LeftPanelWidgetController::~LeftPanelWidgetController()
{
    if (d->leftPanel)
        delete d->leftPanel.data();
}

LeftPanelWidget* LeftPanelWidgetController::widget() const
{
    return d->leftPanel.data();
}

void LeftPanelWidgetController::setMultiWindowLayout(helpers::MainViewState state)
{
    // Every state other than MultiWindow is treated as docked.
    const bool multiWindow = state == helpers::MainViewState::MultiWindow;
    if (d->navigation)
        d->navigation->setMultiWindowMode(multiWindow);
    if (d->credits)
        d->credits->setMultiWindowMode(multiWindow);
}

CoachPopupAnchor LeftPanelWidgetController::homeButtonAnchor() const
{
    // Without the navigation row the anchor keeps its type but has no widget.
    if (!d->navigation)
        return { core::CoachPopupType::HomeButton, nullptr, 0, 0 };
    return d->navigation->homeButtonCoachAnchor();
}

CoachPopupAnchor LeftPanelWidgetController::activeRoomsNodeAnchor() const
{
    // The three list anchors differ only in type and height: 22, 60 and 102 units from the top of
    // the list. They are fixed offsets and do not follow scrolling or the rows actually present.
    return d->contactListAnchor(core::CoachPopupType::ActiveRoomsNode, 22);
}

CoachPopupAnchor LeftPanelWidgetController::roomTitleInActiveRoomsAnchor() const
{
    return d->contactListAnchor(core::CoachPopupType::RoomTitleInActiveRooms, 60);
}

CoachPopupAnchor LeftPanelWidgetController::recentsNodeAnchor() const
{
    return d->contactListAnchor(core::CoachPopupType::RecentsNode, 102);
}

} // namespace ui
