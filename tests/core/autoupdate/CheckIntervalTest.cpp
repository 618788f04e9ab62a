#include "core/autoupdate/CheckInterval.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <climits>

namespace {
QStringList* captured = nullptr;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (captured)
        captured->append(message);
}
} // namespace

TEST(CheckInterval, ClampsServerValuesThatWouldSpinOrOverflow)
{
    const struct
    {
        int minutes;
        int expectedMs;
        bool logged;
    } cases[] = {
        { 1440, 1440 * 60000, false },
        { 30, 1800000, false },
        { 5, 300000, false },
        { 35791, 35791 * 60000, false },
        { 0, 300000, true }, // would fire on every event-loop turn
        { -10, 300000, true },
        { 4, 300000, true },
        { 35792, 35791 * 60000, true }, // 35792 * 60000 overflows an int
        { 50000, 35791 * 60000, true },
        { INT_MAX, 35791 * 60000, true },
        { INT_MIN, 300000, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        QStringList messages;
        captured = &messages;
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const int ms = core::autoupdate::checkIntervalMs(c.minutes);
        qInstallMessageHandler(previous);
        captured = nullptr;

        EXPECT_EQ(ms, c.expectedMs);
        EXPECT_GT(ms, 0);
        ASSERT_EQ(messages.size(), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Autoupdate Checker Log")))
                << messages.first().toStdString();
            EXPECT_TRUE(messages.first().contains(QString::number(c.minutes)));
        }
    }
}
