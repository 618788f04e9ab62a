#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace core {
class SessionController;
} // namespace core

namespace ui::auth {

class AuthPageLoginControllerPrivate;

// Owns the sign-in side's page stack (connecting, both method pages, nickname and password,
// e-mail or phone, the one-time code, sign-up nickname and e-mail, not registered, error), decides
// which page shows, and turns what the user does there into sign-in and registration requests.
class AuthPageLoginController : public QObject
{
    Q_OBJECT

public:
    AuthPageLoginController(core::SessionController* session, QObject* parent = nullptr);
    ~AuthPageLoginController() override;

    // Built on the first call; later calls return the same container and ignore the parent.
    QWidget* widget(QWidget* parent = nullptr);
    // The user left the secret question: once the log-in is reported cancelled, the nickname and
    // password page comes back.
    void onSecretQuestionCancelled();

signals:
    // Once, when the pages exist and the first one was chosen.
    void initialized();

private:
    friend class AuthPageLoginControllerPrivate;
    std::unique_ptr<AuthPageLoginControllerPrivate> d;
};

} // namespace ui::auth
