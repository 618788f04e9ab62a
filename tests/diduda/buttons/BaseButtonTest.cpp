/*
 * Drives BaseButton and ButtonGroup with synthetic events and checks what they report, and in
 * which order. LoggingButton writes its applied states and its signals into a string list owned by
 * the test; in the group tests the group's signals go into the same list, so the order between
 * objects can be checked too. A table of scripts covers single buttons, each compared with its
 * whole log. Separate tests cover checking rules, auto-repeat, group ids and exclusivity, and the
 * destruction of buttons and groups in either order.
 */
#include "diduda/buttons/ButtonEvents.h"

#include "diduda/BaseButton.h"
#include "diduda/ButtonGroup.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using diduda::BaseButton;
using diduda::ButtonGroup;
using diduda::ButtonState;
using diduda::base::VisualState;
using testdiduda::sendEnter;
using testdiduda::sendLeave;
using testdiduda::sendMouse;

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators will point here
// when a mode is added.
QString modeWord(VisualState mode)
{
    switch (mode) {
    case VisualState::Normal:
        return "normal";
    case VisualState::Hover:
        return "hover";
    case VisualState::Pressed:
        return "pressed";
    case VisualState::Disabled:
        return "disabled";
    }
    return "?";
}

// Records every applied state and every signal into one ordered log.
class LoggingButton : public BaseButton
{
public:
    // The log is borrowed, not owned: it must outlive the button, which is why the tests declare
    // it first.
    explicit LoggingButton(QStringList* sharedLog, const QString& buttonName = "b")
        : log(sharedLog)
        , name(buttonName)
    {
        // Far from the pointer: modes computed without an event read the global cursor position.
        setGeometry(400, 400, 40, 20);
        // Connected in the constructor, before a group or a test can connect. Slots run in
        // connection order, so the button's own entry comes ahead of whatever others log for the
        // same signal.
        connect(this, &BaseButton::clicked,
            [this](bool c) { *log << name + ".clicked(" + (c ? "1" : "0") + ")"; });
        connect(this, &BaseButton::toggled,
            [this](bool c) { *log << name + ".toggled(" + (c ? "1" : "0") + ")"; });
    }
    // Entries read variant, colon, mode: variant 2 while pressed gives "2:pressed".
    void updateState(const ButtonState& state) override
    {
        if (logStates)
            *log << QString::number(state.variant()) + ":" + modeWord(state.mode());
    }

    QStringList* log;
    QString name;
    // Turned off where only signals matter, which keeps state changes out of the expected lists.
    bool logStates = true;
};

// One row of the table. The expected list is the complete log, so an extra entry fails the test
// just as a missing one does.
struct EventScript
{
    const char* name;
    bool checkable;
    std::function<void(LoggingButton&)> run;
    QStringList expected;
};

class BaseButtonScripts : public ::testing::TestWithParam<EventScript>
{
};

TEST_P(BaseButtonScripts, ModesAndSignals)
{
    // Parks the real pointer away from the button at (400, 400), so a mode computed from the
    // cursor does not depend on where the pointer happened to be.
    QCursor::setPos(0, 0);
    QStringList log;
    LoggingButton button(&log);
    button.setCheckable(GetParam().checkable);
    GetParam().run(button);
    EXPECT_EQ(log, GetParam().expected) << log.join(' ').toStdString();
}

// In the button's own coordinates: it is 40 pixels wide, so x = 100 lies beyond its right edge.
const QPoint inside(10, 10);
const QPoint outside(100, 10);

