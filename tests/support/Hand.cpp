/*
 * Sends mouse and key events to the X server through XTest, on a connection of its own, so the
 * program gets them the way it gets a person's input. Positions come in as Qt's logical
 * coordinates and are scaled to device pixels. Presses and key downs tell the aim listeners before
 * the event goes out. The waits run the event loop, so widgets react while the hand moves. Without
 * a display no input is sent.
 */
#include "Hand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>

namespace testsupport {

namespace {

// A person's hand: about a metre of screen a second, steps of a few pixels, a rest before acting.
constexpr int kStepMs = 10;
// In device pixels: a way of 240 takes 10 steps, about 100 ms, plus the rest at its end.
constexpr int kPixelsPerStep = 24;
constexpr int kRestMs = 120;
constexpr int kKeyGapMs = 35;

// Shared by every Hand and ordered by id, so listeners are called in the order they were added.
QMap<int, Hand::AimListener>& aimListeners()
{
    static QMap<int, Hand::AimListener> listeners;
    return listeners;
}

const QElapsedTimer& sinceStart()
{
    // Starts at the first aim told, not at program start, so that aim reports about 0 ms.
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

void tellAim(const QPoint& global, bool keyboard)
{
    Hand::Aim aim;
    aim.global = global;
    aim.keyboard = keyboard;
    // A keyboard aim goes to the focused widget and its point means nothing. The target is null
    // when no widget has the focus or lies under the point.
    aim.target = keyboard ? QApplication::focusWidget() : QApplication::widgetAt(global);
    aim.msecsSinceStart = sinceStart().elapsed();
    // Walks the live map, so a listener must not add or remove listeners.
    for (const Hand::AimListener& listener : aimListeners())
        listener(aim);
}

qreal ratio()
{
    // At a ratio of 2, the logical point (100, 50) is the device point (200, 100).
    return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
}

unsigned int xButton(Qt::MouseButton button)
{
    // X numbers the buttons left 1, middle 2, right 3; any other button counts as left.
    switch (button) {
    case Qt::RightButton:
        return 3;
    case Qt::MiddleButton:
        return 2;
    default:
        return 1;
    }
}

} // namespace

class HandPrivate
{
public:
    HandPrivate()
        : display(XOpenDisplay(nullptr))
    {
    }
    ~HandPrivate()
    {
        if (!display)
            return;
        // The mapping belongs to the server and would outlast this process, so borrowed keys are
        // emptied while the connection is still open.
        for (KeyCode code : borrowed)
            setKey(code, NoSymbol);
        XSync(display, False);
        XCloseDisplay(display);
    }

    QPoint pointerInDevicePixels() const
    {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
        return { rootX, rootY };
    }
    void motion(const QPointF& device)
    {
        XTestFakeMotionEvent(
            display, DefaultScreen(display), qRound(device.x()), qRound(device.y()), CurrentTime);
        // Xlib buffers requests; this sends them and waits until the server has handled them.
        XSync(display, False);
    }
    void keyEvent(KeyCode code, bool down)
    {
        XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
        XSync(display, False);
    }
    void setKey(KeyCode code, KeySym symbol)
    {
        // The same symbol with and without Shift, so a borrowed key never needs Shift.
        KeySym symbols[2] = { symbol, symbol };
        XChangeKeyboardMapping(display, code, 2, symbols, 1);
    }

    KeySym symbolFor(const QString& name) const
    {
        static const QMap<QString, QString> modifiers { { QStringLiteral("ctrl"),
                                                            QStringLiteral("Control_L") },
            { QStringLiteral("shift"), QStringLiteral("Shift_L") },
            { QStringLiteral("alt"), QStringLiteral("Alt_L") },
            { QStringLiteral("super"), QStringLiteral("Super_L") } };
        // Only the four modifiers ignore case. Other names go to X as written: "Return" is known,
        // "return" is not and gives NoSymbol.
        const QString x11Name = modifiers.value(name.toLower(), name);
        return XStringToKeysym(x11Name.toLatin1().constData());
    }

    // The key that gives `symbol`, and whether Shift is needed for it; a spare key takes a symbol
    // the keyboard lacks.
    KeyCode keyFor(KeySym symbol, bool* shifted)
    {
        *shifted = false;
        if (symbol == NoSymbol)
            return 0;
        KeyCode code = XKeysymToKeycode(display, symbol);
        // For 'A' on a key with 'a' and 'A', the plain level differs and the Shift level matches,
        // so shifted becomes true.
        if (code) {
            *shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol
                && XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
            return code;
        }
        int low = 0;
        int high = 0;
        XDisplayKeycodes(display, &low, &high);
        int perCode = 0;
        KeySym* map = XGetKeyboardMapping(display, KeyCode(low), high - low + 1, &perCode);
        // Searches from the highest keycode down for a key with no symbol at any level.
        for (int c = high; c >= low && !code; --c) {
            bool empty = true;
            for (int i = 0; i < perCode; ++i)
                empty = empty && map[(c - low) * perCode + i] == NoSymbol;
            if (empty && !borrowed.contains(KeyCode(c)))
                code = KeyCode(c);
        }
        XFree(map);
        // No spare key left: callers take 0 as "cannot be typed" and send nothing.
        if (!code)
            return 0;
        borrowed.append(code);
        setKey(code, symbol);
        XSync(display, False);
        // The program reads the new mapping from the server's notice before the key comes.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return code;
    }

