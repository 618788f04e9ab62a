#pragma once

#include "ui/auth/AuthPagePasswordLogin.h"
#include "ui/auth/ErrorPopupWidget.h"

#include <QObject>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <memory>

class QWindow;

namespace diduda {
class CheckBox;
class FlatButton;
class LineEdit;
class PlainText;
} // namespace diduda

namespace ui::controls {
class NicknameComboBox;
} // namespace ui::controls

namespace ui::auth {

class AuthPagePasswordLoginPrivate : public QObject
{
public:
    explicit AuthPagePasswordLoginPrivate(AuthPagePasswordLogin* q);

    void build();
    void connectAll();
    void retranslate();

    void requestLogin();
    void requestValidation();
    void returnRule();
    void focusFirstEmptyField();
    void resetErrorLook();
    void closeErrorPopup();
    void setInputBorders(bool error);
    void closeNicknameList();
    void followWindowMoves();

    void fillFromRow(int index);
    void onRowChosen(int index);
    void showAllNicknames();
    void updateMatches(const QString& text, bool inserted);
    void fillPasswordFor(const QString& nickname);
    void addAccountRow(const brevont::domain::UserLoginParams& account);
    void addClearRow();
    brevont::domain::UserLoginParams accountAt(int index) const;

    AuthPagePasswordLogin* q = nullptr;
    diduda::FlatButton* backButton = nullptr;
    int passwordMaxLength = 0;
    diduda::PlainText* title = nullptr;
    ui::controls::NicknameComboBox* nicknameBox = nullptr;
    diduda::LineEdit* passwordEdit = nullptr;
    QWidget* formContainer = nullptr;
    diduda::CheckBox* rememberBox = nullptr;
    diduda::FlatButton* resetPasswordButton = nullptr;
    diduda::FlatButton* loginButton = nullptr;
    QPointer<ErrorPopupWidget> errorPopup;
    QVector<brevont::domain::UserLoginParams> savedCredentials;
    std::unique_ptr<QRegularExpressionValidator> passwordValidator;
    QPointer<QWindow> movesOf;
};

} // namespace ui::auth
