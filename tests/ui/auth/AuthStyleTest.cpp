// The sign-in pages' shared looks: field backgrounds with and without focus, error borders,
// and fresh tables on every call.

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

TEST(AuthStyleTest, EveryCallIsANewTable)
{
    using namespace ui::auth::helpers;
    diduda::StateColors changed = authFieldBorderColors();
    changed.setColor(ButtonState(0, VisualState::Normal), Qt::black);
    EXPECT_EQ(authStyleColourAt(authFieldBorderColors(), VisualState::Normal).name(), "#ddf3ff");
}

} // namespace
