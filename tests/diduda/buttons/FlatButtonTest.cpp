/*
 * Checks flat, iconed and tool buttons by painting them into images and reading pixels, with
 * events sent straight to the widget and a manual clock moving the fades. The colour tests share a
 * fixture whose two probe points hit the border and the background. The focus tests differ: they
 * need a real, active window, and they tell a ringed button from a resting one by its left edge.
 */
#include "diduda/AnimationClock.h"
#include "diduda/TestIcons.h"
#include "diduda/buttons/ButtonEvents.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "diduda/ToolButton.h"
#include "diduda/base/Presets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using diduda::ButtonState;
using diduda::FlatButton;
using diduda::StateColors;
using diduda::base::VisualState;
using testdiduda::ManualAnimationClock;
using testdiduda::sendEnter;
using testdiduda::sendMouse;

namespace {

// What the button paints itself and through its children, over transparency.
QImage painted(QWidget* widget)
{
    // With DrawChildren as the only flag the window background is left out, so alpha 0 in the
    // image means that neither the button nor its children painted there.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class FlatButtonColours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The probes below depend on this 80 x 30 size: (40, 0) is the middle of the top border,
        // and (3, 15) is inside the left border, ahead of the content.
        button.setGeometry(400, 400, 80, 30);
        button.layout()->activate();
    }
    QColor border() { return painted(&button).pixelColor(40, 0); }
    QColor background() { return painted(&button).pixelColor(3, 15); }

    // Declared before the button, so it is in place when the button is built and still there when
    // it is destroyed.
    ManualAnimationClock clock;
    FlatButton button;
};

TEST_F(FlatButtonColours, DefaultsAtRest)
{
    EXPECT_EQ(border(), QColor("#cfd2d2"));
    EXPECT_EQ(background(), QColor("#ededed"));
}

TEST_F(FlatButtonColours, HoverTakes200MillisecondsPressAndReleaseHalfThat)
{
    sendEnter(&button);
    clock.advance(100);
    // Per channel: 237 to 221 gives 229, 237 to 243 gives 240, 237 to 251 gives 244.
    EXPECT_EQ(background(), QColor(229, 240, 244)); // halfway from #ededed to #ddf3fb
    clock.advance(100);
    EXPECT_EQ(background(), QColor("#ddf3fb"));
    EXPECT_EQ(border(), QColor("#9dd6eb"));

    sendMouse(&button, QEvent::MouseButtonPress, QPoint(10, 10));
    clock.advance(50);
    // The red channel lies between 221 and 200, at 210.5, and shows as 210.
    EXPECT_EQ(background(), QColor(210, 240, 250)); // halfway to #c8edfa in 100 ms
    clock.advance(50);
    EXPECT_EQ(background(), QColor("#c8edfa"));

    sendMouse(&button, QEvent::MouseButtonRelease, QPoint(10, 10));
    clock.advance(100);
    // The button returns to its hover colour, not to rest, because no leave event was sent.
    EXPECT_EQ(background(), QColor("#ddf3fb"));
    // Finished fades have to take themselves off the clock, so an idle button leaves nothing
    // registered.
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
}

TEST_F(FlatButtonColours, ZeroDurationChangesAtOnceNegativeRestoresTheDefault)
{
    button.setAnimationDuration(0);
    sendEnter(&button);
    // The clock has not moved, so the hover colour must be there from the first paint.
    EXPECT_EQ(background(), QColor("#ddf3fb"));
    button.setAnimationDuration(-5);
    EXPECT_EQ(button.animationDuration(), 200);
}

TEST_F(FlatButtonColours, NewTableWhileHoveredAppliesItsHoverColourAtOnce)
{
    sendEnter(&button);
    clock.advance(200);
    // The arguments are normal, hover, pressed and disabled, so the hovered button has to pick
    // green, the second one.
    button.setBorderColors(StateColors(Qt::red, Qt::green, Qt::blue, Qt::gray));
    EXPECT_EQ(border(), QColor(Qt::green));
    button.setBackgroundColors(StateColors(Qt::yellow));
    EXPECT_EQ(background(), QColor(Qt::yellow)); // one colour answers every state
}

