/*
 * Declares the two halves of answering a custom-scheme request in WebView2: the request object,
 * which holds the COM references and answers once, and the stream that carries its body. An
 * adapter sees the first through IRequest and hands it a MIME type and a device; the device's
 * bytes then go to the runtime in the second. The stream must be created with new, since it
 * deletes itself with its last reference.
 */
#pragma once

#include "core/network/SchemesWin.h"

#include "platform/webview2/WebView2Api.h"

#include <QBuffer>
#include <QByteArray>

#include <atomic>

namespace ui::widgets::web {

// One intercepted custom-URL request of a WebView2 page, answered by a scheme adapter: the runtime
// waits (deferral) until reply or fail sets the response.
class SchemeRequest : public core::network::schemes::IRequest
{
public:
    SchemeRequest(brevont::platform::webview2::ICoreWebView2WebResourceRequestedEventArgs* args,
        brevont::platform::webview2::ICoreWebView2Environment* environment);
    ~SchemeRequest() override;

    // Takes over the device and deletes it, also when the request was already answered.
    void reply(QByteArray mimeType, QIODevice* device) override;
    void fail() override;

private:
    void respond(brevont::platform::webview2::IStream* content, int status, const QString& reason,
        const QString& headers);

    brevont::platform::webview2::ICoreWebView2WebResourceRequestedEventArgs* args_ = nullptr;
    // Stays null if the runtime gave none; otherwise completed in respond and released in the
    // destructor.
    brevont::platform::webview2::ICoreWebView2Deferral* deferral_ = nullptr;
    brevont::platform::webview2::ICoreWebView2Environment* environment_ = nullptr;
    bool answered_ = false;
};

// A COM stream over a copy of some bytes.
class QbufferIStream : public QObject, public brevont::platform::webview2::IStream
{
public:
    using HRESULT = brevont::platform::webview2::HRESULT;
    using ULONG = brevont::platform::webview2::ULONG;
    using DWORD = brevont::platform::webview2::DWORD;
    using LARGE_INTEGER = brevont::platform::webview2::LARGE_INTEGER;
    using ULARGE_INTEGER = brevont::platform::webview2::ULARGE_INTEGER;

    QbufferIStream(QIODevice::OpenMode mode, const QByteArray& bytes);

    HRESULT QueryInterface(brevont::platform::webview2::REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT Read(void* buffer, ULONG count, ULONG* read) override;
    HRESULT Write(const void* buffer, ULONG count, ULONG* written) override;
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
    HRESULT SetSize(ULARGE_INTEGER size) override;
    HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override;
    HRESULT Commit(DWORD flags) override;
    HRESULT Revert() override;
    HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) override;
    HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lockType) override;
    HRESULT Stat(brevont::platform::webview2::STATSTG* stat, DWORD flags) override;
    HRESULT Clone(IStream** stream) override;

private:
    // Private so that the stream ends through Release and cannot be put on the stack.
    ~QbufferIStream() override;
    // Starts at zero: whoever creates a stream takes the first reference before passing it on.
    std::atomic<ULONG> count_{0};
    QByteArray bytes_;
    QBuffer buffer_;
};

} // namespace ui::widgets::web
