/*
 * Displays the HTML of a cast and fetches its pictures in the background. setHtml() filters the
 * markup, parses it, seals the text and recolours the links. When the document asks for a picture,
 * loadResource() answers with nothing and starts a download; the bytes are decoded on a worker,
 * and the picture is then added to the document, which is laid out again. pendingImages is shared
 * by these steps and stops repeated requests. A second flag-driven path keeps the text selection
 * empty after the row was selected, until the mouse is used in the text.
 */
#include "ui/chatlog/MsgCastContentWidget.h"
#include "ui/chatlog/MsgCastContentWidget_p.h"

#include "core/download/DownloadManager.h"
#include "duzi/base/Reply.h"
#include "core/image/BoundedImage.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/MessageDocument.h"

#include <QFocusEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVariant>
#include <QWheelEvent>

namespace ui::chatlog {

namespace {

const QColor castLinkColor("#1895D2");

bool castImageSchemeAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

// Asks only the widget for what the markup names: a plain document opens any local file that
// the widget leaves unanswered.
class CastContentDocument : public QTextDocument
{
public:
    explicit CastContentDocument(MsgCastContentWidget* owner)
        : QTextDocument(owner)
        , owner_(owner)
    {
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override { return owner_->loadResource(type, name); }

private:
    MsgCastContentWidget* owner_;
};

} // namespace

// A null manager is replaced by a new one, which the constructor taking only a parent relies on.
MsgCastContentWidgetPrivate::MsgCastContentWidgetPrivate(
    MsgCastContentWidget* q, std::unique_ptr<core::DownloadManager> downloads)
    : q(q)
    , downloads(downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>())
{
}

// Defined here because the header only forward-declares DownloadManager, and the unique_ptr needs
// the complete type to delete it.
MsgCastContentWidgetPrivate::~MsgCastContentWidgetPrivate() = default;

bool MsgCastContentWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only marked as ignored. Returning false lets it go on to the viewport, so
    // selecting text and clicking links still work.
    if (watched == q->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove))
        event->ignore();
    return false;
}

