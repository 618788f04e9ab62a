// The tests' hand on a real display: what it types arrives as typed, what it clicks is clicked,
// and the pointer travels there as a person's does instead of jumping.

#include "tests/support/Hand.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Records the global positions of the mouse moves that reach one window, in order of arrival. The
// window is not owned and must outlive the recorder.
class MovesSeen : public QObject
{
public:
    explicit MovesSeen(QWidget* window)
        : window_(window)
    {
        // Installed on the application, the filter sees the events of all its objects; Qt drops it
        // when the recorder is destroyed.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt delivers a move to the native window first and then to a widget in it. Counting only
        // the first keeps each move from being listed twice. The handle exists once the window has
        // been created, so show it before recording.
        if (event->type() == QEvent::MouseMove && watched == window_->windowHandle())
            points.append(static_cast<QMouseEvent*>(event)->globalPos());
        // The base returns false, so the recorder watches without holding an event back.
        return QObject::eventFilter(watched, event);
    }
    QVector<QPoint> points;

private:
    QWidget* window_;
};

class HandOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also skips the test body, so without a display nothing is typed or
        // clicked.
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by Hand.UnderXvfb)";
        ASSERT_TRUE(hand.usable()) << "the display has no XTest";
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("Send"), &window);
        layout->addWidget(field);
        // The gap keeps the button far from the top of the window, which gives the pointer a long
        // way to travel.
        layout->addSpacing(300);
        layout->addWidget(button);
        window.setGeometry(100, 100, 500, 400);
        window.show();
        window.activateWindow();
        // Keys go to the window that has the focus, so typing must not begin before this one is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    testsupport::Hand hand;
    QWidget window;
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
};

TEST_F(HandOnDisplay, TypesWhatItIsGivenShiftedAndBeyondTheKeyboardsOwnLetters)
{
    hand.click(field);
    // Input takes the way through the display server and comes back as events, so each result is
    // waited for, up to five seconds, and not checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 5000));
    // The first line needs Shift; the second mixes accents, a tick and Arabic letters, which no
    // single common layout offers.
    const QStringList lines { QStringLiteral("Hello, World! (1+2=3)"), QStringLiteral("ñé ✓ مرحبا Grüße") };
    for (const QString& line : lines) {
        field->clear();
        hand.type(line);
        EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == line; }, 5000))
            << qPrintable(field->text());
    }
    // A chord: all of it selected, then gone.
    hand.key(QStringLiteral("ctrl+a"));
    // The field still holds the last line typed, so a full selection equals it. A single BackSpace
    // empties the field only if all of it is selected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->selectedText() == lines.last(); }, 5000));
    hand.key(QStringLiteral("BackSpace"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text().isEmpty(); }, 5000));
}

TEST_F(HandOnDisplay, TravelsToWhatItClicksAndSaysWhatItAimedAt)
{
    // A known start inside the window, so that the way to the button crosses it and its moves are
    // seen.
    hand.jumpTo(window.mapToGlobal(QPoint(10, 10)));
    MovesSeen seen(&window);
    QVector<testsupport::Hand::Aim> aims;
    // The listener holds a reference to the local list, so it is removed by its number before the
    // test ends.
    const int listener
        = testsupport::Hand::addAimListener([&](const testsupport::Hand::Aim& aim) { aims << aim; });
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    const QPoint target = button->mapToGlobal(button->rect().center());
    hand.click(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 5000));
    testsupport::Hand::removeAimListener(listener);

    // On its way the program saw it pass, not land: several moves between, each nearer.
    ASSERT_GE(seen.points.size(), 5);
    EXPECT_EQ(seen.points.last(), target);
    // Steps are compared by horizontal plus vertical distance. A step may stay equally near, but
    // none may lead away from the target.
    const auto distance = [&](const QPoint& p) { return (p - target).manhattanLength(); };
    for (int i = 1; i < seen.points.size(); ++i)
        EXPECT_LE(distance(seen.points.at(i)), distance(seen.points.at(i - 1))) << i;
    ASSERT_EQ(aims.size(), 1);
    EXPECT_FALSE(aims.first().keyboard);
    EXPECT_EQ(aims.first().global, target);
    EXPECT_EQ(aims.first().target, button);
}

TEST(Hand, UnderXvfb)
{
    // The filter matches the tests of the HandOnDisplay fixture but not this one, so the second
    // run does not start a third.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("HandOnDisplay.*"), 2, 120,
        QStringLiteral("the display's own keys and pointer") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(Hand, UnderXvfbAtScaleTwo)
{
    // Twice 1280 x 800, so at a scale of 2 the screen has the same logical size as above and the
    // same window fits.
    testsupport::XvfbRerun rerun { QStringLiteral("2560x1600x24"), QStringLiteral("HandOnDisplay.*"), 2, 120,
        QStringLiteral("the display's own keys and pointer") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace
