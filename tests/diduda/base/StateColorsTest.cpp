/*
 * Checks the table that maps a button state, a variant number with a visual mode, to a colour.
 * Lookups run as a parameterised suite over small tables, and show the order in which a missing
 * entry is replaced by another. The other tests look at the entry list itself, since its order
 * matters: the first entry is the last resort of a lookup. The ready-made presets are then queried
 * through the same lookup.
 */
#include "diduda/base/StateColors.h"
#include "diduda/base/Presets.h"

#include <QDebug>
#include <gtest/gtest.h>

using diduda::ButtonState;
using diduda::StateColors;
using diduda::base::VisualState;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);
const QColor kCyan(0, 255, 255);

// The arguments stand for normal, hover, pressed and disabled, in that order, all for variant 0.
StateColors fourColours()
{
    return StateColors(kRed, kGreen, kBlue, kGrey);
}

// Holds two entries, red for variant 0 and cyan for variant 2, both normal, so any other mode has
// to use a fallback.
StateColors variantTwoNormalOnly()
{
    StateColors colors(kRed);
    colors.setColor({ 2, VisualState::Normal }, kCyan);
    return colors;
}

struct LookupCase
{
    const char* name;
    // A function and not a finished table: named helpers and lambdas without captures both convert
    // to this pointer, and each test builds its own table when it runs.
    StateColors (*table)();
    ButtonState asked;
    QColor expected;
};

class StateColorsLookup : public ::testing::TestWithParam<LookupCase>
{
};

// An exact match wins, then the normal entry of the same variant, then the first entry. With
// variantTwoNormalOnly, { 2, Hover } finds cyan through variant 2's normal, while { 5, Hover } has
// no variant of its own and gets red. An empty table gives an invalid colour.
TEST_P(StateColorsLookup, FallsBackToTheVariantsNormalThenTheFirstEntry)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(c.table().color(c.asked), c.expected);
}

// The final lambda makes the case name part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, StateColorsLookup,
    ::testing::Values(
        LookupCase { "OneColourNormal", [] { return StateColors(kRed); }, { 0, VisualState::Normal }, kRed },
        LookupCase {
            "OneColourDisabled", [] { return StateColors(kRed); }, { 0, VisualState::Disabled }, kRed },
        LookupCase {
            "OneColourOtherVariant", [] { return StateColors(kRed); }, { 3, VisualState::Hover }, kRed },
        LookupCase {
            "DefaultIsInvalid", [] { return StateColors(); }, { 1, VisualState::Pressed }, QColor() },
        LookupCase { "FourColoursExact", fourColours, { 0, VisualState::Pressed }, kBlue },
        // Another variant never borrows variant 0's colour of the same mode.
        LookupCase { "FourColoursOtherVariant", fourColours, { 1, VisualState::Pressed }, kRed },
        LookupCase { "VariantNormalFallback", variantTwoNormalOnly, { 2, VisualState::Hover }, kCyan },
        LookupCase { "UnknownVariantFirstEntry", variantTwoNormalOnly, { 5, VisualState::Hover }, kRed }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateColors, SetColorsForAnotherVariantAppendsFourEntries)
{
    StateColors colors = fourColours();
    colors.setColors(1, kCyan, kGrey, kGreen, kRed);
    EXPECT_EQ(colors.color({ 1, VisualState::Hover }), kGrey);
    EXPECT_EQ(colors.color({ 0, VisualState::Hover }), kGreen);
    ASSERT_EQ(colors.entries().size(), 8);
    EXPECT_EQ(colors.entries().at(4).state, ButtonState(1, VisualState::Normal));
    EXPECT_EQ(colors.entries().at(7).state, ButtonState(1, VisualState::Disabled));
}

// Setting variant 0 again when variant 1 already follows it must overwrite entries 0 to 3 where
// they are. Appending instead would make 12 entries and leave the old red first, where the
// fallback would find it.
TEST(StateColors, SetColorsTwiceReplacesInPlace)
{
    StateColors colors = fourColours();
    colors.setColors(1, kCyan, kCyan, kCyan, kCyan);
    colors.setColors(0, kGrey, kBlue, kGreen, kRed);
    ASSERT_EQ(colors.entries().size(), 8);
    EXPECT_EQ(colors.entries().at(0).state, ButtonState(0, VisualState::Normal));
    EXPECT_EQ(colors.entries().at(0).color, kGrey);
    EXPECT_EQ(colors.entries().at(3).color, kRed);
    EXPECT_EQ(colors.entries().at(4).color, kCyan);
}

TEST(StateColors, CopiesAreIndependent)
{
    const StateColors original = fourColours();
    StateColors copy = original;
    // One change replaces an entry and the next adds one, so both ways of writing to the copy are
    // shown to leave the original alone.
    copy.setColor({ 0, VisualState::Hover }, kCyan);
    copy.setColor({ 9, VisualState::Normal }, kCyan);
    EXPECT_EQ(original.color({ 0, VisualState::Hover }), kGreen);
    EXPECT_EQ(original.entries().size(), 4);
    EXPECT_EQ(copy.color({ 0, VisualState::Hover }), kCyan);
}

TEST(ButtonState, DefaultsEqualityAndDebugText)
{
    EXPECT_EQ(ButtonState(), ButtonState(0, VisualState::Normal));
    EXPECT_NE(ButtonState(1, VisualState::Normal), ButtonState(0, VisualState::Normal));
    EXPECT_NE(ButtonState(0, VisualState::Hover), ButtonState(0, VisualState::Normal));

    const struct
    {
        ButtonState state;
        const char* text;
    } rows[] = {
        { ButtonState(), "State(0, normal)" },
        { ButtonState(3, VisualState::Disabled), "State(3, disabled)" },
        { ButtonState(1, VisualState::Pressed), "State(1, pressed)" },
        { ButtonState(-2, static_cast<VisualState>(7)), "State(-2, )" },
    };
    for (const auto& row : rows) {
        QString text;
        // The temporary stream ends with this statement, so the text is complete before it is
        // compared. Trimming drops the space that QDebug may add at the end.
        QDebug(&text) << row.state;
        EXPECT_EQ(text.trimmed(), QLatin1String(row.text));
    }
}

// Expected values are what a caller gets from color(), whether from an exact entry or through the
// variant's normal one.
TEST(StateColorPresets, MultiVariantPresetsAnswerEachVariant)
{
    using namespace diduda;
    EXPECT_EQ(radioButtonPointColors().color({ 0, VisualState::Pressed }), QColor("#74d747"));
    EXPECT_EQ(radioButtonPointColors().color({ 1, VisualState::Pressed }), QColor("#51b227"));
    EXPECT_EQ(switcherTrackColors().color({ 1, VisualState::Disabled }), QColor(0, 0, 0, 26));
    EXPECT_EQ(statusTextColors().color({ 2, VisualState::Hover }), QColor("#CCCCCC"));
    EXPECT_EQ(statusTextColors().color({ 1, VisualState::Hover }), QColor(0, 0, 0, 178));
    // Pressed keeps the normal border on the combo box, unlike the input border.
    EXPECT_EQ(comboBoxBorderColors().color({ 0, VisualState::Pressed }), QColor(0, 0, 0, 39));
    EXPECT_EQ(inputBorderColors().color({ 0, VisualState::Pressed }), QColor(0, 0, 0, 76));
    EXPECT_EQ(defaultTextFont().family(), QStringLiteral("Roboto"));
    EXPECT_EQ(menuItemFont().pointSize(), 10);
}

} // namespace
