#include "tests/support/ProcessRegistries.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

struct Registry
{
    const char* name;
    std::function<int()> size;
    int before = 0;
};

bool& clearsQuitRequests()
{
    static bool clears = false;
    return clears;
}

std::vector<Registry>& registries()
{
    static std::vector<Registry> all;
    return all;
}

// Deletes posted by the test's own objects (deleteLater) belong to the test.
void settleDeferredDeletes()
{
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A test that takes the program's quit road (QCoreApplication::quit outside a running loop) leaves
// the main thread asked to quit: from then on every nested loop (QSignalSpy::wait, dialogs) returns
// at once. Only QCoreApplication::exec() clears that; it runs here until its queued exit, once the
// test's own objects are gone.
void clearQuitRequest()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    if (probe.exec() != -1)
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QCoreApplication::exec();
}

// Runs before the result printer, so a failure it adds is printed with its test.
class RegistryCheck : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!QCoreApplication::instance())
            return;
        settleDeferredDeletes();
        for (Registry& r : registries())
            r.before = r.size();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!QCoreApplication::instance())
            return;
        settleDeferredDeletes();
        if (clearsQuitRequests())
            clearQuitRequest();
        for (Registry& r : registries()) {
            const int after = r.size();
            if (after != r.before)
                ADD_FAILURE() << "the test left " << r.name << " with " << after << " entries where it found "
                              << r.before;
        }
    }
};

} // namespace

WatchedRegistry::WatchedRegistry(const char* name, std::function<int()> size)
{
    registries().push_back({ name, std::move(size) });
}

bool clearQuitRequestsBetweenTests()
{
    clearsQuitRequests() = true;
    return true;
}

void watchProcessRegistries()
{
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new RegistryCheck);
    if (printer)
        listeners.Append(printer);
}

} // namespace testsupport
