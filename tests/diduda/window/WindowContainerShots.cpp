#include "support/Shots.h"

#include "diduda/AnimationClock.h"

#include "diduda/WindowContainer.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// The frameless window with its header, restored and maximised, to compare with the design.

namespace {

QPixmap shotTitlePicture()
{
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
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Qt::white);
        content->setPalette(palette);
        window.setWidget(content);
        window.setBorderColor(QColor(QStringLiteral("#1895d2")));
        window.setMenu(&menu);
        window.setTitlePixmap(shotTitlePicture(), 8);
        menu.addAction(QStringLiteral("Settings"));
        window.setGeometry(100, 100, 480, 320);
    }

    void settle()
    {
        clock.advance(1000);
        clock.advance(1000);
    }

    testdiduda::ManualAnimationClock clock;
    QMenu menu;
    diduda::WindowContainer window;
};

TEST_F(WindowContainerShots, RestoredAndMaximised)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    testsupport::saveShot(&window, QStringLiteral("window-container"));

    window.onMaximized();
    window.layout()->activate();
    settle();
    testsupport::saveShot(&window, QStringLiteral("window-container-maximised-header"));
    window.onRestored();

    diduda::WindowContainer child(&window);
    child.setWidget(new QLabel(QStringLiteral("a window with a parent: close only")));
    child.setGeometry(150, 150, 300, 200);
    child.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&child));
    settle();
    testsupport::saveShot(&child, QStringLiteral("window-container-with-parent"));
}

TEST_F(WindowContainerShots, OnScreen)
{
    if (!testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs an X server (./dev shots)";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    testsupport::saveScreenShot(QStringLiteral("window-container-on-screen"));
}

} // namespace
