#include "ui/auth/AuthWidgetController.h"
#include "ui/auth/AuthWidgetController_p.h"

#include "core/session/SessionController.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui {

QSize signInWindowSize()
{
    return helpers::dpiScaledSize(QSize(710, 500));
}

} // namespace ui

namespace ui::auth {

namespace {

QString authText(const char* text)
{
    return QCoreApplication::translate("Authentication", text);
}

// The pages' look: white, Roboto, the accent blue of the single-window skin.
const char* const kPageStyle
    = "QWidget#AuthWidget, QWidget#OfflineServerWidget { background: #FFFFFF; }"
      "QLineEdit { border: 1px solid #C8CDD2; border-radius: 4px; padding: 0 8px;"
      " background: #FFFFFF; color: #1E2328; }"
      "QLineEdit:focus { border-color: #1795D2; }"
      "QPushButton#AuthLoginButton { border: none; border-radius: 4px; background: #1795D2;"
      " color: #FFFFFF; }"
      "QPushButton#AuthLoginButton:hover { background: #1280B5; }"
      "QPushButton#AuthLoginButton:pressed { background: #0F6E9C; }";

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

SignInFormStandIn::SignInFormStandIn(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AuthWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kPageStyle));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_);

    auto* form = new QWidget(pages_);
    auto* layout = new QVBoxLayout(form);
    const int side = helpers::dpiScaledX(215);
    layout->setContentsMargins(side, helpers::dpiScaledY(110), side, helpers::dpiScaledY(60));
    layout->setSpacing(helpers::dpiScaledY(10));
    auto* title = plainLabel(authText("Log in to Brevont"), form);
    title->setObjectName(QStringLiteral("AuthTitle"));
    title->setFont(robotoMediumFontPx(helpers::dpiScaledY(22)));
    layout->addWidget(title);
    layout->addSpacing(helpers::dpiScaledY(14));
    nickname_ = new QLineEdit(form);
    nickname_->setObjectName(QStringLiteral("AuthNicknameEdit"));
    nickname_->setPlaceholderText(authText("Nickname"));
    nickname_->setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
    nickname_->setFixedHeight(helpers::dpiScaledY(36));
    layout->addWidget(nickname_);
    password_ = new QLineEdit(form);
    password_->setObjectName(QStringLiteral("AuthPasswordEdit"));
    password_->setPlaceholderText(authText("Password"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
    password_->setFixedHeight(helpers::dpiScaledY(36));
    layout->addWidget(password_);
    loginButton_ = new QPushButton(authText("Log In"), form);
    loginButton_->setObjectName(QStringLiteral("AuthLoginButton"));
    loginButton_->setDefault(true);
    loginButton_->setFont(robotoMediumFontPx(helpers::dpiScaledY(14)));
    loginButton_->setFixedHeight(helpers::dpiScaledY(36));
    loginButton_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(loginButton_);
    error_ = plainLabel(QString(), form);
    error_->setObjectName(QStringLiteral("AuthErrorText"));
    error_->setStyleSheet(QStringLiteral("color: #D0021B;"));
    error_->hide();
    layout->addWidget(error_);
    layout->addStretch();
    pages_->addWidget(form);

    auto* loading = plainLabel(authText("Logging in..."), pages_);
    loading->setObjectName(QStringLiteral("AuthLoadingPage"));
    pages_->addWidget(loading);

    connect(loginButton_, &QPushButton::clicked, this, &SignInFormStandIn::loginRequested);
    connect(password_, &QLineEdit::returnPressed, this, &SignInFormStandIn::loginRequested);
    connect(nickname_, &QLineEdit::returnPressed, password_, qOverload<>(&QWidget::setFocus));
}

SignInFormStandIn::~SignInFormStandIn() = default;

int SignInFormStandIn::currentPage() const
{
    return pages_->currentIndex();
}

void SignInFormStandIn::setPage(int page)
{
    if (page == SignInPage || page == LoadingPage)
        pages_->setCurrentIndex(page);
}

QString SignInFormStandIn::nickname() const
{
    return nickname_->text().trimmed();
}

QString SignInFormStandIn::password() const
{
    return password_->text();
}

void SignInFormStandIn::clearPassword()
{
    password_->clear();
}

void SignInFormStandIn::setError(const QString& text)
{
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

QString SignInFormStandIn::error() const
{
    return error_->text();
}

OfflinePageStandIn::OfflinePageStandIn(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OfflineServerWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kPageStyle));
    auto* layout = new QVBoxLayout(this);
    const int side = helpers::dpiScaledX(80);
    layout->setContentsMargins(side, helpers::dpiScaledY(140), side, helpers::dpiScaledY(80));
    layout->setSpacing(helpers::dpiScaledY(16));
    auto* title = plainLabel(authText("Brevont is offline"), this);
    title->setObjectName(QStringLiteral("OfflineServerTitle"));
    title->setFont(robotoMediumFontPx(helpers::dpiScaledY(22)));
    layout->addWidget(title);
    text_ = plainLabel(QString(), this);
    text_->setObjectName(QStringLiteral("OfflineServerText"));
    text_->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    layout->addWidget(text_);
    layout->addStretch();
}

