/*
 * Ties the platform tray icon to TrayIcon's signals: onActivated() translates the activation
 * reason, and the guarded menu pointer tolerates a missing menu.
 */
#pragma once

#include "ui/tray/TrayIcon.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace ui {

class TrayIconPrivate : public QObject
{
    Q_OBJECT

public:
    TrayIconPrivate(TrayIcon* q, TrayMenuWin* trayMenu);
    ~TrayIconPrivate() override;

    void onActivated(QSystemTrayIcon::ActivationReason reason);

    TrayIcon* q;
    QPointer<TrayMenuWin> trayMenu;
    QSystemTrayIcon* trayIcon = nullptr;
};

} // namespace ui
