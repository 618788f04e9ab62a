/*
 * Shows message text in a browser widget that takes the size of its document and leaves scrolling
 * to the widgets around it. Text can be selected and links hovered, while the mouse stays visible
 * to the row underneath. A lock in the private object undoes new selections from
 * clearSelectionAndArm until the next press or release here. Copying reads the plain text out of
 * the document by cursor position.
 */
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMessageLabel_p.h"

#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"

#include "duzi/parser/EmojiImageHtml.h"

#include <QFocusEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

namespace ui::chatlog {

ChatlogMessageLabelPrivate::ChatlogMessageLabelPrivate(ChatlogMessageLabel* q)
    : q(q)
{
}

bool ChatlogMessageLabelPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == q->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove)) {
        // The row under the label sees the mouse too (hover, drag selection of rows).
        event->ignore();
    }
    // False lets the viewport handle the event as well, so selecting and links keep working.
    return false;
}

void ChatlogMessageLabelPrivate::onSelectionChanged()
{
    // Setting the cursor below can raise selectionChanged again; with the selection gone, that
    // second call stops here.
    if (!selectionLocked || !q->textCursor().hasSelection())
        return;
    QTextCursor cursor = q->textCursor();
    cursor.clearSelection();
    q->setTextCursor(cursor);
}

ChatlogMessageLabel::ChatlogMessageLabel(QWidget* parent)
    : QTextBrowser(parent)
    , d(std::make_unique<ChatlogMessageLabelPrivate>(this))
{
    // A click on a link then just emits anchorClicked, and the browser does not load the target in
    // place of the message.
    setOpenLinks(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // A click gives the focus for copying; Tab passes over the lines, which show no focus.
    setFocusPolicy(Qt::ClickFocus);
    // Must come before the direction is set, which applies to the document in use.
    setDocument(createMessageDocument(this));
    setDocumentLayoutDirection(document(), layoutDirection(), d->paragraphDirection);
    viewport()->installEventFilter(d.get());
    viewport()->setContentsMargins(0, 0, 0, 0);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setEnabled(false);
    horizontalScrollBar()->setEnabled(false);
    setFrameStyle(QFrame::NoFrame);
    setAcceptDrops(false);
    setContentsMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
    QPalette p = palette();
    p.setColor(QPalette::Highlight, colors::selection());
    p.setColor(QPalette::HighlightedText, colors::white());
    setPalette(p);
    // With the private object as context, the connection ends when that object is destroyed, ahead
    // of the QTextBrowser base.
    connect(this, &QTextEdit::selectionChanged, d.get(), [this] { d->onSelectionChanged(); });
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this](const QUrl& url) {
        // Qt sends an empty address when the mouse leaves a link.
        d->linkHovered = !url.isEmpty();
        updateCursor();
    });
}

ChatlogMessageLabel::~ChatlogMessageLabel() = default;

void ChatlogMessageLabel::clearSelectionAndArm()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    d->selectionLocked = true;
}

void ChatlogMessageLabel::setParagraphDirection(ParagraphDirection direction)
{
    d->paragraphDirection = direction;
    setDocumentLayoutDirection(document(), layoutDirection(), direction);
}

QString ChatlogMessageLabel::selectedText() const
{
    // Qt gives paragraph breaks here as U+2029, not as "\n".
    return textCursor().selectedText();
}

QSize ChatlogMessageLabel::sizeHint() const
{
    return document()->size().toSize();
}

QSize ChatlogMessageLabel::minimumSizeHint() const
{
    // An invalid size tells the layout there is no minimum.
    return QSize();
}

void ChatlogMessageLabel::mousePressEvent(QMouseEvent* event)
{
    // Unlocked before the base class acts, or the selection this press starts would be undone at
    // once.
    d->selectionLocked = false;
    QTextBrowser::mousePressEvent(event);
}

void ChatlogMessageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    d->selectionLocked = false;
    QTextBrowser::mouseReleaseEvent(event);
}

void ChatlogMessageLabel::wheelEvent(QWheelEvent* event)
{
    // Left unaccepted, the event goes on to the parent, which can scroll.
    event->ignore();
}

void ChatlogMessageLabel::focusOutEvent(QFocusEvent* event)
{
    // A popup menu takes the focus too, and the selection has to survive that to be copied from
    // the menu.
    if (event->reason() != Qt::PopupFocusReason && textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QTextBrowser::focusOutEvent(event);
}

void ChatlogMessageLabel::changeEvent(QEvent* event)
{
    // Set by the row it is placed in, after construction.
    if (event->type() == QEvent::LayoutDirectionChange)
        setDocumentLayoutDirection(document(), layoutDirection(), d->paragraphDirection);
    QTextBrowser::changeEvent(event);
}

void ChatlogMessageLabel::enterEvent(QEvent* event)
{
    updateCursor();
    QTextBrowser::enterEvent(event);
}

QMimeData* ChatlogMessageLabel::createMimeDataFromSelection() const
{
    // Sliced by document positions, which is what the cursor counts in.
    const QTextCursor cursor = textCursor();
    const QString text = documentPlainText(document(), cursor.selectionStart(), cursor.selectionEnd());
    if (text.isEmpty())
        return nullptr;
    // The caller takes ownership.
    auto* data = new QMimeData;
    // Emoticons the sender typed come out as the emoji the row showed.
    data->setText(duzi::parser::asciiEmoticonsToEmoji(text));
    return data;
}

void ChatlogMessageLabel::updateCursor()
{
    viewport()->setCursor(d->linkHovered ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace ui::chatlog
