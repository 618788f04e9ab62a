// The screen rules every test that shows windows holds: each case of a table flagged by the rule it
// breaks, or by none.
#include "tests/support/ScreenRules.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::screenrules::Break;
using testsupport::screenrules::Rule;
using testsupport::screenrules::SceneWindow;
using testsupport::screenrules::Watcher;

// Rule values are the rule letters themselves, so a break adds its letter. Repeats are kept: two
// breaks of one rule give the letter twice.
QString rulesOf(const QVector<Break>& breaks)
{
    QString rules;
    for (const Break& b : breaks)
        rules += QLatin1Char(char(b.rule));
    return rules;
}

// Two windows on a 1920x1080 screen: `under` with a 30 px title bar and a focused field, the
// other laid over it.
struct CoverCase
{
    // Becomes part of the gtest test name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    QRect over;
    bool overIsOwned;
    bool overIsPopup;
    bool overIsModal;
    // "" when nothing may be flagged, else the part flagged.
    const char* flagged;
};

class ScreenRulesCover : public ::testing::TestWithParam<CoverCase>
{
};

TEST_P(ScreenRulesCover, FlagsWhatHidesATitleBarOrTheFocusedField)
{
    const CoverCase& c = GetParam();
    SceneWindow under;
    under.id = under.who = QStringLiteral("under");
    under.frame = QRect(100, 100, 800, 600);
    // The parts that must stay uncovered, in screen coordinates: the title bar takes y 100 to 129
    // and the field y 600 to 679. The names return in a break's text, where the case looks for
    // them.
    under.keep = { { QStringLiteral("title bar"), QRect(100, 100, 800, 30) },
        { QStringLiteral("focused field"), QRect(120, 600, 760, 80) } };
    SceneWindow over;
    over.id = over.who = QStringLiteral("over");
    over.frame = c.over;
    over.popup = c.overIsPopup;
    over.modal = c.overIsModal;
    if (c.overIsOwned)
        over.owners = { 0 };
    // The order is bottom to top: a later window lies over an earlier one. An owner is given as an
    // index into this list, so { 0 } names the window `under`.
    const QVector<Break> breaks = testsupport::screenrules::coverBreaks({ under, over });
    if (!*c.flagged) {
        EXPECT_TRUE(breaks.isEmpty()) << breaks.value(0).what.toStdString();
        return;
    }
    // Fatal, because the lines below read breaks[0].
    ASSERT_EQ(breaks.size(), 1) << rulesOf(breaks).toStdString();
    EXPECT_EQ(breaks[0].rule, Rule::Cover);
    EXPECT_TRUE(breaks[0].what.contains(QLatin1String(c.flagged))) << breaks[0].what.toStdString();
    // The window below covers nothing of the one above it.
    EXPECT_TRUE(testsupport::screenrules::coverBreaks({ over, under }).isEmpty());
}

// `under` spans x 100 to 899 and y 100 to 699. The card at x 950 misses it, and the body case
// covers y 200 to 499, between the title bar and the field. Ownership excuses a window only
// together with being modal or a popup: the same rectangle at (200, 50) passes as an owned modal
// card and is flagged as an owned modeless one or as another window's modal card.
const CoverCase kCoverCases[] = {
    { "OverTheTitleBar", QRect(500, 80, 600, 300), false, false, false, "title bar" },
    { "BesideIt", QRect(950, 100, 600, 600), false, false, false, "" },
    { "OverTheBodyOnly", QRect(300, 200, 400, 300), false, false, false, "" },
    { "OverTheFocusedField", QRect(300, 550, 400, 300), false, false, false, "focused field" },
    { "AModalCardOverItsOwner", QRect(200, 50, 600, 300), true, false, true, "" },
    { "AModelessCardOverItsOwner", QRect(200, 50, 600, 300), true, false, false, "title bar" },
    { "ItsOwnMenu", QRect(110, 90, 200, 400), true, true, false, "" },
    { "AnotherWindowsMenu", QRect(110, 90, 200, 400), false, true, false, "title bar" },
    { "AnotherWindowsModalCard", QRect(200, 50, 600, 300), false, false, true, "title bar" },
};

