/*
 * Holds the child widgets and the shown values of the top panel, so that the public header needs
 * only a forward declaration. The panel owns this object through a unique_ptr, and q points back
 * without owning. The constructor stores q alone: the child pointers start as null and both flags
 * as false, so they must be filled in before anything relies on them.
 */
#pragma once

#include "ui/rooms/top_panel/RoomTopPanelWidget.h"

#include <QPointer>

class QLabel;
class QHBoxLayout;

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui {
namespace style {
class SkinDependentColor;
} // namespace style
namespace widgets {
class AchievementWidget;
class PixmapWidget;
} // namespace widgets
} // namespace ui

namespace ui::rooms {

class StatusMessageToolTip;
class ToggleDeviceButton;
class ToggleMicButton;

class RoomTopPanelWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    // QObject gets no parent here, because the panel's unique_ptr is the owner and a parent would
    // delete the object as well.
    explicit RoomTopPanelWidgetPrivate(RoomTopPanelWidget* q)
        : q(q)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    void buildChildren();
    void buildLayout();
    void connectSignals();
    void retranslate();
    void refreshMembers();
    void refreshCams();
    void refreshOwner();
    void refreshSpeakerToolTip();
    void refreshFollowText();
    void refreshFollowIcon();
    void refreshPrivateBadge();
    void applyPanelColor();
    QColor panelColor() const;

    RoomTopPanelWidget* q;
    widgets::PixmapWidget* avatar = nullptr;
    widgets::AchievementWidget* achievementBadge = nullptr;
    diduda::PlainText* roomName = nullptr;
    diduda::FlatButton* followButton = nullptr;
    diduda::FlatButton* camsLabel = nullptr;
    diduda::FlatButton* membersLabel = nullptr;
    diduda::FlatButton* ownerLabel = nullptr;
    diduda::FlatButton* privateBadge = nullptr;
    widgets::PixmapWidget* statusIcon = nullptr;
    QLabel* statusLabel = nullptr;
    diduda::IconedButton* inviteButton = nullptr;
    diduda::IconedButton* giftButton = nullptr;
    ToggleDeviceButton* webcamButton = nullptr;
    ToggleDeviceButton* speakerButton = nullptr;
    ToggleMicButton* micButton = nullptr;
    diduda::IconedButton* menuButton = nullptr;
    // Only in a call's room: leaves the call.
    diduda::FlatButton* endCallButton = nullptr;
    // The tooltip deletes itself after its pop-up hides, and this pointer then turns null.
    // Deletion is deferred, so for a moment it can be set while nothing is visible.
    QPointer<StatusMessageToolTip> statusToolTip;
    int skin = 0;
    style::SkinDependentColor* skinColour = nullptr;
    bool isPrivateRoom = false;
    bool isInvisible = false;
    QString ownerName;
    QString statusMessage;
    int memberCount = 0;
    int publisherCount = 0;
    QHBoxLayout* mainBox = nullptr;
};

} // namespace ui::rooms
