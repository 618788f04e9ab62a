#pragma once

#include "ui/leftpanel/LeftPanelWidgetController.h"

#include <QObject>
#include <QPointer>

namespace ui::widgets {
class CreditsWidget;
class DeveloperConsolePanelWidget;
} // namespace ui::widgets

namespace ui {

class NavigationButtonsPanel;

class LeftPanelWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    LeftPanelWidgetController* q = nullptr;
    LeftPanelServices services;
    // Every widget reference is guarded: the panel (and its pieces with it) can go before the
    // controller while the main window is torn down.
    QPointer<LeftPanelWidget> leftPanel;
    QPointer<QWidget> contactList;
    QPointer<NavigationButtonsPanel> navigation;
    QPointer<widgets::CreditsWidget> credits;
    QPointer<widgets::DeveloperConsolePanelWidget> developerPanel;

    void updateDeveloperPanel();
    void updateRewardsButton();
    void hideRewardsButton();
    CoachPopupAnchor contactListAnchor(core::CoachPopupType type, int y) const;
};

} // namespace ui
