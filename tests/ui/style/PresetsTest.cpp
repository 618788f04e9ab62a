// The shared colour tables: exact colours per state, and fresh values on every call.

#include "ui/style/Presets.h"

#include <gtest/gtest.h>

namespace {

using diduda::ButtonState;
using diduda::StateColors;
using diduda::base::VisualState;

struct PresetRow
{
    const char* name;
    StateColors (*preset)();
    int variant;
    // normal, hover, pressed, disabled as #aarrggbb
    const char* colours[4];
};

QString argbOf(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

const PresetRow presetRows[] = {
    { "primaryBackground", ui::style::primaryButtonBackgroundColors, 0,
        { "#ff5ab9fb", "#ff71c5ff", "#ff51b0f2", "#00ffffff" } },
    { "primaryBorder", ui::style::primaryButtonBorderColors, 0,
        { "#ff5ab9fb", "#ff71c5ff", "#ff51b0f2", "#27000000" } },
    { "primaryText", ui::style::primaryButtonTextColors, 0,
        { "#ffffffff", "#ffffffff", "#ffffffff", "#40000000" } },
    { "outlinedBackground", ui::style::outlinedButtonBackgroundColors, 0,
        { "#00ffffff", "#ff71c5ff", "#ff51b0f2", "#ffffffff" } },
    { "outlinedBorder", ui::style::outlinedButtonBorderColors, 0,
        { "#ff98d5f1", "#00000000", "#00000000", "#40000000" } },
    { "outlinedText", ui::style::outlinedButtonTextColors, 0,
        { "#ff59baff", "#ffffffff", "#ffffffff", "#4c000000" } },
    { "secondaryBackground", ui::style::secondaryButtonBackgroundColors, 0,
        { "#00ffffff", "#ff71c5ff", "#ff51b0f2", "#fff9f9f9" } },
    { "secondaryBorder", ui::style::secondaryButtonBorderColors, 0,
        { "#4c000000", "#ff71c5ff", "#ff51b0f2", "#27000000" } },
    { "secondaryText", ui::style::secondaryButtonTextColors, 0,
        { "#99000000", "#ffffffff", "#ffffffff", "#40000000" } },
    { "greenBackground", ui::style::greenButtonBackgroundColors, 0,
        { "#ff6bda3a", "#ff67e530", "#ff62d231", "#ffd4d4d4" } },
    { "greenBorder", ui::style::greenButtonBorderColors, 0,
        { "#ff6bda3a", "#ff67e530", "#ff62d231", "#ffd4d4d4" } },
    { "greenText", ui::style::greenButtonTextColors, 0,
        { "#ffffffff", "#ffffffff", "#ffffffff", "#ffffffff" } },
    { "boxPrimaryBackground", ui::style::messageBoxPrimaryBackgroundColors, 0,
        { "#ff1895d2", "#ff116c99", "#ff116c99", "#ff8bc9e8" } },
    { "boxPrimaryBorder", ui::style::messageBoxPrimaryBorderColors, 0,
        { "#ff1895d2", "#ff116c99", "#ff1895d2", "#ff8bc9e8" } },
    { "boxPrimaryText", ui::style::messageBoxPrimaryTextColors, 0,
        { "#ffffffff", "#ffffffff", "#ffffffff", "#ffffffff" } },
    { "boxSecondaryBorder", ui::style::messageBoxSecondaryBorderColors, 0,
        { "#ff1895d2", "#ff116c99", "#ff116c99", "#ff8bc9e8" } },
    { "boxSecondaryText", ui::style::messageBoxSecondaryTextColors, 0,
        { "#ff1895d2", "#ff116c99", "#ff1895d2", "#ff8bc9e8" } },
    { "boxDangerBackground", ui::style::messageBoxDangerBackgroundColors, 0,
        { "#ffeb5757", "#ffcf2f2f", "#ffeb5757", "#fff4aaaa" } },
    { "boxDangerBorder", ui::style::messageBoxDangerBorderColors, 0,
        { "#ffeb5757", "#ffcf2f2f", "#ffcf2f2f", "#fff4aaaa" } },
    { "boxDangerText", ui::style::messageBoxDangerTextColors, 0,
        { "#ffffffff", "#ffffffff", "#ffffffff", "#ffffffff" } },
    { "placeholder0", ui::style::emojiEditPlaceholderColors, 0,
        { "#ff000000", "#ff000000", "#ff000000", "#ff000000" } },
    { "placeholder1", ui::style::emojiEditPlaceholderColors, 1,
        { "#ff808080", "#ff808080", "#ff808080", "#ff808080" } },
    { "placeholder2", ui::style::emojiEditPlaceholderColors, 2,
        { "#ff9a9a9a", "#ff9a9a9a", "#ff9a9a9a", "#ff9a9a9a" } },
    { "editText0", ui::style::emojiEditTextColors, 0,
        { "#8c000000", "#8c000000", "#8c000000", "#8c000000" } },
    { "editText1", ui::style::emojiEditTextColors, 1,
        { "#8c000000", "#8c000000", "#8c000000", "#8c000000" } },
    { "editText2", ui::style::emojiEditTextColors, 2,
        { "#ffcccccc", "#ffcccccc", "#ffcccccc", "#ffcccccc" } },
    { "adultOff", ui::style::adultSwitchColors, 0, { "#ffcacaca", "#ffa6a6a6", "#ffa6a6a6", "#ffe8e8e8" } },
    { "adultOn", ui::style::adultSwitchColors, 1, { "#ff58e72c", "#ff51cf2a", "#ff51cf2a", "#ffa6d88f" } },
};

TEST(StylePresetsTest, EveryTableHoldsItsColoursPerState)
{
    const VisualState modes[]
        = { VisualState::Normal, VisualState::Hover, VisualState::Pressed, VisualState::Disabled };
    for (const PresetRow& row : presetRows) {
        const StateColors table = row.preset();
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(argbOf(table.color(ButtonState(row.variant, modes[m]))), QLatin1String(row.colours[m]))
                << row.name << " mode " << m;
        }
    }
}

TEST(StylePresetsTest, VariantTablesHoldOnlyTheirVariants)
{
    EXPECT_EQ(ui::style::adultSwitchColors().entries().size(), 8);
    EXPECT_EQ(ui::style::emojiEditPlaceholderColors().entries().size(), 12);
    EXPECT_EQ(ui::style::primaryButtonBackgroundColors().entries().size(), 4);
}

TEST(StylePresetsTest, EachCallReturnsAnIndependentTable)
{
    StateColors handedOut = ui::style::outlinedButtonBorderColors();
    handedOut.setColor(ButtonState(0, VisualState::Hover), QColor("#123456"));
    EXPECT_EQ(argbOf(ui::style::outlinedButtonBorderColors().color(ButtonState(0, VisualState::Hover))),
        QLatin1String("#00000000"));
}

TEST(StylePresetsTest, TransparentWhiteIsNotTransparentBlack)
{
    const QColor disabledPrimary
        = ui::style::primaryButtonBackgroundColors().color(ButtonState(0, VisualState::Disabled));
    EXPECT_EQ(disabledPrimary.rgba(), qRgba(255, 255, 255, 0));
    EXPECT_NE(disabledPrimary.rgba(), QColor(Qt::transparent).rgba());
}

TEST(StylePresetsTest, SingleColours)
{
    EXPECT_EQ(ui::style::separatorColor(), QColor("#E6E6E6"));
    EXPECT_EQ(ui::style::darkPanelColor(), QColor("#1D1D1D"));
    EXPECT_EQ(ui::style::alertRedColor(), QColor("#EB5757"));
    EXPECT_EQ(ui::style::accentBlueColor(), QColor("#1795D2"));
    EXPECT_EQ(ui::style::multiWindowAccentColor(), QColor("#366190"));
}

} // namespace
