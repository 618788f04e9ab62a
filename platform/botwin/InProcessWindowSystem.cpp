#include "platform/botwin/WindowSystem.h"

#include <QString>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace brevont::platform::botwin {

namespace {

// Windows of a size the caller leaves to the system.
const QSize kDefaultWindowSize(640, 480);

} // namespace

InProcessWindowSystem::InProcessWindowSystem()
    : systemClasses_ { u"Button", u"Edit" }
    , thread_(QThread::currentThread())
{
}

InProcessWindowSystem::~InProcessWindowSystem() = default;

void InProcessWindowSystem::setLayerProcedure(Procedure procedure)
{
    layerProcedure_ = std::move(procedure);
}

bool InProcessWindowSystem::registerClass(const std::u16string& name, bool usesLayerProcedure)
{
    if (name.empty() || registered_.count(name) != 0)
        return false;
    registered_.emplace(name, WindowClass { usesLayerProcedure });
    return true;
}

const InProcessWindowSystem::WindowClass* InProcessWindowSystem::classOf(const std::u16string& name) const
{
    // A class registered here takes precedence over the system's class of that name.
    const auto it = registered_.find(name);
    if (it != registered_.end())
        return &it->second;
    static const WindowClass systemClass;
    return systemClasses_.count(name) != 0 ? &systemClass : nullptr;
}

Handle InProcessWindowSystem::createWindow(const std::u16string& className, const std::u16string& title,
    WindowStyle style, bool clientEdge, Handle parent, QSize size)
{
    if (!classOf(className) || (parent != 0 && !isWindow(parent)))
        return 0;
    const Handle handle = nextHandle_;
    nextHandle_ += 4;
    windows_.emplace(handle,
        Window {
            className, title, style, clientEdge, parent, {}, size.isEmpty() ? kDefaultWindowSize : size });
    order_.push_back(handle);
    if (parent != 0)
        windows_.at(parent).children.push_back(handle);
    return handle;
}

std::intptr_t InProcessWindowSystem::dispatch(
    Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto it = windows_.find(window);
    if (it == windows_.end())
        return 0;
    const WindowClass* cls = classOf(it->second.className);
    if (cls && cls->usesLayerProcedure && layerProcedure_) {
        if (const std::optional<std::intptr_t> answer = layerProcedure_(window, message, wParam, lParam))
            return *answer;
    }
    return defaultProcedure(window, message, wParam, lParam);
}

void InProcessWindowSystem::destroyTree(Handle window)
{
    if (!isWindow(window))
        return;
    dispatch(window, message::Destroy, 0, 0);
    // A procedure may have destroyed windows meanwhile: walk a copy.
    const std::vector<Handle> children
        = windows_.count(window) ? windows_.at(window).children : std::vector<Handle>();
    for (Handle child : children)
        destroyTree(child);
    dispatch(window, message::NcDestroy, 0, 0);
    const auto it = windows_.find(window);
    if (it == windows_.end())
        return;
    if (it->second.parent != 0) {
        const auto parent = windows_.find(it->second.parent);
        if (parent != windows_.end()) {
            auto& siblings = parent->second.children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
        }
    }
    windows_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
}

void InProcessWindowSystem::destroyWindow(Handle window)
{
    destroyTree(window);
}

std::intptr_t InProcessWindowSystem::sendMessage(
    Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // The window's procedure runs on the thread that made it.
    Q_ASSERT(QThread::currentThread() == thread_);
    return dispatch(window, message, wParam, lParam);
}

std::intptr_t InProcessWindowSystem::defaultProcedure(
    Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto it = windows_.find(window);
    if (it == windows_.end())
        return 0;
    switch (message) {
    case message::SetText: {
        const char* text = reinterpret_cast<const char*>(lParam);
        it->second.title = text ? QString::fromUtf8(text).toStdU16String() : std::u16string();
        return 1;
    }
    case message::GetText: {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const std::u16string& title = it->second.title;
        const size_t n = std::min<size_t>(wParam - 1, title.size());
        std::memcpy(buffer, title.data(), n * sizeof(char16_t));
        buffer[n] = u'\0';
        return std::intptr_t(n);
    }
    case message::GetTextLength:
        return std::intptr_t(it->second.title.size());
    case message::Close:
        destroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

bool InProcessWindowSystem::isWindow(Handle window) const
{
    return window != 0 && windows_.count(window) != 0;
}

std::u16string InProcessWindowSystem::windowText(Handle window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? std::u16string() : it->second.title;
}

std::u16string InProcessWindowSystem::className(Handle window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? std::u16string() : it->second.className;
}

Handle InProcessWindowSystem::parent(Handle window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? 0 : it->second.parent;
}

std::vector<Handle> InProcessWindowSystem::children(Handle window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? std::vector<Handle>() : it->second.children;
}

Handle InProcessWindowSystem::findWindow(
    const std::u16string& className, const std::optional<std::u16string>& title) const
{
    for (Handle h : order_) {
        const Window& w = windows_.at(h);
        if (w.parent == 0 && w.className == className && (!title || w.title == *title))
            return h;
    }
    return 0;
}

Handle InProcessWindowSystem::findWindowEx(Handle parent, Handle after, const std::u16string& className,
    const std::optional<std::u16string>& title) const
{
    const std::vector<Handle> list = children(parent);
    auto it = list.begin();
    if (after != 0) {
        it = std::find(list.begin(), list.end(), after);
        if (it == list.end())
            return 0;
        ++it;
    }
    for (; it != list.end(); ++it) {
        const Window& w = windows_.at(*it);
        if (w.className == className && (!title || w.title == *title))
            return *it;
    }
    return 0;
}

std::vector<Handle> InProcessWindowSystem::windows() const
{
    return order_;
}

QSize InProcessWindowSystem::windowSize(Handle window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? QSize() : it->second.size;
}

} // namespace brevont::platform::botwin
