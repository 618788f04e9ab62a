#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// A window manager started on this run's display for the tests that need one, waited for until it
// manages windows: it names itself on its check window, holds the redirection of the root window's
// children, and frames a window mapped now. Before that, a window shown may be mapped past it, or
// while it takes over the windows already there, and never be framed. Ends with the object.
class WindowManagerProcess
{
public:
    // On the display named (":5"), or where no display is named on this run's own.
    WindowManagerProcess(
        const QString& program, const QStringList& arguments, const QString& display = QString());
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

// The window manager a condition of the display suites names in BREVONT_TEST_WINDOW_MANAGER:
// "openbox", or "openbox+xcompmgr" (openbox under a compositing manager that shadows windows).
// Started by the test main on this run's display before the application opens it: the toolkit
// reads what the manager takes only then. Both end with the object.
class ConditionWindowManager
{
public:
    ConditionWindowManager(const QString& program, const QString& compositor);
    ~ConditionWindowManager();

    ConditionWindowManager(const ConditionWindowManager&) = delete;
    ConditionWindowManager& operator=(const ConditionWindowManager&) = delete;

    bool ready() const;

private:
    std::unique_ptr<WindowManagerProcess> manager_;
    QProcess compositor_;
};

// Null where none is asked for or the run is not on X. Where one is asked for and does not come up,
// the process ends: its tests would pass without the condition they were run for.
std::unique_ptr<ConditionWindowManager> startWindowManagerWhenAsked();

} // namespace testsupport
