#pragma once

#include <QString>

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
    // Under the sanitizers, whole allocation stacks (the slow unwinder) for the web engine's leak
    // suppressions. Off for OpenGL: the software driver's compiler registers unwind tables, and
    // the slow unwinder allocating inside the unwinder's own lock hangs the run.
    bool wholeAllocationStacks = true;
    // QT_SCALE_FACTOR of the second run, for a scaled screen; empty for none.
    QString scaleFactor;
};

// True where this run is on an X display already (the second run).
bool onXDisplay();

// Runs `rerun` and checks that it passed; skips where already on a display, where xvfb-run is
// missing, where the run took too long, and where the second run skipped its tests.
void expectPassesUnderXvfb(const XvfbRerun& rerun);

} // namespace testsupport
