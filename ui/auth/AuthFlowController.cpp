/*
 * Keeps the current flow and mirrors it in the footer. A click on the footer goes to onToggled(),
 * which calls the public setters, so user clicks and program calls share one path to flowChanged.
 */
#include "ui/auth/AuthFlowController.h"

#include "ui/auth/AuthFlowController_p.h"
#include "ui/auth/AuthFlowWidget.h"

namespace ui::auth {

using brevont::domain::AuthFlow;

AuthFlowControllerPrivate::AuthFlowControllerPrivate(AuthFlowController* q)
    : q(q)
{
}

void AuthFlowControllerPrivate::onToggled()
{
    if (flow == AuthFlow::Login)
        q->setSignUpFlow();
    else
        q->setLoginFlow();
}

AuthFlowController::AuthFlowController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AuthFlowControllerPrivate>(this))
{
    auto* widget = new AuthFlowWidget;
    d->widget = widget;
    widget->showLoginFlow();
    connect(widget, &AuthFlowWidget::toggled, d.get(), &AuthFlowControllerPrivate::onToggled);
    connect(
        widget, &AuthFlowWidget::privacyPolicyRequested, this, &AuthFlowController::privacyPolicyRequested);
    connect(widget, &AuthFlowWidget::termsRequested, this, &AuthFlowController::termsRequested);
}

AuthFlowController::~AuthFlowController() = default;

AuthFlow AuthFlowController::flow() const
{
    return d->flow;
}

QWidget* AuthFlowController::widget() const
{
    return d->widget.data();
}

void AuthFlowController::setLoginFlow()
{
    // The footer is refreshed before the early return, so even a repeated call restores its look.
    if (d->widget)
        d->widget->showLoginFlow();
    if (d->flow == AuthFlow::Login)
        return;
    // Stored before the signal, so a slot that calls flow() reads the new value.
    d->flow = AuthFlow::Login;
    emit flowChanged(AuthFlow::Login);
}

void AuthFlowController::setSignUpFlow()
{
    // Two calls in a row refresh the footer twice but emit flowChanged once.
    if (d->widget)
        d->widget->showSignUpFlow();
    if (d->flow == AuthFlow::SignUp)
        return;
    d->flow = AuthFlow::SignUp;
    emit flowChanged(AuthFlow::SignUp);
}

} // namespace ui::auth
