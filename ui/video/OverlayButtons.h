#pragma once

#include "diduda/base/StateColors.h"

#include <QString>

class QWidget;

// The buttons shared by every video overlay, so one kind of button looks the same everywhere.
// Each factory returns a new widget owned by the parent; callers connect the clicks.
namespace ui::video::overlay {

diduda::StateColors darkButtonColors();
diduda::StateColors greenButtonColors();

QWidget* createRoundButton(const QString& iconPath, QWidget* parent);
QWidget* createChipButton(const QString& iconPath, QWidget* parent);
QWidget* createMuteIndicator(bool own, QWidget* parent);

QWidget* createSendGiftButton(QWidget* parent);
QWidget* createSmallGiftButton(QWidget* parent);
QWidget* createBounceButton(QWidget* parent);
QWidget* createNextVideoButton(QWidget* parent);
QWidget* createProfileButton(QWidget* parent);
QWidget* createRestrictButton(QWidget* parent);
QWidget* createSelectPresenterButton(QWidget* parent);
QWidget* createBroadcastersButton(QWidget* parent);
QWidget* createSendMessageButton(QWidget* parent);
QWidget* createVideoSettingsButton(QWidget* parent);
QWidget* createStopVideoButton(QWidget* parent);
QWidget* createUnrestrictButton(QWidget* parent);
QWidget* createReattachButton(QWidget* parent);
QWidget* createOptionsButtonDark(QWidget* parent);
QWidget* createDetachButton(QWidget* parent);
QWidget* createExpandButton(QWidget* parent);
QWidget* createShrinkButton(QWidget* parent);
QWidget* createCloseButton(QWidget* parent);
QWidget* createMoreOptionsButton(QWidget* parent);
QWidget* createNameLabel(QWidget* parent);

} // namespace ui::video::overlay
