#pragma once

#include <QSize>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The few window-system operations the legacy bot window layer needs, so the layer itself holds no
// platform header. The Windows build maps them onto user32; here they are an in-process table,
// which is also what tests play bots against.
namespace brevont::platform::botwin {

// A window; 0 is none. Never reused, so a stale handle stays invalid.
using Handle = std::uintptr_t;

// Message numbers as bots send them.
namespace message {
constexpr std::uint32_t Destroy = 0x0002;
constexpr std::uint32_t SetText = 0x000C;
constexpr std::uint32_t GetText = 0x000D;
constexpr std::uint32_t GetTextLength = 0x000E;
constexpr std::uint32_t Close = 0x0010;
constexpr std::uint32_t NcDestroy = 0x0082;
constexpr std::uint32_t Command = 0x0111;
constexpr std::uint32_t IsAskingForMic = 0x0401;
constexpr std::uint32_t ListViewGetItemCount = 0x1004;
constexpr std::uint32_t ListViewSetItemState = 0x102B;
constexpr std::uint32_t ListViewGetItemTextA = 0x102D;
constexpr std::uint32_t ListViewGetItemW = 0x104B;
} // namespace message

// List-view item records with the fields and order of the system's narrow and wide ones.
struct ListViewItemA
{
    std::uint32_t mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    std::uint32_t state = 0;
    std::uint32_t stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    std::intptr_t lParam = 0;
    int iIndent = 0;
};

struct ListViewItemW
{
    std::uint32_t mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    std::uint32_t state = 0;
    std::uint32_t stateMask = 0;
    char16_t* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    std::intptr_t lParam = 0;
    int iIndent = 0;
};

enum class WindowStyle {
    Overlapped,
    Child,
};

// Answers a message, or none for the default behaviour.
using Procedure = std::function<std::optional<std::intptr_t>(
    Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)>;

class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // The procedure of every class registered with usesLayerProcedure.
    virtual void setLayerProcedure(Procedure procedure) = 0;
    // False, changing nothing, when the name is registered already.
    virtual bool registerClass(const std::u16string& name, bool usesLayerProcedure) = 0;
    // 0 when the class or the parent is unknown. An empty size is the system's default size.
    virtual Handle createWindow(const std::u16string& className, const std::u16string& title,
        WindowStyle style, bool clientEdge, Handle parent, QSize size)
        = 0;
    // Destroys the window and its children; they are told (Destroy, then NcDestroy).
    virtual void destroyWindow(Handle window) = 0;
    // What a bot sends; synchronous, on the thread that made the windows.
    virtual std::intptr_t sendMessage(
        Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
        = 0;
    // SetText (lParam: zero-terminated UTF-8) stores the title; GetText copies it as UTF-16 into the
    // buffer of wParam units, terminated, and answers the units copied; GetTextLength; Close destroys.
    virtual std::intptr_t defaultProcedure(
        Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
        = 0;

    virtual bool isWindow(Handle window) const = 0;
    virtual std::u16string windowText(Handle window) const = 0;
    virtual std::u16string className(Handle window) const = 0;
    virtual Handle parent(Handle window) const = 0;
    // In creation order.
    virtual std::vector<Handle> children(Handle window) const = 0;
    // A top-level window of the class, with the title when one is given.
    virtual Handle findWindow(
        const std::u16string& className, const std::optional<std::u16string>& title) const = 0;
    // The next child of parent after `after` (0: the first) matching the class and title.
    virtual Handle findWindowEx(Handle parent, Handle after, const std::u16string& className,
        const std::optional<std::u16string>& title) const = 0;
};

// The window system inside this process: windows are table rows, messages are calls.
class InProcessWindowSystem : public WindowSystem
{
public:
    InProcessWindowSystem();
    ~InProcessWindowSystem() override;

    void setLayerProcedure(Procedure procedure) override;
    bool registerClass(const std::u16string& name, bool usesLayerProcedure) override;
    Handle createWindow(const std::u16string& className, const std::u16string& title, WindowStyle style,
        bool clientEdge, Handle parent, QSize size) override;
    void destroyWindow(Handle window) override;
    std::intptr_t sendMessage(
        Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::intptr_t defaultProcedure(
        Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
    bool isWindow(Handle window) const override;
    std::u16string windowText(Handle window) const override;
    std::u16string className(Handle window) const override;
    Handle parent(Handle window) const override;
    std::vector<Handle> children(Handle window) const override;
    Handle findWindow(
        const std::u16string& className, const std::optional<std::u16string>& title) const override;
    Handle findWindowEx(Handle parent, Handle after, const std::u16string& className,
        const std::optional<std::u16string>& title) const override;

    // Every live window, in creation order.
    std::vector<Handle> windows() const;
    QSize windowSize(Handle window) const;

private:
    struct Window
    {
        std::u16string className;
        std::u16string title;
        WindowStyle style = WindowStyle::Overlapped;
        bool clientEdge = false;
        Handle parent = 0;
        std::vector<Handle> children;
        QSize size;
    };
    struct WindowClass
    {
        bool usesLayerProcedure = false;
    };

    std::intptr_t dispatch(Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    void destroyTree(Handle window);
    const WindowClass* classOf(const std::u16string& name) const;

    Procedure layerProcedure_;
    std::map<std::u16string, WindowClass> registered_;
    std::set<std::u16string> systemClasses_;
    std::map<Handle, Window> windows_;
    std::vector<Handle> order_;
    Handle nextHandle_ = 0x10010;
    const void* thread_ = nullptr;
};

} // namespace brevont::platform::botwin
