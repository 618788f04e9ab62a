/*
 * Starts a window manager, and a compositor where one is named, as child processes and watches the
 * X display over a separate connection until they have taken effect. The manager passes through
 * stages whose order matters: its check window and its hold on the redirection, then a probe
 * window framed, then that probe dropped from its client list. Only the last stage sets the ready
 * flag, and a process that ends cuts each stage short. Xlib's error handler is shared by the whole
 * process, so it is swapped in around the requests expected to fail and put back after a sync.
 */
#include "tests/support/WindowManagerProcess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {

namespace {

int refusedRequests = 0;

// Replaces Xlib's default handler, which would end the program on an error. Only BadAccess is
// counted, as that is how the server refuses a second client the redirection; other errors, such
// as BadWindow, are just swallowed.
int countRefusal(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess)
        ++refusedRequests;
    return 0;
}

// The manager as the display shows it, on a connection of the test's own.
class ManagerLook
{
public:
    // An empty name becomes a null pointer, for which Xlib reads DISPLAY from the environment.
    explicit ManagerLook(const QString& display)
        : display_(XOpenDisplay(display.isEmpty() ? nullptr : display.toLocal8Bit().constData()))
    {
    }
    ~ManagerLook()
    {
        if (!display_)
            return;
        if (probe_)
            XDestroyWindow(display_, probe_);
        XCloseDisplay(display_);
    }
    ManagerLook(const ManagerLook&) = delete;
    ManagerLook& operator=(const ManagerLook&) = delete;

    bool opened() const { return display_; }

    // Its check window names it, on the root window and on itself.
    bool named()
    {
        const Atom check = atom("_NET_SUPPORTING_WM_CHECK");
        const Window own = windowProperty(root(), check);
        // A root property can outlive the manager that set it. Requiring the window to point to
        // itself rules out a stale id, whose read gives 0.
        if (!own || windowProperty(own, check) != own)
            return false;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const auto previous = XSetErrorHandler(&countRefusal);
        // The length is in 32-bit units, so 64 asks for at most 256 bytes; only whether the name
        // has any content matters.
        const bool read = XGetWindowProperty(display_, own, atom("_NET_WM_NAME"), 0, 64, False,
                              atom("UTF8_STRING"), &type, &format, &count, &after, &data)
            == Success;
        XSync(display_, False);
        XSetErrorHandler(previous);
        if (data)
            XFree(data);
        return read && count > 0;
    }

    // Only one client at a time may redirect the root window's children: asking for it is refused
    // while the manager holds it (and given straight back where it is not).
    bool redirectionHeld()
    {
        const auto previous = XSetErrorHandler(&countRefusal);
        // The other lookups share this handler and may have raised the count, so it starts from
        // zero for this one request.
        refusedRequests = 0;
        XSelectInput(display_, root(), SubstructureRedirectMask);
        // XSelectInput only queues its request. Without this round trip the refusal would not have
        // arrived when the count is read.
        XSync(display_, False);
        const bool refused = refusedRequests > 0;
        if (!refused) {
            // Kept, the selection would shut out a manager that is still starting.
            XSelectInput(display_, root(), NoEventMask);
            XSync(display_, False);
        }
        XSetErrorHandler(previous);
        return refused;
    }

    // A window of the test's own, mapped once.
    void mapProbe()
    {
        probe_ = XCreateSimpleWindow(display_, root(), 0, 0, 40, 40, 0, 0, 0);
        XMapWindow(display_, probe_);
        XSync(display_, False);
    }

    void mapProbeAgain()
    {
        // Mapping a window that is already mapped does nothing. Unmapping first makes a fresh
        // request, whether the probe was shown unframed or its first request was dropped.
        XUnmapWindow(display_, probe_);
        XMapWindow(display_, probe_);
        XSync(display_, False);
    }

    // A reparenting manager puts each window it manages into a frame of its own.
    bool probeFramed()
    {
        Window rootReply = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, probe_, &rootReply, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        // Unframed, the probe is still a direct child of the root window; framed, its parent is
        // the manager's window.
        return parent && parent != rootReply;
    }

    void destroyProbe()
    {
        XDestroyWindow(display_, probe_);
        XSync(display_, False);
        // The id is kept for the search in the client list, while probe_ is cleared so that the
        // destructor does not destroy the window twice.
        gone_ = probe_;
        probe_ = 0;
    }

    // The manager let it go: it no longer lists it among its windows.
    bool probeLetGo()
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root(), atom("_NET_CLIENT_LIST"), 0, 1024, False, XA_WINDOW, &type,
                &format, &count, &after, &data)
            != Success)
            return false;
        bool listed = false;
        // Xlib hands over format 32 items as C longs, even where those are 64 bits wide, so they
        // can be read as Window values. With no list set there is no data, and the probe counts as
        // let go.
        if (data && format == 32) {
            const auto* windows = reinterpret_cast<const Window*>(data);
            for (unsigned long i = 0; i < count; ++i)
                listed = listed || windows[i] == gone_;
        }
        if (data)
            XFree(data);
        return !listed;
    }

private:
    Window root() const { return DefaultRootWindow(display_); }
    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    // A stale window (a manager that went) answers with an error, which is not fatal here.
    Window windowProperty(Window window, Atom property)
    {
        const auto previous = XSetErrorHandler(&countRefusal);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window value = 0;
        if (XGetWindowProperty(
                display_, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
                == Success
            && data) {
            if (type == XA_WINDOW && format == 32 && count == 1)
                value = *reinterpret_cast<Window*>(data);
            XFree(data);
        }
        XSync(display_, False);
        XSetErrorHandler(previous);
        return value;
    }

    Display* display_ = nullptr;
    Window probe_ = 0;
    Window gone_ = 0;
};

