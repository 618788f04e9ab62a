#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>

class QLabel;
class QWidget;

namespace testsupport::screenrules {

// What a user sees of the program, held by every test that shows windows: checked at each input
// the test sends and every 100 ms while it runs, the first break of a rule fails the test.
//  a. No window covers another's title bar, close button or the field holding the keyboard,
//     unless it is that window's own menu, pop-up or tool tip, or a modal card over its owner.
//  b. Every window lies wholly on its screen's available area.
//  c. A click reaches what lay under the pointer when it was aimed, a key what held the keyboard,
//     never a card or window that came or moved there in the last 500 ms.
//  d. No text is cut without an elision mark and a way to read it whole (a tool tip or an
//     accessible description); no control lies outside its window.
//  e. Every control a user can act on has an accessible name a person reads, not an object name.
enum class Rule : char { Cover = 'a', OnScreen = 'b', Aim = 'c', Text = 'd', Name = 'e' };

QString ruleText(Rule rule);

// How a window is named in a failure: class, object name, title and geometry.
QString describe(const QWidget* widget);

// One top-level window as the rules see it, for the cover rule.
struct SceneWindow
{
    // Class and object name: the same window in another place is the same break.
    QString id;
    QString who;
    // With the window manager's frame where one is drawn.
    QRect frame;
    // What must stay in sight: the title bar (frame or stand-in), the close button, the field
    // holding the keyboard; in global coordinates.
    QVector<QPair<QString, QRect>> keep;
    // Indices (into the scene) of the windows it belongs to: transient parent, parent widget chain.
    QVector<int> owners;
    // A menu, pop-up or tool tip.
    bool popup = false;
    bool modal = false;
    // Listed in the exceptions to the cover rule.
    bool excepted = false;
    // Raised or moved by the user (pressed on, dragged), or still arriving (shown or moved in the
    // last 500 ms): what it covers is not the program's doing, or not yet.
    bool notJudged = false;
};

struct Break
{
    Rule rule;
    // The same break seen again is one failure.
    QString key;
    QString what;
};

// The cover breaks of a scene listed from the bottom of the stack to its top.
QVector<Break> coverBreaks(const QVector<SceneWindow>& bottomToTop);
// Where a window's frame leaves the available area of its screen.
QVector<Break> offScreenBreaks(const QString& who, const QRect& frame, const QRect& available);
// A label whose text is cut (clipped, or elided with no way to read it whole); empty when none.
QString labelCut(const QLabel* label);
// A control a user can act on (buttons, edits, check boxes, combo boxes, sliders, views).
bool actionable(const QWidget* widget);
// Empty when the accessible name is one a person reads; otherwise what is wrong with it.
QString nameFault(const QWidget* widget);

// An exception to a rule: the window's class or object name it covers, and why.
struct Exception
{
    Rule rule;
    const char* className;
    const char* objectName;
    const char* reason;
};
// The one list of them.
const QVector<Exception>& exceptions();

// The watcher: armed for each test by the listener TestMain installs.
class Watcher : public QObject
{
public:
    static Watcher* instance();

    void arm();
    void disarm();
    bool armed() const { return armed_; }
    // Checks the standing rules now, failing the running test at the first break of each.
    void checkNow();
    // The rules reported, by letter: those every test holds unless BREVONT_SCREEN_RULES names others.
    static QString defaultRules();
    void setRules(const QString& letters) { rules_ = letters; }
    QString rules() const { return rules_; }
    // Shown or moved in the last 500 ms: not yet judged as covering others.
    bool arriving(const QWidget* window) const;
    // Milliseconds since the test started.
    qint64 testMs() const { return clock_.elapsed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Watcher();

    void report(const Break& b);
    void noteCame(QWidget* widget);
    void checkPress(QWidget* receiver, const QPoint& global);
    void checkKey(QWidget* receiver);
    // The widget, or the window or card it lies in, that came or moved in the last 500 ms.
    QWidget* freshAncestor(QWidget* widget) const;

    QString rules_;
    bool armed_ = false;
    bool checking_ = false;
    QElapsedTimer clock_;
    QTimer timer_;
    QSet<QString> reported_;
    // When each widget last showed or moved, in test milliseconds.
    QHash<const QWidget*, qint64> came_;
    // Where the pointer last came to rest and what lay under it then.
    QPoint aimAt_;
    QPointer<QWidget> aimed_;
    bool aimKnown_ = false;
    qint64 aimMs_ = 0;
    // The keyboard's holder before the last focus change, and when it changed.
    QPointer<QWidget> focusBefore_;
    qint64 focusMs_ = -1;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
    const QEvent* lastInput_ = nullptr;
    // Input from the display seen at its window, checked at the widget it reaches next.
    QEvent::Type pendingFromDisplay_ = QEvent::None;
    // Windows the user last raised or moved.
    QSet<const QWidget*> userPlaced_;
    // Top-level windows in the order they were shown or activated, for a display without a stack.
    QVector<QPointer<QWidget>> raised_;
};

// Installs the gtest listener that arms the watcher for every test.
void installForEveryTest();

} // namespace testsupport::screenrules
