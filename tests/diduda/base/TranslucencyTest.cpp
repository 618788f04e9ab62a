// Making a window see-through follows the display's answer, or the override of tests; a window made
// opaque again gets its background back.

#include "diduda/base/Translucency.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace {

class WindowTranslucencyTest : public ::testing::Test
{
protected:
    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }
};

TEST_F(WindowTranslucencyTest, FollowsTheAnswerBothWays)
{
    for (const bool available : { true, false }) {
        SCOPED_TRACE(available);
        diduda::base::overrideTranslucentWindows(available);
        QWidget window;
        EXPECT_EQ(diduda::base::applyWindowTranslucency(&window), available);
        EXPECT_EQ(window.testAttribute(Qt::WA_TranslucentBackground), available);
        EXPECT_EQ(window.testAttribute(Qt::WA_NoSystemBackground), available);
    }
}

TEST_F(WindowTranslucencyTest, AnOpaqueAnswerUndoesAnEarlierTranslucentOne)
{
    QWidget window;
    diduda::base::overrideTranslucentWindows(true);
    ASSERT_TRUE(diduda::base::applyWindowTranslucency(&window));
    diduda::base::overrideTranslucentWindows(false);
    EXPECT_FALSE(diduda::base::applyWindowTranslucency(&window));
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(window.testAttribute(Qt::WA_NoSystemBackground));
}

// Menus and pop-ups follow the answer for as long as they live; one that has gone is not kept
// for good, with what its handler holds.
TEST_F(WindowTranslucencyTest, AGoneFollowerIsNotKept)
{
    const auto held = std::make_shared<int>(0);
    auto gone = std::make_unique<QWidget>();
    diduda::base::followWindowTranslucency(gone.get(), [held](bool) {});
    ASSERT_EQ(held.use_count(), 2);
    gone.reset();
    QWidget later;
    int calls = 0;
    diduda::base::followWindowTranslucency(&later, [&calls](bool) { ++calls; });
    EXPECT_EQ(held.use_count(), 1);
    diduda::base::overrideTranslucentWindows(!diduda::base::translucentWindowsAvailable());
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowTranslucencyTest, NoWindowOnlyAnswers)
{
    diduda::base::overrideTranslucentWindows(false);
    EXPECT_FALSE(diduda::base::applyWindowTranslucency(nullptr));
}

} // namespace
