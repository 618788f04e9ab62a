/*
 * Shows a notice in the row of a deleted message, and measures such a row without creating a
 * widget. Both paths write the text through fillDeletedNotice, so the measured and the shown
 * notice have the same content. The setters store their value in the private object first and then
 * call the helpers that read it, which rewrite the notice, add or drop the hover time, or set
 * margins and avatar visibility. A grouped row hides its name line, so its time goes at the end of
 * the notice while the mouse is over it.
 */
#include "ui/chatlog/DeletedMessageWidget.h"
#include "ui/chatlog/DeletedMessageWidget_p.h"

#include "diduda/PlainText.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/helpers/Dpi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScopedPointer>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

void fillDeletedNotice(QTextDocument* document, const QString& text, FontScale scale)
{
    resetDocument(document, scale);
    fillMessageDocument(document, text, ui::chatlog::MessageText, colors::secondaryText(), scale);
}

} // namespace

QSize deletedRowSize(
    const QString& text, const QString& timeText, bool avatarHidden, bool grouped, FontScale scale, int width)
{
    // Without an avatar only the two side margins of 16 come off: at a scaling of 1, a width of
    // 400 leaves 368 for the text. With one, its width and a margin on both sides of it replace
    // the left 16.
    const int textWidth = avatarHidden
        ? width - dpiScaledX(16) - dpiScaledX(16)
        : width - 2 * metrics::avatarMargin(scale) - metrics::avatarSize(scale).width() - dpiScaledX(16);
    // Created without a parent, so the scoped pointer has to free it on return.
    QScopedPointer<QTextDocument> document(createMessageDocument(nullptr));
    fillDeletedNotice(document.data(), text, scale);
    // A grouped row writes its time after the notice while hovered; measured with it, so the hover
    // never needs more room than the row has.
    if (grouped && !timeText.isEmpty())
        appendFinalExtraText(document.data(), timeText, ui::chatlog::MessageTime, scale);
    document->setTextWidth(textWidth);
    // A grouped row has no name line, and a zero name height also removes the gap below it.
    const int nameHeight = grouped ? 0 : metrics::lineHeight(scale);
    const int gap = nameHeight > 0 ? metrics::nameGap(scale) : 0;
    const int top = grouped ? metrics::rowMargin(scale) : dpiScaledY(4);
    const int textColumn
        = metrics::rowMargin(scale) + top + gap + nameHeight + int(document->size().height());
    // An ungrouped row is at least as tall as the avatar with its margins, even when avatarHidden
    // is set. For a grouped row this is 0, so the text decides the height.
    const int avatarColumn
        = grouped ? 0 : dpiScaledY(4) + metrics::rowMargin(scale) + metrics::avatarSize(scale).height();
    return QSize(width, std::max(textColumn, avatarColumn));
}

DeletedMessageWidgetPrivate::DeletedMessageWidgetPrivate(DeletedMessageWidget* q)
    : q(q)
{
}

void DeletedMessageWidgetPrivate::applyMargins()
{
    rowLayout->setContentsMargins(senderRowMargins(avatarHidden, grouped, fontScale, q->layoutDirection()));
}

// Either flag alone hides the avatar, so clearing one while the other is still set does not bring
// it back.
void DeletedMessageWidgetPrivate::updateAvatarVisibility()
{
    avatar->setVisible(!avatarHidden && !grouped);
}

// Writes the notice anew and then lets refreshHoverTime put the time back if the row is grouped
// and hovered.
void DeletedMessageWidgetPrivate::rebuildDocument()
{
    fillDeletedNotice(messageLabel->document(), text, fontScale);
    refreshHoverTime();
}

// Removes the old time before adding one, so repeated calls cannot pile up several times and a
// changed time replaces the earlier one.
void DeletedMessageWidgetPrivate::refreshHoverTime()
{
    QTextDocument* document = messageLabel->document();
    removeFinalExtraText(document);
    if (grouped && hovered)
        appendFinalExtraText(document, timeText, ui::chatlog::MessageTime, fontScale);
}

