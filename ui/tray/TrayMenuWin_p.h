/*
 * Holds what rebuild() turns into menu items. The menu pointer starts null, so TrayMenuWin's
 * constructor sets it before the first rebuild().
 */
#pragma once

#include "ui/tray/TrayMenuWin.h"

#include <QObject>
#include <QPointer>

namespace diduda::menu {
class Menu;
} // namespace diduda::menu

namespace ui {

class TrayMenuWinPrivate : public QObject
{
    Q_OBJECT

public:
    TrayMenuWinPrivate(TrayMenuWin* q, core::MyUserInfo* myUserInfo);

    void rebuild();

    TrayMenuWin* q;
    diduda::menu::Menu* menu = nullptr;
    bool applicationVisible = false;
    QPointer<core::MyUserInfo> myUserInfo;
};

} // namespace ui
