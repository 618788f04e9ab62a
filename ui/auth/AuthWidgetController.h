#pragma once

#include <QObject>
#include <QSize>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace core {
class SessionController;
} // namespace core

namespace ui {

// The sign-in window's fixed size, 710 × 500 at 96 DPI.
QSize signInWindowSize();

} // namespace ui

namespace ui::auth {

// The sign-in page: nickname and password, and the loading page while the sign-in runs.
class SignInFormStandIn : public QWidget
{
    Q_OBJECT

public:
    enum Page : int {
        SignInPage = 0,
        LoadingPage = 1,
    };

    explicit SignInFormStandIn(QWidget* parent = nullptr);
    ~SignInFormStandIn() override;

    int currentPage() const;
    void setPage(int page);

    QString nickname() const;
    QString password() const;
    void clearPassword();
    // Plain text under the form; empty hides it.
    void setError(const QString& text);
    QString error() const;

signals:
    void loginRequested();

private:
    QStackedWidget* pages_ = nullptr;
    QLineEdit* nickname_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* loginButton_ = nullptr;
    QLabel* error_ = nullptr;
};

// The page shown while the service is down for maintenance, with the service's own words.
class OfflinePageStandIn : public QWidget
{
    Q_OBJECT

public:
    explicit OfflinePageStandIn(QWidget* parent = nullptr);
    ~OfflinePageStandIn() override;

    // Shown as plain text: it comes from the server.
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* text_ = nullptr;
};

class AuthWidgetControllerPrivate;

// Builds the sign-in window's pages and hands the user's sign-in to the session controller.
class AuthWidgetController : public QObject
{
    Q_OBJECT

public:
    AuthWidgetController(core::SessionController* sessionController, QObject* parent = nullptr);
    ~AuthWidgetController() override;

    SignInFormStandIn* authWidget() const;
    OfflinePageStandIn* offlineServerWidget() const;

    // Whether the sign-in window is shown (initially true).
    void setWindowShown(bool shown);
    bool isWindowShown() const;

private:
    std::unique_ptr<AuthWidgetControllerPrivate> d;
};

} // namespace ui::auth
