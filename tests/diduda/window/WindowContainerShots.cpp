/*
 * Takes pictures of the frameless window and checks colours, button places and label texts in
 * them. The fixture builds one 480 x 320 window with a menu, a title picture and white content;
 * each test shows it, waits until it is exposed, steps the animation clock by hand with settle()
 * and takes its picture after that. The first test goes through the restored window, the maximised
 * header and a child window in turn. The second looks at the same points in a picture of the whole
 * screen, and is skipped where none can be taken.
 */
#include "support/Shots.h"

#include "diduda/AnimationClock.h"

#include "diduda/IconedButton.h"
#include "diduda/WindowContainer.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The frameless window with its header, restored and maximised, to compare with the design.

namespace {

QPixmap shotTitlePicture()
{
    // Transparent behind the text, so the header's own colour shows through the picture.
    QPixmap title(90, 18);
    title.fill(Qt::transparent);
    QPainter painter(&title);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Roboto"), 11, QFont::Medium));
    painter.drawText(title.rect(), Qt::AlignCenter, QStringLiteral("Brevont KV"));
    return title;
}

class WindowContainerShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* content = new QLabel(QStringLiteral("content"));
        content->setAlignment(Qt::AlignCenter);
        // A label does not paint its own background by default; filled with the white set below,
        // it gives the pixel checks a known colour.
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Qt::white);
        content->setPalette(palette);
        window_.setWidget(content);
        // The same blue the tests expect of the header, so the left, right and bottom sides show
        // the border while the rows at 34 and 35 show where the header ends.
        window_.setBorderColor(QColor(QStringLiteral("#1895d2")));
        window_.setMenu(&menu_);
        window_.setTitlePixmap(shotTitlePicture(), 8);
        menu_.addAction(QStringLiteral("Settings"));
        // The pixel checks follow from this size: the last column is 479, the last row 319.
        window_.setGeometry(100, 100, 480, 320);
    }

    // Two steps, so that an animation begun during the first still gets the second.
    void settle()
    {
        clock_.advance(1000);
        clock_.advance(1000);
    }

    // The header's buttons that are shown, left to right.
    static std::vector<diduda::IconedButton*> shownButtons(const QWidget& window)
    {
        // isVisible() is true only when the window itself is shown, so before show() the list
        // would be empty.
        std::vector<diduda::IconedButton*> shown;
        for (diduda::IconedButton* button : window.findChildren<diduda::IconedButton*>())
            if (button->isVisible())
                shown.push_back(button);
        std::sort(shown.begin(), shown.end(),
            [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        return shown;
    }

    // The picture of a button as the shot shows it.
    static QImage buttonPicture(const QImage& shot, const QWidget& window, const QWidget* button)
    {
        // Counts on one picture pixel for each unit of window coordinates, as the fixed pixel
        // checks do.
        return shot.copy(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()));
    }

    // Members are destroyed in reverse order: the window goes first, while its menu and the clock
    // still exist.
    testdiduda::ManualAnimationClock clock_;
    QMenu menu_;
    diduda::WindowContainer window_;
};

