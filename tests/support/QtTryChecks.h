#pragma once

// Qt Test's QTRY_* macros record a failure that no GoogleTest test reads and then return, so a wait
// that times out would let the test pass. This header, part of the tests' precompiled header, takes
// Qt's definitions first (a later #include <QTest> then adds nothing) and replaces the four with
// waits that fail the running GoogleTest test. Like Qt's they return from the enclosing function.

#include <QtCore/qtestsupport_core.h>
#include <QtTest/qtestcase.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

// A value as Qt Test prints it; "(no printer)" for a type Qt Test cannot print.
template <typename T>
std::string qtTestText(const T& value)
{
    const std::unique_ptr<char[]> text(QTest::toString(value));
    return text ? std::string(text.get()) : std::string("(no printer)");
}

inline std::string qtTestText(const char* value)
{
    return value ? "\"" + std::string(value) + "\"" : std::string("(null)");
}

} // namespace testsupport

#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE

// The outer macros pass their own argument texts, which a nested macro would see expanded.
#define BREVONT_TRY_VERIFY(expr, text, timeout)                                                    \
    do {                                                                                           \
        if (!QTest::qWaitFor([&]() { return bool(expr); }, (timeout))) {                           \
            ADD_FAILURE() << "Still false after waiting " << (timeout) << " ms: " text;            \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#define BREVONT_TRY_COMPARE(expr, expected, text, timeout)                                         \
    do {                                                                                           \
        if (!QTest::qWaitFor([&]() { return bool((expr) == (expected)); }, (timeout))) {           \
            ADD_FAILURE() << "Still unequal after waiting " << (timeout) << " ms: " text           \
                          << "\n  actual: " << testsupport::qtTestText(expr)                       \
                          << "\n  expected: " << testsupport::qtTestText(expected);                \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) BREVONT_TRY_VERIFY(expr, #expr, timeout)
#define QTRY_VERIFY(expr) BREVONT_TRY_VERIFY(expr, #expr, 5000)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                                         \
    BREVONT_TRY_COMPARE(expr, expected, #expr " == " #expected, timeout)
#define QTRY_COMPARE(expr, expected) BREVONT_TRY_COMPARE(expr, expected, #expr " == " #expected, 5000)