TEST_F(FlatButtonColours, WithoutBorderAndBackgroundOnlyTheChildrenPaint)
{
    button.setText(QStringLiteral("MMMM"));
    // The text changed after SetUp() laid out the button, so the label needs its new place before
    // painting.
    button.layout()->activate();
    button.setBorderVisible(false);
    button.setBackgroundVisible(false);
    const QImage image = painted(&button);
    EXPECT_EQ(image.pixelColor(40, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(3, 15).alpha(), 0);
    // Where the letters fall depends on the font, so the whole middle row is searched for its
    // strongest pixel. The upright strokes of the Ms cross that row.
    int textAlpha = 0;
    for (int x = 0; x < image.width(); ++x)
        textAlpha = qMax(textAlpha, image.pixelColor(x, 15).alpha());
    EXPECT_GT(textAlpha, 100);
}

TEST(FlatButton, EmptyButtonStillSizesForOneLine)
{
    FlatButton button;
    // isHidden() reports whether the child itself was hidden, which holds even though the button
    // is never shown; isVisible() would be false in either case.
    EXPECT_TRUE(button.findChild<diduda::PlainText*>()->isHidden());
    EXPECT_TRUE(button.findChild<diduda::MultiStateImageWidget*>()->isHidden());
    const QFontMetrics metrics(button.font());
    // 10 is the horizontal padding and the height is one line of the font, so setting text later
    // widens the hint by the text's own width.
    EXPECT_EQ(button.sizeHint(), QSize(10, metrics.height()));
    EXPECT_EQ(button.minimumSizeHint(), button.sizeHint());
    EXPECT_EQ(button.font().pointSize(), 9);

    button.setText(QStringLiteral("Join"));
    EXPECT_FALSE(button.findChild<diduda::PlainText*>()->isHidden());
    EXPECT_EQ(button.sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Join")) + 10);
    EXPECT_EQ(button.property("text").toString(), QStringLiteral("Join"));
}

TEST(FlatButton, IconBeforeOrAfterTheText)
{
    // Declared before the button, so the icon files stay on disk for as long as the button lives.
    QTemporaryDir dir;
    const QString icon = testdiduda::writeSolidIcon(dir, "icon", QSize(12, 12));
    FlatButton button(icon, 4, QStringLiteral("Text"));
    EXPECT_EQ(button.font().pointSize(), 10);
    const QFontMetrics metrics(button.font());
    // Text width plus 10 of padding, the 12 px icon and the gap of 4 passed to the constructor.
    // The metrics have to come from this button's font, which is 10 points here and not 9.
    EXPECT_EQ(button.sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Text")) + 10 + 12 + 4);
    button.resize(button.sizeHint() + QSize(20, 10));
    button.layout()->activate();
    auto* image = button.findChild<diduda::MultiStateImageWidget*>();
    auto* label = button.findChild<diduda::PlainText*>();
    EXPECT_LT(image->x(), label->x());
    button.setIconPosition(1);
    button.layout()->activate();
    EXPECT_GT(image->x(), label->x());
    button.setIcon(QString());
    EXPECT_TRUE(image->isHidden());
}

// Buttons made inside a window already on screen (pages built on first use) open no window of their
// own on the way, which would take the activation from that window.
TEST(FlatButton, MadeInAShownWindowLeavesItActive)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    auto* button = new FlatButton(QStringLiteral("Back"), &window);
    button->show();
    // Lets pending window events arrive, so an activation taken by a stray window would show in
    // the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(button->findChild<diduda::PlainText*>()->window(), &window);
}

TEST(IconedButton, IconRectFromSizeAndOffsets)
{
    QTemporaryDir dir;
    diduda::IconedButton button(testdiduda::writeSolidIcon(dir, "square", QSize(20, 20)));
    EXPECT_EQ(button.size(), QSize(20, 20));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    button.setFixedSize(32, 32);
    button.setIconSize(QSize(20, 20));
    button.setIconHorizontalOffset(2);
    // The icon is centred and then shifted: (32 - 20) / 2 = 6, plus 2 across, so it covers x 8 to
    // 27 and y 6 to 25. The checks take two opposite corners and the pixels just outside them.
    const QImage image = painted(&button);
    EXPECT_EQ(image.pixelColor(8, 6), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(27, 25), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(7, 6).alpha(), 0);
    EXPECT_EQ(image.pixelColor(28, 25).alpha(), 0);
    EXPECT_EQ(image.pixelColor(8, 5).alpha(), 0);
}

TEST(IconedButton, CrossFadesToTheStatesPicture)
{
    ManualAnimationClock clock;
    QTemporaryDir dir;
    diduda::IconedButton button(testdiduda::writeSolidIcon(dir, "fade"));
    button.move(400, 400);
    sendEnter(&button);
    clock.advance(200);
    // In these icons red is the normal picture, blue the hover one and green the disabled one.
    EXPECT_EQ(painted(&button).pixelColor(5, 5), QColor(Qt::blue));
}

TEST(IconedButton, MissingIconLeavesAnEmptyButton)
{
    diduda::IconedButton button(QStringLiteral(":/assets/no_such_icon"));
    // Expects a true 0 x 0, which differs from a default QSize of -1 x -1.
    EXPECT_EQ(button.imageSize(), QSize(0, 0));
    EXPECT_EQ(button.size(), QSize(0, 0));
}

TEST(ToolButton, DisabledShowsTheDisabledPictureAndAFainterLabel)
{
    ManualAnimationClock clock;
    QTemporaryDir dir;
    diduda::ToolButton button(testdiduda::writeSolidIcon(dir, "tool", QSize(24, 24)));
    button.setText(QStringLiteral("Ban"));
    EXPECT_EQ(button.width(), 93);
    auto* label = button.findChild<diduda::PlainText*>();
    EXPECT_EQ(label->textColor(), QColor(0, 0, 0, 180));
    button.resize(93, 60);
    EXPECT_EQ(painted(&button).pixelColor(46, 10), QColor(Qt::red));
    EXPECT_EQ(painted(&button).pixelColor(34, 10), QColor(Qt::red)); // 93 / 2 - 24 / 2 = 34
    EXPECT_EQ(painted(&button).pixelColor(33, 10).alpha(), 0);

    button.setEnabled(false);
    // 20 ms must be enough here, far less than the 200 ms a hover takes.
    clock.advance(20);
    EXPECT_EQ(label->textColor(), QColor(0, 0, 0, 102));
    EXPECT_EQ(painted(&button).pixelColor(46, 10), QColor(Qt::green));
    // The image height counts twice: once in the top margin, once on its own.
    EXPECT_EQ(button.sizeHint().height(), 24 + 24 + 11 + label->heightForWidth(93));
}

// A keyboard user sees where the focus is: Tab rings the button it reaches, in the widgets' own
// accent, and takes the ring along to the next; Space and Return act on the ringed button. The
// mouse never rings: a click gives a button no focus.
TEST(FlatButtonFocus, TabRingsTheFocusedButtonAndKeysActOnIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new FlatButton(QStringLiteral("First"), &window);
    auto* second = new FlatButton(QStringLiteral("Second"), &window);
    for (FlatButton* button : { first, second }) {
        button->setFixedSize(120, 30);
        // TabFocus leaves out focus by clicking, which the mouse check below relies on.
        button->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(button);
    }
    window.show();
    window.activateWindow();
    // Widgets report the focus only in an active window, so nothing after this would mean anything
    // without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto edge = [](FlatButton* button) { return button->grab().toImage().pixelColor(0, 15); };
    // Taken from the button without focus, as the reference for "no ring". It has to differ from
    // the ring's colour, or the edge checks could not tell the two apart.
    const QColor restingEdge = edge(second);
    ASSERT_NE(restingEdge, diduda::focusFrameColor());
    // The window gives its first button the focus as it opens: no key was pressed, no ring shows.
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(edge(first), restingEdge);

    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    EXPECT_FALSE(second->hasFocus());
    EXPECT_EQ(edge(second), restingEdge);

    // The key goes to the window and not to the focused button, so the focus moves on at once.
    // Sent to the button itself, the first Tab would only show the ring, as the next test checks.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(edge(second), diduda::focusFrameColor());
    // The ring stays at the edge: two pixels in, the button is white.
    EXPECT_EQ(second->grab().toImage().pixelColor(2, 15), QColor(Qt::white));

    QTest::keyClick(&window, Qt::Key_Backtab);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(edge(second), restingEdge);
    EXPECT_EQ(edge(first), diduda::focusFrameColor());
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());

    int clicks = 0;
    QObject::connect(second, &FlatButton::clicked, [&clicks] { ++clicks; });
    // The ring is already showing, so each key clicks straight away, giving two clicks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

// Keys land where the focus is: on a button a window focused as it opened, unringed, the first
// Tab, Space or Return shows the ring there; only the next key moves on or clicks.
TEST(FlatButtonFocus, TheFirstKeyOnAnUnseenFocusShowsItFirst)
{
    // Each key gets a new window, because the first key press ends the unringed state under test.
    for (Qt::Key key : { Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return }) {
        SCOPED_TRACE(key);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new FlatButton(QStringLiteral("First"), &window);
        auto* second = new FlatButton(QStringLiteral("Second"), &window);
        for (FlatButton* button : { first, second }) {
            button->setFixedSize(120, 30);
            button->setFocusPolicy(Qt::TabFocus);
            layout->addWidget(button);
        }
        int clicks = 0;
        QObject::connect(first, &FlatButton::clicked, [&clicks] { ++clicks; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto edge = [](FlatButton* button) { return button->grab().toImage().pixelColor(0, 15); };
        ASSERT_TRUE(first->hasFocus());
        ASSERT_NE(edge(first), diduda::focusFrameColor());

        // This key is used up by showing the ring: the focus stays where it is and nothing is
        // clicked.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(first->hasFocus());
        EXPECT_EQ(edge(first), diduda::focusFrameColor());
        EXPECT_EQ(clicks, 0);

        // The same key now does its usual work: Tab moves to the second button, while Space or
        // Return takes the count from 0 to 1.
        QTest::keyClick(QApplication::focusWidget(), key);
        if (key == Qt::Key_Tab) {
            EXPECT_TRUE(second->hasFocus());
        } else {
            EXPECT_EQ(clicks, 1);
        }
    }
}

} // namespace