// The limit of each wait, not of the whole start: the manager's three waits in a row can take up
// to 60 seconds.
constexpr int kUpWithinMs = 20000;
// How often a request the manager may have dropped is made again.
constexpr int kAskAgainMs = 250;

} // namespace

WindowManagerProcess::WindowManagerProcess(
    const QString& program, const QStringList& arguments, const QString& display)
{
    // Only the child's environment is changed; this process keeps its own DISPLAY.
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        process_.setProcessEnvironment(environment);
    }
    process_.start(program, arguments);
    if (!process_.waitForStarted())
        return;
    ManagerLook look(display);
    if (!look.opened())
        return;
    // An ended process also ends the wait, and the running() check afterwards tells that from
    // success. The redirection is asked for only once the manager has named itself, because asking
    // takes it for a moment where it is free.
    const auto up = [&] { return !running() || (look.named() && look.redirectionHeld()); };
    if (!QTest::qWaitFor(up, kUpWithinMs) || !running())
        return;
    // Past taking over the windows already there: it frames a new one. One asked for while it
    // still starts may be dropped, never framed nor shown: asked for again until it is framed.
    look.mapProbe();
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    const auto framed = [&] {
        if (!running() || look.probeFramed())
            return true;
        // Time counts from the latest request: a probe unframed after 250 ms is mapped again, and
        // the next try comes at least 250 ms after that one.
        if (sinceAsked.elapsed() >= kAskAgainMs) {
            look.mapProbeAgain();
            sinceAsked.restart();
        }
        return false;
    };
    if (!QTest::qWaitFor(framed, kUpWithinMs) || !running())
        return;
    // The probe must be gone from the manager's list before ready_ is set, so no test finds it
    // among the managed windows.
    look.destroyProbe();
    ready_ = QTest::qWaitFor([&] { return !running() || look.probeLetGo(); }, kUpWithinMs) && running();
}

WindowManagerProcess::~WindowManagerProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
    // Collects the process after a kill; where it already finished above, this returns at once.
    process_.waitForFinished(5000);
}

ConditionWindowManager::ConditionWindowManager(const QString& program, const QString& compositor)
    : manager_(
        std::make_unique<WindowManagerProcess>(program, QStringList { QStringLiteral("--sm-disable") }))
{
    // Returning here leaves compositor_ without a program, which ready() takes to mean that none
    // was wanted.
    if (!manager_->ready() || compositor.isEmpty())
        return;
    compositor_.start(compositor, { QStringLiteral("-c") });
    if (!compositor_.waitForStarted())
        return;
    // A compositing manager owns the screen's compositing selection while it draws the windows.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // The selection's name ends in the screen number, here 0. It has no owner until a compositor
    // claims it.
    const Atom selection = XInternAtom(display, "_NET_WM_CM_S0", False);
    QTest::qWaitFor(
        [&] { return compositor_.state() != QProcess::Running || XGetSelectionOwner(display, selection); },
        kUpWithinMs);
    XCloseDisplay(display);
}

ConditionWindowManager::~ConditionWindowManager()
{
    // The compositor ends first, while the manager still runs; manager_ is destroyed after this
    // body.
    if (compositor_.state() != QProcess::NotRunning) {
        compositor_.terminate();
        if (!compositor_.waitForFinished(5000))
            compositor_.kill();
        compositor_.waitForFinished(5000);
    }
}

bool ConditionWindowManager::ready() const
{
    // Looks at both processes as they are now, so a manager or compositor that ended after a good
    // start makes this false.
    return manager_->ready() && manager_->running()
        && (compositor_.program().isEmpty() || compositor_.state() == QProcess::Running);
}

std::unique_ptr<ConditionWindowManager> startWindowManagerWhenAsked()
{
    const QString asked = qEnvironmentVariable("BREVONT_TEST_WINDOW_MANAGER");
    if (asked.isEmpty() || qgetenv("QT_QPA_PLATFORM") != "xcb")
        return nullptr;
    const QStringList parts = asked.split(QLatin1Char('+'));
    // "openbox" gives one part and "openbox+xcompmgr" two; "openbox+" also gives two, but its
    // empty second part is not accepted.
    const bool known = parts.first() == QLatin1String("openbox")
        && (parts.size() == 1 || (parts.size() == 2 && parts.last() == QLatin1String("xcompmgr")));
    const QString program = QStandardPaths::findExecutable(parts.first());
    const QString compositor = parts.size() == 2 ? QStandardPaths::findExecutable(parts.last()) : QString();
    if (!known || program.isEmpty() || (parts.size() == 2 && compositor.isEmpty())) {
        std::fprintf(
            stderr, "BREVONT_TEST_WINDOW_MANAGER=%s: not known or not installed\n", qPrintable(asked));
        std::exit(2);
    }
    auto manager = std::make_unique<ConditionWindowManager>(program, compositor);
    if (!manager->ready()) {
        std::fprintf(stderr, "BREVONT_TEST_WINDOW_MANAGER=%s did not take the display\n", qPrintable(asked));
        std::exit(2);
    }
    return manager;
}

} // namespace testsupport
