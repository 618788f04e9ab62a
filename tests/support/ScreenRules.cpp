/*
 * Watches the widgets of a running test program and turns broken screen rules into test failures.
 * A test-event listener arms a single Watcher when a test starts and, when it ends, checks once
 * more and disarms it. In between, a timer and an application-wide event filter both lead to
 * checkNow(), which turns the shown windows into plain rectangles and names, lets the rule
 * functions compare them and hands each break to report(). The filter also keeps the history the
 * rules need: when widgets came, which window was raised last, where the pointer was aimed and who
 * held the keyboard. Clicks and keys are judged against that history when they arrive, so the
 * order of events matters throughout.
 */
#include "ScreenRules.h"

#include "ScreenRulesX11.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

// The widget library's own notion of a screen's available area, where the test program has it: a
// test may stand in a desktop for the offscreen screen, and the windows are placed on that.
namespace diduda::base {
QRect availableAreaAt(const QPoint& point) __attribute__((weak));
} // namespace diduda::base

namespace testsupport::screenrules {

namespace {

// How long a shown or moved widget counts as fresh. ruleText() spells the 500 ms out in its
// message, so the two must change together.
constexpr int kFreshMs = 500;
constexpr int kIntervalMs = 100;
// Past this many the test's log says enough.
constexpr int kMostFailures = 20;
// The rules every test holds; BREVONT_SCREEN_RULES names others to look at ("abcde").
constexpr const char* kEnforced = "c";

// While this table is empty, excepted() returns false for every widget and rule.
const QVector<Exception> kExceptions = {};

// Part of the keys that report() uses to drop repeats, so it holds no geometry: a widget that
// moves keeps its id. Two widgets of one class with the same object name, or with none, share an
// id.
QString idOf(const QWidget* widget)
{
    return QStringLiteral("%1#%2").arg(
        QLatin1String(widget->metaObject()->className()), widget->objectName());
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

// Writes a rectangle in the X geometry style. A negative number brings its own sign, so a plus is
// added just for zero and above: 300 by 200 at x 10, y -5 gives "300x200+10-5".
QString rectText(const QRect& r)
{
    return QStringLiteral("%1x%2%3%4%5%6")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(r.x())
        .arg(r.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(r.y());
}

// The climb does not stop at a window's edge, so an exception for a window also covers the
// controls in it and the dialogs parented to it. An entry matches by class, derived classes
// included, or by object name; one of the two is enough.
bool excepted(Rule rule, const QWidget* widget)
{
    for (const Exception& e : kExceptions) {
        if (e.rule != rule)
            continue;
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if ((e.className && w->inherits(e.className))
                || (e.objectName && w->objectName() == QLatin1String(e.objectName)))
                return true;
        }
    }
    return false;
}

// The windows the rules look at: the program's shown top-levels, on screen.
QVector<QWidget*> shownWindows()
{
    QVector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized() || w->windowType() == Qt::Desktop
            || w->testAttribute(Qt::WA_DontShowOnScreen) || w->size().isEmpty())
            continue;
        windows.append(w);
    }
    return windows;
}

// Menus and tool tips: stacked() puts them above other windows, coverBreaks() lets them lie over
// their owners, and checkPress() lets them take a click made outside them.
bool popupLike(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// Read-only line and text edits do not count, as they take no typing. The answer decides both
// whether a focused widget must stay uncovered and whether it needs an accessible name.
bool textField(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// The window's title bar where the program draws it: the stand-in bar, a frameless header.
bool ownCaption(const QWidget* widget)
{
    return widget->inherits("diduda::StandInTitleBar")
        || widget->inherits("diduda::WindowContainerHeaderInterface");
}

// Stacking is judged only when this holds; on the offscreen platform, for one, windowBreaks()
// leaves the cover rule out.
bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Finds the widget behind a native window handle, or null when no top-level widget has that
// handle.
QWidget* windowOfHandle(const QWindow* handle)
{
    if (!handle)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == handle)
            return w;
    }
    return nullptr;
}

} // namespace

