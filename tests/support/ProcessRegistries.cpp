#include "tests/support/ProcessRegistries.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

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

void watchProcessRegistries()
{
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new RegistryCheck);
    if (printer)
        listeners.Append(printer);
}

} // namespace testsupport