    Display* display = nullptr;
    QList<KeyCode> borrowed;
};

Hand::Hand()
    : d(std::make_unique<HandPrivate>())
{
}

// Defined here, where HandPrivate is complete, as unique_ptr needs for deleting it.
Hand::~Hand() = default;

bool Hand::usable() const
{
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // The other methods check only the display, not XTest, so ask this before using a Hand.
    return d->display && XTestQueryExtension(d->display, &event, &error, &major, &minor);
}

void Hand::moveTo(const QPoint& global)
{
    if (!d->display)
        return;
    const QPointF from = d->pointerInDevicePixels();
    const QPointF to = QPointF(global) * ratio();
    const qreal distance = std::hypot(to.x() - from.x(), to.y() - from.y());
    // At least one step, so a short way still ends on the target.
    const int steps = std::max(1, int(distance / kPixelsPerStep));
    for (int i = 1; i <= steps; ++i) {
        // Faster in the middle of the way, slower at its ends.
        const qreal t = qreal(i) / steps;
        // Ends at exactly 1, on the target. A way of 100 pixels takes 4 steps, at about 16, 50, 84
        // and 100.
        const qreal eased = t * t * (3 - 2 * t);
        d->motion(from + (to - from) * eased);
        QTest::qWait(kStepMs);
    }
    QTest::qWait(kRestMs);
}

void Hand::jumpTo(const QPoint& global)
{
    if (!d->display)
        return;
    d->motion(QPointF(global) * ratio());
    QCoreApplication::processEvents();
}

void Hand::click(const QPoint& global, Qt::MouseButton button)
{
    moveTo(global);
    press(button);
    QTest::qWait(kKeyGapMs);
    release(button);
    QCoreApplication::processEvents();
}

void Hand::click(const QWidget* widget, Qt::MouseButton button)
{
    click(widget->mapToGlobal(widget->rect().center()), button);
}

void Hand::doubleClick(const QPoint& global)
{
    moveTo(global);
    // The presses come about 70 ms apart, well within Qt's default double-click interval.
    for (int i = 0; i < 2; ++i) {
        press();
        QTest::qWait(kKeyGapMs);
        release();
        QTest::qWait(kKeyGapMs);
    }
}

void Hand::press(Qt::MouseButton button)
{
    if (!d->display)
        return;
    // Asks the server where the pointer really is, and tells it before the press, which may close
    // or move the target.
    tellAim(QPointF(QPointF(d->pointerInDevicePixels()) / ratio()).toPoint(), false);
    XTestFakeButtonEvent(d->display, xButton(button), True, CurrentTime);
    XSync(d->display, False);
}

void Hand::release(Qt::MouseButton button)
{
    if (!d->display)
        return;
    XTestFakeButtonEvent(d->display, xButton(button), False, CurrentTime);
    XSync(d->display, False);
}

void Hand::type(const QString& text)
{
    if (!d->display)
        return;
    // One value per code point, so a character outside the basic plane is typed once, not as two
    // surrogates.
    const QVector<uint> characters = text.toUcs4();
    for (uint c : characters) {
        // Printable ASCII codes are their own key symbols; other characters get X's Unicode form:
        // U+00E9 becomes 0x010000E9.
        KeySym symbol = NoSymbol;
        if (c == '\n')
            symbol = XK_Return;
        else if (c == '\t')
            symbol = XK_Tab;
        else if (c >= 0x20 && c <= 0x7e)
            symbol = KeySym(c);
        else
            symbol = KeySym(0x01000000 | c);
        bool shifted = false;
        const KeyCode code = d->keyFor(symbol, &shifted);
        if (!code)
            continue;
        tellAim(QPoint(), true);
        const KeyCode shift = XKeysymToKeycode(d->display, XK_Shift_L);
        if (shifted)
            d->keyEvent(shift, true);
        d->keyEvent(code, true);
        d->keyEvent(code, false);
        if (shifted)
            d->keyEvent(shift, false);
        QTest::qWait(kKeyGapMs);
    }
}

void Hand::key(const QString& chord)
{
    const QStringList names = chord.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    // "ctrl+shift+t" presses ctrl, shift, t and releases t, shift, ctrl. As '+' separates names,
    // the plus key is written "plus".
    for (const QString& name : names)
        keyDown(name);
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        keyUp(*it);
    QTest::qWait(kKeyGapMs);
}

void Hand::keyDown(const QString& name)
{
    if (!d->display)
        return;
    // Not used further: "A" presses the key of 'a' alone, so a chord must name shift itself.
    bool shifted = false;
    const KeyCode code = d->keyFor(d->symbolFor(name), &shifted);
    if (!code)
        return;
    tellAim(QPoint(), true);
    d->keyEvent(code, true);
    QCoreApplication::processEvents();
}

void Hand::keyUp(const QString& name)
{
    if (!d->display)
        return;
    bool shifted = false;
    const KeyCode code = d->keyFor(d->symbolFor(name), &shifted);
    if (!code)
        return;
    d->keyEvent(code, false);
    QCoreApplication::processEvents();
}

int Hand::addAimListener(AimListener listener)
{
    static int next = 0;
    // Ids start at 1 and are not reused. The listener is kept outside the Hand and stays until it
    // is removed.
    aimListeners().insert(++next, std::move(listener));
    return next;
}

void Hand::removeAimListener(int id)
{
    // An unknown id changes nothing.
    aimListeners().remove(id);
}

} // namespace testsupport