QString ruleText(Rule rule)
{
    switch (rule) {
    case Rule::Cover:
        return QStringLiteral(
            "no window covers another's title bar, close button or the field holding the keyboard");
    case Rule::OnScreen:
        return QStringLiteral("every window lies wholly on its screen's available area");
    case Rule::Aim:
        return QStringLiteral(
            "a click or key reaches what it was aimed at, never what came there in the last 500 ms");
    case Rule::Text:
        return QStringLiteral("no text is cut without an elision mark and a way to read it whole; no control "
                              "lies outside its window");
    case Rule::Name:
        return QStringLiteral("every control a user can act on has an accessible name a person reads");
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return QString();
}

// Text for failure messages. It holds the geometry of the moment and so is unfit as a key for
// recognising a repeat. Null is accepted, since a tracked widget may have been destroyed by the
// time it is described.
QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(gone)");
    QString text = QLatin1String(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(widget->objectName());
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        text += QStringLiteral(" titled \"%1\"").arg(widget->windowTitle());
    text += QStringLiteral(" at %1").arg(
        rectText(widget->isWindow() ? widget->frameGeometry() : globalRect(widget)));
    // Recurses once at most: the inner call gets a window, for which this branch is skipped.
    if (!widget->isWindow())
        text += QStringLiteral(" in %1").arg(describe(widget->window()));
    return text;
}

// Compares each window with every one above it, so the input order is the stacking order and the
// owners lists hold indices into this same vector. With a title bar 400x30+0+0 and a window above
// it at 200x100+100+20, the hidden part is 200x10+100+20 and one break is recorded.
QVector<Break> coverBreaks(const QVector<SceneWindow>& bottomToTop)
{
    QVector<Break> breaks;
    for (int below = 0; below < bottomToTop.size(); ++below) {
        const SceneWindow& covered = bottomToTop[below];
        for (int above = below + 1; above < bottomToTop.size(); ++above) {
            const SceneWindow& over = bottomToTop[above];
            if (covered.excepted || over.excepted || over.notJudged)
                continue;
            // A menu, tool tip or modal dialog may lie over the windows it belongs to. An ordinary
            // owned window may not, and a popup over a window that is not its owner is still a
            // break.
            const bool owned = over.owners.contains(below);
            if (owned && (over.popup || over.modal))
                continue;
            for (const auto& [part, rect] : covered.keep) {
                const QRect hidden = rect.intersected(over.frame);
                if (hidden.isEmpty())
                    continue;
                breaks.append(Break { Rule::Cover, QStringLiteral("%1|%2|%3").arg(over.id, covered.id, part),
                    QStringLiteral("%1 covers %2 of the %3 of %4")
                        .arg(over.who, rectText(hidden), part, covered.who) });
            }
        }
    }
    return breaks;
}

// Returns no break or one. Across and down are judged separately: on an area 800x600+0+0, a frame
// 900x200+0+50 passes because it is too wide but starts at the left edge, while 900x200+10+50
// fails. An empty area judges nothing.
QVector<Break> offScreenBreaks(const QString& who, const QRect& frame, const QRect& available)
{
    // Larger than the area, it lies as far on it as it can: from the area's top-left corner.
    if (available.isEmpty() || available.contains(frame))
        return {};
    const bool wider = frame.width() > available.width();
    const bool taller = frame.height() > available.height();
    const bool acrossOk = wider ? frame.left() == available.left()
                                : frame.left() >= available.left() && frame.right() <= available.right();
    const bool downOk = taller ? frame.top() == available.top()
                               : frame.top() >= available.top() && frame.bottom() <= available.bottom();
    if (acrossOk && downOk)
        return {};
    return { Break { Rule::OnScreen, who,
        QStringLiteral("%1 at %2 leaves the available area %3")
            .arg(who, rectText(frame), rectText(available)) } };
}

// Returns what is wrong with the label's text, or an empty string. Rich text is not measured,
// because plain font metrics say nothing about its laid-out size.
QString labelCut(const QLabel* label)
{
    QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return QString();
    // With a buddy the ampersand marks a shortcut and is not drawn, so it must not add to the
    // width: "&Name" is measured as "Name" and "&&" as "&".
    if (label->buddy())
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    const QFontMetrics metrics = label->fontMetrics();
    // An unset indent is negative in Qt, hence the floor at zero; otherwise it would add room that
    // is not there.
    const int margin = label->margin() * 2 + qMax(0, label->indent());
    const QRect room = label->contentsRect().adjusted(0, 0, -margin, 0);
    const QString readWhole = label->toolTip() + label->accessibleDescription();
    if (label->wordWrap()) {
        // Lays the text out at the label's width with practically unlimited height, so the result
        // shows how tall it would like to be. The width is at least 1 because a zero-width
        // rectangle gives no line to wrap to. One pixel across and one descent down are allowed
        // for rounding and for empty space under the last line.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, qMax(1, room.width()), 100000), Qt::TextWordWrap | int(label->alignment()), text);
        if (needed.height() > room.height() + metrics.descent() || needed.width() > room.width() + 1)
            return QStringLiteral("wrapped text needs %1x%2, has %3x%4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return QString();
    }
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int tall = metrics.height() * lines.size();
    if (widest > room.width() + 1)
        return QStringLiteral("needs %1 px wide, has %2").arg(widest).arg(room.width());
    if (tall > room.height() + metrics.descent())
        return QStringLiteral("needs %1 px high, has %2").arg(tall).arg(room.height());
    // Elided by the program: the mark with the room all but filled, and the text whole elsewhere.
    const QChar mark(0x2026);
    // Tells an elided text from one that merely ends in the mark. With 100 px of room, a text of
    // 85 px, a "W" of 11 and a mark of 8 make 104, so it counts as filled; the same text in a 300
    // px label does not.
    const bool filled = widest + metrics.horizontalAdvance(QLatin1Char('W')) + metrics.horizontalAdvance(mark)
        >= room.width();
    if (text.contains(mark) && filled && readWhole.trimmed().isEmpty())
        return QStringLiteral("elided with no tool tip or description to read it whole");
    return QString();
}

// Decides which widgets widgetBreaks() holds to the name and outside-the-window rules. Scroll bars
// must be turned away first, since they are sliders by inheritance and would pass the test further
// down.
bool actionable(const QWidget* widget)
{
    if (qobject_cast<const QScrollBar*>(widget))
        return false;
    if (textField(widget))
        return true;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractItemView*>(widget)
        || widget->inherits("diduda::BaseButton") || widget->inherits("diduda::ClickableLabel");
}

// Returns the fault as text, or an empty string when the name will do. A widget without an
// accessible interface is treated like one with an empty name.
QString nameFault(const QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty())
        return QStringLiteral("no accessible name");
    // Matches names with an inner underscore, such as "ok_button", and runs of two or more
    // capitalised parts, such as "LoginButton". A single word like "Login", an "OK" or anything
    // with a space does not match.
    static const QRegularExpression objectLike(
        QStringLiteral("^(?:[A-Za-z0-9]+_[A-Za-z0-9_]+|[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]*)+)$"));
    if (name == widget->objectName() || objectLike.match(name).hasMatch())
        return QStringLiteral("the accessible name \"%1\" is an object name").arg(name);
    return QString();
}

const QVector<Exception>& exceptions()
{
    return kExceptions;
}

namespace {

// Bottom of the stack first: the X server's order where there is one, else the order in which
// the windows were shown or activated, menus and tool tips above the rest.
QVector<QWidget*> stacked(const QVector<QWidget*>& windows, const QVector<QPointer<QWidget>>& raised)
{
    // The sort key is the pair of popup flag and place in the stack, compared in that order, so a
    // popup ends above every other window whatever its place.
    QVector<QPair<QPair<int, int>, QWidget*>> keyed;
    for (QWidget* w : windows) {
        // A window neither the X server nor the raised list knows keeps -1 and goes to the bottom
        // of its group. Entries of destroyed windows are null there and match nothing.
        int order = -1;
        if (auto place = placeOnX(w))
            order = place->stackIndex;
        else {
            for (int i = 0; i < raised.size(); ++i) {
                if (raised[i] == w)
                    order = i;
            }
        }
        keyed.append({ { popupLike(w) ? 1 : 0, order }, w });
    }
    // Stable, so that windows with equal keys keep the order they came in and the result does not
    // vary between checks.
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    QVector<QWidget*> result;
    for (const auto& entry : keyed)
        result.append(entry.second);
    return result;
}

// Reduces a window to what coverBreaks() needs: its frame and the parts that must stay visible.
// The server's geometry takes the place of Qt's where there is one, because the two can differ.
SceneWindow sceneWindow(QWidget* window)
{
    SceneWindow scene;
    scene.id = idOf(window);
    scene.who = describe(window);
    scene.excepted = excepted(Rule::Cover, window);
    scene.popup = popupLike(window);
    scene.modal = window->isModal();
    QRect client = window->geometry();
    scene.frame = window->frameGeometry();
    const auto place = placeOnX(window);
    if (place) {
        scene.frame = place->frame;
        client = place->client;
    }
    // Only a display server's frame has a title bar; the offscreen one's margins are a border.
    if (place && client.top() > scene.frame.top())
        scene.keep.append({ QStringLiteral("title bar"),
            QRect(scene.frame.left(), scene.frame.top(), scene.frame.width(),
                client.top() - scene.frame.top()) });
    // The search goes through all descendants, including child windows and what is in them, so
    // each child is checked to belong to this very window.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (child->isVisible() && child->window() == window && ownCaption(child))
            scene.keep.append({ QStringLiteral("title bar"),
                globalRect(child).translated(client.topLeft() - window->geometry().topLeft()) });
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window && textField(focus) && focus->isVisible()) {
        // The field is mapped with Qt's idea of the window position, then shifted to where the
        // server has it: with Qt at y 100 and the server's client area at y 124, it moves down 24.
        // The part past the client area is cut off, as it cannot be seen anyway.
        const QRect field = globalRect(focus).translated(client.topLeft() - window->geometry().topLeft());
        scene.keep.append({ QStringLiteral("focused field"), field.intersected(client) });
    }
    return scene;
}

// The scene is built in the same order as the sorted windows and is indexed along with it; the
// owners are filled in only after every window has its place. notJudged exempts a window as the
// one covering, not as the one covered.
QVector<Break> windowBreaks(const QVector<QWidget*>& windows, const QVector<QPointer<QWidget>>& raised,
    const std::function<bool(const QWidget*)>& notJudged)
{
    const QVector<QWidget*> order = stacked(windows, raised);
    QVector<SceneWindow> scene;
    for (QWidget* w : order) {
        scene.append(sceneWindow(w));
        scene.last().notJudged = notJudged(w);
    }
    for (int i = 0; i < order.size(); ++i) {
        // The widget parent is preferred; the native transient parent serves for windows that have
        // none.
        QWidget* owner = order[i]->parentWidget() ? order[i]->parentWidget()->window() : nullptr;
        if (!owner && order[i]->windowHandle())
            owner = windowOfHandle(order[i]->windowHandle()->transientParent());
        // A tool tip of no known window: the one it was asked for lies under the pointer.
        const bool orphanTip = !owner && order[i]->windowType() == Qt::ToolTip;
        for (int j = 0; j < order.size(); ++j) {
            if (j == i)
                continue;
            bool owns = orphanTip;
            // Follows the owners upwards, so a tool tip of a dialog counts both the dialog and the
            // dialog's own parent window as owners. A tip with no known owner starts out true and
            // so owns every other window.
            for (QWidget* o = owner; o && !owns;
                 o = o->parentWidget() ? o->parentWidget()->window() : nullptr)
                owns = o == order[j];
            if (owns)
                scene[i].owners.append(j);
        }
    }
    // Without a display server nothing says which window lies over which.
    QVector<Break> breaks;
    if (onX())
        breaks = coverBreaks(scene);
    for (int i = 0; i < order.size(); ++i) {
        QWidget* w = order[i];
        QScreen* screen = w->screen();
        if (!screen || excepted(Rule::OnScreen, w))
            continue;
        for (Break b : offScreenBreaks(scene[i].who, scene[i].frame, screen->availableGeometry())) {
            // The key made by offScreenBreaks() holds the description with its position; replacing
            // it with the id keeps a window that wanders about off screen from being reported at
            // each new place.
            b.key = idOf(w);
            breaks.append(b);
        }
    }
    return breaks;
}

// What its parents let show of a control: one scrolled out of sight shows nothing, one whose
// parents stand past the window's edge shows there.
QRect shownPart(const QWidget* widget)
{
    QRect part = globalRect(widget);
    // Stops short of the window itself. Clipping to the window too would make every visible part
    // lie inside it, and widgetBreaks() could never find a control past the edge.
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        part = part.intersected(globalRect(up));
    return part;
}

// Checks labels for cut text, and the controls a user can act on for place and name. One widget
// can give several breaks; the suffixes "|cut" and "|outside" keep their keys apart.
QVector<Break> widgetBreaks(QWidget* window)
{
    QVector<Break> breaks;
    const QRect inside = globalRect(window);
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        // A window's child windows are looked at as windows of their own.
        if (!w->isVisible() || w->isWindow() || w->window() != window || w->size().isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !excepted(Rule::Text, w)) {
            const QString cut = labelCut(label);
            if (!cut.isEmpty())
                breaks.append(Break { Rule::Text, idOf(w) + QStringLiteral("|cut"),
                    QStringLiteral("the text \"%1\" of %2 is cut: %3")
                        .arg(label->text(), describe(w), cut) });
        }
        if (!actionable(w))
            continue;
        const QRect part = shownPart(w);
        // An empty part means the control is scrolled away or clipped out by its parents, which is
        // no break.
        if (!part.isEmpty() && !inside.contains(part) && !excepted(Rule::Text, w))
            breaks.append(Break { Rule::Text, idOf(w) + QStringLiteral("|outside"),
                QStringLiteral("%1 lies outside its window (%2 of %3)")
                    .arg(describe(w), rectText(part), rectText(inside)) });
        // A disabled control cannot be acted on, so its name is not judged.
        if (w->isEnabled() && !excepted(Rule::Name, w)) {
            const QString fault = nameFault(w);
            if (!fault.isEmpty())
                breaks.append(
                    Break { Rule::Name, idOf(w), QStringLiteral("%1 has %2").arg(describe(w), fault) });
        }
    }
    return breaks;
}

} // namespace

