#include "duzi/base/FreedPages.h"
#include "support/PresentPages.h"

#include <QTest>

#include <memory>
#include <gtest/gtest.h>

// Caches let go of what a closed screen showed before the pages are handed back.
TEST(FreedPages, ReleasersRunAtEachHandBack)
{
    // The releaser stays registered for the rest of the process.
    auto runs = std::make_shared<int>(0);
    duzi::base::releaseWhenHandingBack([runs] { ++*runs; });
    duzi::base::handBackFreedPages();
    QTRY_COMPARE(*runs, 1);
    duzi::base::handBackFreedPages();
    QTRY_COMPARE(*runs, 2);
}

// The allocator under the sanitizers is their own: these checks are for the C library's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

// What a closed screen freed goes back at once; what it freed after that (pages the web engine
// closes, late replies) goes back by the later hand-back.
TEST(FreedPages, PagesFreedAfterTheFirstHandBackGoBackLater)
{
    testsupport::HeapBlocks early;
    testsupport::HeapBlocks late;
    early.freeAll();
    duzi::base::handBackFreedPages();
    QTRY_VERIFY(early.handedBack());
    late.freeAll();
    ASSERT_TRUE(late.stillHeld());

    QTRY_VERIFY_WITH_TIMEOUT(late.handedBack(), duzi::base::laterHandBackMs + 5000);
}

#endif
