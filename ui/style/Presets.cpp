/*
 * Builds the colour tables and single colours that controls take by purpose. Button tables list
 * their four modes for variant 0, edit tables repeat one colour over all modes of a variant, and
 * the switch table fills two variants mode by mode. A button's background, border and text come
 * from separate functions, so a change to one mode usually has to be checked in the others of the
 * same kind. Nothing is stored between calls.
 */
#include "ui/style/Presets.h"

#include "duzi/display/Colors.h"

namespace ui::style {

namespace {

// Differs from Qt::transparent (transparent black) while a colour animation passes through it.
QColor transparentWhite()
{
    // Halfway to opaque white this stays white at half alpha, where transparent black would pass
    // through a half-transparent grey.
    return QColor(255, 255, 255, 0);
}

QColor transparentBlack()
{
    return QColor(Qt::transparent);
}

// A colour's place in the list becomes its variant number, so reordering a list changes what the
// controls show. An empty list leaves the table as constructed.
diduda::StateColors oneColourPerVariant(const QVector<QColor>& colours)
{
    diduda::StateColors table;
    for (int variant = 0; variant < colours.size(); ++variant) {
        const QColor& c = colours.at(variant);
        table.setColors(variant, c, c, c, c);
    }
    return table;
}

} // namespace

diduda::StateColors primaryButtonBackgroundColors()
{
    return { QColor("#5ab9fb"), QColor("#71c5ff"), QColor("#51b0f2"), transparentWhite() };
}

diduda::StateColors primaryButtonBorderColors()
{
    // The same as the background in the first three modes, so the border shows only on a disabled
    // button, whose fill is transparent.
    return { QColor("#5ab9fb"), QColor("#71c5ff"), QColor("#51b0f2"), blackAlpha39() };
}

diduda::StateColors primaryButtonTextColors()
{
    return { QColor("#ffffff"), QColor("#ffffff"), QColor("#ffffff"), blackAlpha64() };
}

diduda::StateColors outlinedButtonBackgroundColors()
{
    // Clear at rest and filled on hover and press; the border does the reverse and disappears once
    // the fill is there.
    return { transparentWhite(), QColor("#71C5FF"), QColor("#51B0F2"), QColor("#FFFFFF") };
}

diduda::StateColors outlinedButtonBorderColors()
{
    return { QColor("#98D5F1"), transparentBlack(), transparentBlack(), blackAlpha64() };
}

diduda::StateColors outlinedButtonTextColors()
{
    return { QColor("#59BAFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), blackAlpha76() };
}

diduda::StateColors secondaryButtonBackgroundColors()
{
    return { transparentWhite(), QColor("#71c5ff"), QColor("#51b0f2"), QColor("#F9F9F9") };
}

diduda::StateColors secondaryButtonBorderColors()
{
    // On hover and press the border takes the fill's colour, so the button looks solid.
    return { blackAlpha76(), QColor("#71c5ff"), QColor("#51b0f2"), blackAlpha39() };
}

diduda::StateColors secondaryButtonTextColors()
{
    return { blackAlpha153(), QColor("#ffffff"), QColor("#ffffff"), blackAlpha64() };
}

diduda::StateColors greenButtonBackgroundColors()
{
    return { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#D4D4D4") };
}

diduda::StateColors greenButtonBorderColors()
{
    // Equal to the background in all four modes; change both together, or an outline appears.
    return { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#D4D4D4") };
}

diduda::StateColors greenButtonTextColors()
{
    // The text stays white even when disabled; only the grey fill and border show that mode.
    return { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF") };
}

diduda::StateColors messageBoxPrimaryBackgroundColors()
{
    return { QColor("#1895D2"), QColor("#116C99"), QColor("#116C99"), QColor("#8BC9E8") };
}

diduda::StateColors messageBoxPrimaryBorderColors()
{
    // Pressed differs from hover here, in the border alone: it returns to the normal blue while
    // the background keeps the hover colour.
    return { QColor("#1895D2"), QColor("#116C99"), QColor("#1895D2"), QColor("#8BC9E8") };
}

diduda::StateColors messageBoxPrimaryTextColors()
{
    return { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF") };
}

diduda::StateColors messageBoxSecondaryBorderColors()
{
    return { QColor("#1895D2"), QColor("#116C99"), QColor("#116C99"), QColor("#8BC9E8") };
}

diduda::StateColors messageBoxSecondaryTextColors()
{
    // Pressed text returns to the normal blue, while the border above keeps its hover colour.
    return { QColor("#1895D2"), QColor("#116C99"), QColor("#1895D2"), QColor("#8BC9E8") };
}

diduda::StateColors messageBoxDangerBackgroundColors()
{
    // Pressed returns to the normal red and the border stays dark, the opposite of the primary
    // message box button.
    return { QColor("#EB5757"), QColor("#CF2F2F"), QColor("#EB5757"), QColor("#F4AAAA") };
}

diduda::StateColors messageBoxDangerBorderColors()
{
    return { QColor("#EB5757"), QColor("#CF2F2F"), QColor("#CF2F2F"), QColor("#F4AAAA") };
}

diduda::StateColors messageBoxDangerTextColors()
{
    return { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF") };
}

diduda::StateColors emojiEditPlaceholderColors()
{
    // Variants 0, 1 and 2, in step with the text colours below, so one variant number fits both
    // tables.
    return oneColourPerVariant({ QColor("#000000"), QColor("#808080"), QColor("#9a9a9a") });
}

diduda::StateColors emojiEditTextColors()
{
    // Variants 0 and 1 share a text colour and differ only in their placeholder.
    return oneColourPerVariant({ blackAlpha140(), blackAlpha140(), QColor("#CCCCCC") });
}

diduda::StateColors adultSwitchColors()
{
    diduda::StateColors table;
    // Hover and pressed are alike in both variants, so pressing gives no further colour change.
    table.setColors(0, QColor("#CACACA"), QColor("#A6A6A6"), QColor("#A6A6A6"), QColor("#E8E8E8"));
    table.setColors(1, QColor("#58E72C"), QColor("#51CF2A"), QColor("#51CF2A"), QColor("#A6D88F"));
    return table;
}

QColor primaryTextColor()
{
    return blackAlpha204();
}

QColor secondaryTextColor()
{
    return blackAlpha153();
}

QColor separatorColor()
{
    return QColor("#E6E6E6");
}

QColor darkPanelColor()
{
    return QColor("#1D1D1D");
}

QColor alertRedColor()
{
    // The same red as the normal message box danger button, written out separately in both places.
    return QColor("#EB5757");
}

QColor accentBlueColor()
{
    // SkinManager.cpp writes this same value out for the single-window accent, so a change here
    // does not reach it. The message box blue, #1895D2, is a slightly different colour.
    return QColor("#1795D2");
}

QColor multiWindowAccentColor()
{
    // Also written out in SkinManager.cpp, as the accent of the multi-window skin.
    return QColor("#366190");
}

} // namespace ui::style