INSTANTIATE_TEST_SUITE_P(Cases, ScreenRulesCover, ::testing::ValuesIn(kCoverCases),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST(ScreenRulesOnScreen, FlagsAFrameThatLeavesTheAvailableArea)
{
    // Width and height are judged apart. 1200 + 800 = 2000 passes the right edge at 1920, and 500
    // + 600 = 1100 passes the bottom at 1040. A side longer than the area is allowed if it starts
    // at the area's edge, so 800 × 1100 passes at (0, 0), but at (1200, 0) its width, which would
    // fit, still runs off.
    const QRect area(0, 0, 1920, 1040);
    const struct
    {
        QRect frame;
        bool flagged;
    } cases[] = {
        { QRect(100, 100, 800, 600), false },
        { QRect(0, 0, 1920, 1040), false },
        { QRect(1200, 100, 800, 600), true },
        { QRect(100, -5, 800, 600), true },
        { QRect(100, 500, 800, 600), true },
        // Larger than the area: from its top-left corner, as far on it as it goes.
        { QRect(0, 0, 2000, 1100), false },
        { QRect(10, 0, 2000, 1100), true },
        { QRect(0, 0, 800, 1100), false },
        { QRect(1200, 0, 800, 1100), true },
    };
    for (const auto& c : cases) {
        const QVector<Break> breaks
            = testsupport::screenrules::offScreenBreaks(QStringLiteral("w"), c.frame, area);
        EXPECT_EQ(!breaks.isEmpty(), c.flagged) << c.frame.x() << "," << c.frame.y();
    }
}

// Live windows on the test's own screen, checked by the watcher itself: the failures it reports
// are caught and compared with the case's rule.
struct LiveCase
{
    const char* name;
    // Builds and shows the case; what it returns goes when the case ends.
    std::function<std::vector<std::unique_ptr<QWidget>>()> show;
    // The rules it breaks ("" for none).
    const char* flagged;
};

std::unique_ptr<QWidget> shownWindow(const QRect& geometry)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(geometry);
    window->show();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

std::vector<std::unique_ptr<QWidget>> one(std::unique_ptr<QWidget> window)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    // An initializer list would have to copy its elements, which a unique_ptr does not allow, so
    // the window is moved in.
    windows.push_back(std::move(window));
    return windows;
}

QRect area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Starts 20 pixels inside the available area, so that a small enough window keeps the on-screen
// rule and a case breaks no rule but its own.
QRect inArea(int width, int height)
{
    return QRect(area().topLeft() + QPoint(20, 20), QSize(width, height));
}

std::vector<std::unique_ptr<QWidget>> withLabel(const QString& text, int width, const QString& toolTip)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(inArea(300, 100));
    auto* label = new QLabel(text, window.get());
    label->setGeometry(10, 10, width, 30);
    label->setToolTip(toolTip);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return one(std::move(window));
}

std::vector<std::unique_ptr<QWidget>> withButton(
    const QString& text, const QString& accessibleName, QPoint at)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(inArea(300, 100));
    auto* button = new QToolButton(window.get());
    // A fixed object name, so that a case can pass the same text as accessible name and see it
    // refused as a name for people.
    button->setObjectName(QStringLiteral("Case_Button"));
    button->setText(text);
    button->setAccessibleName(accessibleName);
    button->setGeometry(QRect(at, QSize(60, 30)));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return one(std::move(window));
}

const QString kLong = QStringLiteral("A line far longer than the room its label has been given here");

// The lambdas are stored at static initialisation, before a QApplication exists, so widgets may be
// built only when show() is called in a test. A label cut by its own width is flagged even with a
// tool tip; an elided one passes if the tool tip holds the full text. The button at x 270 is 60
// wide and ends at 330, past its window's 300.
const LiveCase kLiveCases[] = {
    { "AWindowInsideTheArea", [] { return one(shownWindow(inArea(400, 300))); }, "" },
    { "AWindowPastTheAreasEdge",
        [] { return one(shownWindow(QRect(area().right() - 200, area().top() + 20, 400, 300))); }, "b" },
    { "ALabelThatFits", [] { return withLabel(QStringLiteral("Short"), 200, QString()); }, "" },
    { "ALabelCut", [] { return withLabel(kLong, 120, QString()); }, "d" },
    { "ALabelCutWithAToolTip", [] { return withLabel(kLong, 120, kLong); }, "d" },
    { "ALabelElidedWithAToolTip",
        [] { return withLabel(QLabel().fontMetrics().elidedText(kLong, Qt::ElideRight, 120), 120, kLong); },
        "" },
    { "ALabelElidedWithNoWayToReadIt",
        [] {
            return withLabel(QLabel().fontMetrics().elidedText(kLong, Qt::ElideRight, 120), 120, QString());
        },
        "d" },
    { "AButtonWithAName", [] { return withButton(QStringLiteral("Send"), QString(), QPoint(10, 10)); }, "" },
    { "AButtonWithNoName", [] { return withButton(QString(), QString(), QPoint(10, 10)); }, "e" },
    { "AButtonNamedByItsObjectName",
        [] { return withButton(QString(), QStringLiteral("Case_Button"), QPoint(10, 10)); }, "e" },
    { "AButtonNamedInCamelCase",
        [] { return withButton(QString(), QStringLiteral("SendButton"), QPoint(10, 10)); }, "e" },
    { "AButtonOutsideItsWindow",
        [] { return withButton(QStringLiteral("Send"), QString(), QPoint(270, 10)); }, "d" },
    { "AChildWindowsButtonPastItsParent",
        [] {
            auto window = std::make_unique<QWidget>();
            window->setGeometry(inArea(300, 100));
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            // Qt::Tool makes the child a window of its own, still owned and deleted by its parent.
            // Its button ends at 100 + 80 = 180 within the child's 200, but lies past the parent's
            // 300 pixels. No break is expected, so a widget is measured against its own window.
            auto* child = new QWidget(window.get(), Qt::Tool);
            child->setGeometry(QRect(window->geometry().topLeft() + QPoint(250, 0), QSize(200, 100)));
            auto* button = new QPushButton(QStringLiteral("Send"), child);
            button->setGeometry(100, 10, 80, 30);
            child->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(child));
            return one(std::move(window));
        },
        "" },
    { "AWindowOverAFocusedField",
        [] {
            auto under = std::make_unique<QWidget>();
            under->setGeometry(inArea(400, 300));
            auto* field = new QLineEdit(under.get());
            field->setAccessibleName(QStringLiteral("Message"));
            field->setGeometry(10, 200, 380, 30);
            under->show();
            under->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(under.get()));
            field->setFocus();
            // Has no owner and refuses focus, so the field below keeps the focus that makes it
            // count. It covers y 150 to 269 of the window under it, and the field lies at 200 to
            // 229.
            auto over = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
            over->setGeometry(QRect(under->geometry().topLeft() + QPoint(100, 150), QSize(200, 120)));
            over->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(over.get()));
            // A window just come is judged once it stands.
            QWidget* const shown = over.get();
            EXPECT_TRUE(QTest::qWaitFor([shown] { return !Watcher::instance()->arriving(shown); }));
            std::vector<std::unique_ptr<QWidget>> windows;
            windows.push_back(std::move(under));
            windows.push_back(std::move(over));
            return windows;
        },
        // Only a display server says which window lies over which.
        "a?" },
};

// Every rule looked at, whichever the run holds.
class AllRules
{
public:
    // The rules in force are read before the body replaces them, and the destructor puts them back
    // however the scope is left, so other tests keep the run's own setting.
    AllRules()
        : before_(Watcher::instance()->rules())
    {
        Watcher::instance()->setRules(QStringLiteral("abcde"));
    }
    ~AllRules() { Watcher::instance()->setRules(before_); }

private:
    QString before_;
};

