#pragma once

#include "domain/settings/UserLoginParams.h"

#include <QVector>
#include <QWidget>

#include <memory>

class QStackedWidget;

namespace ui::auth {

class AuthPagePasswordLoginPrivate;

// The sign-in page for a nickname and a password. It talks to no service: it keeps the accounts
// saved on this machine for completion, collects the input and emits what the user asks for; the
// page controller answers (Log In enabled, errors, limits).
class AuthPagePasswordLogin : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPagePasswordLogin(QStackedWidget* parent = nullptr);
    ~AuthPagePasswordLogin() override;

    void setCredentials(const QVector<brevont::domain::UserLoginParams>& credentials);
    // The row of that nickname (case ignored), else row 0.
    void selectNickname(const QString& nickname);
    void setLoginButtonEnabled(bool enabled);
    bool isLoginButtonEnabled() const;
    void setNicknameMaxLength(int length);
    void setPasswordMaxLength(int length);
    void showError(const QString& message);
    // Empties the password and checks "Remember me".
    void clearPassword();

signals:
    void loginRequested(const brevont::domain::UserLoginParams& credentials);
    void resetPasswordButtonRequested();
    void clearCredentialsRequested();
    void userInputValidationRequested(const QString& nickname, const QString& password);
    void backRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class AuthPagePasswordLoginPrivate;
    std::unique_ptr<AuthPagePasswordLoginPrivate> d;
};

} // namespace ui::auth
