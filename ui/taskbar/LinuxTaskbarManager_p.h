/*
 * Keeps the D-Bus sending out of the public class and guards the managed window, which reads as
 * null once destroyed.
 */
#pragma once

#include "ui/taskbar/LinuxTaskbarManager.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

class LinuxTaskbarManagerPrivate : public QObject
{
    Q_OBJECT

public:
    LinuxTaskbarManagerPrivate(LinuxTaskbarManager* q, QWidget* managedWindow);

    void sendLauncherEntry(int count, bool visible);

    LinuxTaskbarManager* q;
    QPointer<QWidget> window;
};

} // namespace ui
