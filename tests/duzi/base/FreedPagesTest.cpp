#include "duzi/base/FreedPages.h"
#include "support/PresentPages.h"

#include <QTest>
#include <gtest/gtest.h>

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
