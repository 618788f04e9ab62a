/*
 * Keeps the state behind the sign-in window: the container, its stacked pages with the controller
 * of the sign-in pages, and what is needed to put off hiding until the next window is exposed.
 */
#pragma once

#include "ui/AuthWindowController.h"

#include <QPointer>

class QStackedWidget;
class QWindow;

namespace diduda {
class DefaultWindowContainer;
} // namespace diduda
namespace ui::auth {
class AuthWidgetController;
} // namespace ui::auth

namespace ui {

class AuthWindowControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthWindowControllerPrivate(AuthWindowController* q);
    ~AuthWindowControllerPrivate() override;

    void createWindow();
    void createPages();
    void createDeveloperConsolePanel();
    void connectSession();
    void showWindow();
    void hideWindow();
    void hideOnceTheNextWindowIsExposed();
    void watchNextWindowHandle();
    void selectPage(int page);

    bool eventFilter(QObject* watched, QEvent* event) override;

    AuthWindowController* q;
    // Guarded: it turns null when the window is destroyed, and so do the developer panel, the next
    // window and its watched handle below.
    QPointer<diduda::DefaultWindowContainer> window;
    QStackedWidget* pages = nullptr;
    auth::AuthWidgetController* authWidgetController = nullptr;
    QWidget* signInPage = nullptr;
    QWidget* offlinePage = nullptr;
    QPointer<QWidget> developerPanel;
    // Starts true, unlike the flag of the same name in the main window's private part, which
    // starts false.
    bool shown = true;
    // The window shown after sign-in; the sign-in window stays on screen until it is exposed.
    QPointer<QWidget> nextWindow;
    QPointer<QWindow> watchedHandle;
    bool hidePending = false;
};

} // namespace ui
