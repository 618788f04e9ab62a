// The library's ring as the keys and the mouse take turns on a window of two Tab-only buttons: a
// focus moved by the keyboard, or by the program right after a key, shows it; a click anywhere
// takes it away, and a focus the program moves after a click shows none.

#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FocusRingTurns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 120);
        for (auto** button : { &first, &second }) {
            *button = new diduda::FlatButton(&window);
            (*button)->setFocusPolicy(Qt::TabFocus);
            (*button)->resize(80, 30);
        }
        first->move(10, 10);
        second->move(110, 10);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static bool ringed(QWidget* w)
    {
        for (auto* ring : w->findChildren<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (ring->isVisible())
                return true;
        }
        return false;
    }
    // A click on the window's bare background, which takes no focus.
    void clickBackground() { QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100)); }

    QWidget window;
    diduda::FlatButton* first = nullptr;
    diduda::FlatButton* second = nullptr;
};

struct Turn
{
    const char* name;
    bool keyLast; // the user's last input before the focus moves: a key, or else a click
    Qt::FocusReason reason;
    bool ringed;
};

class FocusRingAfterTurn : public FocusRingTurns, public ::testing::WithParamInterface<Turn>
{
};

TEST_P(FocusRingAfterTurn, TheRingShowsOnlyAfterTheKeyboard)
{
    const Turn& turn = GetParam();
    second->setFocus(Qt::TabFocusReason);
    if (turn.keyLast)
        QTest::keyClick(second, Qt::Key_Shift);
    else
        clickBackground();
    first->setFocus(turn.reason);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(ringed(first), turn.ringed);
    EXPECT_FALSE(ringed(second));
}

INSTANTIATE_TEST_SUITE_P(Turns, FocusRingAfterTurn,
    ::testing::Values(Turn { "TabAfterAClick", false, Qt::TabFocusReason, true },
        Turn { "BacktabAfterAClick", false, Qt::BacktabFocusReason, true },
        Turn { "ShortcutAfterAClick", false, Qt::ShortcutFocusReason, true },
        Turn { "ProgramAfterAKey", true, Qt::OtherFocusReason, true },
        // A card closed or a page opened with the mouse hands the focus on this way.
        Turn { "ProgramAfterAClick", false, Qt::OtherFocusReason, false },
        Turn { "ClickAfterAKey", true, Qt::MouseFocusReason, false }),
    [](const auto& info) { return std::string(info.param.name); });

// Hiding the focused button hands its focus on as Tab would (a room left, a page swapped): after
// a click that move shows no ring, after a key it does.
struct HiddenTurn
{
    const char* name;
    bool keyLast;
    bool ringed;
};

class FocusRingAfterHiding : public FocusRingTurns, public ::testing::WithParamInterface<HiddenTurn>
{
};

TEST_P(FocusRingAfterHiding, TheFocusHandedOnShowsARingOnlyAfterAKey)
{
    const HiddenTurn& turn = GetParam();
    first->setFocus(Qt::TabFocusReason);
    if (turn.keyLast)
        QTest::keyClick(first, Qt::Key_Shift);
    else
        clickBackground();
    first->hide();
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(ringed(second), turn.ringed);

    // A real Tab later still shows it.
    first->show();
    QTest::keyClick(second, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(ringed(QApplication::focusWidget()));
}

INSTANTIATE_TEST_SUITE_P(Turns, FocusRingAfterHiding,
    ::testing::Values(HiddenTurn { "AfterAClick", false, false }, HiddenTurn { "AfterAKey", true, true }),
    [](const auto& info) { return std::string(info.param.name); });

// A ring the keys showed goes with a click anywhere, the focus staying put; the next key shows it
// again.
TEST_F(FocusRingTurns, AClickAnywhereTakesTheRingAwayAndAKeyBringsItBack)
{
    QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == first || focused == second);
    EXPECT_TRUE(ringed(focused));

    clickBackground();
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_FALSE(ringed(focused));
    // A click on the other button leaves the focus (Tab-only buttons take none from clicks) unringed.
    QTest::mouseClick(focused == first ? second : first, Qt::LeftButton);
    EXPECT_FALSE(ringed(focused));

    QTest::keyClick(focused, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the first key shows where the focus is";
    EXPECT_TRUE(ringed(focused));
}

} // namespace

namespace {

// The colour at the middle of the ring's left edge (its outer line) and just inside it.
std::pair<QColor, QColor> ringLines(QWidget& frame)
{
    const QImage image = frame.grab().toImage();
    const int y = image.height() / 2;
    return { image.pixelColor(0, y), image.pixelColor(2, y) };
}

} // namespace

// On an area that declares a dark background (a blue header) the ring's outer line is white and
// its inner one dark, so that it shows there; elsewhere the other way round.
TEST(FocusRingColours, OnADarkBackgroundTheRingsOuterLineIsLight)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QWidget header;
        header.resize(200, 60);
        if (dark)
            diduda::setFocusRingsOnDarkBackground(&header);
        QWidget control(&header);
        control.setGeometry(20, 10, 80, 40);
        auto* ring = new diduda::FocusFrame(&control);
        ring->setRadius(0);
        ring->resize(control.size());
        const auto [outer, inner] = ringLines(*ring);
        EXPECT_EQ(outer.lightness() > inner.lightness(), dark)
            << outer.name().toStdString() << " outside " << inner.name().toStdString();
    }
}
