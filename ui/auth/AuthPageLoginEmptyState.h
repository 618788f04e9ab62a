#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthPageLoginEmptyStatePrivate;

// Told when a log-in names an account the service does not know: go on into sign-up with it, or back.
class AuthPageLoginEmptyState : public QWidget
{
    Q_OBJECT

public:
    enum Method : int {
        Google = 0,
        Facebook = 1,
        Apple = 2,
        Phone = 3,
        Email = 4,
    };

    explicit AuthPageLoginEmptyState(QWidget* parent = nullptr);
    ~AuthPageLoginEmptyState() override;

    // Any value is kept; one outside the methods leaves the method texts empty.
    void setMethod(int method);
    // The phone number as shown, or the e-mail address; the social accounts have none.
    void setIdentifier(const QString& identifier);

signals:
    void backRequested();
    void continueRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthPageLoginEmptyStatePrivate> d;
};

} // namespace ui::auth
