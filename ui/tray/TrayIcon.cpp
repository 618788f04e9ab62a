#include "ui/tray/TrayIcon.h"
#include "ui/tray/TrayIcon_p.h"

#include "ui/tray/TrayMenuWin.h"

#include <QIcon>
#include <QMenu>

namespace ui {

// A child of the tray icon object, so the platform icon can be found under it.
TrayIconPrivate::TrayIconPrivate(TrayIcon* q, TrayMenuWin* menu)
    : QObject(q)
    , q(q)
    , trayMenu(menu)
{
    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/resources/icons/brevont_icon.ico")), this);
    trayIcon->show();
    if (trayMenu)
        trayIcon->setContextMenu(trayMenu->menu());
    connect(trayIcon, &QSystemTrayIcon::activated, this, &TrayIconPrivate::onActivated);
}

TrayIconPrivate::~TrayIconPrivate()
{
    trayIcon->hide();
    delete trayIcon;
}

void TrayIconPrivate::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        emit q->activated();
        break;
    case QSystemTrayIcon::Context:
        emit q->contextMenuRequested();
        break;
    default:
        // Double and middle clicks mean nothing here.
        break;
    }
}

TrayIcon::TrayIcon(TrayMenuWin* trayMenu)
    : d(std::make_unique<TrayIconPrivate>(this, trayMenu))
{
}

TrayIcon::~TrayIcon() = default;

} // namespace ui
