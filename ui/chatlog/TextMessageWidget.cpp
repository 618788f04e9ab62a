/*
 * Shows a text message row and computes its height without building one. Text, mentions, colour,
 * scale and word highlight feed rebuildDocument, which refills the label's document and ends with
 * rewriteFinalText, the step that appends the edited mark and the hover time. Between beginFill
 * and endFill such work is merely noted and then done once. The failure strip, flagged notice and
 * link preview are created on first need and afterwards shown or hidden. computeTextMessageHeight
 * repeats the row's geometry and document steps, so a change to one side has to be made in the
 * other.
 */
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/TextMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/UrlPreviewWidget.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSpacerItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

QString textRowEditedText()
{
    return QCoreApplication::translate("General", "(edited)");
}

// The height of a message document as the row's label builds it, at the given text width.
qreal textRowDocumentHeight(const QString& text, const QString& finalText, FontScale scale, int textWidth)
{
    // One document for every measure, cleared each time: building one costs as much as the layout.
    static QPointer<QTextDocument> prepared;
    // The application owns the document, and QPointer turns null if it is destroyed, so a later
    // call builds a new one instead of using a dangling pointer.
    if (!prepared) {
        prepared = createMessageDocument(QCoreApplication::instance());
        prepared->setUndoRedoEnabled(false);
    }
    // At its width from the start and in one edit block: laid out once, not once per edit.
    prepared->setTextWidth(textWidth);
    resetDocument(prepared, scale);
    QTextCursor edits(prepared);
    edits.beginEditBlock();
    fillMessageDocument(prepared, text, ui::chatlog::MessageText, QColor(), scale);
    highlightDocumentRanges(prepared, {});
    insertEmojiImages(prepared);
    sealOthersText(prepared);
    if (!finalText.isEmpty())
        appendFinalExtraText(prepared, finalText, ui::chatlog::MessageTime, scale);
    edits.endEditBlock();
    // Read after the edit block has ended, when the document is laid out with all edits.
    const qreal height = prepared->size().height();
    // Nothing of this text is kept until the next measure.
    prepared->clear();
    return height;
}

} // namespace

// Gives the text that follows the message. For the time 10:42, an edited, grouped and hovered row
// gets "(edited) 10:42", an unedited one "10:42". Outside that state the time is left out: an
// edited row gets "(edited)", others an empty string, which callers treat as nothing to append.
QString messageFinalText(bool edited, bool hovered, bool grouped, const QString& timeText)
{
    if (hovered && grouped) {
        if (edited)
            return timeText.isEmpty() ? textRowEditedText()
                                      : textRowEditedText() + QLatin1Char(' ') + timeText;
        return timeText;
    }
    return edited ? textRowEditedText() : QString();
}

namespace {

// Width and height of the failure strip at a scale, for the longest of its texts.
QSize textRowErrorStripSize(FontScale scale)
{
    // Keyed by the texts too: a language change gives other widths.
    static QHash<QString, QSize> sizes;
    const QStringList texts = { QCoreApplication::translate("General", "Send failed"),
        QCoreApplication::translate("General", "Edit failed"),
        QCoreApplication::translate("General", "Delete failed") };
    const QString key = QString::number(int(scale)) + QLatin1Char('\n') + texts.join(QLatin1Char('\n'))
        + QLatin1Char('\n') + QCoreApplication::translate("General", "RETRY");
    const auto found = sizes.constFind(key);
    if (found != sizes.constEnd())
        return *found;
    // Starts from the strip's minimum width; expandedTo then takes the larger width and the larger
    // height separately. 170x0 and a hint of 185x20 give 185x20, while a hint of 150x20 gives
    // 170x20.
    QSize widest(dpiScaledX(170), 0);
    MessageErrorWidget strip;
    strip.setFontScale(scale);
    for (const QString& text : texts) {
        strip.setText(text);
        widest = widest.expandedTo(strip.sizeHint());
    }
    sizes.insert(key, widest);
    return widest;
}

} // namespace

int messageErrorStripWidth(FontScale scale)
{
    return textRowErrorStripSize(scale).width();
}

