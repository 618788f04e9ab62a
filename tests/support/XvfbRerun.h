#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// This test program run again under xvfb-run, for the tests that need a real display.
struct XvfbRerun
{
    // Passed to -screen, e.g. "1280x800x24".
    QString screen;
    // The tests the second run runs (--gtest_filter).
    QString filter;
    // How many of them must pass.
    int passedTests = 0;
    // Seconds it may take before the check is given up as too slow here.
    int seconds = 0;
    // What is checked on a display, for the skip messages ("the web engine").
    QString what;
    // Under the sanitizers, whole allocation stacks (the slow unwinder), for leak suppressions that
    // match a frame deep in a library without frame pointers; the second run then draws with the
    // software GL driver that compiles nothing (the compiling one registers unwind tables, and the
    // slow unwinder allocating inside the unwinder's own lock would hang the run). Off by default:
    // the fast unwinder names the allocating library, which the suppressions need, and keeps the
    // second run within its time under the sanitizers.
    bool wholeAllocationStacks = false;
    // QT_SCALE_FACTOR of the second run, for a scaled screen; empty for none.
    QString scaleFactor;
    // A window manager (its program and arguments) started on the display before the second run
    // and ended after it: the toolkit reads what the manager takes only when it opens the display.
    // Empty for none; where it is not installed the check is skipped.
    QStringList windowManager;
};

// True where this run is on an X display already (the second run).
bool onXDisplay();

// Runs `rerun` on an X server of its own and checks that it passed; skips where already on a
// display, where Xvfb is missing, where the run took too long, and where the second run skipped
// its tests. The second run is in a process group of its own: whatever happens, the group (with
// the web engine's processes) and the server end before this returns. Fails where every test
// passed but the program did not end.
void expectPassesUnderXvfb(const XvfbRerun& rerun);

} // namespace testsupport
