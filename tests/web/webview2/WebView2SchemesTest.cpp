// Custom scheme requests of WebView2 pages over the scripted runtime, and the COM stream that
// carries their bytes.

#include "tests/web/webview2/WebView2Fixture.h"

#include "ui/web/webview2/SchemeRequest.h"

#include <QFile>

namespace {

namespace wv2 = brevont::platform::webview2;
using ui::widgets::web::QbufferIStream;
using WebView2SchemesTest = webview2test::WebView2Fixture;

TEST_F(WebView2SchemesTest, FontsAnsweredFailuresAndOtherAddressesLeftAlone)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);

    // requestResource gives null when no filter covers the address. Otherwise the test owns the
    // request and has to release it.
    wv2::ScriptedResourceRequest* font = page->requestResource(QStringLiteral("qrc:/fonts/woff/Roboto-Regular.woff"));
    ASSERT_NE(font, nullptr);
    QTRY_VERIFY(font->completed());
    // The expected body comes from the same compiled-in file, so the test does not depend on the
    // font's contents.
    QFile file(QStringLiteral(":/fonts/woff/Roboto-Regular.woff"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(font->status(), 200);
    EXPECT_EQ(font->reason(), QStringLiteral("Ok"));
    EXPECT_EQ(font->headers(), QStringLiteral("Content-Type: font/woff"));
    EXPECT_EQ(font->body(), file.readAll());
    font->Release();

    // A compiled-in file outside the fonts: refused.
    wv2::ScriptedResourceRequest* config = page->requestResource(QStringLiteral("qrc:/resources/config/default.json"));
    ASSERT_NE(config, nullptr);
    QTRY_VERIFY(config->completed());
    // A refusal is still a complete answer: status 501, an HTML content type and an empty body.
    // Without one the page would wait for its resource.
    EXPECT_EQ(config->status(), 501);
    EXPECT_EQ(config->reason(), QStringLiteral("SchemeRequest failed"));
    EXPECT_EQ(config->headers(), QStringLiteral("Content-Type: text/html"));
    EXPECT_TRUE(config->body().isEmpty());
    config->Release();

    EXPECT_EQ(page->requestResource(QStringLiteral("https://service.test/picture.png")), nullptr)
        << "no filter: the runtime handles it";
}

// The other schemes' adapters answer a later turn, from the handlers' own replies.
TEST_F(WebView2SchemesTest, PicturesComeFromTheirSchemesHandlers)
{
    auto* view = makeView();
    wv2::ScriptedWebView* page = scripted(view);
    // This picture is what the handler is expected to return for gift 1, byte for byte.
    QFile icon(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    const QByteArray svg = icon.readAll();
    // The failures differ in cause, such as a gift id of 0, a picture that does not exist or an
    // address without parameters, yet all must end in the same 501 with an empty body.
    const struct
    {
        const char* url;
        int status;
        const char* headers;
        QByteArray body;
    } cases[] = {
        { "gifts://gift_icon?gift_id=1", 200, "Content-Type: image/svg+xml", svg },
        { "gifts://gift_icon?gift_id=0", 501, "Content-Type: text/html", {} },
        { "resources://no_such_picture?width=10&height=10", 501, "Content-Type: text/html", {} },
        { "achievements://achievement", 501, "Content-Type: text/html", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        wv2::ScriptedResourceRequest* request = page->requestResource(QLatin1String(c.url));
        ASSERT_NE(request, nullptr) << "the scheme has a filter";
        // The handlers reply from the event loop, so each request is waited for before the next is
        // made.
        QTRY_VERIFY(request->completed());
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->reason(), c.status == 200 ? QStringLiteral("Ok") : QStringLiteral("SchemeRequest failed"));
        EXPECT_EQ(request->headers(), QLatin1String(c.headers));
        EXPECT_EQ(request->body(), c.body);
        request->Release();
    }
}

TEST(QbufferIStreamTest, ReadsInChunksAndSeeks)
{
    const QByteArray bytes("0123456789");
    auto* stream = new QbufferIStream(QIODevice::ReadWrite, bytes);
    // Taken for the test itself and given back by the last Release. Each reference gained in
    // between has its own Release.
    stream->AddRef();
    char chunk[4];
    // Starts at a value no read can give, so the 0 checked after the loop must have been written
    // by the last Read.
    wv2::ULONG read = 99;
    QByteArray all;
    QVector<wv2::HRESULT> results;
    // Ten bytes in chunks of four come as 4, 4 and 2. The short third read is still S_OK, and only
    // the fourth, which finds nothing left, returns S_FALSE and ends the loop.
    for (;;) {
        const wv2::HRESULT result = stream->Read(chunk, sizeof chunk, &read);
        results.append(result);
        if (result != wv2::S_OK)
            break;
        // Only the bytes reported as read are taken, as the rest of the chunk is left over from
        // the read before.
        all.append(chunk, int(read));
    }
    EXPECT_EQ(all, bytes);
    EXPECT_EQ(results, QVector<wv2::HRESULT>({ wv2::S_OK, wv2::S_OK, wv2::S_OK, wv2::S_FALSE }));
    EXPECT_EQ(read, 0u);

    // The rows run in order on one stream, so each relative move starts where the previous row
    // ended: 0, then 0 + 3 = 3, then 10 - 2 = 8. Moves to -1 and to 11 are refused. An origin the
    // stream does not know is accepted and reports position 0.
    const struct
    {
        const char* name;
        qint64 move;
        wv2::DWORD origin;
        wv2::HRESULT result;
        quint64 position;
    } seeks[] = {
        { "start", 0, wv2::STREAM_SEEK_SET, wv2::S_OK, 0 },
        { "forward", 3, wv2::STREAM_SEEK_CUR, wv2::S_OK, 3 },
        { "from the end", -2, wv2::STREAM_SEEK_END, wv2::S_OK, 8 },
        { "before the start", -1, wv2::STREAM_SEEK_SET, wv2::STG_E_INVALIDFUNCTION, 8 },
        { "past the end", 1, wv2::STREAM_SEEK_END, wv2::STG_E_INVALIDFUNCTION, 8 },
        { "unknown origin", 5, 7, wv2::S_OK, 0 },
    };
    for (const auto& s : seeks) {
        wv2::ULARGE_INTEGER position;
        // A value that no seek here can give, so a matching position shows that Seek filled it in.
        // It is compared for successful seeks only.
        position.QuadPart = 12345;
        EXPECT_EQ(stream->Seek(wv2::LARGE_INTEGER { s.move }, s.origin, &position), s.result) << s.name;
        if (s.result == wv2::S_OK) {
            EXPECT_EQ(position.QuadPart, s.position) << s.name;
        }
    }
    // COM callers may pass null for results they do not want: the new position here and the count
    // of bytes in the read below. The bytes at 4 and 5 are then "45".
    EXPECT_EQ(stream->Seek(wv2::LARGE_INTEGER { 4 }, wv2::STREAM_SEEK_SET, nullptr), wv2::S_OK) << "no place for the position";
    EXPECT_EQ(stream->Read(chunk, 2, nullptr), wv2::S_OK);
    EXPECT_EQ(QByteArray(chunk, 2), QByteArray("45"));

    wv2::STATSTG stat;
    EXPECT_EQ(stream->Stat(&stat, wv2::STATFLAG_NONAME), wv2::S_OK);
    EXPECT_EQ(stat.type, wv2::STGTY_STREAM);
    EXPECT_EQ(stat.cbSize.QuadPart, 10u);
    // With STATFLAG_NONAME no name is allocated, so the caller has nothing to free.
    EXPECT_EQ(stat.pwcsName, nullptr);
    // Starts as a non-null dummy that is not dereferenced, to show that the refused Clone clears
    // it.
    wv2::IStream* clone = reinterpret_cast<wv2::IStream*>(1);
    EXPECT_EQ(stream->Clone(&clone), wv2::E_NOTIMPL);
    EXPECT_EQ(clone, nullptr);

    auto* copy = new QbufferIStream(QIODevice::ReadWrite, QByteArray());
    copy->AddRef();
    // Copying starts at the current position: from 6 just four of the ten bytes remain, so a
    // request for 100 copies 4 and still succeeds.
    stream->Seek(wv2::LARGE_INTEGER { 6 }, wv2::STREAM_SEEK_SET, nullptr);
    wv2::ULARGE_INTEGER copied, written;
    EXPECT_EQ(stream->CopyTo(copy, wv2::ULARGE_INTEGER { 100 }, &copied, &written), wv2::S_OK);
    EXPECT_EQ(copied.QuadPart, 4u);
    EXPECT_EQ(written.QuadPart, 4u);
    // Writing has moved the copy's position to its end, so it must go back to the start before the
    // bytes can be read.
    copy->Seek(wv2::LARGE_INTEGER { 0 }, wv2::STREAM_SEEK_SET, nullptr);
    wv2::ULONG got = 0;
    EXPECT_EQ(copy->Read(chunk, sizeof chunk, &got), wv2::S_OK);
    EXPECT_EQ(QByteArray(chunk, int(got)), QByteArray("6789"));

    // Cuts the four copied bytes down to two, and Stat reports the new size at once.
    EXPECT_EQ(copy->SetSize(wv2::ULARGE_INTEGER { 2 }), wv2::S_OK);
    EXPECT_EQ(copy->Stat(&stat, wv2::STATFLAG_NONAME), wv2::S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 2u);
    copy->Release();

    void* face = nullptr;
    // All three ids lead to the same IStream pointer. Each success adds a reference, which is
    // released before the next round.
    for (const wv2::IID* id : { &wv2::IID_IUnknown, &wv2::IID_IStream, &wv2::IID_ISequentialStream }) {
        EXPECT_EQ(stream->QueryInterface(*id, &face), wv2::S_OK) << id->name;
        EXPECT_EQ(face, static_cast<wv2::IStream*>(stream));
        stream->Release();
    }
    // A refused interface adds no reference, so the single Release below gives back the one taken
    // at the start.
    EXPECT_EQ(stream->QueryInterface(wv2::IID_ICoreWebView2, &face), wv2::E_NOINTERFACE);
    EXPECT_EQ(face, nullptr);
    stream->Release();
}

} // namespace
