#pragma once

#include "ui/auth/AuthPageOtpConfirmation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QHBoxLayout;

namespace diduda {
class CheckBox;
class FlatButton;
class PlainText;
} // namespace diduda

namespace diduda::animation {
class AnimationPlayer;
} // namespace diduda::animation

namespace ui::auth {

class ErrorPopupWidget;
class SixDigitCodeWidget;

class AuthPageOtpConfirmationPrivate : public QObject
{
    Q_OBJECT

public:
    ~AuthPageOtpConfirmationPrivate() override;

    void tick();
    void retranslate();
    void refreshResendText();
    void refreshVerifyingText();

    QTimer timer;
    int countdown = 60;
    int tickInterval = 1000;
    QString destination;
    int mode = 0;
    int verifying = 0;
    AuthPageOtpConfirmation* q = nullptr;
    QPointer<ErrorPopupWidget> errorPopup;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* header = nullptr;
    diduda::PlainText* subtitle = nullptr;
    QWidget* subtitleContainer = nullptr;
    diduda::PlainText* enterCodeLabel = nullptr;
    QHBoxLayout* sentToRow = nullptr;
    diduda::PlainText* sentToLabel = nullptr;
    diduda::PlainText* destinationLabel = nullptr;
    SixDigitCodeWidget* codeInput = nullptr;
    diduda::FlatButton* resendButton = nullptr;
    diduda::CheckBox* dontAskAgainBox = nullptr;
    diduda::animation::AnimationPlayer* spinner = nullptr;
    diduda::PlainText* verifyingLabel = nullptr;
    diduda::FlatButton* helpButton = nullptr;
};

} // namespace ui::auth