TEST_F(WindowContainerShots, RestoredAndMaximised)
{
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    settle();
    const QImage restored = testsupport::loadShot(testsupport::saveShot(&window_, QStringLiteral("window-container")));
    // Stops here if the picture could not be loaded; the pixels read below would mean nothing.
    ASSERT_FALSE(restored.isNull());
    const QColor blue(QStringLiteral("#1895d2"));
    // A 1 px border, then the 34 px header in its colour over the white content.
    EXPECT_TRUE(testsupport::sameColour(restored.pixelColor(0, 200), blue)) << "left border";
    EXPECT_TRUE(testsupport::sameColour(restored.pixelColor(479, 200), blue)) << "right border";
    EXPECT_TRUE(testsupport::sameColour(restored.pixelColor(240, 319), blue)) << "bottom border";
    EXPECT_TRUE(testsupport::sameColour(restored.pixelColor(1, 200), Qt::white));
    // Row 0 is the border, rows 1 to 34 the header, so the content starts at 1 + 34 = 35.
    EXPECT_TRUE(testsupport::sameColour(restored.pixelColor(120, 34), blue)) << "header's last row";
    EXPECT_TRUE(testsupport::sameColour(restored.pixelColor(120, 35), Qt::white)) << "content's first row";
    EXPECT_TRUE(testsupport::showsInOrder(&window_, { QStringLiteral("content") }));
    // Menu on the left; minimise, maximise and close against the right border.
    std::vector<diduda::IconedButton*> buttons = shownButtons(window_);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons.front()->mapTo(&window_, QPoint(0, 0)), QPoint(1, 1));
    // The point is one past the button's last column: 479 = 480 less the right border.
    EXPECT_EQ(buttons.back()->mapTo(&window_, QPoint(buttons.back()->width(), 0)), QPoint(479, 1));
    // Kept from the restored state to compare with the button at the same index once maximised.
    const QImage maximiseButton = buttonPicture(restored, window_, buttons[2]);

    // Called directly instead of showMaximized(), so the window keeps its 480 x 320 and the same
    // coordinates serve; only the header, buttons and border change.
    window_.onMaximized();
    // Applies the new margins now; otherwise they wait for a layout event.
    window_.layout()->activate();
    settle();
    const QImage maximised = testsupport::loadShot(
        testsupport::saveShot(&window_, QStringLiteral("window-container-maximised-header")));
    ASSERT_FALSE(maximised.isNull());
    // No border: the header starts at the very edge, the content reaches the sides.
    EXPECT_TRUE(testsupport::sameColour(maximised.pixelColor(120, 33), blue)) << "header's last row";
    // Everything moves up by the missing border row: the header is rows 0 to 33.
    EXPECT_TRUE(testsupport::sameColour(maximised.pixelColor(120, 34), Qt::white)) << "content's first row";
    EXPECT_TRUE(testsupport::sameColour(maximised.pixelColor(0, 200), Qt::white)) << "no border";
    buttons = shownButtons(window_);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons.front()->mapTo(&window_, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(buttons.back()->mapTo(&window_, QPoint(buttons.back()->width(), 0)), QPoint(480, 0));
    EXPECT_NE(buttonPicture(maximised, window_, buttons[2]), maximiseButton) << "restore replaces maximise";
    window_.onRestored();

    // Declared in the test, so it is destroyed before its parent in the fixture, which then has no
    // child left to delete.
    diduda::WindowContainer child(&window_);
    child.setWidget(new QLabel(QStringLiteral("a window with a parent: close only")));
    child.setGeometry(150, 150, 300, 200);
    child.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&child));
    settle();
    const QImage withParent
        = testsupport::loadShot(testsupport::saveShot(&child, QStringLiteral("window-container-with-parent")));
    ASSERT_FALSE(withParent.isNull());
    // Close only, and no menu button without a menu.
    buttons = shownButtons(child);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons.front()->mapTo(&child, QPoint(buttons.front()->width(), 0)), QPoint(299, 1));
    EXPECT_TRUE(testsupport::sameColour(withParent.pixelColor(150, 20), blue)) << "header";
    EXPECT_TRUE(testsupport::showsInOrder(&child, { QStringLiteral("a window with a parent: close only") }));
}

TEST_F(WindowContainerShots, OnScreen)
{
    if (!testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs an X server (./dev shots)";
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    settle();
    const QImage screen
        = testsupport::loadShot(testsupport::saveScreenShot(QStringLiteral("window-container-on-screen")));
    ASSERT_FALSE(screen.isNull());
    // The window stands where it was put, its header and content as in the grabbed picture.
    const QColor blue(QStringLiteral("#1895d2"));
    // The picture is in screen coordinates: local (0, 200) is looked up at (100, 300) for a window
    // at (100, 100).
    const auto onScreen = [&](QPoint local) { return screen.pixelColor(window_.mapToGlobal(local)); };
    EXPECT_TRUE(testsupport::sameColour(onScreen(QPoint(0, 200)), blue)) << "left border";
    EXPECT_TRUE(testsupport::sameColour(onScreen(QPoint(120, 20)), blue)) << "header";
    EXPECT_TRUE(testsupport::sameColour(onScreen(QPoint(120, 200)), Qt::white)) << "content";
    EXPECT_TRUE(testsupport::sameColour(onScreen(QPoint(120, 35)), Qt::white)) << "content's first row";
}

} // namespace
