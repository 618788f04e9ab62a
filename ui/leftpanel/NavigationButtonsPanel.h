#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QWidget>

#include <memory>

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui {

class NavigationButtonsPanelPrivate;

// The row of large icon buttons under the contact list: discover rooms, home, leaderboard, rewards.
class NavigationButtonsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationButtonsPanel(QWidget* parent = nullptr);
    ~NavigationButtonsPanel() override;

    void setMultiWindowMode(bool on);
    bool isMultiWindowMode() const;
    void setRewardsButtonVisible(bool visible);
    // The coach pop-up's point on the home button, from the button's current size.
    CoachPopupAnchor homeButtonCoachAnchor() const;

signals:
    void discoverButtonClicked();
    void homeButtonClicked();
    void leaderboardButtonClicked();
    // Relayed by the left panel; no button of this row emits it.
    void addZulButtonClicked();
    void rewardsButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    diduda::FlatButton* createButton(const QString& objectName);
    void updateLayout();
    void updateIcons();
    void retranslateUi();

    std::unique_ptr<NavigationButtonsPanelPrivate> d;
};

} // namespace ui
