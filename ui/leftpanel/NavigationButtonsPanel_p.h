/*
 * State of the navigation row: the buttons, filled in through the table of the implementation, and
 * the two switches that decide their look.
 */
#pragma once

#include "ui/leftpanel/NavigationButtonsPanel.h"

#include <QObject>

class QHBoxLayout;

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui {

class NavigationButtonsPanelPrivate : public QObject
{
    Q_OBJECT

public:
    NavigationButtonsPanel* q = nullptr;
    diduda::FlatButton* discoverButton = nullptr;
    diduda::FlatButton* homeButton = nullptr;
    diduda::FlatButton* leaderboardButton = nullptr;
    diduda::FlatButton* rewardsButton = nullptr;
    bool multiWindow = false;
    // Starts false, so the button stays hidden until setRewardsButtonVisible asks for it.
    bool rewardsVisible = false;
    QHBoxLayout* layout = nullptr;
};

} // namespace ui