INSTANTIATE_TEST_SUITE_P(Table, BaseButtonScripts,
    ::testing::Values(EventScript { "FirstSetVariantAppliesEvenUnchanged", false,
                          [](LoggingButton& b) {
                              b.setVariant(0);
                              // Repeats the state just applied and so adds no entry.
                              b.setVariant(0);
                          },
                          { "0:normal" } },
        EventScript { "ClickInsideNotCheckable", false,
            [](LoggingButton& b) {
                // The release goes back to hover before clicked is emitted, so a slot on clicked
                // finds the button already out of its pressed look.
                sendEnter(&b);
                sendMouse(&b, QEvent::MouseButtonPress, inside);
                sendMouse(&b, QEvent::MouseButtonRelease, inside);
            },
            { "0:hover", "0:pressed", "0:hover", "b.clicked(0)" } },
        EventScript { "DragOutAndReleaseOutside", true,
            [](LoggingButton& b) {
                // Dragging out with the button held leads back through hover to normal. The
                // release outside cancels the click, so a checkable button does not toggle either.
                sendEnter(&b);
                sendMouse(&b, QEvent::MouseButtonPress, inside);
                sendMouse(&b, QEvent::MouseMove, outside);
                sendLeave(&b);
                sendMouse(&b, QEvent::MouseButtonRelease, outside);
            },
            { "0:hover", "0:pressed", "0:hover", "0:normal" } },
        EventScript { "ClickCheckableTogglesThenClicks", true,
            [](LoggingButton& b) {
                // toggled comes before clicked, and clicked carries the new checked value.
                b.logStates = false;
                sendMouse(&b, QEvent::MouseButtonPress, inside);
                sendMouse(&b, QEvent::MouseButtonRelease, inside);
                sendMouse(&b, QEvent::MouseButtonPress, inside);
                sendMouse(&b, QEvent::MouseButtonRelease, inside);
            },
            { "b.toggled(1)", "b.clicked(1)", "b.toggled(0)", "b.clicked(0)" } },
        EventScript { "OtherButtonsAreIgnored", true,
            [](LoggingButton& b) {
                // Pressing with the right button does not even change the mode, though states are
                // being logged here.
                sendMouse(&b, QEvent::MouseButtonPress, inside, Qt::RightButton);
                sendMouse(&b, QEvent::MouseButtonRelease, inside, Qt::RightButton);
            },
            {} },
        EventScript { "DisablingAPressedButton", false,
            [](LoggingButton& b) {
                sendEnter(&b);
                sendMouse(&b, QEvent::MouseButtonPress, inside);
                // Disabling drops the press: the button ends in hover instead of pressed, and no
                // click follows. It is hover because an enter came first;
                // DisabledButtonIgnoresClick sends none and ends in normal.
                b.setEnabled(false);
                b.setEnabled(true);
                sendMouse(&b, QEvent::MouseButtonRelease, outside);
            },
            { "0:hover", "0:pressed", "0:disabled", "0:hover" } },
        EventScript { "HidingAPressedButton", false,
            [](LoggingButton& b) {
                // Must be shown first, since Qt sends a hide event only to a widget that was
                // visible. Hiding then clears the press without a click.
                b.show();
                sendMouse(&b, QEvent::MouseButtonPress, inside);
                b.hide();
            },
            { "0:pressed", "0:normal" } },
        EventScript { "KeysClickWithoutChangingTheMode", true,
            [](LoggingButton& b) {
                // Space and Return each click once, toggling on and then off; the letter key does
                // nothing. States are logged here, so their absence shows that the mode stays put.
                QTest::keyClick(&b, Qt::Key_Space);
                QTest::keyClick(&b, Qt::Key_Return);
                QTest::keyClick(&b, Qt::Key_A);
            },
            { "b.toggled(1)", "b.clicked(1)", "b.toggled(0)", "b.clicked(0)" } },
        EventScript { "DisabledButtonIgnoresClick", true,
            [](LoggingButton& b) {
                b.setEnabled(false);
                b.click();
                b.setEnabled(true);
                b.click();
            },
            { "0:disabled", "0:normal", "b.toggled(1)", "b.clicked(1)" } },
        EventScript { "VariantKeepsTheMode", false,
            [](LoggingButton& b) {
                sendEnter(&b);
                b.setVariant(1);
                // Equal to the current state after setVariant(1), so it adds nothing; the next
                // call changes variant and mode together and gives a single entry.
                b.setState(ButtonState(1, VisualState::Hover));
                b.setState(ButtonState(2, VisualState::Pressed));
            },
            { "0:hover", "1:hover", "2:pressed" } }),
    [](const auto& info) { return std::string(info.param.name); });

