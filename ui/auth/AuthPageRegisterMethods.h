#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthPageRegisterMethodsPrivate;

// "Sign up for Brevont": Google, Facebook, Apple, e-mail. Each button only asks.
class AuthPageRegisterMethods : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageRegisterMethods(QWidget* parent = nullptr);
    ~AuthPageRegisterMethods() override;

signals:
    void emailOrPhoneRequested();
    void facebookRequested();
    void googleRequested();
    void appleRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthPageRegisterMethodsPrivate> d;
};

} // namespace ui::auth
