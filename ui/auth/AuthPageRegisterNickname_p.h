/*
 * Holds the controls and internal steps of the nickname page, so that its public header only has
 * to name this class. It is a QObject, which lets its methods serve as slots that are disconnected
 * when it is destroyed.
 */
#pragma once

#include "ui/auth/AuthPageRegisterNickname.h"

#include <QObject>
#include <QPointer>

class QLabel;

namespace diduda {
class CheckBox;
class ComboBox;
class FlatButton;
class PlainText;
} // namespace diduda

namespace diduda::animation {
class AnimationPlayer;
} // namespace diduda::animation

namespace ui::widgets {
class SvgImage;
} // namespace ui::widgets

namespace ui::auth {

class ErrorPopupWidget;
class RulesWidget;

class AuthPageRegisterNicknamePrivate : public QObject
{
    Q_OBJECT

public:
    ~AuthPageRegisterNicknamePrivate() override;

    void hideErrorPopup();
    void nicknameEdited();
    void applyBorderColors();
    void linkActivated(const QString& link);
    void hideArrow(bool hidden);
    void retranslate();

    // A guarded pointer: it turns null by itself once the popup is deleted, so test it before each
    // use.
    QPointer<ErrorPopupWidget> errorPopup;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* header = nullptr;
    bool errorFlag = false;
    diduda::ComboBox* nicknameBox = nullptr;
    ui::widgets::SvgImage* validTick = nullptr;
    RulesWidget* rules = nullptr;
    QWidget* agreements = nullptr;
    diduda::CheckBox* ageBox = nullptr;
    diduda::CheckBox* notificationsBox = nullptr;
    QLabel* ageLabel = nullptr;
    QLabel* notificationsLabel = nullptr;
    diduda::FlatButton* nextButton = nullptr;
    diduda::animation::AnimationPlayer* spinner = nullptr;
    diduda::PlainText* busyLabel = nullptr;
    QWidget* busyRow = nullptr;
    // No constructor takes the page, so this stays null until it is assigned; do that before
    // calling anything that goes through it.
    AuthPageRegisterNickname* q = nullptr;
};

} // namespace ui::auth
