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
        window_.setWidget(content);
        window_.setBorderColor(QColor(QStringLiteral("#1895d2")));
        window_.setMenu(&menu_);
        window_.setTitlePixmap(shotTitlePicture(), 8);
        menu_.addAction(QStringLiteral("Settings"));
        window_.setGeometry(100, 100, 480, 320);
    }

    void settle()
    {
        clock_.advance(1000);
        clock_.advance(1000);
    }

    testdiduda::ManualAnimationClock clock_;
    QMenu menu_;
    diduda::WindowContainer window_;
};

TEST_F(WindowContainerShots, RestoredAndMaximised)
{
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    settle();
    testsupport::saveShot(&window_, QStringLiteral("window-container"));

    window_.onMaximized();
    window_.layout()->activate();
    settle();
    testsupport::saveShot(&window_, QStringLiteral("window-container-maximised-header"));
    window_.onRestored();

    diduda::WindowContainer child(&window_);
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
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    settle();
    testsupport::saveScreenShot(QStringLiteral("window-container-on-screen"));
}

} // namespace
