#pragma once

#include <QObject>

#include <memory>

namespace ui {

class TrayIconPrivate;
class TrayMenuWin;

// The program's icon in the notification area, with the tray menu as its context menu. Works
// without a tray host too (nothing is shown then, and nothing is reported).
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(TrayMenuWin* trayMenu);
    ~TrayIcon() override;

signals:
    // A click on the icon.
    void activated();
    // The user asked for the context menu.
    void contextMenuRequested();

private:
    std::unique_ptr<TrayIconPrivate> d;
};

} // namespace ui
