// Message-cast rich text: link colours, picture downloads (once, never retried, bounded, remote only),
// selection lock and the wheel passed on.

#include "ui/chatlog/MsgCastContentWidget.h"
#include "ui/chatlog/MsgCastContentWidget_p.h"

#include "core/download/DownloadManager.h"
#include "duzi/base/Reply.h"
#include "core/image/BoundedImage.h"
#include "tests/core/image/TestPictures.h"

#include "support/LocalPipe.h"
#include "support/OthersText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

using ui::chatlog::MsgCastContentWidget;
using ui::chatlog::MsgCastContentWidgetPrivate;

namespace {

// Replaces the network: download() records each request and hands out a reply that stays open
// until the test calls answer(). Requests can thus be counted, and the test decides when and how
// each one ends.
class CastScriptedDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int firstAttempt) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>();
        requested << url;
        attempts << firstAttempt;
        replies << reply;
        // Kept as a QPointer, which turns null once the reply is deleted. The destructor then
        // deletes just the replies that still exist, and deleting a null pointer does nothing.
        unanswered << reply;
        return reply;
    }
    // Replies a test never answered would otherwise outlive it.
    ~CastScriptedDownloads() override { qDeleteAll(unanswered.begin(), unanswered.end()); }
    // Null bytes: the download failed.
    void answer(int index, const QByteArray& bytes)
    {
        // The index counts requests in the order they were made. It must be in range and should be
        // answered once, because the reply may be gone afterwards while `replies` still holds its
        // raw pointer.
        duzi::base::Reply<QByteArray>* reply = replies.at(index);
        // Null and empty differ here: QByteArray() finishes the reply without a value, whereas an
        // empty but non-null array would be delivered as a result.
        if (!bytes.isNull())
            reply->setValue(bytes);
        reply->finishLater();
        // Runs the completion that finishLater() queued, so the widget has received the bytes or
        // the failure when answer() returns.
        QCoreApplication::processEvents();
        // Deferred deletions are not reliably carried out by processEvents(), so they are
        // requested explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<QUrl> requested;
    QList<int> attempts;
    QList<duzi::base::Reply<QByteArray>*> replies;
    QList<QPointer<duzi::base::BaseReply>> unanswered;
};