// The first setChecked on a checkable button emits toggled even for false, because no value has
// been set until then; the repeat is silent. Setting checkable again keeps the check, while
// turning it off clears the check for good.
TEST(BaseButton, CheckedKnownAndCheckableRules)
{
    QStringList log;
    LoggingButton button(&log);
    button.logStates = false;
    button.setChecked(true); // not checkable
    EXPECT_TRUE(log.isEmpty());
    button.setCheckable(true);
    button.setChecked(false);
    button.setChecked(false);
    EXPECT_EQ(log, QStringList({ "b.toggled(0)" }));
    button.setChecked(true);
    button.setCheckable(true);
    EXPECT_TRUE(button.isChecked());
    button.setCheckable(false);
    EXPECT_FALSE(button.isChecked());
    button.setCheckable(true);
    EXPECT_FALSE(button.isChecked());
    EXPECT_TRUE(button.objectName().startsWith("BaseButton"));
}

// The press is never released, so the clicks counted here come from the repeat timer. Lower bounds
// sit a little under 500 and 100 to allow for timer inaccuracy, and the upper bound of 450 tells
// the short interval from the initial delay.
TEST(BaseButton, AutoRepeatClicksAt500ThenEvery100Milliseconds)
{
    QStringList log;
    LoggingButton button(&log);
    button.logStates = false;
    button.setAutoRepeat(true);
    // Set by hand because no real pointer is over the widget; it is cleared again below to imitate
    // leaving.
    button.setAttribute(Qt::WA_UnderMouse);
    QElapsedTimer clock;
    QList<qint64> times;
    QObject::connect(&button, &BaseButton::clicked, [&] { times << clock.elapsed(); });
    clock.start();
    sendMouse(&button, QEvent::MouseButtonPress, inside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return times.size() >= 3; }, 5000));
    EXPECT_GE(times.at(0), 450);
    EXPECT_GE(times.at(2) - times.at(1), 80);
    EXPECT_LT(times.at(2) - times.at(1), 450);

    // Leaving the widget stops the repeats.
    button.setAttribute(Qt::WA_UnderMouse, false);
    sendLeave(&button);
    const int count = times.size();
    QTest::qWait(300); // no repeat may come: only a wait past the interval shows that
    EXPECT_EQ(times.size(), count);
}

// Three checkable buttons, not yet in the group, so each test picks its own ids and exclusivity.
class ButtonGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&group, &ButtonGroup::buttonClicked,
            [this](int id) { log << QString("group.clicked(%1)").arg(id); });
        QObject::connect(&group, &ButtonGroup::buttonToggled,
            [this](int id, bool c) { log << QString("group.toggled(%1,%2)").arg(id).arg(c ? 1 : 0); });
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new LoggingButton(&log, QString("b%1").arg(i));
            buttons[i]->logStates = false;
            buttons[i]->setCheckable(true);
        }
    }
    // The buttons have no parent, so the fixture deletes them, while the group still exists. A
    // test that deletes one itself must null its slot, as deleting a null pointer does nothing.
    void TearDown() override
    {
        for (LoggingButton* b : buttons)
            delete b;
    }

    QStringList log;
    ButtonGroup group;
    LoggingButton* buttons[3] {};
};