class ScreenRulesLive : public ::testing::TestWithParam<LiveCase>
{
};

TEST(ScreenRules, UnderXvfb)
{
    // Runs the live and aim tests again on a virtual X display, where the stacking of windows is
    // known. The expected number of tests is the live table plus one for the single aim test, so a
    // further ScreenRulesAim test has to raise the 1.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"),
        QStringLiteral("Cases/ScreenRulesLive.*:ScreenRulesAim.*"), int(std::size(kLiveCases)) + 1, 60,
        QStringLiteral("the screen rules on a display") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_P(ScreenRulesLive, FlagsTheRuleTheWindowsBreak)
{
    ASSERT_TRUE(Watcher::instance()->armed()) << "the test main arms the rules for every test";
    ::testing::TestPartResultArray failures;
    {
        // The inner scope sets the reach of the catcher: failures raised on this thread inside it
        // land in the array instead of failing the test, and those after it count as usual.
        const AllRules all;
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Watcher::instance()->arm();
        auto windows = GetParam().show();
        // The check needs the windows alive. They are closed before the scope ends, so whatever is
        // reported while they go is caught as well.
        Watcher::instance()->checkNow();
        windows.clear();
    }
    QString flagged;
    std::string what;
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        const auto at = message.find("screen rule ");
        // "screen rule " has 12 characters, so the character after it is the rule's letter. It is
        // added once however many failures name it, while every message is kept in `what` for the
        // report.
        if (at != std::string::npos && !flagged.contains(QLatin1Char(message[at + 12])))
            flagged += QLatin1Char(message[at + 12]);
        what += message + "\n";
    }
    std::string expected = GetParam().flagged;
    // A trailing '?' marks a rule that can be seen only on an X display: "a?" expects "a" there
    // and nothing elsewhere.
    if (!expected.empty() && expected.back() == '?') {
        expected.pop_back();
        if (!testsupport::onXDisplay())
            expected.clear();
    }
    EXPECT_EQ(flagged.toStdString(), expected) << what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenRulesLive, ::testing::ValuesIn(kLiveCases),
    [](const ::testing::TestParamInfo<LiveCase>& info) { return std::string(info.param.name); });

// A card that comes under the pointer after it was aimed takes no click; one that was there when
// the pointer came to it may.
TEST(ScreenRulesAim, FlagsAClickThatReachesACardComeSinceItWasAimed)
{
    for (const bool aimedAfter : { false, true }) {
        ::testing::TestPartResultArray failures;
        {
            const AllRules all;
            ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            Watcher::instance()->arm();
            // Declared after the catcher, so the window is destroyed while failures are still
            // being caught.
            QWidget window;
            window.setGeometry(inArea(400, 300));
            auto* below = new QPushButton(QStringLiteral("Below"), &window);
            below->setGeometry(50, 50, 200, 100);
            auto* card = new QPushButton(QStringLiteral("Card"), &window);
            card->setGeometry(40, 40, 220, 120);
            card->hide();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QWindow* handle = window.windowHandle();
            const QPoint at(100, 100);
            // The point (100, 100) lies on both buttons, and the raised card takes the click in
            // both rounds. What differs is whether the pointer came before the card, which is
            // flagged, or after it, which is not.
            if (!aimedAfter)
                QTest::mouseMove(handle, at);
            card->show();
            card->raise();
            if (aimedAfter)
                QTest::mouseMove(handle, at);
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
        }
        bool flagged = false;
        // Looks for rule c alone; a break of another rule does not decide the result.
        for (int i = 0; i < failures.size(); ++i)
            flagged = flagged
                || std::string(failures.GetTestPartResult(i).message()).find("screen rule c")
                    != std::string::npos;
        EXPECT_EQ(flagged, !aimedAfter) << (failures.size() ? failures.GetTestPartResult(0).message() : "");
    }
}

} // namespace