DeletedMessageWidget::DeletedMessageWidget(QWidget* parent)
    : SenderRowWidget(parent)
    , d(std::make_unique<DeletedMessageWidgetPrivate>(this))
{
    registerClientMessageIdType();
    setContextMenuPolicy(Qt::CustomContextMenu);
    d->avatar = new AvatarWidget(defaultFontScale, this);
    d->username = new UsernameWidget(ui::chatlog::SenderName, defaultFontScale, this);
    setSenderParts(d->username, d->avatar);
    d->messageLabel = new ChatlogMessageLabel(this);
    d->messageLabel->setParagraphDirection(ParagraphDirection::Row);
    d->timeLabel = createSenderTimeLabel(ui::chatlog::MessageTime, d->fontScale, this);

    d->username->addTrailingWidget(d->timeLabel);
    d->textColumn = new QVBoxLayout;
    d->textColumn->setContentsMargins(0, 0, 0, 0);
    d->textColumn->setSpacing(0);
    d->textColumn->setAlignment(Qt::AlignTop);
    d->textColumn->addWidget(d->username);
    d->textColumn->addWidget(d->messageLabel);
    d->rowLayout = new QHBoxLayout;
    d->rowLayout->setSpacing(0);
    d->rowLayout->setAlignment(Qt::AlignLeft);
    d->rowLayout->addWidget(d->avatar, 0, Qt::AlignTop);
    d->rowLayout->addLayout(d->textColumn);
    // Hands the row layout, with the text column nested in it, to the widget.
    setLayout(d->rowLayout);
    d->textColumn->setSpacing(metrics::nameGap(d->fontScale));
    // Both helpers use the layout and the label created above, so they cannot run earlier.
    d->applyMargins();
    d->rebuildDocument();

    // A click on the avatar asks for the same context menu as a right click. The avatar's geometry
    // is in row coordinates, which is what the signal's receivers expect.
    connect(d->avatar, &AvatarWidget::clicked, this,
        [this] { emit customContextMenuRequested(d->avatar->geometry().center()); });
    // The id is read when the selection changes, not when connecting, so setLocalId may be called
    // at any time afterwards.
    connect(d->messageLabel, &QTextEdit::selectionChanged, this, [this] {
        emit selectionChanged(brevont::domain::ClientMessageId(d->localId), d->messageLabel->selectedText());
    });
}

DeletedMessageWidget::~DeletedMessageWidget() = default;

void DeletedMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int DeletedMessageWidget::localId() const
{
    return d->localId;
}

void DeletedMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    // Stored before the calls below, because rebuildDocument and applyMargins take the scale from
    // here.
    d->fontScale = scale;
    d->avatar->setFontScale(scale);
    d->username->setFontScale(scale);
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::MessageTime, scale));
    d->rebuildDocument();
    d->textColumn->setSpacing(metrics::nameGap(scale));
    d->applyMargins();
}

// The text is kept twice: the label shows it in the name line, and timeText supplies the end of a
// grouped row's notice.
void DeletedMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
    d->timeText = text;
    d->refreshHoverTime();
}

void DeletedMessageWidget::setText(const QString& text)
{
    d->text = text;
    d->rebuildDocument();
}

void DeletedMessageWidget::setAvatarHidden(bool hidden)
{
    d->avatarHidden = hidden;
    d->updateAvatarVisibility();
    d->applyMargins();
}

// The flag is set first because all three helpers read it.
void DeletedMessageWidget::setGroupedWithPrevious(bool grouped)
{
    d->grouped = grouped;
    d->username->setVisible(!grouped);
    d->refreshHoverTime();
    d->updateAvatarVisibility();
    d->applyMargins();
}

void DeletedMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    // Selecting the whole row drops any text selected inside it; deselecting the row leaves the
    // text parts alone.
    if (selected) {
        d->username->clearSelection();
        d->messageLabel->clearSelectionAndArm();
    }
    d->selected = selected;
    update();
}

void DeletedMessageWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->refreshHoverTime();
    update();
    QWidget::enterEvent(event);
}

void DeletedMessageWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->refreshHoverTime();
    update();
    QWidget::leaveEvent(event);
}

void DeletedMessageWidget::paintEvent(QPaintEvent* event)
{
    // The hover colour goes over the selection colour, so a row in both states gets both fills.
    // The painter is ended before the base handler so that two are never open on the row at once.
    QPainter painter(this);
    if (d->selected)
        painter.fillRect(rect(), colors::selectedRowBackground());
    if (d->hovered)
        painter.fillRect(rect(), colors::hoverOverlay());
    painter.end();
    QWidget::paintEvent(event);
}

// The notice is rebuilt from the stored text, so wording in a new language has to come in through
// setText. The margins depend on the layout direction and are recomputed when it changes.
void DeletedMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->rebuildDocument();
    if (event->type() == QEvent::LayoutDirectionChange)
        d->applyMargins();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog
