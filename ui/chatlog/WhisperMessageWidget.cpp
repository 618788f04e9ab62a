/*
 * Builds a whisper row out of child widgets and works out its size without creating one. Both
 * paths fill their text through buildWhisperDocument, and the margins set by applyMargins are
 * counted again in whisperRowSize, so a change on one side has to be made on the other or the text
 * no longer fits its row. Setters store what a later change needs, such as the text that a new
 * font scale lays out again. Hover and selection set flags that paintEvent reads, hence their
 * update() calls.
 */
#include "ui/chatlog/WhisperMessageWidget.h"
#include "ui/chatlog/WhisperMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScopedPointer>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// Refills a document the caller owns. It starts with a reset, so setText and setFontScale can run
// it again and again on the label's own document.
void buildWhisperDocument(QTextDocument* document, const QString& text, FontScale scale)
{
    resetDocument(document, scale);
    // simplified() trims the ends and turns each run of whitespace, line breaks included, into one
    // space: "  hi \n there " is laid out as "hi there".
    fillMessageDocument(document, text.simplified(), ui::chatlog::WhisperText, colors::dark90(), scale);
    highlightChosenWords(document, ui::chatlog::WhisperText, colors::dark90(), scale);
    insertEmojiImages(document);
    sealOthersText(document);
}

QSize whisperRowSize(const WhisperRowData& data)
{
    const FontScale s = data.fontScale;
    // Without the avatar the text gets the row less the two side margins of applyMargins: where
    // dpiScaledX(16) is 16, a 400-pixel row leaves 368. With it, the avatar's width and two avatar
    // margins take the place of the left margin.
    const int textWidth = data.avatarHidden
        ? data.width - dpiScaledX(16) - dpiScaledX(16)
        : data.width - 2 * metrics::avatarMargin(s) - metrics::avatarSize(s).width() - dpiScaledX(16);
    // The document has no parent, so the scoped pointer is what deletes it on return.
    QScopedPointer<QTextDocument> document(createMessageDocument(nullptr));
    buildWhisperDocument(document.data(), data.text, s);
    // The width comes before size() is read, since the height follows from where the lines wrap.
    document->setTextWidth(textWidth);
    const qreal textHeight = document->size().height();
    // These are the parts the layout stacks: header line, top margin, name gap, text and bottom
    // margin. Each has to stay equal to what the constructor, setFontScale and applyMargins use.
    const int height = int(metrics::lineHeight(s) + dpiScaledY(4) + metrics::nameGap(s) + textHeight)
        + metrics::rowMargin(s);
    const int avatarColumn = metrics::avatarSize(s).height() + metrics::rowMargin(s) + dpiScaledY(4);
    // A short whisper is raised to the height of the avatar column: 50 for the text against 60 for
    // the column gives 60. The same floor holds when the avatar is hidden.
    return QSize(data.width, std::max(height, avatarColumn));
}

WhisperMessageWidgetPrivate::WhisperMessageWidgetPrivate(WhisperMessageWidget* q)
    : q(q)
{
}

bool WhisperMessageWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The recipients stay selectable, and the row still sees the mouse (hover, row selection).
    if (watched == targetLabel
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove))
        event->ignore();
    // False lets the label go on to handle the event itself, which selecting its text with the
    // mouse depends on.
    return false;
}

// Reads avatarHidden and fontScale, so callers store the new value before calling this. With the
// avatar shown the left margin is 0 and the avatar starts at the row's edge.
void WhisperMessageWidgetPrivate::applyMargins()
{
    root->setContentsMargins(
        avatarHidden ? dpiScaledX(16) : 0, dpiScaledY(4), dpiScaledX(16), metrics::rowMargin(fontScale));
}

