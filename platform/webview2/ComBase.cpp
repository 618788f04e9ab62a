/*
 * Provides task memory on top of malloc and free and converts between QString, wide and UTF-8
 * text.
 */
#include "platform/webview2/ComBase.h"

#include <cstdlib>
#include <cwchar>

namespace brevont::platform::webview2 {

void* CoTaskMemAlloc(std::size_t size)
{
    return std::malloc(size);
}

void CoTaskMemFree(void* block)
{
    std::free(block);
}

std::wstring toWide(const QString& text)
{
    return text.toStdWString();
}

QString fromWide(LPCWSTR text)
{
    // Null becomes a null QString, so wideToUtf8 gives an empty string for it.
    return text ? QString::fromWCharArray(text) : QString();
}

LPWSTR taskMemString(const QString& text)
{
    const std::wstring wide = text.toStdWString();
    // The terminator is counted: "abc" needs 4 wchar_t.
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(wchar_t)));
    if (!copy)
        return nullptr;
    std::wmemcpy(copy, wide.c_str(), wide.size() + 1);
    return copy;
}

std::string wideToUtf8(LPCWSTR text)
{
    return fromWide(text).toStdString();
}

} // namespace brevont::platform::webview2