void MsgCastContentWidgetPrivate::colourLinks(QTextFrame* frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        // The iterator yields either a child frame or a block. Tables are child frames, so without
        // the recursion links inside them would keep their old colour.
        if (QTextFrame* child = it.currentFrame()) {
            colourLinks(child);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        for (auto fragmentIt = block.begin(); !fragmentIt.atEnd(); ++fragmentIt) {
            const QTextFragment fragment = fragmentIt.fragment();
            if (!fragment.isValid() || fragment.length() == 0 || !fragment.charFormat().isAnchor())
                continue;
            // Starts from the fragment's own format because setCharFormat() replaces the whole
            // format: a fresh one would lose the link target and any bold or size.
            QTextCharFormat format = fragment.charFormat();
            format.setForeground(QBrush(castLinkColor, Qt::SolidPattern));
            QTextCursor cursor(q->document());
            cursor.setPosition(fragment.position());
            // Selects exactly the fragment: position 10 and length 4 give a selection from 10 to
            // 14.
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

void MsgCastContentWidgetPrivate::onSelectionChanged()
{
    if (!keepSelectionCleared)
        return;
    QTextCursor cursor = q->textCursor();
    // Setting the cursor below can emit selectionChanged again; this check ends that second round.
    if (!cursor.hasSelection())
        return;
    cursor.clearSelection();
    q->setTextCursor(cursor);
}

void MsgCastContentWidgetPrivate::onHighlighted(const QUrl& url)
{
    // QTextBrowser reports an empty URL when the mouse leaves a link.
    overLink = !url.isEmpty();
    updateCursor();
}

void MsgCastContentWidgetPrivate::updateCursor()
{
    q->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void MsgCastContentWidgetPrivate::requestImage(const QUrl& url)
{
    const QString key = url.toString(QUrl::FullyEncoded);
    // Any entry blocks the request, whether its download is still running or has failed.
    if (pendingImages.contains(key))
        return;
    // Entered before the download starts, so that an answer arriving at once is not overwritten by
    // Requested.
    pendingImages.insert(key, ImageState::Requested);
    // First attempt 1: up to three tries.
    duzi::base::Reply<QByteArray>* reply = downloads->download(url, 1);
    reply->subscribe(this, [this, key, url](duzi::base::Reply<QByteArray>* answer) {
        // A null pointer tells a failed download from an answer without bytes. It points to a
        // local, so onImageBytes() must not keep it.
        const QByteArray bytes = answer->hasValue() ? answer->value() : QByteArray();
        onImageBytes(key, url, answer->hasValue() ? &bytes : nullptr);
    });
}

void MsgCastContentWidgetPrivate::onImageBytes(const QString& key, const QUrl& url, const QByteArray* bytes)
{
    if (!bytes) {
        pendingImages.insert(key, ImageState::Failed);
        return;
    }
    // Decoded on a worker thread: a large picture would stop the window. Still "requested"
    // meanwhile, so a new layout does not fetch it again.
    core::image::decodeBoundedImageOnWorker(*bytes)->subscribe(
        this, [this, key, url](duzi::base::Reply<QImage>* decoded) { onImageDecoded(key, url, decoded->value()); });
}

void MsgCastContentWidgetPrivate::onImageDecoded(const QString& key, const QUrl& url, const QImage& image)
{
    // Bytes that are no readable picture count like a failed download, so the URL is not fetched
    // again.
    if (image.isNull()) {
        pendingImages.insert(key, ImageState::Failed);
        return;
    }
    // The document now finds the picture among its own resources. With the entry gone, the URL
    // could be fetched anew if the document asked again.
    pendingImages.remove(key);
    q->document()->addResource(QTextDocument::ImageResource, url, QPixmap::fromImage(image));
    // Lays the picture out: the document only asks again on a new layout.
    q->document()->markContentsDirty(0, q->document()->characterCount());
    // Only a visible widget is toggled: a picture arriving late must not show one that was hidden.
    if (q->isVisible()) {
        q->hide();
        q->show();
    }
}

MsgCastContentWidget::MsgCastContentWidget(QWidget* parent)
    : MsgCastContentWidget(nullptr, parent)
{
}

MsgCastContentWidget::MsgCastContentWidget(std::unique_ptr<core::DownloadManager> downloads, QWidget* parent)
    : QTextBrowser(parent)
    , d(std::make_unique<MsgCastContentWidgetPrivate>(this, std::move(downloads)))
{
    // Must come before the document settings below: document() would otherwise still be the
    // default document, and the zero margin and indent would be lost with it.
    setDocument(new CastContentDocument(this));
    setContextMenuPolicy(Qt::NoContextMenu);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(26, 29, 31, 229));
    colours.setColor(QPalette::Highlight, QColor(47, 142, 255, 255));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    setFrameStyle(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setEnabled(false);
    verticalScrollBar()->setEnabled(false);
    viewport()->installEventFilter(d.get());
    viewport()->setContentsMargins(0, 0, 0, 0);
    // Left unfilled so that the background a selected row paints behind its children shows
    // through.
    viewport()->setAutoFillBackground(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // A click gives the focus for copying; Tab passes over the lines, which show no focus.
    setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(0);
    document()->setIndentWidth(0);
    // A click then only emits anchorClicked, and the owner decides what to do with the address.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With d as the context object, both connections end when d is destroyed, before the base
    // class is torn down and could still emit.
    connect(this, &QTextEdit::selectionChanged, d.get(), [this] { d->onSelectionChanged(); });
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), d.get(),
        [this](const QUrl& url) { d->onHighlighted(url); });
}

MsgCastContentWidget::~MsgCastContentWidget() = default;

void MsgCastContentWidget::setHtml(const QString& html)
{
    // A cast's text is the service's: shown without controls, an override kept in its own line.
    // The controls go before parsing, where some would already have become spaces or line breaks;
    // markup carries none.
    QTextEdit::setHtml(duzi::utils::withoutHiddenCharacters(html));
    sealOthersText(document());
    // Last, because it works with text positions and needs the document as sealing leaves it.
    d->colourLinks(document()->rootFrame());
}

void MsgCastContentWidget::clearSelectionAndKeepCleared()
{
    // textCursor() returns a copy, so the clearing takes effect only when the cursor is set back.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    d->keepSelectionCleared = true;
}

QVariant MsgCastContentWidget::loadResource(int type, const QUrl& name)
{
    // Cast HTML comes from the network: only remote pictures are fetched; local files, resources,
    // relative names and style sheets are never read.
    if (type == QTextDocument::ImageResource && castImageSchemeAllowed(name))
        d->requestImage(name);
    // Empty even for an allowed picture, which onImageDecoded() adds later.
    return {};
}

void MsgCastContentWidget::mousePressEvent(QMouseEvent* event)
{
    // Reset before the base class handles the press; otherwise onSelectionChanged() would wipe the
    // selection this press begins.
    d->keepSelectionCleared = false;
    QTextBrowser::mousePressEvent(event);
}

void MsgCastContentWidget::mouseReleaseEvent(QMouseEvent* event)
{
    d->keepSelectionCleared = false;
    QTextBrowser::mouseReleaseEvent(event);
}

void MsgCastContentWidget::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void MsgCastContentWidget::focusOutEvent(QFocusEvent* event)
{
    // A popup taking the focus keeps the selection; any other loss of focus drops it.
    if (event->reason() != Qt::PopupFocusReason) {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
    }
    QTextBrowser::focusOutEvent(event);
}

void MsgCastContentWidget::enterEvent(QEvent* event)
{
    d->updateCursor();
    QTextBrowser::enterEvent(event);
}

} // namespace ui::chatlog