WhisperMessageWidget::WhisperMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WhisperMessageWidgetPrivate>(this))
{
    registerClientMessageIdType();
    // A right click now arrives as customContextMenuRequested, the signal the avatar and the menu
    // button emit too, so one handler can serve all three.
    setContextMenuPolicy(Qt::CustomContextMenu);
    d->avatar = new AvatarWidget(defaultFontScale, this);

    d->header = new QWidget(this);
    d->targetLabel = new QLabel(d->header);
    // Recipients' names come from other users: never rich text.
    d->targetLabel->setTextFormat(Qt::PlainText);
    d->targetLabel->installEventFilter(d.get());
    // Leaves the context menu to the parent widgets, so a right click on the names reaches the row
    // instead of opening the label's own menu.
    d->targetLabel->setContextMenuPolicy(Qt::NoContextMenu);
    d->targetLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->targetLabel->setCursor(Qt::IBeamCursor);
    d->targetLabel->setAlignment(Qt::AlignVCenter);
    d->targetLabel->setFont(ui::chatlog::chatFont(ui::chatlog::WhisperSenderName, d->fontScale));
    QPalette palette = d->targetLabel->palette();
    palette.setColor(QPalette::WindowText, colors::whisperText());
    palette.setColor(QPalette::Highlight, colors::selection());
    palette.setColor(QPalette::HighlightedText, colors::white());
    d->targetLabel->setPalette(palette);
    d->glassesIcon
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/whisper_glasses.svg"),
            metrics::whisperIconSize(d->fontScale), d->header);
    d->timeLabel = new diduda::PlainText(d->header);
    d->timeLabel->setAlignment(Qt::AlignVCenter);
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::WhisperTime, d->fontScale));
    d->timeLabel->setTextColor(colors::secondaryText());
    d->label = new ChatlogMessageLabel(this);
    // The button is in no layout: resizeEvent places it, and showing it on hover moves nothing
    // else in the row.
    d->menuButton = createShowMenuButton(this);
    d->menuButton->hide();

    auto* headerLayout = new QHBoxLayout(d->header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(dpiScaledX(4));
    headerLayout->setAlignment(Qt::AlignLeft);
    headerLayout->addWidget(d->targetLabel);
    headerLayout->addWidget(d->glassesIcon, 0, Qt::AlignVCenter);
    headerLayout->addWidget(d->timeLabel);
    d->header->setFixedHeight(metrics::lineHeight(d->fontScale));
    d->column = new QVBoxLayout;
    d->column->setContentsMargins(0, 0, 0, 0);
    d->column->setAlignment(Qt::AlignTop);
    d->column->setSpacing(metrics::nameGap(d->fontScale));
    d->column->addWidget(d->header);
    d->column->addWidget(d->label);
    d->root = new QHBoxLayout;
    d->root->setSpacing(0);
    d->root->setAlignment(Qt::AlignLeft);
    d->root->addWidget(d->avatar, 0, Qt::AlignTop);
    d->root->addLayout(d->column);
    setLayout(d->root);
    d->applyMargins();

    // The avatar and the menu button are direct children of the row, so their geometry is already
    // in the row's coordinates, as the signal's position has to be.
    connect(d->avatar, &AvatarWidget::clicked, this,
        [this] { emit customContextMenuRequested(d->avatar->geometry().center()); });
    connect(d->menuButton, &diduda::FlatButton::clicked, this,
        [this] { emit customContextMenuRequested(d->menuButton->geometry().center()); });
    connect(d->label, &QTextBrowser::anchorClicked, this, &WhisperMessageWidget::linkClicked);
    // The id is read when the selection changes, not when connecting, so a row given another id
    // reports the current one.
    connect(d->label, &QTextEdit::selectionChanged, this, [this] {
        emit selectionChanged(brevont::domain::ClientMessageId(d->localId), d->label->selectedText());
    });
}

// Defined here because unique_ptr needs the complete private class to delete it.
WhisperMessageWidget::~WhisperMessageWidget() = default;

void WhisperMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    // Stored before the rest because applyMargins reads it. The text is then built again from the
    // stored copy, as its formatting was made for the old scale.
    d->fontScale = scale;
    d->avatar->setFontScale(scale);
    d->header->setFixedHeight(metrics::lineHeight(scale));
    d->targetLabel->setFont(ui::chatlog::chatFont(ui::chatlog::WhisperSenderName, scale));
    d->timeLabel->setFont(ui::chatlog::chatFont(ui::chatlog::WhisperTime, scale));
    d->glassesIcon->setFixedSize(metrics::whisperIconSize(scale));
    d->glassesIcon->setImageSize(metrics::whisperIconSize(scale));
    buildWhisperDocument(d->label->document(), d->text, scale);
    d->column->setSpacing(metrics::nameGap(scale));
    d->applyMargins();
}

void WhisperMessageWidget::setTargetText(const QString& text)
{
    d->targetLabel->setText(text);
}

void WhisperMessageWidget::setText(const QString& text)
{
    d->text = text;
    buildWhisperDocument(d->label->document(), text, d->fontScale);
}

void WhisperMessageWidget::setTime(const QString& text, const QString& toolTip)
{
    d->timeLabel->setText(text);
    d->timeLabel->setToolTip(toolTip);
}

void WhisperMessageWidget::setAvatar(const QPixmap& avatar)
{
    d->avatar->setPixmap(avatar);
}

void WhisperMessageWidget::setAvatarHidden(bool hidden)
{
    // A hidden avatar takes no room in the layout, so the left margin has to change along with it.
    d->avatarHidden = hidden;
    d->avatar->setVisible(!hidden);
    d->applyMargins();
}

void WhisperMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int WhisperMessageWidget::localId() const
{
    return d->localId;
}

void WhisperMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    // Selecting the whole row drops the text selections inside it; an empty range clears the one
    // in the recipients line. Deselecting the row leaves the labels alone.
    if (selected) {
        d->targetLabel->setSelection(0, 0);
        d->label->clearSelectionAndArm();
    }
    update();
}

void WhisperMessageWidget::enterEvent(QEvent* event)
{
    // Moving onto a child does not count as leaving the row, so the button stays while the pointer
    // is on it. raise() keeps it above the text it may overlap.
    d->hovered = true;
    d->menuButton->show();
    d->menuButton->raise();
    update();
    QWidget::enterEvent(event);
}

void WhisperMessageWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->menuButton->hide();
    update();
    QWidget::leaveEvent(event);
}

void WhisperMessageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The hover colour goes on top of whichever background is chosen here, so selection and hover
    // can apply together.
    painter.fillRect(rect(), d->selected ? colors::selectedRowBackground() : colors::whisperBackground());
    if (d->hovered)
        painter.fillRect(rect(), colors::hoverOverlay());
    painter.end();
    QWidget::paintEvent(event);
}

void WhisperMessageWidget::resizeEvent(QResizeEvent* event)
{
    // Keeps the button in the bottom right corner: with a row 400 wide, a button of 24 and a
    // scaled inset of 12, its left edge is at 364.
    d->menuButton->move(width() - d->menuButton->width() - dpiScaledX(12),
        height() - d->menuButton->height() - dpiScaledY(1));
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
