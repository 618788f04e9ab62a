/*
 * Holds the state behind SystemMenuHandler: the services its commands act on, a back pointer and
 * the helpers for opening pages.
 */
#pragma once

#include "ui/system_menu/SystemMenuHandler.h"

#include <QObject>

namespace ui {

class SystemMenuHandlerPrivate : public QObject
{
    Q_OBJECT

public:
    SystemMenuHandlerPrivate(SystemMenuHandler* q, SystemMenuHandler::Services services);

    void open(const QUrl& url) const;
    QUrl withLoginKey(const QUrl& url) const;

    SystemMenuHandler* q;
    SystemMenuHandler::Services services;
};

} // namespace ui
