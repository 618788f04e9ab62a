/*
 * Holds the state that joins the session, the sign-in pages and the widgets made on demand. The
 * widgets are watched through QPointer because the windows that take them over may delete them
 * first, so each one can turn null at a moment this class does not choose.
 */
#pragma once

#include "ui/auth/AuthWidgetController.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace ui::auth {

class AuthPageLoading;
class AuthPageLoginController;
class AuthSecretWidget;
class AuthSlider;
class AuthWidget;
class OfflineServerWidget;
struct SignInPageActions;

// Works without Q_OBJECT: it declares no signals or slots and serves as receiver for lambdas and
// custom events.
class AuthWidgetControllerPrivate : public QObject
{
public:
    explicit AuthWidgetControllerPrivate(AuthWidgetController* q, core::SessionController* session);
    ~AuthWidgetControllerPrivate() override;

    QPointer<core::SessionController> session;
    AuthPageLoginController* pageController = nullptr;
    QPointer<AuthWidget> authWidget;
    QPointer<OfflineServerWidget> offlineWidget;
    // Stays true after the widget is gone, so a deleted page is not made again.
    bool offlineWidgetMade = false;
    QPointer<AuthPageLoading> loadingPage;
    bool loadingPageMade = false;
    QPointer<AuthSlider> slider;
    QPointer<AuthSecretWidget> secretWidget;
    AuthWidgetController* q;
    bool windowShown = true;
    // The program's command line, read by the start-up step.
    QStringList arguments;

    void resetSecretQuestion(bool closeSlider = true);
    void showPage(int page);
    int page() const;
    AuthSecretWidget* madeSecretWidget();
    OfflineServerWidget* madeOfflineWidget();
    AuthPageLoading* madeLoadingPage();
    void onSecretQuestion(const QString& text, bool isErrorState);
    void showRegistration(const QString& actionSource);
    void onBootstrapped();
    SignInPageActions actions();

protected:
    void customEvent(QEvent* event) override;
};

} // namespace ui::auth
