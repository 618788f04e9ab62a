#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// A window manager started on this run's display for the tests that need one, waited for until it
// manages windows: it names itself on its check window, holds the redirection of the root window's
// children, and frames a window mapped now. Before that, a window shown may be mapped past it, or
// while it takes over the windows already there, and never be framed. Ends with the object.
class WindowManagerProcess
{
public:
    // On the display named (":5"), or where no display is named on this run's own.
    WindowManagerProcess(const QString& program, const QStringList& arguments, const QString& display = QString());
    ~WindowManagerProcess();

    WindowManagerProcess(const WindowManagerProcess&) = delete;
    WindowManagerProcess& operator=(const WindowManagerProcess&) = delete;

    // Whether it came up and manages windows.
    bool ready() const { return ready_; }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
    bool ready_ = false;
};

} // namespace testsupport
