#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui {

class AuthWindowControllerPrivate;

// Owns the fixed-size sign-in window: the sign-in pages (page 0) and the server-offline page
// (page 1). Shown at start-up and whenever the session needs the user again, hidden at sign-in.
// Its close button asks to quit instead of closing.
class AuthWindowController : public QObject
{
    Q_OBJECT

public:
    explicit AuthWindowController(QObject* parent = nullptr, bool startMinimized = false);
    ~AuthWindowController() override;

    // Null once it has been destroyed.
    QWidget* window() const;
    // The window that follows a sign-in: when the session signs in, the sign-in window stays on
    // screen until that window is exposed. Without one it hides at once.
    void setNextWindow(QWidget* window);
    bool isWindowShown() const;
    // 0: the sign-in pages, 1: the server-offline page.
    int currentPage() const;

signals:
    // Every show and every hide of the window.
    void authWindowVisibleChanged();

private:
    std::unique_ptr<AuthWindowControllerPrivate> d;
};

} // namespace ui