// Created on first use and never deleted, so no destructor of it runs at program exit, after the
// application object may be gone.
Watcher* Watcher::instance()
{
    static Watcher* const watcher = new Watcher;
    return watcher;
}

// The rules are read from the environment here, once; changing the variable later in the same run
// does not reach this object.
Watcher::Watcher()
    : rules_(defaultRules())
{
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { checkNow(); });
}

// Starts a test with an empty history, so nothing from the test before can be blamed on this one.
// Windows already shown enter the raised list but not the list of arrivals: they count as old.
void Watcher::arm()
{
    reported_.clear();
    came_.clear();
    aimed_ = nullptr;
    aimKnown_ = false;
    focusBefore_ = nullptr;
    // Negative means no focus change was seen in this test, and checkKey() then judges nothing.
    focusMs_ = -1;
    lastInput_ = nullptr;
    raised_.clear();
    userPlaced_.clear();
    for (QWidget* w : shownWindows())
        raised_.append(w);
    clock_.start();
    armed_ = true;
    qApp->installEventFilter(this);
    timer_.start();
}

void Watcher::disarm()
{
    armed_ = false;
    timer_.stop();
    qApp->removeEventFilter(this);
}

// The variable replaces the built-in set and does not add to it: set to "ab", it turns "c" off.
// Unset and empty are treated alike.
QString Watcher::defaultRules()
{
    const QString asked = qEnvironmentVariable("BREVONT_SCREEN_RULES");
    return asked.isEmpty() ? QLatin1String(kEnforced) : asked;
}

