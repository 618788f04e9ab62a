// The sign-in widget's two-page stack, background and quit keys, and the slider host that shows
// one page at a time.

#include "ui/auth/AuthWidget.h"
#include "ui/auth/AuthSlider.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

class AuthWidgetTest : public ::testing::Test
{
protected:
    QWidget* signInPages = new QLabel(QStringLiteral("sign-in pages"));
    QWidget* loadingPage = new QLabel(QStringLiteral("loading"));
    ui::auth::AuthWidget widget { signInPages, loadingPage };

    QStackedWidget* stack() const { return widget.findChild<QStackedWidget*>(); }
};

TEST_F(AuthWidgetTest, ShowsTheSignInPagesFirstAndKeepsAnUnknownPageNumberWithoutMovingTheStack)
{
    ASSERT_NE(stack(), nullptr);
    EXPECT_EQ(widget.page(), 0);
    EXPECT_EQ(stack()->currentWidget(), signInPages);
    EXPECT_EQ(stack()->indexOf(loadingPage), 1);

    widget.setPage(1);
    EXPECT_EQ(widget.page(), 1);
    EXPECT_EQ(stack()->currentWidget(), loadingPage);

    widget.setPage(2);
    EXPECT_EQ(widget.page(), 2);
    EXPECT_EQ(stack()->currentWidget(), loadingPage);

    widget.setPage(0);
    EXPECT_EQ(stack()->currentWidget(), signInPages);
}

TEST_F(AuthWidgetTest, PaintsTheBlueBackgroundStretchedToAnySize)
{
    // Transparent pages, so the widget's own painting shows.
    signInPages->setAttribute(Qt::WA_TranslucentBackground);
    for (const QSize size : { QSize(710, 500), QSize(900, 640) }) {
        widget.resize(size);
        const QImage picture = widget.grab().toImage();
        ASSERT_EQ(picture.size(), size);
        // The middle of the picture is plain background.
        EXPECT_EQ(picture.pixelColor(size.width() / 2, size.height() / 3), QColor(QStringLiteral("#1795D2")))
            << size.width();
        // The picture's corner circles, stretched with the widget: a touch lighter than the colour.
        for (const QPoint corner : { QPoint(size.width() - 4, 4), QPoint(4, size.height() - 4) }) {
            const QColor shown = picture.pixelColor(corner);
            EXPECT_GT(shown.red(), 0x17) << size.width() << " " << corner.x();
            EXPECT_GT(shown.green(), 0x95) << size.width() << " " << corner.x();
        }
    }
}

TEST_F(AuthWidgetTest, TheQuitKeysAsk)
{
    QSignalSpy exit(&widget, &ui::auth::AuthWidget::exitOnKeySequence);
    widget.show();
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    QTest::keyClick(&widget, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(exit.count(), 0);
    QTest::keyClick(&widget, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(exit.count(), 1);
}

TEST(AuthSliderTest, ShowsOnePageAtATime)
{
    QWidget window;
    auto* slider = new ui::auth::AuthSlider(&window);
    auto* first = new QLabel(QStringLiteral("first"), &window);
    auto* second = new QLabel(QStringLiteral("second"), &window);
    window.show();

    slider->setWidget(first);
    EXPECT_EQ(slider->widget(), first);
    EXPECT_EQ(first->parentWidget(), slider);
    EXPECT_TRUE(first->isVisible());

    // The same page again is taken out and put back, never hidden.
    slider->setWidget(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(slider->layout()->count(), 1);

    slider->setWidget(second);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(slider->layout()->count(), 1);

    slider->setWidget(nullptr);
    EXPECT_EQ(slider->widget(), nullptr);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(slider->layout()->count(), 0);

    // A page deleted by its owner is forgotten.
    slider->setWidget(first);
    delete first;
    EXPECT_EQ(slider->widget(), nullptr);
    slider->setWidget(second);
    EXPECT_TRUE(second->isVisible());
}

} // namespace
