#pragma once

// The native-window calls the WebView2 back end makes, over Qt: a "window" is a host object that
// owns a parentless widget; its procedure hears the few messages the back end handles. The only
// Linux difference in the back end's code is containerFor, which stands for wrapping the native
// window into a QWindow.

#include "platform/webview2/ComBase.h"

#include <QVector>

#include <cstdint>

class QWidget;

namespace brevont::platform::webview2 {

struct HostWindow;
using HWND = HostWindow*;
using HINSTANCE = void*;
using HMENU = void*;
using ATOM = std::uint16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LONG_PTR = std::intptr_t;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct WNDCLASS
{
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    void* hIcon = nullptr;
    void* hCursor = nullptr;
    void* hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
};

constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr int GWL_USERDATA = -21;
constexpr int CW_USEDEFAULT = int(0x80000000u);
constexpr UINT LSFW_LOCK = 1;
constexpr UINT LSFW_UNLOCK = 2;

HINSTANCE GetModuleHandle(LPCWSTR name);
// 0 when the class name is missing or already registered.
ATOM RegisterClass(const WNDCLASS* windowClass);
bool isClassRegistered(const QString& className);
// Null for a class that is not registered.
HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtr(HWND window, int index);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends WM_DESTROY, then forgets the window; false for a window that is gone.
bool DestroyWindow(HWND window);
bool UpdateWindow(HWND window);
bool GetClientRect(HWND window, RECT* rect);
bool LockSetForegroundWindow(UINT code);
// Calls the window's procedure now; 0 for a window that is gone.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool IsWindow(HWND window);

// The widget that stands for the native window (made parentless at creation, resized with it);
// null for a window that is gone. A resize of the widget sends WM_SIZE.
QWidget* containerFor(HWND window);

// For the tests: every LockSetForegroundWindow code in order, and how many updates a window had.
QVector<UINT> foregroundLockCalls();
void clearForegroundLockCalls();
int updateCount(HWND window);
int liveWindowCount();

} // namespace brevont::platform::webview2