// Each rule and key fails once per test, however often the timer finds it again. The rule's letter
// is put before the key so that two rules can report the same widget. The failure is not fatal, so
// the test runs on.
void Watcher::report(const Break& b)
{
    if (!rules_.contains(QLatin1Char(char(b.rule))))
        return;
    const QString key = QString(QLatin1Char(char(b.rule))) + b.key;
    if (reported_.contains(key) || reported_.size() >= kMostFailures)
        return;
    reported_.insert(key);
    ADD_FAILURE() << "screen rule " << char(b.rule) << " (" << ruleText(b.rule).toStdString()
                  << ") broken at " << testMs() << " ms: " << b.what.toStdString();
}

void Watcher::checkNow()
{
    // The flag turns away a nested call, should the work below deliver an event that leads back
    // here through the filter.
    if (!armed_ || checking_ || shownWindows().isEmpty())
        return;
    checking_ = true;
    const QVector<QWidget*> windows = shownWindows();
    // Only the rules reported are looked at: the walk of every control costs each test.
    const auto looked = [this](Rule rule) { return rules_.contains(QLatin1Char(char(rule))); };
    QVector<Break> breaks;
    // One call looks at both rules, even if just one is asked for; report() drops breaks of a rule
    // not in the set.
    if (looked(Rule::Cover) || looked(Rule::OnScreen))
        breaks = windowBreaks(
            windows, raised_, [this](const QWidget* w) { return userPlaced_.contains(w) || arriving(w); });
    if (looked(Rule::Text) || looked(Rule::Name)) {
        for (QWidget* w : windows)
            breaks += widgetBreaks(w);
    }
    for (const Break& b : breaks)
        report(b);
    // What came long ago is no longer fresh.
    const qint64 now = testMs();
    for (auto it = came_.begin(); it != came_.end();) {
        if (now - it.value() > kFreshMs)
            it = came_.erase(it);
        else
            ++it;
    }
    checking_ = false;
}

