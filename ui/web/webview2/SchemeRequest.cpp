/*
 * Answers WebView2 requests for the program's schemes. addResourceFilters tells the runtime which
 * addresses to report, onWebResourceRequested hands a reported one to the adapters as a
 * SchemeRequest, and reply or fail answers it. Both end in respond, which sets the response and
 * completes the deferral taken in the constructor. QbufferIStream carries the body: a
 * reference-counted COM stream over a buffer in memory, which can outlive the request object.
 */
#include "ui/web/webview2/SchemeRequest.h"

#include "ui/web/webview2/WebViewImplWinStaticObject.h"
#include "ui/web/webview2/WebViewImplWin_p.h"

#include <QIODevice>

namespace ui::widgets::web {

using namespace brevont::platform::webview2;

SchemeRequest::SchemeRequest(ICoreWebView2WebResourceRequestedEventArgs* args, ICoreWebView2Environment* environment)
    : args_(args)
    , environment_(environment)
{
    // The answer can come after the event callback has returned, so the arguments are kept by a
    // reference and the deferral holds the runtime back until Complete.
    args_->AddRef();
    args_->GetDeferral(&deferral_);
    if (environment_)
        environment_->AddRef();
}

SchemeRequest::~SchemeRequest()
{
    // A request dropped unanswered would keep the page waiting: it fails.
    if (!answered_)
        respond(nullptr, 501, QStringLiteral("SchemeRequest failed"), QStringLiteral("Content-Type: text/html"));
    // The references go last, because respond above still uses the arguments, the deferral and the
    // environment.
    if (deferral_)
        deferral_->Release();
    if (environment_)
        environment_->Release();
    args_->Release();
}

void SchemeRequest::respond(IStream* content, int status, const QString& reason, const QString& headers)
{
    // Set before anything can fail: a request gets one attempt at an answer, and the destructor
    // must not complete the deferral a second time.
    answered_ = true;
    ICoreWebView2WebResourceResponse* response = nullptr;
    const std::wstring reasonText = toWide(reason);
    const std::wstring headerText = toWide(headers);
    if (environment_
        && SUCCEEDED(environment_->CreateWebResourceResponse(content, status, reasonText.c_str(), headerText.c_str(),
            &response))) {
        args_->put_Response(response);
        response->Release();
    }
    // Completed even when no response could be made; otherwise the runtime would go on waiting for
    // this request.
    if (deferral_)
        deferral_->Complete();
}

void SchemeRequest::reply(QByteArray mimeType, QIODevice* device)
{
    // The device was handed over with the call, so a late reply still has to delete it.
    if (answered_) {
        delete device;
        return;
    }
    const QString headers = QStringLiteral("Content-Type: %1").arg(QString::fromUtf8(mimeType));
    QByteArray bytes;
    if (device && (device->isOpen() || device->open(QIODevice::ReadOnly)))
        bytes = device->readAll();
    auto* stream = new QbufferIStream(QIODevice::ReadOnly, bytes);
    // A new stream counts zero references. This one keeps it alive through respond; after the
    // Release below it lives on as long as the response holds its own.
    stream->AddRef();
    respond(stream, 200, QStringLiteral("Ok"), headers);
    stream->Release();
    delete device;
    deleteLater();
}

void SchemeRequest::fail()
{
    if (answered_)
        return;
    respond(nullptr, 501, QStringLiteral("SchemeRequest failed"), QStringLiteral("Content-Type: text/html"));
}

void WebViewImplWinPrivate::addResourceFilters(ICoreWebView2* core)
{
    if (!holder)
        return;
    ICoreWebView2_22* core22 = nullptr;
    // The newer interface also takes the kinds of request source, such as workers; a runtime
    // without it gets the plain filter. For a scheme named gifts the filter is gifts:*.
    const bool withKinds = SUCCEEDED(queryInterface(core, &core22));
    for (core::network::schemes::ISchemeWin* adapter : holder->schemeAdapters()) {
        const std::wstring filter = toWide(QStringLiteral("%1:*").arg(adapter->scheme()));
        if (withKinds)
            core22->AddWebResourceRequestedFilterWithRequestSourceKinds(filter.c_str(),
                COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL, COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_ALL);
        else
            core->AddWebResourceRequestedFilter(filter.c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
    }
    if (core22)
        core22->Release();
}

void WebViewImplWinPrivate::onWebResourceRequested(ICoreWebView2WebResourceRequestedEventArgs* args)
{
    if (!holder)
        return;
    ICoreWebView2WebResourceRequest* request = nullptr;
    if (FAILED(args->get_Request(&request)) || !request)
        return;
    LPWSTR uri = nullptr;
    request->get_Uri(&uri);
    request->Release();
    const QString text = QString::fromStdString(wideToUtf8(uri));
    CoTaskMemFree(uri);
    for (core::network::schemes::ISchemeWin* adapter : holder->schemeAdapters()) {
        if (adapter->canHandle(text))
            adapter->handle(new SchemeRequest(args, environment), text);
    }
}

QbufferIStream::QbufferIStream(QIODevice::OpenMode mode, const QByteArray& bytes)
    : bytes_(bytes)
{
    buffer_.setData(bytes_);
    buffer_.open(mode);
}

QbufferIStream::~QbufferIStream() = default;

HRESULT QbufferIStream::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IStream || riid == IID_ISequentialStream) {
        *object = static_cast<IStream*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG QbufferIStream::AddRef()
{
    return ++count_;
}

ULONG QbufferIStream::Release()
{
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT QbufferIStream::Read(void* buffer, ULONG count, ULONG* read)
{
    const qint64 got = buffer_.read(static_cast<char*>(buffer), count);
    const ULONG n = got > 0 ? ULONG(got) : 0;
    if (read)
        *read = n;
    // A read at the end gives no bytes and S_FALSE; one that gets fewer bytes than asked for still
    // returns S_OK.
    return n == 0 ? S_FALSE : S_OK;
}

HRESULT QbufferIStream::Write(const void* buffer, ULONG count, ULONG* written)
{
    const qint64 put = buffer_.write(static_cast<const char*>(buffer), count);
    if (written)
        *written = put > 0 ? ULONG(put) : 0;
    return S_OK;
}

// Works out an absolute position before moving. In a stream of 100 bytes, -10 from STREAM_SEEK_END
// gives 90, while +1 gives 101, which is refused and leaves the position as it was. 100 itself is
// allowed.
HRESULT QbufferIStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition)
{
    qint64 target = 0;
    switch (origin) {
    case STREAM_SEEK_SET:
        target = move.QuadPart;
        break;
    case STREAM_SEEK_CUR:
        target = buffer_.pos() + move.QuadPart;
        break;
    case STREAM_SEEK_END:
        target = buffer_.size() + move.QuadPart;
        break;
    default:
        target = 0;
        break;
    }
    // A place before the start or past the end is no position of this stream.
    if (target < 0 || target > buffer_.size())
        return STG_E_INVALIDFUNCTION;
    buffer_.seek(target);
    if (newPosition)
        newPosition->QuadPart = quint64(buffer_.pos());
    return S_OK;
}

HRESULT QbufferIStream::SetSize(ULARGE_INTEGER size)
{
    // Position and mode are saved because closing the buffer loses both. Cut from 100 to 40 bytes,
    // a position of 70 becomes 40.
    const qint64 position = buffer_.pos();
    const QIODevice::OpenMode mode = buffer_.openMode();
    bytes_ = buffer_.data();
    bytes_.resize(int(size.QuadPart));
    // A buffer takes new data only while closed.
    buffer_.close();
    buffer_.setData(bytes_);
    buffer_.open(mode);
    buffer_.seek(qMin(position, qint64(bytes_.size())));
    return S_OK;
}

HRESULT QbufferIStream::CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written)
{
    if (!target)
        return E_POINTER;
    // Reads from the current position and moves it on. The count is capped at the buffer's size
    // before it becomes a signed number, so a caller may pass the largest value to get all that is
    // left.
    const QByteArray chunk = buffer_.read(qint64(qMin<quint64>(count.QuadPart, quint64(buffer_.size()))));
    ULONG put = 0;
    const HRESULT result = chunk.isEmpty() ? S_OK : target->Write(chunk.constData(), ULONG(chunk.size()), &put);
    if (read)
        read->QuadPart = quint64(chunk.size());
    if (written)
        written->QuadPart = put;
    return result;
}

HRESULT QbufferIStream::Commit(DWORD)
{
    // Writes go straight into the buffer, so nothing is left to commit.
    return S_OK;
}

HRESULT QbufferIStream::Revert()
{
    return S_OK;
}

HRESULT QbufferIStream::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD)
{
    return S_OK;
}

HRESULT QbufferIStream::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD)
{
    return S_OK;
}

HRESULT QbufferIStream::Stat(STATSTG* stat, DWORD)
{
    if (!stat)
        return E_POINTER;
    *stat = STATSTG();
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = quint64(buffer_.size());
    stat->grfMode = 0;
    return S_OK;
}

HRESULT QbufferIStream::Clone(IStream** stream)
{
    if (stream)
        *stream = nullptr;
    return E_NOTIMPL;
}

} // namespace ui::widgets::web