// Encodes a plain picture in memory. The image has to be filled first, because a new QImage has
// uninitialised pixels.
QByteArray castPng(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The bitwise CRC-32 that PNG chunks use, needed to re-sign a header after editing it: it starts
// with all bits set, shifts right, and inverts the result.
quint32 castCrc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        // The cast to quint8 matters where char is signed: the byte 0x89 would otherwise widen to
        // 0xFFFFFF89 and disturb the upper bits.
        crc ^= quint8(c);
        // The term 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied only for a set bit without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header declares another size.
QByteArray castPngDeclaring(int width, int height)
{
    QByteArray bytes = castPng(QSize(1, 1), Qt::red);
    // Offsets are counted from the chunk's type name: 4 bytes of name, then the width at +4 and
    // the height at +8. The chunk's 13 data bytes end at +17, where the checksum starts.
    const int ihdr = bytes.indexOf("IHDR");
    // PNG stores numbers with the highest byte first. 60000 is 0xEA60 and is written as 00 00 EA
    // 60.
    const auto put32 = [&bytes](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    put32(ihdr + 4, quint32(width));
    put32(ihdr + 8, quint32(height));
    // The checksum covers the type name and the 13 data bytes, so it is computed after both sizes
    // are written. With a stale checksum the file would count as damaged, and the declared size
    // would not be what is tested.
    put32(ihdr + 4 + 13, castCrc32(bytes.mid(ihdr, 4 + 13)));
    return bytes;
}

// A widget of 300 x 200 with scripted downloads. The widget owns the downloads object, so
// `downloads` is valid just as long as `widget` lives.
struct CastFixture
{
    CastFixture()
    {
        auto scripted = std::make_unique<CastScriptedDownloads>();
        // The raw pointer has to be taken before the unique_ptr is moved into the widget.
        downloads = scripted.get();
        widget = std::make_unique<MsgCastContentWidget>(std::move(scripted), nullptr);
        widget->resize(300, 200);
    }
    // Looks the picture up in the document by its address. An invalid QVariant means that the
    // document has no picture for it.
    QVariant image(const QString& url)
    {
        return widget->document()->resource(QTextDocument::ImageResource, QUrl(url));
    }
    CastScriptedDownloads* downloads;
    std::unique_ptr<MsgCastContentWidget> widget;
};

// Collects the text colour of each link fragment in document order. Walking the blocks from
// begin() also reaches those inside table cells.
QList<QColor> castAnchorColours(QTextDocument* document)
{
    QList<QColor> colours;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                colours << it.fragment().charFormat().foreground().color();
    return colours;
}

// The second link sits in a table cell and asks for red in its own style; both must still come out
// in the link colour.
TEST(MsgCastContentWidgetTest, LinksAreColouredAlsoInsideTables)
{
    CastFixture cast;
    cast.widget->setHtml(
        "<p>Hi <a href='https://a.example/1'>one</a></p>"
        "<table><tr><td><a href='https://a.example/2' style='color:red'>two</a></td></tr></table>"
        "<p>plain</p>");
    const QList<QColor> colours = castAnchorColours(cast.widget->document());
    ASSERT_EQ(colours.size(), 2);
    for (const QColor& colour : colours)
        EXPECT_EQ(colour, QColor("#1895D2"));
    // QTextBrowser would otherwise load a clicked link into itself and replace the cast.
    EXPECT_FALSE(cast.widget->openLinks());
}

// A cast's text comes from the service: its lines show no control characters, and an override
// stays inside its own line.
TEST(MsgCastContentWidgetTest, LinesShowNoControlsAndKeepOverridesInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        CastFixture cast;
        // The sample is escaped so that characters such as < arrive as text. The second paragraph
        // shows whether a direction override leaks out of the first.
        cast.widget->setHtml(QStringLiteral("<p>%1</p><p>Big sale</p>").arg(hostile.text.toHtmlEscaped()));
        EXPECT_TRUE(testsupport::shownAsOthersText(
            cast.widget->document()->toPlainText(), QStringLiteral("%1\nBig sale"), hostile.visible));
    }
}

// Two places share one address. The request count must stay at one, both while the download is
// open and after the picture has been added.
TEST(MsgCastContentWidgetTest, OnePictureDownloadPerUrlShownInEveryPlace)
{
    CastFixture cast;
    const QString url = "https://cdn.example/cast.png";
    cast.widget->setHtml(QString("<img src='%1'> and <img src='%1'>").arg(url));
    cast.widget->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(cast.downloads->requested.size(), 1);
    EXPECT_EQ(cast.downloads->requested.first(), QUrl(url));
    EXPECT_EQ(cast.downloads->attempts.first(), 1) << "up to three tries";

    cast.downloads->answer(0, castPng(QSize(20, 10), Qt::green));
    // Decoded on a worker thread.
    QTRY_VERIFY(cast.image(url).isValid());
    const QVariant added = cast.image(url);
    ASSERT_TRUE(added.canConvert<QPixmap>());
    EXPECT_EQ(added.value<QPixmap>().size(), QSize(20, 10));
    // A picture that arrived leaves no entry behind, unlike a failed one, whose entry stays as
    // Failed.
    EXPECT_TRUE(MsgCastContentWidgetPrivate::get(cast.widget.get())->pendingImages.isEmpty());
    EXPECT_EQ(cast.downloads->requested.size(), 1);
}

struct CastImageCase
{
    const char* name;
    QByteArray bytes; // null: the download fails
};

// Each case ends without a picture, by a failed download, unreadable bytes or a size beyond the
// limit. The failure must be remembered, so setting the same address again makes no second
// request.
TEST(MsgCastContentWidgetTest, FailedBrokenOrOversizedPicturesStayAwayAndAreNotAskedAgain)
{
    // The sizes exceed different limits: 8192 x 8192 is 67,108,864 pixels with both sides still
    // allowed, while the 9000 px GIF screen is too wide despite its few pixels.
    const CastImageCase cases[] = {
        { "failed", QByteArray() },
        { "broken", QByteArray("not a picture") },
        { "huge header", castPngDeclaring(60000, 60000) },
        { "too many pixels", castPngDeclaring(8192, 8192) },
        // A 1x1 frame on a screen 9000 pixels wide, which the GIF reader decodes onto.
        { "wide gif screen", imagetest::gifOnScreen(9000, 1) },
    };
    for (const CastImageCase& imageCase : cases) {
        SCOPED_TRACE(imageCase.name);
        CastFixture cast;
        const QString url = "https://cdn.example/x.png";
        cast.widget->setHtml(QString("<img src='%1'>").arg(url));
        cast.widget->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(cast.downloads->requested.size(), 1);
        cast.downloads->answer(0, imageCase.bytes);
        const auto& pending = MsgCastContentWidgetPrivate::get(cast.widget.get())->pendingImages;
        // The state is stored under the fully encoded address. It is awaited, because bytes that
        // did arrive are judged after answer() has returned.
        QTRY_VERIFY(pending.value(QUrl(url).toString(QUrl::FullyEncoded))
            == MsgCastContentWidgetPrivate::ImageState::Failed);
        EXPECT_FALSE(cast.image(url).isValid());
        cast.widget->setHtml(QString("<p>again</p><img src='%1'>").arg(url));
        // Forces the new document to be laid out, which is when its pictures are looked up, so a
        // repeated request would have been made by now.
        cast.widget->document()->adjustSize();
        QCoreApplication::processEvents();
        EXPECT_EQ(cast.downloads->requested.size(), 1);
    }
    // 8192 x 7812 is 63,995,904 pixels and passes. 8193 x 10 has very few pixels but one side over
    // 8192, so sides are limited as well as the total.
    EXPECT_TRUE(core::image::decodedImageSizeAllowed(QSize(8192, 7812)));
    EXPECT_FALSE(core::image::decodedImageSizeAllowed(QSize(8193, 10)));
}

// A 40 Mpx picture is decoded while the window keeps answering.
TEST(MsgCastContentWidgetTest, ALargePictureIsDecodedOffTheWindowsThread)
{
    CastFixture cast;
    const QString url = "https://cdn.example/large.png";
    cast.widget->setHtml(QString("<img src='%1'>").arg(url));
    cast.widget->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(cast.downloads->requested.size(), 1);
    QImage large(8000, 5000, QImage::Format_RGB32);
    large.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(large.save(&buffer, "PNG"));
    // Frees the uncompressed source, 8000 x 5000 x 4 bytes or 160 MB, before the widget decodes
    // its own copy.
    large = QImage();
    cast.downloads->answer(0, bytes);
    // Counts how often the event loop gets to run before the picture appears. Decoding on this
    // thread would block the loop and leave the count near zero.
    const int turns = imagetest::eventLoopTurnsUntil([&] { return cast.image(url).isValid(); });
    EXPECT_GT(turns, 10) << "the event loop stood still while the picture was decoded";
    EXPECT_EQ(cast.image(url).value<QPixmap>().size(), QSize(8000, 5000));
}

// Five addresses of different kinds are offered and only the https one may be requested. Calling
// loadResource directly then shows that local files and bundled resources are refused, for style
// sheets too.
TEST(MsgCastContentWidgetTest, OnlyRemotePicturesAreFetchedNothingLocalIsRead)
{
    CastFixture cast;
    cast.widget->setHtml(
        "<img src='file:///etc/hostname'><img "
        "src='qrc:/resources/images/common/gift_icon_as_achievement.svg'>"
        "<img src='relative.png'><img src='ftp://host/x.png'><img src='https://ok.example/y.png'>");
    cast.widget->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(cast.downloads->requested.size(), 1);
    EXPECT_EQ(cast.downloads->requested.first(), QUrl("https://ok.example/y.png"));
    EXPECT_FALSE(
        cast.widget->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());
    EXPECT_FALSE(cast.widget
                     ->loadResource(QTextDocument::ImageResource,
                         QUrl("qrc:/resources/images/common/gift_icon_as_achievement.svg"))
                     .isValid());
    EXPECT_FALSE(
        cast.widget->loadResource(QTextDocument::StyleSheetResource, QUrl("file:///etc/hostname")).isValid());
}

// What the widget leaves unanswered is not read by its document either: neither a style sheet nor a
// picture the markup names on this computer is opened, while it is read and while it is shown.
TEST(MsgCastContentWidgetTest, TheDocumentOpensNoLocalFileTheMarkupNames)
{
    // The pipes take the place of local files and record whether someone opened them for reading,
    // which an ordinary file would not reveal.
    testsupport::LocalPipe sheet;
    testsupport::LocalPipe picture;
    ASSERT_TRUE(sheet.isValid() && picture.isValid());
    CastFixture cast;
    cast.widget->setHtml(testsupport::castBodyLinkingStyleSheet(sheet.url())
                             .replace(QStringLiteral("<p>a</p>"),
                                 QStringLiteral("<p>a</p><img src='%1'>").arg(picture.url())));
    cast.widget->resize(300, 200);
    cast.widget->show();
    QCoreApplication::sendPostedEvents();
    // Asking for the size completes the layout, so anything the document wanted to load for it has
    // been attempted before the pipes are checked.
    EXPECT_GT(cast.widget->document()->size().height(), 0);
    // Shows that the markup was really parsed; otherwise unopened pipes would prove nothing.
    EXPECT_EQ(cast.widget->toPlainText().left(1), QStringLiteral("a"));
    EXPECT_FALSE(sheet.openedForReading());
    EXPECT_FALSE(picture.openedForReading());
}

// Clearing also locks the selection: selectAll() has no lasting effect until the next mouse press
// in the text lifts the lock.
TEST(MsgCastContentWidgetTest, SelectionStaysClearedUntilTheNextPress)
{
    CastFixture cast;
    cast.widget->setHtml("<p>some selectable words here</p>");
    cast.widget->show();
    cast.widget->selectAll();
    ASSERT_TRUE(cast.widget->textCursor().hasSelection());

    cast.widget->clearSelectionAndKeepCleared();
    EXPECT_FALSE(cast.widget->textCursor().hasSelection());
    cast.widget->selectAll();
    EXPECT_FALSE(cast.widget->textCursor().hasSelection()) << "kept cleared";

    // Sent to the viewport, since that is the widget which receives the mouse in a scroll area.
    QTest::mousePress(cast.widget->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(cast.widget->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    cast.widget->selectAll();
    EXPECT_TRUE(cast.widget->textCursor().hasSelection());
}

TEST(MsgCastContentWidgetTest, WheelIsLeftToTheChatLog)
{
    CastFixture cast;
    QString html;
    // Sixty paragraphs are far taller than the 200 px widget, so there is room to scroll and a
    // scroll bar still at 0 means something.
    for (int i = 0; i < 60; ++i)
        html += QString("<p>line %1</p>").arg(i);
    cast.widget->setHtml(html);
    cast.widget->show();
    // An angle delta of -120 is one notch downwards.
    QWheelEvent wheel(QPointF(10, 10), cast.widget->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event is marked accepted beforehand, so finding it unaccepted afterwards shows that it
    // was actively ignored and can go on to the parent.
    wheel.accept();
    QCoreApplication::sendEvent(cast.widget->viewport(), &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(cast.widget->verticalScrollBar()->value(), 0);
}

} // namespace
