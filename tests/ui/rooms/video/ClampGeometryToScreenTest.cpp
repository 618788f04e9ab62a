// The select-video popup's placement rule: a table of rectangles against the screen's available area.

#include "ui/rooms/video/SelectUserVideoMenu.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace {

// Expected rectangles are written relative to the available area, so the table holds whatever the
// resolution or panel offset, as long as the area can take a 200 x 100 popup with its 10 px inset.
TEST(ClampGeometryToScreen, MovesInsideOnEverySideWithoutResizing)
{
    QWidget probe;
    ASSERT_TRUE(probe.screen());
    const QRect a = probe.screen()->availableGeometry();
    struct Case
    {
        const char* what;
        QRect given;
        QRect expected;
    };
    // QRect::right() is left + width - 1, hence the 199 and 99: a popup 200 wide that starts at
    // a.right() - 150 ends 49 px past the edge, and starting at a.right() - 199 it ends exactly on
    // it. When the popup is larger than the area, left and top win over right and bottom.
    const QVector<Case> cases {
        { "inside", QRect(a.left() + 10, a.top() + 10, 200, 100), QRect(a.left() + 10, a.top() + 10, 200, 100) },
        { "above the top", QRect(a.left() + 10, a.top() - 40, 200, 100), QRect(a.left() + 10, a.top(), 200, 100) },
        { "past the left", QRect(a.left() - 30, a.top() + 10, 200, 100), QRect(a.left(), a.top() + 10, 200, 100) },
        { "past the right", QRect(a.right() - 150, a.top() + 10, 200, 100),
            QRect(a.right() - 199, a.top() + 10, 200, 100) },
        { "wider than the area: its left edge shows", QRect(a.left() - 5, a.top() + 10, a.width() + 40, 100),
            QRect(a.left(), a.top() + 10, a.width() + 40, 100) },
        { "taller: top aligned, nothing shrunk", QRect(a.left() + 10, a.top() - 10, 200, a.height() + 50),
            QRect(a.left() + 10, a.top(), 200, a.height() + 50) },
        { "below the bottom", QRect(a.left() + 10, a.bottom() - 20, 200, 100),
            QRect(a.left() + 10, a.bottom() - 99, 200, 100) },
        { "past the bottom-right corner", QRect(a.right() - 20, a.bottom() - 20, 200, 100),
            QRect(a.right() - 199, a.bottom() - 99, 200, 100) },
    };
    for (const Case& c : cases) {
        // A window without a parent has its geometry in screen coordinates, the same system as
        // availableGeometry(). It is never shown.
        QWidget popup(nullptr, Qt::Popup);
        popup.setGeometry(c.given);
        EXPECT_EQ(ui::rooms::clampGeometryToScreen(&popup), c.expected) << c.what;
        // It changes nothing itself.
        EXPECT_EQ(popup.geometry(), c.given) << c.what;
    }
}

} // namespace
