#pragma once

// Lists of the whole process that tests share (the live web views, the open cards): each test
// leaves them as it found them, or a later test of the same program sees what an earlier one left.
// A test program names its lists at start-up; the test main checks them around every test and
// fails the test that changed one.

#include <functional>

namespace testsupport {

class WatchedRegistry
{
public:
    // `size` counts the list's entries now.
    WatchedRegistry(const char* name, std::function<int()> size);
};

// For a program whose tests take the quit road: a quit request one test leaves is cleared before
// the next (QCoreApplication::exec() runs once to its queued exit, which also emits aboutToQuit,
// so programs whose objects outlive their tests do not opt in). Call at start-up; returns true.
bool clearQuitRequestsBetweenTests();

// Installs the check (the test main does, before the tests run).
void watchProcessRegistries();

} // namespace testsupport
