/*
 * Keeps an in-process table of window classes and live windows, and backs each window with a
 * QWidget. A class must be registered before CreateWindowEx can find its procedure; from then on
 * the window's pointer is its handle. Calls that take a handle and use it first check it against
 * the live set through IsWindow. Messages are not queued: SendMessage runs the procedure directly,
 * whether the caller is the resize filter, DestroyWindow or outside code.
 */
#include "platform/webview2/Win32.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace brevont::platform::webview2 {

struct HostWindow
{
    WNDPROC procedure = nullptr;
    LONG_PTR userData = 0;
    // Becomes null by itself when Qt deletes the widget first, so it is tested before use.
    QPointer<QWidget> widget;
    int updates = 0;
};

namespace {

struct Win32ShimState
{
    QHash<QString, WNDPROC> classes;
    QSet<HostWindow*> windows;
    QVector<UINT> locks;
    // Starts at 1 because RegisterClass returns 0 for failure.
    ATOM nextAtom = 1;
};

Win32ShimState& win32Shim()
{
    static Win32ShimState state;
    return state;
}

// Turns the widget's resizes into WM_SIZE for its window.
class HostWindowResizeFilter : public QObject
{
public:
    HostWindowResizeFilter(HostWindow* window, QWidget* widget)
        : QObject(widget)
        , window_(window)
    {
        widget->installEventFilter(this);
    }

    // The message carries no size, so a procedure has to ask GetClientRect. The event is passed on
    // to the base class rather than consumed here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && IsWindow(window_))
            SendMessage(window_, WM_SIZE, 0, 0);
        return QObject::eventFilter(watched, event);
    }

private:
    HostWindow* window_;
};

} // namespace

HINSTANCE GetModuleHandle(LPCWSTR)
{
    static int module = 0;
    return &module;
}

ATOM RegisterClass(const WNDCLASS* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
        return 0;
    const QString name = fromWide(windowClass->lpszClassName);
    if (win32Shim().classes.contains(name))
        return 0;
    win32Shim().classes.insert(name, windowClass->lpfnWndProc);
    return win32Shim().nextAtom++;
}

bool isClassRegistered(const QString& className)
{
    return win32Shim().classes.contains(className);
}

HWND CreateWindowEx(DWORD, LPCWSTR className, LPCWSTR title, DWORD, int, int, int width, int height, HWND,
    HMENU, HINSTANCE, void*)
{
    const auto procedure = win32Shim().classes.value(fromWide(className));
    if (!procedure)
        return nullptr;
    auto* window = new HostWindow;
    window->procedure = procedure;
    auto* widget = new QWidget;
    widget->setWindowTitle(fromWide(title));
    // Negative sizes become 0: CW_USEDEFAULT is the lowest int, so qMax(width, 0) gives 0.
    widget->resize(qMax(width, 0), qMax(height, 0));
    window->widget = widget;
    win32Shim().windows.insert(window);
    // The widget is the filter's parent and deletes it.
    new HostWindowResizeFilter(window, widget);
    return window;
}

bool IsWindow(HWND window)
{
    // Compares the address only and never reads through it, so the handle may point to a deleted
    // window.
    return window && win32Shim().windows.contains(window);
}

// A result of 0 is ambiguous: a refused call gives it, and so does the first write to a new
// window.
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value)
{
    if (!IsWindow(window) || index != GWL_USERDATA)
        return 0;
    const LONG_PTR previous = window->userData;
    window->userData = value;
    return previous;
}

LONG_PTR GetWindowLongPtr(HWND window, int index)
{
    return IsWindow(window) && index == GWL_USERDATA ? window->userData : 0;
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window))
        return 0;
    return window->procedure(window, message, wParam, lParam);
}

bool DestroyWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    // Must come before the removal below, since SendMessage drops messages for windows outside the
    // set.
    SendMessage(window, WM_DESTROY, 0, 0);
    // The procedure may have destroyed it already.
    if (!win32Shim().windows.remove(window))
        return true;
    // A widget the back end never took over is the window's own.
    if (window->widget && !window->widget->parent())
        window->widget->deleteLater();
    // The widget and its filter can outlive this object; the filter's IsWindow check then stops
    // late resizes from reaching it.
    delete window;
    return true;
}

bool UpdateWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    ++window->updates;
    return true;
}

bool GetClientRect(HWND window, RECT* rect)
{
    if (!IsWindow(window) || !rect)
        return false;
    rect->left = 0;
    rect->top = 0;
    rect->right = window->widget ? window->widget->width() : 0;
    rect->bottom = window->widget ? window->widget->height() : 0;
    return true;
}

bool LockSetForegroundWindow(UINT code)
{
    win32Shim().locks.append(code);
    return true;
}

QWidget* containerFor(HWND window)
{
    return IsWindow(window) ? window->widget.data() : nullptr;
}

QVector<UINT> foregroundLockCalls()
{
    return win32Shim().locks;
}

void clearForegroundLockCalls()
{
    win32Shim().locks.clear();
}

int updateCount(HWND window)
{
    return IsWindow(window) ? window->updates : 0;
}

int liveWindowCount()
{
    return win32Shim().windows.size();
}

} // namespace brevont::platform::webview2
