#include "GlDriver.h"
#include "PrivateDisplay.h"
#include "ProcessRegistries.h"
#include "ScreenRules.h"
#include "SessionBus.h"
#include "TempHome.h"
#include "WindowManagerProcess.h"

#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

// One offscreen QApplication per test executable, created before any test runs.
int main(int argc, char** argv)
{
    testsupport::useTemporaryHome();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    ::testing::InitGoogleTest(&argc, argv);
    // A listing runs no test.
    std::unique_ptr<testsupport::ConditionWindowManager> windowManager;
    if (!::testing::GTEST_FLAG(list_tests)) {
        testsupport::startWantedSessionBus();
        testsupport::useOwnXServerWhenAsked();
        windowManager = testsupport::startWindowManagerWhenAsked();
    }
    testsupport::watchProcessRegistries();
    QApplication app(argc, argv);
    // Every test that shows windows holds the screen rules.
    testsupport::screenrules::installForEveryTest();
    const int result = RUN_ALL_TESTS();
    // Before the display closes and takes the driver with it.
    testsupport::keepGlDriverLoaded();
    // Work the last test left running (pool jobs, replies they finish, deferred deletes) ends here,
    // so that the leak check at exit reports only what nothing would ever free.
    QThreadPool::globalInstance()->waitForDone();
    for (int turn = 0; turn < 8; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
