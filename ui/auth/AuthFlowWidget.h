#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthFlowWidgetPrivate;

// The footer under the sign-in pages: one outlined button offering the other flow and, while signing
// up, the legal notice with its two links.
class AuthFlowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuthFlowWidget(QWidget* parent = nullptr);
    ~AuthFlowWidget() override;

    void showLoginFlow();
    void showSignUpFlow();

signals:
    void toggled();
    void privacyPolicyRequested();
    void termsRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthFlowWidgetPrivate> d;
};

} // namespace ui::auth
