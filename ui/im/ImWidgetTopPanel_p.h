/*
 * Holds the header's child widgets and the little state that its layout and tooltip need. Being a
 * QObject, it can filter the button panel's events and receive the badges' signals.
 */
#pragma once

#include "ui/im/ImWidgetTopPanel.h"

class QHBoxLayout;
class QStackedWidget;

namespace diduda {
class FlatButton;
} // namespace diduda
namespace ui::style {
class SkinDependentColor;
} // namespace ui::style
namespace ui::widgets {
class AchievementWidget;
class Avatar;
class GiftWidget;
class StatusMessageWidget;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::im {

class ImWidgetTopPanelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImWidgetTopPanelPrivate(ImWidgetTopPanel* owner)
        : owner(owner)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    void applyBadgeRule();
    void setPictureToolTip();
    void placeButtonPanel();
    void relayoutNameLine();

    // The panel that owns this object; a plain back pointer.
    ImWidgetTopPanel* owner;
    // Kept so that the tooltip can be rebuilt when the language changes.
    QString displayName;
    widgets::Avatar* picture = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    widgets::GiftWidget* gift = nullptr;
    widgets::UsernameWidget* name = nullptr;
    diduda::FlatButton* roomButton = nullptr;
    widgets::StatusMessageWidget* statusMessage = nullptr;
    QStackedWidget* statusStack = nullptr;
    bool detached = false;
    ImWidgetButtonPanel* buttonPanel = nullptr;
    style::SkinDependentColor* background = nullptr;
    // Its right margin follows the button panel's width, its top margin the docked state.
    QHBoxLayout* mainRow = nullptr;
};

} // namespace ui::im
