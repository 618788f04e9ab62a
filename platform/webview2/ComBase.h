#pragma once

// The part of COM the WebView2 back end is written against: reference-counted interfaces found by
// QueryInterface, HRESULT codes, wide strings and task memory. A source-compatible subset of our
// own, not binary COM: interface ids are named constants and wide strings are wchar_t (32 bits here).

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>

namespace brevont::platform::webview2 {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using UINT32 = std::uint32_t;
using UINT64 = std::uint64_t;
using INT64 = std::int64_t;
using LONG = std::int32_t;
using BOOL = int;
using BYTE = std::uint8_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
constexpr HRESULT STG_E_INVALIDFUNCTION = HRESULT(0x80030001u);
// HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND): what the loader answers when no runtime is installed.
constexpr HRESULT HRESULT_FILE_NOT_FOUND = HRESULT(0x80070002u);

inline bool FAILED(HRESULT hr)
{
    return hr < 0;
}

inline bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}

// An interface id: its name is the identity.
struct IID
{
    const char* name;
};

inline bool operator==(const IID& a, const IID& b)
{
    return std::strcmp(a.name, b.name) == 0;
}

using REFIID = const IID&;

class IUnknown
{
public:
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Objects delete themselves in Release; nobody deletes one through an interface.
    virtual ~IUnknown() = default;
};

inline constexpr IID IID_IUnknown{"IUnknown"};

// The id of interface T, declared next to each interface.
template <class T> struct InterfaceId;
template <> struct InterfaceId<IUnknown>
{
    static constexpr const IID& value = IID_IUnknown;
};

template <class T> HRESULT queryInterface(IUnknown* object, T** out)
{
    *out = nullptr;
    if (!object)
        return E_POINTER;
    return object->QueryInterface(InterfaceId<T>::value, reinterpret_cast<void**>(out));
}

// Task memory, as the runtime hands out strings.
void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* block);

// A wide copy of the text in task memory (the caller frees it with CoTaskMemFree).
LPWSTR taskMemString(const QString& text);
std::wstring toWide(const QString& text);
QString fromWide(LPCWSTR text);
// A runtime's wide text as UTF-8.
std::string wideToUtf8(LPCWSTR text);

struct EventRegistrationToken
{
    INT64 value = 0;
};

struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct LARGE_INTEGER
{
    std::int64_t QuadPart = 0;
};

struct ULARGE_INTEGER
{
    std::uint64_t QuadPart = 0;
};

constexpr DWORD STGTY_STREAM = 2;
constexpr DWORD STATFLAG_DEFAULT = 0;
constexpr DWORD STATFLAG_NONAME = 1;
constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;

struct STATSTG
{
    LPWSTR pwcsName = nullptr;
    DWORD type = 0;
    ULARGE_INTEGER cbSize;
    DWORD grfMode = 0;
};

class ISequentialStream : public IUnknown
{
public:
    virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
    virtual HRESULT Write(const void* buffer, ULONG count, ULONG* written) = 0;

protected:
    ~ISequentialStream() = default;
};

class IStream : public ISequentialStream
{
public:
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) = 0;
    virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
    virtual HRESULT Clone(IStream** stream) = 0;

protected:
    ~IStream() = default;
};

inline constexpr IID IID_ISequentialStream{"ISequentialStream"};
inline constexpr IID IID_IStream{"IStream"};
template <> struct InterfaceId<ISequentialStream>
{
    static constexpr const IID& value = IID_ISequentialStream;
};
template <> struct InterfaceId<IStream>
{
    static constexpr const IID& value = IID_IStream;
};

} // namespace brevont::platform::webview2
