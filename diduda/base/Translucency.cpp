#include "diduda/base/Translucency.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace diduda::base {

namespace {

std::optional<bool>& translucencyOverride()
{
    static std::optional<bool> value;
    return value;
}

std::optional<bool>& shadowsOverride()
{
    static std::optional<bool> value;
    return value;
}

// Managers of this family shadow every window's whole rectangle, its transparent parts included, and
// read no window property that turns that off unless their user's rules say so. They name themselves
// on the window that holds the selection.
bool shadowingManager(Display* display, Window owner)
{
    XClassHint hint { nullptr, nullptr };
    if (!XGetClassHint(display, owner, &hint))
        return false;
    const QByteArray name = QByteArray(hint.res_name ? hint.res_name : "").toLower();
    const QByteArray klass = QByteArray(hint.res_class ? hint.res_class : "").toLower();
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    for (const char* known : { "picom", "compton" }) {
        if (name == known || klass == known)
            return true;
    }
    return false;
}

// Watches the owner of the screen's compositing-manager selection on a connection of its own, so a
// manager that starts or stops is seen at once and costs no round trip per pop-up.
class CompositorWatcher : public QObject
{
public:
    CompositorWatcher()
        : QObject(QCoreApplication::instance())
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            return;
        const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display_));
        atom_ = XInternAtom(display_, selection.constData(), False);
        int errorBase = 0;
        if (XFixesQueryExtension(display_, &fixesEventBase_, &errorBase)) {
            XFixesSelectSelectionInput(display_, DefaultRootWindow(display_), atom_,
                XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                    | XFixesSelectionClientCloseNotifyMask);
            XFlush(display_);
            notifier_ = new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
        }
        readOwner();
    }

    ~CompositorWatcher() override
    {
        delete notifier_;
        if (display_)
            XCloseDisplay(display_);
    }

    bool running() const { return running_; }
    bool shadows() const { return shadows_; }

private:
    void readOwner()
    {
        const Window owner = display_ ? XGetSelectionOwner(display_, atom_) : 0;
        running_ = owner != 0;
        shadows_ = running_ && shadowingManager(display_, owner);
    }

    void readEvents();

    Display* display_ = nullptr;
    Atom atom_ = 0;
    int fixesEventBase_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    bool running_ = false;
    bool shadows_ = false;
};

struct Follower
{
    QPointer<QWidget> window;
    std::function<void(bool)> changed;
};

struct Followers
{
    // Windows made see-through or opaque by applyWindowTranslucency.
    QVector<QPointer<QWidget>> applied;
    std::vector<Follower> followers;
    bool last = true;
    bool lastShadows = false;
    bool known = false;
};

Followers& followers()
{
    static Followers f;
    return f;
}

CompositorWatcher* watcher()
{
    static QPointer<CompositorWatcher> instance;
    if (!instance && QCoreApplication::instance())
        instance = new CompositorWatcher();
    return instance;
}

void setAttributes(QWidget* window, bool translucent)
{
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Turning translucency on also sets this one; an opaque window needs its background back.
    if (!translucent)
        window->setAttribute(Qt::WA_NoSystemBackground, false);
}

// QWidget::destroy is for the widget and its subclasses; reached through a member pointer, which
// names it by its own class.
struct NativeWindow : QWidget
{
    static void destroyOf(QWidget* window)
    {
        void (QWidget::*destroyNative)(bool, bool) = &NativeWindow::destroy;
        (window->*destroyNative)(true, true);
    }
};

// A window's visual is chosen when its native window is made: it is made again for the new answer.
void remake(QWidget* window, bool translucent)
{
    const bool shown = window->isVisible();
    const bool popup = window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
    if (shown)
        window->hide();
    setAttributes(window, translucent);
    // Made again through the widget, which also gives it a new backing store: one kept from the old
    // native window leaves what is drawn with OpenGL (the video windows' pictures) out of the new one.
    if (window->testAttribute(Qt::WA_WState_Created))
        NativeWindow::destroyOf(window);
    if (shown && !popup)
        window->show();
}

void learnAnswers(Followers& f)
{
    if (f.known)
        return;
    f.known = true;
    f.last = translucentWindowsAvailable();
    f.lastShadows = compositorDrawsWindowShadows();
}

void notifyIfChanged()
{
    Followers& f = followers();
    const bool now = translucentWindowsAvailable();
    const bool shadows = compositorDrawsWindowShadows();
    if (!f.known) {
        learnAnswers(f);
        return;
    }
    if (now == f.last && shadows == f.lastShadows)
        return;
    const bool visualChanged = now != f.last;
    f.last = now;
    f.lastShadows = shadows;
    if (visualChanged) {
        const QVector<QPointer<QWidget>> applied = f.applied;
        for (const QPointer<QWidget>& window : applied) {
            if (window)
                remake(window, now);
        }
    }
    f.applied.removeAll(nullptr);
    // A handler may add followers; those already have the new answer.
    const std::vector<Follower> current = f.followers;
    for (const Follower& follower : current) {
        if (follower.window)
            follower.changed(now);
    }
    auto& list = f.followers;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Follower& x) { return x.window.isNull(); }),
        list.end());
}

void CompositorWatcher::readEvents()
{
    bool seen = false;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == fixesEventBase_ + XFixesSelectionNotify)
            seen = true;
    }
    if (!seen)
        return;
    readOwner();
    notifyIfChanged();
}

} // namespace

bool translucentWindowsAvailable()
{
    if (translucencyOverride())
        return *translucencyOverride();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    CompositorWatcher* w = watcher();
    return w && w->running();
}

void overrideTranslucentWindows(std::optional<bool> available)
{
    // The answer before the change is the one the windows were made for.
    learnAnswers(followers());
    translucencyOverride() = available;
    notifyIfChanged();
}

bool compositorDrawsWindowShadows()
{
    if (!translucentWindowsAvailable())
        return false;
    if (shadowsOverride())
        return *shadowsOverride();
    if (translucencyOverride() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    CompositorWatcher* w = watcher();
    return w && w->shadows();
}

bool windowsDrawOwnShadows()
{
    return translucentWindowsAvailable() && !compositorDrawsWindowShadows();
}

void overrideCompositorShadows(std::optional<bool> drawn)
{
    learnAnswers(followers());
    shadowsOverride() = drawn;
    notifyIfChanged();
}

bool applyWindowTranslucency(QWidget* window)
{
    const bool translucent = translucentWindowsAvailable();
    Followers& f = followers();
    learnAnswers(f);
    if (window) {
        setAttributes(window, translucent);
        if (!f.applied.contains(window)) {
            f.applied.removeAll(nullptr);
            f.applied << window;
        }
    }
    return translucent;
}

void followWindowTranslucency(QWidget* window, std::function<void(bool translucent)> changed)
{
    if (!window || !changed)
        return;
    Followers& f = followers();
    learnAnswers(f);
    // Menus and pop-ups come and go all session long, and the answer seldom changes: the gone
    // ones are dropped here, not only when it does.
    auto& list = f.followers;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Follower& x) { return x.window.isNull(); }),
        list.end());
    list.push_back({ window, std::move(changed) });
}

QColor opaqueWindowEdgeColor()
{
    return QColor(176, 176, 176);
}

} // namespace diduda::base
