#pragma once

#include <QObject>
#include <QSize>

#include <memory>

class QStringList;
class QWidget;

namespace core {
class SessionController;
} // namespace core

namespace ui {

// The sign-in window's fixed size, 710 × 500 at 96 DPI.
QSize signInWindowSize();

} // namespace ui

namespace ui::auth {

class AuthWidgetControllerPrivate;

// The entry of the sign-in side: builds the sign-in widget (the page controller's pages, and the
// loading page with its secret-question panel) and the offline-server page, and follows the
// session to switch between them.
class AuthWidgetController : public QObject
{
    Q_OBJECT

public:
    // Reads the program's own command line (QCoreApplication::arguments).
    AuthWidgetController(core::SessionController* sessionController, QObject* parent = nullptr);
    AuthWidgetController(
        core::SessionController* sessionController, const QStringList& arguments, QObject* parent = nullptr);
    ~AuthWidgetController() override;

    // Handed to the sign-in window's page stack, which takes them over. The offline page is made on
    // the first call or the first maintenance notice, whichever comes first.
    QWidget* authWidget() const;
    QWidget* offlineServerWidget() const;

    // Whether the sign-in window is shown (initially true).
    void setWindowShown(bool shown);
    bool isWindowShown() const;

private:
    friend class AuthWidgetControllerPrivate;
    std::unique_ptr<AuthWidgetControllerPrivate> d;
};

} // namespace ui::auth
