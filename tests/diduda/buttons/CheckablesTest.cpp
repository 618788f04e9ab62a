/*
 * Drives check boxes, radio buttons and switchers with clicks, keys and direct state changes,
 * moves a manual clock by set amounts, and checks colours, sizes and knob positions at those
 * moments. Most widgets are never shown: grab() paints them on demand, and layouts are activated
 * by hand where positions matter. Knob positions are measured from the painted pixels, so the
 * checks cover what a user would see. In each test the clock is created before the widgets and
 * outlives them.
 */
#include "diduda/AnimationClock.h"

#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/Checkmark.h"
#include "diduda/DefaultRadioButtonPoint.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "diduda/Switcher.h"

#include <QImage>
#include <QLayout>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using diduda::ButtonState;
using diduda::CheckBox;
using diduda::RadioButton;
using diduda::Switcher;
using diduda::base::VisualState;

namespace {

// Centre of the white knob along the switcher's middle row (-1 when there is none).
double knobCentre(QWidget* switcher)
{
    // grab() paints the widget as it stands now, so the result belongs to the clock's current
    // moment.
    const QImage image = switcher->grab().toImage();
    const int y = image.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        // Exact white skips the blended pixels at the knob's edge. Both ends lose the same amount,
        // so the centre stays right as long as nothing else on this row is pure white.
        if (image.pixelColor(x, y) == QColor(Qt::white)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // The 1 is there because a pixel column covers the span from x to x + 1. A knob of radius 4.75
    // around 6 fills columns 2 to 9, and (2 + 9 + 1) / 2 = 6.
    return first < 0 ? -1 : (first + last + 1) / 2.0;
}

QColor overBackground(const QColor& color, const QColor& background)
{
    // Blends a translucent colour over a background taken as opaque: black at alpha 51 is 0.2, so
    // a background channel of 240 becomes 240 * 0.8 = 192.
    const double a = color.alphaF();
    return QColor::fromRgbF(color.redF() * a + background.redF() * (1 - a),
        color.greenF() * a + background.greenF() * (1 - a), color.blueF() * a + background.blueF() * (1 - a));
}

// The tolerance absorbs rounding, as halfway from 0 to 255 may come out as 127 or 128. Alpha is
// compared like the colour channels.
void expectNearCheckableColor(const QColor& actual, const QColor& expected, int tolerance = 2)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << actual.name(QColor::HexArgb).toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << actual.name(QColor::HexArgb).toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << actual.name(QColor::HexArgb).toStdString();
    EXPECT_NEAR(actual.alpha(), expected.alpha(), tolerance) << actual.name(QColor::HexArgb).toStdString();
}

struct KnobStep
{
    int variant;
    VisualState mode;
    // Zero and negative values make the change immediate.
    int durationMs;
    int advanceMs; // clock moved after the call
};

struct KnobCase
{
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    // Applied in turn to one switcher; an empty list checks a new one.
    std::vector<KnobStep> steps;
    double expectedCentre;
};

class SwitcherKnob : public ::testing::TestWithParam<KnobCase>
{
protected:
    testdiduda::ManualAnimationClock clock_;
};

// A 20 x 12 switcher: knob radius 4.75 around x 6 when off and x 14 when on.
TEST_P(SwitcherKnob, SitsWhereTheVariantPutsIt)
{
    Switcher switcher;
    switcher.setFixedSize(20, 12);
    for (const KnobStep& step : GetParam().steps) {
        switcher.setState(ButtonState(step.variant, step.mode), step.durationMs);
        if (step.advanceMs)
            clock_.advance(step.advanceMs);
    }
    // The measured centre moves in steps of 0.5, so 0.6 allows an error of one step.
    EXPECT_NEAR(knobCentre(&switcher), GetParam().expectedCentre, 0.6);
}

// CheckedEndsOnTheRight changes the mode halfway through the move. The knob must still arrive 200
// ms after the variant changed; if the hover restarted the move from 10, it would be near 13 after
// another 150 ms and fail.
INSTANTIATE_TEST_SUITE_P(Table, SwitcherKnob,
    ::testing::Values(KnobCase { "NewIsOff", {}, 6 },
        KnobCase { "CheckedIsHalfWayAfter100Of200Ms", { { 1, VisualState::Normal, 200, 100 } }, 10 },
        KnobCase { "CheckedEndsOnTheRight",
            { { 1, VisualState::Normal, 200, 100 }, { 1, VisualState::Hover, 200, 150 } }, 14 },
        KnobCase { "ZeroDurationJumps", { { 1, VisualState::Normal, 0, 0 } }, 14 },
        KnobCase { "NegativeDurationJumps", { { 1, VisualState::Normal, -1, 0 } }, 14 },
        KnobCase { "VariantTwoIsOn", { { 2, VisualState::Normal, 200, 250 } }, 14 },
        KnobCase { "ModeChangesOnlyRecolour", { { 0, VisualState::Hover, 200, 250 } }, 6 },
        KnobCase { "UncheckedGoesBack",
            { { 1, VisualState::Normal, 0, 0 }, { 0, VisualState::Normal, 200, 250 } }, 6 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwitcherPaint, TrackTakesTheStateColours)
{
    testdiduda::ManualAnimationClock clock;
    Switcher switcher;
    switcher.setFixedSize(20, 12);
    QImage off = switcher.grab().toImage();
    const QColor background = off.pixelColor(0, 0); // outside the rounded track
    // The unchecked track is translucent, so the expected colour is blended with the background
    // found in the corner. The checked colours are opaque and can be compared exactly.
    expectNearCheckableColor(off.pixelColor(17, 6), overBackground(QColor(0, 0, 0, 51), background));

    switcher.setState(ButtonState(1, VisualState::Normal), 200);
    // Runs past the 200 ms fade, so the end colour is read.
    clock.advance(250);
    const QImage on = switcher.grab().toImage();
    EXPECT_EQ(on.pixelColor(2, 6), QColor(QStringLiteral("#6BDA3A")));

    switcher.setState(ButtonState(1, VisualState::Hover), 200);
    clock.advance(250);
    EXPECT_EQ(switcher.grab().toImage().pixelColor(2, 6), QColor(QStringLiteral("#6ff137")));
}

struct CheckableKeyCase
{
    const char* name;
    bool radio;
    Qt::Key key;
    // When false, the key must leave the button unchecked and at variant 0.
    bool toggles;
};

class CheckableKeys : public ::testing::TestWithParam<CheckableKeyCase>
{
};

TEST_P(CheckableKeys, ToggleOnlyOnTheirKeys)
{
    std::unique_ptr<diduda::BaseButton> button;
    if (GetParam().radio)
        button = std::make_unique<RadioButton>();
    else
        button = std::make_unique<CheckBox>();
    // Sends a press and a release straight to the button, which needs neither a window on screen
    // nor the focus.
    QTest::keyClick(button.get(), GetParam().key);
    EXPECT_EQ(button->isChecked(), GetParam().toggles);
    EXPECT_EQ(button->variant(), GetParam().toggles ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckableKeys,
    ::testing::Values(CheckableKeyCase { "CheckBoxSpace", false, Qt::Key_Space, true },
        CheckableKeyCase { "CheckBoxReturn", false, Qt::Key_Return, false },
        CheckableKeyCase { "CheckBoxEnter", false, Qt::Key_Enter, false },
        CheckableKeyCase { "RadioSpace", true, Qt::Key_Space, true },
        CheckableKeyCase { "RadioReturn", true, Qt::Key_Return, true },
        CheckableKeyCase { "RadioEnter", true, Qt::Key_Enter, true }),
    [](const auto& info) { return std::string(info.param.name); });

class CheckBoxTest : public ::testing::Test
{
protected:
    // Returns the first text child, or null if there is none; the radio button tests inherit it.
    diduda::PlainText* labelOf(QWidget* control) { return control->findChild<diduda::PlainText*>(); }

    testdiduda::ManualAnimationClock clock_;
};

TEST_F(CheckBoxTest, ClickChecksAndFadesTextAndKnobTogether)
{
    CheckBox box;
    box.setText(QStringLiteral("Remember me"));
    Switcher* switcher = box.findChild<Switcher*>();
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->size(), QSize(20, 12));
    // One colour fills the table for every state; setColors(1, ...) then replaces the row used
    // while checked.
    diduda::StateColors colors(Qt::black);
    colors.setColors(1, Qt::red, Qt::red, Qt::red, Qt::red);
    box.setTextColors(colors);
    EXPECT_EQ(labelOf(&box)->textColor(), QColor(Qt::black));
    // The box is never shown, so it gets its size here for the click at (5, 5) to fall on a
    // properly laid out box.
    box.resize(box.sizeHint());

    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.variant(), 1);
    clock_.advance(100);
    // Halfway through 200 ms, black to red gives 255 / 2 = 127 and the knob stands at 10, midway
    // between 6 and 14. The two run in step.
    expectNearCheckableColor(labelOf(&box)->textColor(), QColor(127, 0, 0));
    EXPECT_NEAR(knobCentre(switcher), 10, 0.6);
    clock_.advance(100);
    EXPECT_EQ(labelOf(&box)->textColor(), QColor(Qt::red));
    EXPECT_NEAR(knobCentre(switcher), 14, 0.6);
}

TEST_F(CheckBoxTest, TextColorOverwritesOnlyTheCheckedAndUncheckedColours)
{
    CheckBox box;
    diduda::StateColors colors(Qt::black);
    // Variant 2 lies outside the unchecked and checked pair, so its green has to survive
    // setTextColor().
    colors.setColors(2, Qt::green, Qt::green, Qt::green, Qt::green);
    box.setTextColors(colors);
    box.setTextColor(Qt::blue);
    // No time has passed since the call, so the new colour must show without a fade.
    EXPECT_EQ(labelOf(&box)->textColor(), QColor(Qt::blue));
    box.setVariant(2);
    clock_.advance(250);
    EXPECT_EQ(labelOf(&box)->textColor(), QColor(Qt::green));
    box.setVariant(1);
    clock_.advance(250);
    EXPECT_EQ(labelOf(&box)->textColor(), QColor(Qt::blue));
}

TEST_F(CheckBoxTest, CheckmarkSwitchesAtOnceWhileTheTextStillFades)
{
    CheckBox box;
    QPointer<Switcher> old(box.findChild<Switcher*>());
    auto* mark = new diduda::Checkmark();
    box.setIndicator(mark);
    // No event loop runs between the two lines, so the old indicator has to be destroyed inside
    // setIndicator(). Pointers to an indicator do not outlive its replacement.
    EXPECT_TRUE(old.isNull());
    auto* image = mark->findChild<diduda::MultiStateImageWidget*>();
    ASSERT_TRUE(image);
    EXPECT_EQ(mark->sizeHint(), QSize(20, 20));
    diduda::StateColors colors(Qt::black);
    colors.setColors(1, Qt::red, Qt::red, Qt::red, Qt::red);
    box.setTextColors(colors);

    box.click();
    // The clock has not moved since the click: the picture is already in its checked state while
    // the text is still at the start of its fade.
    EXPECT_EQ(image->state(), ButtonState(1, VisualState::Normal));
    clock_.advance(100);
    expectNearCheckableColor(labelOf(&box)->textColor(), QColor(127, 0, 0));
    // The checked picture: a black box with a white tick.
    mark->resize(mark->sizeHint());
    const QImage picture = mark->grab().toImage();
    EXPECT_EQ(picture.pixelColor(3, 10), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(8, 13), QColor(Qt::white));

    // A checked box hands its state to the next indicator.
    auto* next = new Switcher();
    next->setFixedSize(20, 12);
    box.setIndicator(next);
    // A new switcher starts at 6. Finding 14 without moving the clock shows that the box passed on
    // its checked state and that the knob jumped there.
    EXPECT_NEAR(knobCentre(next), 14, 0.6);
}

TEST_F(CheckBoxTest, MinimumSizeIsTheIndicatorPlusEightAndTheTallerOfBoth)
{
    CheckBox box;
    box.setText(QStringLiteral("A label that could be long"));
    const int labelHeight = labelOf(&box)->sizeHint().height();
    // 28 is the 20 px switcher plus 8 px of spacing. The text adds nothing to the minimum width,
    // only to the height: a label 15 px high gives 28 x 15.
    EXPECT_EQ(box.minimumSizeHint(), QSize(28, qMax(12, labelHeight)));
}

TEST(CheckableDurations, BelowZeroRestoresTheDefault)
{
    CheckBox box;
    RadioButton radio;
    // Zero is a valid duration and is kept; only values below it bring back the default. The last
    // value set is 50, so the 200 found later cannot be left over.
    for (int value : { 0, 50 }) {
        box.setAnimationDuration(value);
        radio.setAnimationDuration(value);
        EXPECT_EQ(box.animationDuration(), value);
        EXPECT_EQ(radio.animationDuration(), value);
    }
    box.setAnimationDuration(-1);
    radio.setAnimationDuration(-1);
    EXPECT_EQ(box.animationDuration(), 200);
    EXPECT_EQ(radio.animationDuration(), 200);
}

class RadioButtonTest : public CheckBoxTest
{
};

TEST_F(RadioButtonTest, NewTextColourShowsAtOnceAndTheNextHoverFadesFromTheOldOne)
{
    RadioButton radio;
    radio.setText(QStringLiteral("Small"));
    const QColor before = labelOf(&radio)->textColor();
    EXPECT_EQ(before, QColor(0, 0, 0, 204));
    radio.setTextColor(Qt::red);
    EXPECT_EQ(labelOf(&radio)->textColor(), QColor(Qt::red));

    radio.setState(ButtonState(0, VisualState::Hover));
    clock_.advance(100);
    // The fade starts from the old black at alpha 204, not from the red on show: red is halfway
    // from 0 to 255 and alpha halfway from 204 to 255, about 229. Starting from the visible colour
    // would give a red of 255.
    expectNearCheckableColor(labelOf(&radio)->textColor(), QColor(127, 0, 0, 229));
}

TEST_F(RadioButtonTest, PointTakesTheCheckedColourAndTheGroupKeepsOneChecked)
{
    // Declared before the buttons, so it is destroyed after them.
    diduda::ButtonGroup group;
    RadioButton first;
    RadioButton second;
    group.addButton(&first);
    group.addButton(&second);
    first.click();
    // Checking the second button is what unchecks the first, and its variant has to follow the
    // flag back to 0.
    second.click();
    clock_.advance(250);
    EXPECT_FALSE(first.isChecked());
    EXPECT_EQ(first.variant(), 0);
    EXPECT_EQ(second.variant(), 1);
    auto* point = second.findChild<diduda::DefaultRadioButtonPoint*>();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->size(), QSize(12, 12));
    EXPECT_EQ(point->grab().toImage().pixelColor(6, 6), QColor(QStringLiteral("#6bda3a")));
}

TEST_F(RadioButtonTest, SpacingSeparatesThePointFromTheText)
{
    RadioButton radio;
    radio.setText(QStringLiteral("Medium"));
    radio.resize(200, 30);
    // The button is not shown, so the layout has to be applied by hand before positions are read,
    // and again after each change to it.
    radio.layout()->activate();
    auto* point = radio.findChild<diduda::DefaultRadioButtonPoint*>();
    // QRect::right() is the last column inside the rectangle, hence the extra 1: a 12 px point at
    // x 0 ends at 11, and a label at 22 gives 22 - 11 - 1 = 10.
    EXPECT_EQ(labelOf(&radio)->x() - point->geometry().right() - 1, 10);
    radio.setSpacing(4);
    radio.layout()->activate();
    EXPECT_EQ(labelOf(&radio)->x() - point->geometry().right() - 1, 4);

    QPointer<diduda::DefaultRadioButtonPoint> old(point);
    auto* replacement = new diduda::DefaultRadioButtonPoint();
    radio.setIndicator(replacement);
    radio.layout()->activate();
    EXPECT_TRUE(old.isNull());
    // The replacement takes the old point's place at the left, before the text.
    EXPECT_EQ(replacement->x(), 0);
}

} // namespace
