#include "core/router/RouterEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(RouterEnvironment, VersionIsAlwaysFourNumbers)
{
    const QString saved = QCoreApplication::applicationVersion();
    const std::pair<const char*, const char*> cases[]
        = { { "", "0.0.0.0" }, { "1.2", "1.2.0.0" }, { "1.2.3.4", "1.2.3.4" }, { "1.2.3.4.5", "1.2.3.4" } };
    for (const auto& c : cases) {
        QCoreApplication::setApplicationVersion(c.first);
        EXPECT_EQ(core::RouterEnvironment::current().appVersion, QString(c.second)) << c.first;
    }
    QCoreApplication::setApplicationVersion(saved);
    EXPECT_FALSE(core::RouterEnvironment::current().cpuArchitecture.isEmpty());
}
