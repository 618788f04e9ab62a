#pragma once

#include "domain/session/SessionEnums.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::auth {

class AuthFlowControllerPrivate;

// Holds whether the sign-in window logs in or signs up, and owns the footer that offers the other
// flow. The footer is made without a parent; the page stack puts it into its layout.
class AuthFlowController : public QObject
{
    Q_OBJECT

public:
    explicit AuthFlowController(QObject* parent = nullptr);
    ~AuthFlowController() override;

    brevont::domain::AuthFlow flow() const;
    // Null once the footer was destroyed with its parent.
    QWidget* widget() const;
    // Both refresh the footer's look every time; the signal comes only on a real change.
    void setLoginFlow();
    void setSignUpFlow();

signals:
    void flowChanged(brevont::domain::AuthFlow flow);
    void privacyPolicyRequested();
    void termsRequested();

private:
    std::unique_ptr<AuthFlowControllerPrivate> d;
};

} // namespace ui::auth
