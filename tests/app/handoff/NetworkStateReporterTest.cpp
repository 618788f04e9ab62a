/*
 * Checks how often a NetworkStateReporter calls back, by emitting the change signal of its own
 * QNetworkConfigurationManager by hand.
 */
#include "app/handoff/NetworkStateReporter.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

// Stays in force to the end of the file, because the test body uses the deprecated classes as
// well.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>

namespace {

TEST(NetworkStateReporter, ReportsAtStartAndAgainOnEveryChange)
{
    QStringList reports;
    handoff::NetworkStateReporter reporter([&] { reports << QStringLiteral("connected"); },
        [&] { reports << QStringLiteral("disconnected"); }, qApp);
    auto* manager = qobject_cast<QNetworkConfigurationManager*>(reporter.configurationManager());
    ASSERT_NE(manager, nullptr);
    // The expected word is read from the manager, so the test passes on a machine with or without
    // a network.
    const QString state = manager->isOnline() ? QStringLiteral("connected") : QStringLiteral("disconnected");
    ASSERT_EQ(reports, QStringList { state });

    // Two changes with the state unchanged: both are reported again.
    emit manager->configurationChanged(QNetworkConfiguration());
    emit manager->configurationChanged(QNetworkConfiguration());
    QCoreApplication::processEvents();

    EXPECT_EQ(reports, (QStringList { state, state, state }));
}

} // namespace

QT_WARNING_POP
