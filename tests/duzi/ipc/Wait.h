#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

// Runs the event loop until cond() holds or the time is up; true when it holds. (QTRY_* report
// to Qt Test, which a GoogleTest case would never see.)
template <typename Cond> bool waitFor(Cond cond, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}