// The clicked button announces its own change first. The group then unchecks b0 and reports id 0
// before id 1, so a listener hears of the old choice going before the new one arrives. The clicked
// signals come last.
TEST_F(ButtonGroupTest, ExclusiveGroupReportsTheUncheckBeforeTheCheck)
{
    for (int i = 0; i < 3; ++i)
        group.addButton(buttons[i], i);
    buttons[0]->click();
    EXPECT_EQ(group.checkedButton(), buttons[0]);
    log.clear();

    sendMouse(buttons[1], QEvent::MouseButtonPress, inside);
    sendMouse(buttons[1], QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(log,
        QStringList({ "b1.toggled(1)", "b0.toggled(0)", "group.toggled(0,0)", "group.toggled(1,1)",
            "b1.clicked(1)", "group.clicked(1)" }));
    EXPECT_EQ(group.checkedButton(), buttons[1]);
    log.clear();

    // The checked button cannot be unchecked directly; clicking it only reports the click.
    buttons[1]->setChecked(false);
    EXPECT_TRUE(buttons[1]->isChecked());
    buttons[1]->click();
    EXPECT_EQ(log, QStringList({ "b1.clicked(1)", "group.clicked(1)" }));
}

// With two buttons checked there is no single answer, so checkedButton gives null in a
// non-exclusive group.
TEST_F(ButtonGroupTest, NonExclusiveGroupLeavesOthersAlone)
{
    group.setExclusive(false);
    for (int i = 0; i < 3; ++i)
        group.addButton(buttons[i], i);
    buttons[0]->click();
    buttons[2]->click();
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(group.checkedButton(), nullptr);
    buttons[0]->setChecked(false);
    EXPECT_FALSE(buttons[0]->isChecked());
}

// Automatic ids count down from -2: the first button gets -2 and the third -3. The list is sorted
// by id, which gives -3, -2, 0.
TEST_F(ButtonGroupTest, AutomaticIdsComeFirstInReverseOrder)
{
    group.addButton(buttons[0]);
    group.addButton(buttons[1], 0);
    group.addButton(buttons[2]);
    EXPECT_EQ(group.buttons(), QList<BaseButton*>({ buttons[2], buttons[0], buttons[1] }));
    EXPECT_EQ(group.button(-2), buttons[0]);
    EXPECT_EQ(group.button(-3), buttons[2]);

    // Adding a member again moves it to the new id instead of listing it twice: the order becomes
    // -3, 0, 7 and the old id finds nothing.
    group.addButton(buttons[0], 7);
    EXPECT_EQ(group.buttons(), QList<BaseButton*>({ buttons[2], buttons[1], buttons[0] }));
    EXPECT_EQ(group.button(-2), nullptr);
}

// Deleting the checked button must also clear the group's record of it, or checkedButton would
// return a dangling pointer.
TEST_F(ButtonGroupTest, DestroyedButtonLeavesTheGroup)
{
    for (int i = 0; i < 3; ++i)
        group.addButton(buttons[i], i);
    buttons[1]->click();
    delete buttons[1];
    buttons[1] = nullptr;
    EXPECT_EQ(group.checkedButton(), nullptr);
    EXPECT_EQ(group.buttons(), QList<BaseButton*>({ buttons[0], buttons[2] }));
}

// A button belongs to one group at a time: adding it to the second takes it out of the first,
// which then no longer reports its clicks under the old id.
TEST_F(ButtonGroupTest, MovingToAnotherGroupAndRemoving)
{
    ButtonGroup other;
    group.addButton(buttons[0], 1);
    other.addButton(buttons[0], 5);
    EXPECT_EQ(buttons[0]->group(), &other);
    EXPECT_TRUE(group.buttons().isEmpty());
    buttons[0]->click();
    EXPECT_FALSE(log.contains("group.clicked(1)"));
    other.removeButton(buttons[0]);
    EXPECT_EQ(buttons[0]->group(), nullptr);
}

TEST(ButtonGroupLifetime, GroupDestroyedBeforeItsButtons)
{
    QStringList log;
    LoggingButton first(&log, "first");
    LoggingButton second(&log, "second");
    first.setCheckable(true);
    second.setCheckable(true);
    {
        ButtonGroup group;
        group.addButton(&first);
        group.addButton(&second);
        // Leaves first checked as the group dies, the one state an exclusive group would hold on
        // to.
        first.click();
    }
    EXPECT_EQ(first.group(), nullptr);
    // An exclusive group would have refused this; the group is gone, so it goes through.
    first.setChecked(false);
    second.click();
    EXPECT_FALSE(first.isChecked());
    EXPECT_TRUE(second.isChecked());
}

// Clicking b makes the group uncheck a, and the slot on that signal deletes c while the group is
// still going through its members. The walk must cope with a member vanishing and still end with b
// as the checked button.
TEST(ButtonGroupLifetime, ASlotDeletingAnotherButtonDuringTheExclusiveWalk)
{
    QStringList log;
    ButtonGroup group;
    auto* a = new LoggingButton(&log, "a");
    auto* b = new LoggingButton(&log, "b");
    // A QPointer becomes null when its object is destroyed, so the test can see that the slot
    // really ran and a second delete would be harmless.
    QPointer<LoggingButton> c = new LoggingButton(&log, "c");
    for (BaseButton* button :
        { static_cast<BaseButton*>(a), static_cast<BaseButton*>(b), static_cast<BaseButton*>(c.data()) }) {
        button->setCheckable(true);
        group.addButton(button);
    }
    // Checks a first, so that the later click on b has something to uncheck.
    a->click();
    QObject::connect(a, &BaseButton::toggled, [&c](bool checked) {
        if (!checked)
            delete c.data();
    });
    b->click();
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(group.checkedButton(), b);
    delete a;
    delete b;
}

} // namespace