// Adds up top margin, name line, notice, text and preview at the width the text really gets, then
// applies the avatar's minimum. The text width decides the wrapping, so a wrong width shows up as
// a wrong height. Callers pass the full row width in data.width.
QSize computeTextMessageHeight(const MessageRowData& data)
{
    const FontScale s = data.fontScale;
    const int reserved = data.actionFailed ? messageErrorStripWidth(s) : 0;
    // The avatar column plus the right margin. At a scaling of 1, a row of 600 with the avatar
    // hidden leaves 600 - 32 = 568 for the text, and 398 when a strip of 170 is reserved.
    // fitPreview repeats this sum for the card and has to stay equal to it.
    const int avatarColumnWidth = data.avatarHidden
        ? dpiScaledX(16) + dpiScaledX(16)
        : 2 * metrics::avatarMargin(s) + metrics::avatarSize(s).width() + dpiScaledX(16);
    const int textWidth = data.width - reserved - avatarColumnWidth;
    const int nameHeight = data.grouped ? 0 : metrics::lineHeight(s);
    const int gap = nameHeight > 0 ? metrics::nameGap(s) : 0;
    int height
        = (data.grouped ? metrics::rowMargin(s) : dpiScaledY(4)) + metrics::rowMargin(s) + gap + nameHeight;
    // A flagged message that is not revealed shows the notice in place of its text and preview; a
    // revealed one shows the notice as well as both.
    const bool textHidden = data.flagged && !data.revealed;
    if (data.flagged) {
        // The notice's flag icon is taller than a line at the small scales.
        const qreal notice
            = textRowDocumentHeight(InappropriateMessageWidget::plainText(data.revealed ? 1 : 0), QString(),
                s, InappropriateMessageWidget::textWidthFor(textWidth));
        height = int(height + std::max(notice, qreal(dpiScaledY(20))));
    }
    if (!textHidden) {
        // A grouped row shows its time at the end of the text while hovered: measured with it, so
        // hovering never needs more room than the row has.
        const QString finalText = messageFinalText(data.edited, data.grouped, data.grouped, data.timeText);
        qreal textHeight = textRowDocumentHeight(data.text, finalText, s, textWidth);
        // The strip beside a failed text is taller than one line at the small scales.
        if (data.actionFailed)
            textHeight = std::max(textHeight, qreal(textRowErrorStripSize(s).height()));
        height = int(height + textHeight);
    }
    if (data.hasUrlPreview && !textHidden) {
        height += UrlPreviewWidget::calculateSize(data.urlPreviewFaviconUrl, data.urlPreviewSiteName,
            data.urlPreviewTitle, data.urlPreviewDescription, s, textWidth)
                      .height();
    }
    // An ungrouped row is at least as high as its avatar with margins: content of 30 beside an
    // avatar column of 44 gives 44. The test looks at grouping alone, so this minimum also holds
    // with the avatar hidden.
    const int avatarColumn
        = data.grouped ? 0 : dpiScaledY(4) + metrics::rowMargin(s) + metrics::avatarSize(s).height();
    return QSize(data.width, std::max(height, avatarColumn));
}

// The static initialiser registers the type once, however many rows are built. Registration by
// name lets selectionChanged carry the id through queued connections.
void registerClientMessageIdType()
{
    static const int id
        = qRegisterMetaType<brevont::domain::ClientMessageId>("brevont::domain::ClientMessageId");
    Q_UNUSED(id);
}

TextMessageWidgetPrivate::TextMessageWidgetPrivate(TextMessageWidget* q)
    : q(q)
{
    highlightIcon = cachedSvgPixmap(QStringLiteral(":/resources/images/common/system_msg_highlight.svg"),
        dpiScaledSize(QSize(20, 20)), Qt::transparent);
}

// Runs once from the row's constructor, after avatar, username, label and timeLabel exist, since
// it puts them into the layouts. The flagged, error and preview boxes start empty and take no room
// until their widgets are created.
void TextMessageWidgetPrivate::setUpLayout()
{
    flaggedBox = new QHBoxLayout;
    errorBox = new QHBoxLayout;
    messageLine = new QHBoxLayout;
    previewBox = new QHBoxLayout;
    for (QHBoxLayout* box : { flaggedBox, errorBox, messageLine, previewBox }) {
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    // The label gets the stretch, so it takes the width that the failure strip leaves.
    messageLine->addWidget(label, 1);
    messageLine->addLayout(errorBox);
    username->addTrailingWidget(timeLabel);
    nameSpacer = new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    column->addWidget(username);
    column->addItem(nameSpacer);
    column->addLayout(flaggedBox);
    column->addLayout(messageLine);
    column->addLayout(previewBox);
    root = new QHBoxLayout;
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->setAlignment(Qt::AlignLeft);
    // Beside the name line, also when the text runs over several lines.
    root->addWidget(avatar, 0, Qt::AlignTop);
    root->addLayout(column);
    q->setLayout(root);
    applyNameGap();
    applyMargins();
}

void TextMessageWidgetPrivate::applyMargins()
{
    root->setContentsMargins(senderRowMargins(avatarHidden, grouped, fontScale, q->layoutDirection()));
}

void TextMessageWidgetPrivate::applyNameGap()
{
    nameSpacer->changeSize(
        1, grouped ? 0 : metrics::nameGap(fontScale), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // QSpacerItem::changeSize does not tell the layout; without invalidate the column would keep
    // using the old gap.
    column->invalidate();
}

// Opens a batch of changes. Batches nest through the counter, and each call needs its matching
// endFill, or the document stays out of date.
void TextMessageWidgetPrivate::beginFill()
{
    ++fillDepth;
}

// The outermost call does the postponed work. For beginFill, setText, setTime, endFill the
// document is built once rather than built and then rewritten.
void TextMessageWidgetPrivate::endFill()
{
    if (--fillDepth > 0)
        return;
    // The flags are copied and cleared before the work starts, so the next batch begins with
    // nothing pending.
    const bool rebuild = documentPending;
    const bool rewrite = finalTextPending;
    documentPending = false;
    finalTextPending = false;
    // A rebuild already ends with rewriteFinalText, so a pending rewrite needs no run of its own.
    if (rebuild)
        rebuildDocument();
    else if (rewrite)
        rewriteFinalText();
}

// Refills the document from the stored fields. Apart from the word highlight,
// textRowDocumentHeight runs the same steps in the same order; a step that affects the layout has
// to be changed in both, or rows get the wrong height.
void TextMessageWidgetPrivate::rebuildDocument()
{
    if (fillDepth > 0) {
        documentPending = true;
        return;
    }
    QTextDocument* document = label->document();
    resetDocument(document, fontScale);
    // One layout for the whole rebuild rather than one per edit.
    QTextCursor edits(document);
    edits.beginEditBlock();
    fillMessageDocument(document, text, ui::chatlog::MessageText, textColor, fontScale);
    if (highlightWords)
        highlightChosenWords(document, ui::chatlog::MessageText, textColor, fontScale);
    highlightDocumentRanges(document, mentions);
    insertEmojiImages(document);
    sealOthersText(document);
    // Comes last, so the mark and the time follow the finished text. The depth is 0 here, so this
    // runs at once instead of being postponed.
    rewriteFinalText();
    edits.endEditBlock();
}

// Replaces just the tail, which makes hovering cheaper than a rebuild.
void TextMessageWidgetPrivate::rewriteFinalText()
{
    if (fillDepth > 0) {
        finalTextPending = true;
        return;
    }
    QTextDocument* document = label->document();
    QTextCursor edits(document);
    edits.beginEditBlock();
    // The old tail goes first; otherwise repeated calls would append one after another.
    removeFinalExtraText(document);
    const QString finalText = messageFinalText(edited, hovered, grouped, timeText);
    if (!finalText.isEmpty())
        appendFinalExtraText(document, finalText, ui::chatlog::MessageTime, fontScale);
    edits.endEditBlock();
    // A new tail can change the number of lines, so the layout is told to ask for the label's size
    // again.
    label->updateGeometry();
}

void TextMessageWidgetPrivate::updateMenuButton()
{
    // The failure strip takes the menu's place while it shows; a refilled row gets its menu back.
    menuButton->setVisible(hovered && !(errorWidget && !errorWidget->isHidden()));
    if (menuButton->isVisible())
        menuButton->raise();
}

void TextMessageWidgetPrivate::updateAvatarVisibility()
{
    avatar->setVisible(!avatarHidden && !grouped);
}

// The card shares the fate of the text: a flagged message hides it until the text is shown.
void TextMessageWidgetPrivate::updatePreviewVisibility()
{
    const bool visible = hasUrlPreview && (!flagged || textVisible);
    // Avoids creating a card just to hide it.
    if (!urlPreview && !visible)
        return;
    ensurePreview()->setVisible(visible);
}

void TextMessageWidgetPrivate::fitPreview(int rowWidth)
{
    if (!urlPreview)
        return;
    // The card's height follows its width; fixed here to what the row was measured with, so the
    // text above it keeps its room whatever the card's own size hint said before the layout ran.
    const bool failed = errorWidget && errorWidget->isVisibleTo(q);
    // The same sum as in computeTextMessageHeight. isVisibleTo tells whether the strip would show
    // with the row, so the result is right before the row is on screen too.
    const int textWidth = rowWidth - (failed ? messageErrorStripWidth(fontScale) : 0)
        - (avatarHidden ? dpiScaledX(16) + dpiScaledX(16)
                        : 2 * metrics::avatarMargin(fontScale) + metrics::avatarSize(fontScale).width()
                    + dpiScaledX(16));
    urlPreview->setFixedHeight(UrlPreviewWidget::calculateSize(
        previewFaviconUrl, previewSiteName, previewTitle, previewDescription, fontScale, textWidth)
                                   .height());
}

// Creates the card on first use and returns the same one afterwards; the row owns it as its
// parent.
UrlPreviewWidget* TextMessageWidgetPrivate::ensurePreview()
{
    if (urlPreview)
        return urlPreview;
    urlPreview = new UrlPreviewWidget(fontScale, q);
    // Hidden explicitly, because a layout shows a widget added to a visible parent unless it was
    // hidden on purpose. updatePreviewVisibility decides when it appears.
    urlPreview->hide();
    previewBox->addWidget(urlPreview, 0, Qt::AlignBottom);
    connect(urlPreview, &UrlPreviewWidget::linkClicked, q, &TextMessageWidget::linkClicked);
    return urlPreview;
}

TextMessageWidget::TextMessageWidget(QWidget* parent)
    : SenderRowWidget(parent)
    , d(std::make_unique<TextMessageWidgetPrivate>(this))
{
    registerClientMessageIdType();
    setContextMenuPolicy(Qt::CustomContextMenu);
    d->avatar = new AvatarWidget(defaultFontScale, this);
    d->username = new UsernameWidget(ui::chatlog::SenderName, defaultFontScale, this);
    setSenderParts(d->username, d->avatar);
    d->label = new ChatlogMessageLabel(this);
    d->menuButton = createShowMenuButton(this);
    d->menuButton->hide();
    d->timeLabel = createSenderTimeLabel(ui::chatlog::MessageTime, d->fontScale, this);
    // Needs the widgets created above, as it places them without null checks.
    d->setUpLayout();

    connect(d->avatar, &AvatarWidget::clicked, this,
        [this] { emit customContextMenuRequested(d->avatar->geometry().center()); });
    connect(d->menuButton, &diduda::FlatButton::clicked, this,
        [this] { emit customContextMenuRequested(d->menuButton->geometry().center()); });
    connect(d->label, &QTextBrowser::anchorClicked, this, &TextMessageWidget::linkClicked);
    // The id is read when the signal fires, so a row given another local id reports the current
    // one.
    connect(d->label, &QTextEdit::selectionChanged, this, [this] {
        emit selectionChanged(brevont::domain::ClientMessageId(d->localId), d->label->selectedText());
    });
}

TextMessageWidget::~TextMessageWidget() = default;

// The optional parts are updated if they exist; those created later take the stored scale. The
// preview is fitted last, since its height depends on the new scale and strip width.
void TextMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->avatar->setFontScale(scale);
    d->username->setFontScale(scale);
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::MessageTime, scale));
    d->rebuildDocument();
    d->applyNameGap();
    d->applyMargins();
    if (d->flaggedNotice)
        d->flaggedNotice->setFontScale(scale);
    if (d->errorWidget) {
        d->errorWidget->setFontScale(scale);
        d->errorWidget->setFixedWidth(messageErrorStripWidth(scale));
    }
    if (d->urlPreview) {
        d->urlPreview->setFontScale(scale);
        d->fitPreview(width());
    }
}

// A null stored text means none was set yet. A null and an empty QString compare equal, so without
// the isNull test a first empty text would be skipped and the document not prepared.
void TextMessageWidget::setText(const QString& text)
{
    if (text == d->text && !d->text.isNull())
        return;
    d->text = text;
    d->rebuildDocument();
}

// Two empty lists are skipped; other lists are not compared and cause a rebuild.
void TextMessageWidget::setMentions(const QVector<brevont::domain::ExtractedMention>& mentions)
{
    if (mentions.isEmpty() && d->mentions.isEmpty())
        return;
    d->mentions = mentions;
    d->rebuildDocument();
}

void TextMessageWidget::setTextColor(const QColor& color)
{
    if (color == d->textColor)
        return;
    d->textColor = color;
    d->rebuildDocument();
}

// The time is kept twice: in the label of the name line, and in timeText for the tail of a hovered
// grouped row.
void TextMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
    d->timeText = text;
    d->rewriteFinalText();
}

void TextMessageWidget::setBackgroundStyle(MessageBackgroundStyle style)
{
    d->backgroundStyle = style;
    update();
}

void TextMessageWidget::setHighlightWords(bool highlight)
{
    if (highlight == d->highlightWords)
        return;
    d->highlightWords = highlight;
    d->rebuildDocument();
}

void TextMessageWidget::setAvatarHidden(bool hidden)
{
    d->avatarHidden = hidden;
    d->updateAvatarVisibility();
    d->applyMargins();
}

// Both the tail and the margins depend on grouped, so the flag is stored before they are
// recomputed.
void TextMessageWidget::setGroupedWithPrevious(bool grouped)
{
    d->grouped = grouped;
    d->username->setVisible(!grouped);
    d->rewriteFinalText();
    d->updateAvatarVisibility();
    d->applyMargins();
    d->applyNameGap();
}

void TextMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

// The strip is built on the first failure, then kept and hidden or shown. Its visibility is set
// before updateMenuButton, which reads it.
void TextMessageWidget::setActionFailed(bool failed)
{
    if (failed && !d->errorWidget) {
        d->errorWidget = new MessageErrorWidget(this);
        d->errorWidget->setFontScale(d->fontScale);
        d->errorWidget->setMinimumWidth(dpiScaledX(170));
        // Wide enough for every failure text at this scale; the row's height is measured with it.
        d->errorWidget->setFixedWidth(messageErrorStripWidth(d->fontScale));
        d->errorBox->addWidget(d->errorWidget, 0, Qt::AlignBottom);
        connect(
            d->errorWidget, &MessageErrorWidget::retryRequested, this, &TextMessageWidget::retryRequested);
    }
    if (d->errorWidget)
        d->errorWidget->setVisible(failed);
    d->updateMenuButton();
}

// A text given before the first failure is dropped, as there is no strip to hold it; call
// setActionFailed(true) first.
void TextMessageWidget::setActionFailedText(const QString& text)
{
    if (d->errorWidget)
        d->errorWidget->setText(text);
}

// Shows or hides the notice and the preview but leaves the label as it is; setTextVisible controls
// that.
void TextMessageWidget::setFlagged(bool flagged)
{
    d->flagged = flagged;
    if (flagged && !d->flaggedNotice) {
        d->flaggedNotice = new InappropriateMessageWidget(this);
        d->flaggedNotice->setFontScale(d->fontScale);
        d->flaggedBox->addWidget(d->flaggedNotice, 0, Qt::AlignVCenter);
        // The text may have been shown or hidden before the notice existed, so the notice takes
        // over the current state.
        d->flaggedNotice->setTextShown(d->textVisible);
        connect(d->flaggedNotice, &InappropriateMessageWidget::showTextRequested, this,
            &TextMessageWidget::showTextRequested);
        connect(d->flaggedNotice, &InappropriateMessageWidget::hideTextRequested, this,
            &TextMessageWidget::hideTextRequested);
    }
    if (d->flaggedNotice)
        d->flaggedNotice->setVisible(flagged);
    d->updatePreviewVisibility();
}

void TextMessageWidget::setTextVisible(bool visible)
{
    d->textVisible = visible;
    d->label->setVisible(visible);
    d->updatePreviewVisibility();
    if (d->flaggedNotice)
        d->flaggedNotice->setTextShown(visible);
}

void TextMessageWidget::setEdited(bool edited)
{
    if (edited == d->edited)
        return;
    d->edited = edited;
    d->rewriteFinalText();
}

void TextMessageWidget::setHasUrlPreview(bool hasPreview)
{
    d->hasUrlPreview = hasPreview;
    d->updatePreviewVisibility();
}

// Fills the card without showing it; setHasUrlPreview does that. The values are also stored,
// because fitPreview measures from them and again at later widths, so they are set before it is
// called.
void TextMessageWidget::setUrlPreview(const QUrl& url, const QString& faviconUrl, const QString& siteName,
    const QString& title, const QString& description)
{
    UrlPreviewWidget* preview = d->ensurePreview();
    preview->setUrl(url);
    preview->setFaviconUrl(faviconUrl);
    // The site name is the first line beside the icon, the page title the blue link line.
    preview->setTitle(siteName);
    preview->setLinkText(title);
    preview->setDescription(description);
    preview->adjustSize();
    d->previewFaviconUrl = faviconUrl;
    d->previewSiteName = siteName;
    d->previewTitle = title;
    d->previewDescription = description;
    d->fitPreview(width());
}

// Does nothing without a card. The card is emptied and fitted again but keeps its visibility.
void TextMessageWidget::clearUrlPreview()
{
    if (d->urlPreview) {
        d->urlPreview->clear();
        d->previewFaviconUrl.clear();
        d->previewSiteName.clear();
        d->previewTitle.clear();
        d->previewDescription.clear();
        d->fitPreview(width());
    }
}

// Selecting the row drops text marked inside it, so the two kinds of selection do not show
// together.
void TextMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    if (selected) {
        d->username->clearSelection();
        d->label->clearSelectionAndArm();
        if (d->urlPreview)
            d->urlPreview->clearSelection();
    }
    update();
}

int TextMessageWidget::localId() const
{
    return d->localId;
}

QSize TextMessageWidget::avatarSize() const
{
    return metrics::avatarSize(d->fontScale);
}

void TextMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        d->applyMargins();
    SenderRowWidget::changeEvent(event);
}

// The hover flag is set first: the tail, the menu button and the background all read it.
void TextMessageWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->rewriteFinalText();
    d->updateMenuButton();
    update();
    QWidget::enterEvent(event);
}

void TextMessageWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->rewriteFinalText();
    d->updateMenuButton();
    update();
    QWidget::leaveEvent(event);
}

void TextMessageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintRowBackground(painter, d->selected, d->backgroundStyle, d->hovered, d->grouped, d->highlightIcon);
    // Released before the base class paints, as a widget allows one active painter at a time.
    painter.end();
    QWidget::paintEvent(event);
}

// A new width can wrap the preview's text differently, so its height is fitted again. The menu
// button is outside the layouts and is moved by hand to the bottom right corner.
void TextMessageWidget::resizeEvent(QResizeEvent* event)
{
    d->fitPreview(width());
    d->menuButton->move(width() - d->menuButton->width() - dpiScaledX(12),
        height() - d->menuButton->height() - dpiScaledY(1));
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