// A window still within its fresh time is not yet blamed for what it covers. If it stays there, a
// later timer check finds it.
bool Watcher::arriving(const QWidget* window) const
{
    const auto came = came_.constFind(window);
    return came != came_.constEnd() && testMs() - came.value() <= kFreshMs;
}

// Overwrites the earlier time, so a widget that keeps moving stays fresh until 500 ms after its
// last move.
void Watcher::noteCame(QWidget* widget)
{
    came_[widget] = testMs();
}

// Returns the nearest fresh widget from this one up to its window, or null. It stops at the
// window, so a new parent window does not make an older dialog fresh.
QWidget* Watcher::freshAncestor(QWidget* widget) const
{
    const qint64 now = testMs();
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const auto it = came_.constFind(w);
        if (it != came_.constEnd() && now - it.value() <= kFreshMs)
            return w;
    }
    return nullptr;
}

namespace {

// True as well when both are the same widget. Parents are followed across window borders, so a
// dialog is in the chain of the window it is parented to.
bool inChain(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

} // namespace

// Example: the pointer comes to rest on a button at 1000 ms, a banner appears there at 1300 and
// the press at 1400 lands on the banner. The receiver is not the button, the banner came 100 ms
// ago, and the click is reported.
void Watcher::checkPress(QWidget* receiver, const QPoint& global)
{
    // Aimed by an earlier move, at something that still stands.
    if (!aimKnown_ || aimAt_ != global || !aimed_)
        return;
    QWidget* aimed = aimed_.data();
    // Tested both ways, since the pointer may rest on a child while its parent takes the press, or
    // the other way round; either counts as reaching the target.
    if (inChain(receiver, aimed) || inChain(aimed, receiver))
        return;
    // A click outside an open menu closes it: the menu takes it, wherever it was aimed.
    QWidget* window = receiver->window();
    if (popupLike(window) && !window->frameGeometry().contains(global))
        return;
    QWidget* fresh = freshAncestor(receiver);
    if (!fresh || excepted(Rule::Aim, receiver))
        return;
    report(Break { Rule::Aim, idOf(fresh) + QStringLiteral("|click"),
        QStringLiteral("a click aimed at %1 at %2 ms reached %3, which came or moved there %4 ms before it")
            .arg(describe(aimed))
            .arg(aimMs_)
            .arg(describe(receiver))
            .arg(testMs() - came_.value(fresh)) });
}

// Reports a key only if the focus moved within the last 500 ms, no user action moved it, and the
// widget now holding it is fresh or sits in something fresh.
void Watcher::checkKey(QWidget* receiver)
{
    if (focusMs_ < 0 || testMs() - focusMs_ > kFreshMs || receiver != QApplication::focusWidget())
        return;
    // The user moved the keyboard there.
    if (focusReason_ == Qt::MouseFocusReason || focusReason_ == Qt::TabFocusReason
        || focusReason_ == Qt::BacktabFocusReason || focusReason_ == Qt::ShortcutFocusReason)
        return;
    QWidget* fresh = freshAncestor(receiver);
    // If the widget that had the keyboard before is inside the thing that came, the focus merely
    // moved within it and nothing was taken from elsewhere.
    if (!fresh || !focusBefore_ || inChain(focusBefore_, fresh) || excepted(Rule::Aim, receiver))
        return;
    report(Break { Rule::Aim, idOf(fresh) + QStringLiteral("|key"),
        QStringLiteral("a key meant for %1 reached %2, which came %3 ms before it and took the keyboard")
            .arg(describe(focusBefore_))
            .arg(describe(receiver))
            .arg(testMs() - came_.value(fresh)) });
}

// Installed on the application, so it sees an input event at the native window first and then at
// the widget it is passed to. It always returns false: the watcher records and reports but takes
// no event away from the program.
bool Watcher::eventFilter(QObject* watched, QEvent* event)
{
    if (!armed_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            noteCame(widget);
            if (widget->isWindow()) {
                // Shown again, a window loses the mark that the user placed it, and is judged like
                // a new one.
                userPlaced_.remove(widget);
                raised_.removeAll(widget);
                raised_.append(widget);
            }
        }
        break;
    case QEvent::Move:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            noteCame(widget);
            // A window dragged goes where the user puts it; one the program moves is its own doing.
            if (widget->isWindow()) {
                // A held mouse button is the sign of a drag; the window is then exempt as a
                // covering one until the program itself moves it or it is shown again.
                if (QGuiApplication::mouseButtons() != Qt::NoButton)
                    userPlaced_.insert(widget);
                else
                    userPlaced_.remove(widget);
            }
        }
        break;
    case QEvent::WindowActivate:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            raised_.removeAll(widget);
            raised_.append(widget);
        }
        break;
    case QEvent::FocusIn:
        // Only the widget that really holds the keyboard counts. Its time and reason are what
        // checkKey() later weighs the key against.
        if (watched->isWidgetType() && watched == QApplication::focusWidget()) {
            focusMs_ = testMs();
            focusReason_ = static_cast<QFocusEvent*>(event)->reason();
        }
        break;
    case QEvent::FocusOut:
        if (watched->isWidgetType())
            focusBefore_ = static_cast<QWidget*>(watched);
        break;
    case QEvent::MouseMove:
        // The display's pointer came to rest somewhere: what lies there now is what it aims at.
        if (watched->isWindowType()) {
            aimAt_ = static_cast<QMouseEvent*>(event)->globalPos();
            aimed_ = QApplication::widgetAt(aimAt_);
            aimKnown_ = true;
            aimMs_ = testMs();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // Compares the address with that of the input event handled last, so one event object
        // passed from receiver to receiver is handled once. The pointer is never followed, as the
        // event may be gone.
        if (event == lastInput_)
            break;
        lastInput_ = event;
        if (watched->isWindowType()) {
            // From the display: checked where it lands, the next widget it reaches.
            checkNow();
            // Remembered until a widget receives an event of the same type, which ties the
            // display's event to the widget it reached.
            pendingFromDisplay_ = event->type();
            if (event->type() == QEvent::MouseButtonPress) {
                const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
                // A press where no move was seen: aimed at what lies there now, which it reaches.
                if (!aimKnown_ || at != aimAt_)
                    aimKnown_ = false;
            }
        } else if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // A press raises its window: what it then covers the user chose.
            if (event->type() == QEvent::MouseButtonPress)
                userPlaced_.insert(widget->window());
            // An event that comes to a widget without passing a window first was sent to it
            // directly, so there is no aim to compare; just the standing rules are checked.
            if (pendingFromDisplay_ == event->type()) {
                pendingFromDisplay_ = QEvent::None;
                if (event->type() == QEvent::MouseButtonPress)
                    checkPress(widget, static_cast<QMouseEvent*>(event)->globalPos());
                else if (event->type() == QEvent::KeyPress)
                    checkKey(widget);
            } else {
                checkNow();
            }
        }
        break;
    default:
        break;
    }
    return false;
}

namespace {

// Arms and disarms around each test. Windows that live only in the test body are gone when the end
// is reported, so for those the checks during the test are what counts.
class Listener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // A test that runs without an application object is not watched. One that creates it in
        // its own body is not watched either, since arming happens before the body runs.
        if (qApp)
            Watcher::instance()->arm();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!qApp)
            return;
        Watcher::instance()->checkNow();
        Watcher::instance()->disarm();
    }
};

} // namespace

// Call it once, before the tests are run; the test framework takes ownership of the listener. A
// second call would add another listener driving the same watcher.
void installForEveryTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

} // namespace testsupport::screenrules
