// The sign-in pages' shared looks: field backgrounds with and without focus, error borders, every
// preset table, and fresh tables on every call.

#include "ui/auth/helpers/AuthStyle.h"

#include "ui/helpers/Dpi.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

using diduda::ButtonState;
using diduda::base::VisualState;

QColor authStyleColourAt(const diduda::StateColors& colors, VisualState mode)
{
    return colors.color(ButtonState(0, mode));
}

TEST(AuthStyleTest, FocusChangesTheFieldBackgroundOnlyWhenNormal)
{
    using namespace ui::auth::helpers;
    const struct {
        VisualState mode;
        QString unfocused;
        QString focused;
    } cases[] = {
        { VisualState::Normal, "#ddf3ff", "#ffffff" },
        { VisualState::Hover, "#ffffff", "#ffffff" },
        { VisualState::Pressed, "#ffffff", "#ffffff" },
        { VisualState::Disabled, "#ddf3ff", "#ddf3ff" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(authStyleColourAt(authFieldBackgroundColors(), c.mode).name(), c.unfocused) << int(c.mode);
        EXPECT_EQ(authStyleColourAt(authFieldFocusedBackgroundColors(), c.mode).name(), c.focused) << int(c.mode);
    }
    EXPECT_EQ(authStyleColourAt(authFieldErrorBorderColors(), VisualState::Normal).name(), "#f47a7d");
    EXPECT_EQ(authStyleColourAt(authFieldErrorFocusedBorderColors(), VisualState::Normal).name(), "#ee464a");
    EXPECT_EQ(authStyleColourAt(authFieldPlaceholderColors(), VisualState::Normal), QColor(0, 0, 0, 140));
    EXPECT_EQ(authErrorPopupColor().name(), "#fbf1ac");
    EXPECT_EQ(authFieldFont().pixelSize(), ui::helpers::dpiScaledY(15));
}

// Every state-colour preset, its four states in the order normal, hover, pressed, disabled.
TEST(AuthStyleTest, EveryPresetTable)
{
    using namespace ui::auth::helpers;
    const QColor white(255, 255, 255);
    const struct
    {
        const char* name;
        diduda::StateColors (*preset)();
        QColor colours[4];
    } tables[] = {
        { "field background", authFieldBackgroundColors,
            { QColor("#DDF3FF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") } },
        { "focused field background", authFieldFocusedBackgroundColors,
            { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") } },
        { "field border", authFieldBorderColors,
            { QColor("#DDF3FF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") } },
        { "focused field border", authFieldFocusedBorderColors,
            { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") } },
        { "error border", authFieldErrorBorderColors,
            { QColor("#F47A7D"), QColor("#EE464A"), QColor("#EE464A"), QColor("#F47A7D") } },
        { "focused error border", authFieldErrorFocusedBorderColors,
            { QColor("#EE464A"), QColor("#EE464A"), QColor("#EE464A"), QColor("#F47A7D") } },
        { "placeholder", authFieldPlaceholderColors,
            { QColor(0, 0, 0, 140), QColor(0, 0, 0, 140), QColor(0, 0, 0, 140), QColor(0, 0, 0, 76) } },
        { "field text", authFieldTextColors,
            { QColor(0, 0, 0, 204), QColor(0, 0, 0, 204), QColor(0, 0, 0, 204), QColor(0, 0, 0, 76) } },
        { "green button", authPrimaryButtonBackgroundColors,
            { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#1981AF") } },
        { "green button text", authPrimaryButtonTextColors,
            { white, white, white, QColor(255, 255, 255, 102) } },
        { "outlined button", authOutlineButtonBackgroundColors,
            { QColor(255, 255, 255, 0), QColor(255, 255, 255, 255), QColor(255, 255, 255, 216),
                QColor(255, 255, 255, 77) } },
        { "outlined button border", authOutlineButtonBorderColors,
            { QColor(255, 255, 255, 77), QColor(255, 255, 255, 77), QColor(255, 255, 255, 77),
                QColor(255, 255, 255, 77) } },
        { "outlined button text", authOutlineButtonTextColors,
            { white, QColor("#2b9dd5"), QColor("#2b9dd5"), QColor("#53A1C3") } },
    };
    const VisualState modes[] = { VisualState::Normal, VisualState::Hover, VisualState::Pressed, VisualState::Disabled };
    for (const auto& table : tables) {
        const diduda::StateColors colours = table.preset();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(authStyleColourAt(colours, modes[i]).rgba(), table.colours[i].rgba())
                << table.name << ", state " << i;
    }
}

TEST(AuthStyleTest, EveryCallIsANewTable)
{
    using namespace ui::auth::helpers;
    diduda::StateColors changed = authFieldBorderColors();
    changed.setColor(ButtonState(0, VisualState::Normal), Qt::black);
    EXPECT_EQ(authStyleColourAt(authFieldBorderColors(), VisualState::Normal).name(), "#ddf3ff");
}

} // namespace
