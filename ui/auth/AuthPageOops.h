#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthPageOopsPrivate;

// The sign-in page shown when signing in failed on the service's side: a caller-given title and
// message, a pointer to the website, "Retry Now" and Back. It only reports the choice.
class AuthPageOops : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageOops(QWidget* parent = nullptr);
    ~AuthPageOops() override;

    // Plain text: the service's own words may end up here.
    void setTitle(const QString& title);
    void setMessage(const QString& message);

signals:
    void backRequested();
    void retryRequested();
    void websiteRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthPageOopsPrivate> d;
};

} // namespace ui::auth