OfflinePageStandIn::~OfflinePageStandIn() = default;

void OfflinePageStandIn::setText(const QString& text)
{
    text_->setText(text);
}

QString OfflinePageStandIn::text() const
{
    return text_->text();
}

AuthWidgetControllerPrivate::~AuthWidgetControllerPrivate()
{
    if (authWidget && !authWidget->parent())
        delete authWidget;
    if (offlineWidget && !offlineWidget->parent())
        delete offlineWidget;
}

AuthWidgetController::AuthWidgetController(core::SessionController* sessionController, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AuthWidgetControllerPrivate>(sessionController))
{
    SignInFormStandIn* form = d->authWidget;
    connect(form, &SignInFormStandIn::loginRequested, this, [this] {
        SignInFormStandIn* page = d->authWidget;
        if (!page || !d->sessionController)
            return;
        if (page->nickname().isEmpty() || page->password().isEmpty()) {
            page->setError(authText("Enter your nickname and password."));
            return;
        }
        page->setError(QString());
        d->sessionController->login(page->nickname(), page->password(), false);
    });
    if (!sessionController)
        return;
    using core::SessionController;
    connect(sessionController, &SessionController::loggingIn, this, [this] {
        if (d->authWidget)
            d->authWidget->setPage(SignInFormStandIn::LoadingPage);
    });
    connect(sessionController, &SessionController::loggingInFailed, this,
        [this](brevont::domain::LoginError, const QString& serverMessage) {
            if (!d->authWidget)
                return;
            d->authWidget->setPage(SignInFormStandIn::SignInPage);
            d->authWidget->setError(
                serverMessage.isEmpty() ? authText("Could not log in. Please try again.") : serverMessage);
        });
    connect(sessionController, &SessionController::loggedIn, this, [this] {
        if (!d->authWidget)
            return;
        d->authWidget->clearPassword();
        d->authWidget->setError(QString());
    });
    connect(sessionController, &SessionController::loggedOut, this, [this] {
        if (d->authWidget)
            d->authWidget->setPage(SignInFormStandIn::SignInPage);
    });
    connect(sessionController, &SessionController::loginCanceled, this, [this] {
        if (d->authWidget)
            d->authWidget->setPage(SignInFormStandIn::SignInPage);
    });
    connect(sessionController, &SessionController::serverMaintenance, this, [this](const QString& text) {
        if (d->offlineWidget)
            d->offlineWidget->setText(text);
        if (d->authWidget)
            d->authWidget->setPage(SignInFormStandIn::SignInPage);
    });
}

AuthWidgetController::~AuthWidgetController() = default;

SignInFormStandIn* AuthWidgetController::authWidget() const
{
    return d->authWidget;
}

OfflinePageStandIn* AuthWidgetController::offlineServerWidget() const
{
    return d->offlineWidget;
}

void AuthWidgetController::setWindowShown(bool shown)
{
    d->windowShown = shown;
}

bool AuthWidgetController::isWindowShown() const
{
    return d->windowShown;
}

} // namespace ui::auth
