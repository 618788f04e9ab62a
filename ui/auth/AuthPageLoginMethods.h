#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthPageLoginMethodsPrivate;

// "Log In to Brevont": Google, Facebook, Apple, nickname, e-mail or phone. Each button only asks.
class AuthPageLoginMethods : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageLoginMethods(QWidget* parent = nullptr);
    ~AuthPageLoginMethods() override;

signals:
    void nicknameRequested();
    void emailOrPhoneRequested();
    void facebookRequested();
    void googleRequested();
    void appleRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthPageLoginMethodsPrivate> d;
};

} // namespace ui::auth
