/*
 * Draws a strip that quotes the message being edited, with a pencil, a title and a cancel button,
 * and keeps its height in step with the text. The text and its ranges are stored and then rendered
 * into the label's document, so they can be rendered again when the font level changes. A level
 * change sets sizes and fonts first and renders afterwards; both steps end by fitting the height.
 */
#include "ui/chatlog/MessageEditingPanel.h"
#include "ui/chatlog/MessageEditingPanel_p.h"

#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Pixmaps.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace ui::widgets {

namespace {

bool isEditingPanelLevel(int level)
{
    return level >= 0 && level <= 6;
}

// Clamps instead of rejecting, so the fonts get a valid scale for a level out of range: 9 becomes
// 6 and -1 becomes 0. The size functions below test the level first and give 0 or an invalid size
// instead.
chatlog::FontScale editingPanelScale(int level)
{
    return static_cast<chatlog::FontScale>(qBound(0, level, 6));
}

// The shadow strip over the white box.
constexpr int kEditingPanelShadow = 10;

} // namespace

int editingPanelRowHeight(int level)
{
    return isEditingPanelLevel(level) ? chatlog::metrics::editingPanelHeight(editingPanelScale(level)) : 0;
}

QSize editingPanelCloseButtonSize(int level)
{
    return isEditingPanelLevel(level) ? chatlog::metrics::editingPanelIconSize(editingPanelScale(level)) : QSize();
}

QSize editingPanelIconSize(int level)
{
    return isEditingPanelLevel(level) ? chatlog::metrics::editingPanelPencilSize(editingPanelScale(level))
                                      : QSize();
}

MessageEditingPanelPrivate::MessageEditingPanelPrivate(MessageEditingPanel* q)
    : q(q)
{
}

// For a level outside 0 to 6 both sizes come back invalid, so the pencil and the button keep what
// they had while the fonts use the clamped scale. Setting the text font empties the quote, so the
// caller must run renderText afterwards.
void MessageEditingPanelPrivate::applyLevel()
{
    const QSize pencil = editingPanelIconSize(fontSizeLevel);
    if (pencil.isValid())
        icon->setPixmap(renderSvgPixmap(
            QStringLiteral(":/resources/images/common/pencil_icon.svg"), pencil, Qt::transparent));
    const chatlog::FontScale scale = editingPanelScale(fontSizeLevel);
    title->setFont(chatlog::chatFont(chatlog::EditPanelTitle, scale));
    text->setFont(chatlog::chatFont(chatlog::EditPanelText, scale));
    const QSize button = editingPanelCloseButtonSize(fontSizeLevel);
    if (button.isValid()) {
        closeButton->setFixedSize(button);
        // The icon takes 73 percent of the button: a side of 24 gives 17.52, rounded to 18.
        closeButton->setIconSize(
            QSize(int(std::lround(button.width() * 0.73)), int(std::lround(button.height() * 0.73))));
    }
    fitHeight();
}

void MessageEditingPanelPrivate::fitHeight()
{
    // One line fits the row; a message of several lines makes the strip taller rather than cut.
    const int fixed = editingPanelRowHeight(fontSizeLevel) + helpers::dpiScaledY(kEditingPanelShadow);
    if (text->document()->lineCount() <= 1) {
        q->setFixedHeight(fixed);
        return;
    }
    // The top margin of 18 already contains the 10 of the shadow strip, so the shadow is not added
    // again here. With a fixed height of 60, margins of 18 and 8 and a content of 76, the strip
    // becomes 102 high.
    const QMargins margins = q->layout()->contentsMargins();
    const int content = title->sizeHint().height() + text->sizeHint().height();
    q->setFixedHeight(qMax(fixed, margins.top() + margins.bottom() + content));
}

void MessageEditingPanelPrivate::renderText()
{
    // Written straight into the document, so links, mentions and emoji look as in the chat log;
    // the label empties its document whenever its font changes, hence the re-render.
    QTextDocument* document = text->document();
    const chatlog::FontScale scale = editingPanelScale(fontSizeLevel);
    chatlog::resetDocument(document, scale);
    if (!plainQuote.isEmpty()) {
        chatlog::fillMessageDocument(document, plainQuote, chatlog::MessageText, chatlog::colors::dark90(), scale);
        // Marked while the document still matches the plain quote: the next two steps swap emoji
        // for pictures and drop or add characters, which would shift the positions.
        chatlog::highlightDocumentRanges(document, ranges);
        chatlog::insertEmojiImages(document);
        chatlog::sealOthersText(document);
    }
    // The label caches its painting; setting its colour again marks that cache stale.
    text->setTextColor(text->textColor());
    fitHeight();
}

void MessageEditingPanelPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Edit message"));
}

MessageEditingPanel::MessageEditingPanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MessageEditingPanelPrivate>(this))
{
    setObjectName(QStringLiteral("MessageEditingPanel"));
    d->icon = new PixmapWidget(this);
    d->icon->setObjectName(QStringLiteral("MessageEditingPanel_Icon"));
    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("MessageEditingPanel_Title"));
    d->title->setTextColor(QColor(24, 149, 210, 255));
    d->text = new diduda::PlainText(this);
    d->text->setObjectName(QStringLiteral("MessageEditingPanel_Text"));
    d->text->setTextColor(QColor(26, 29, 31, 229));
    d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/report_button_close"), this);
    d->closeButton->setObjectName(QStringLiteral("MessageEditingPanel_CancelButton"));
    d->closeButton->setCursor(Qt::PointingHandCursor);
    // A click is only passed on; the panel neither clears nor hides itself, which is left to
    // whoever receives the signal.
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &MessageEditingPanel::cancelButtonClicked);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(helpers::dpiScaledX(12));
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 18, 12, 8)));
    row->addWidget(d->icon, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(d->title);
    column->addWidget(d->text);
    row->addLayout(column, 1);
    row->addWidget(d->closeButton, 0, Qt::AlignVCenter);

    // The layout must exist by now, since fitHeight reads its margins once the text has several
    // lines. renderText comes last because applyLevel empties the quote by setting the font.
    d->retranslate();
    d->applyLevel();
    d->renderText();
}

// Defined here, where MessageEditingPanelPrivate is complete: the unique_ptr in the header cannot
// delete a type that is only declared there.
MessageEditingPanel::~MessageEditingPanel() = default;

void MessageEditingPanel::setText(
    const QString& text, const QVector<brevont::domain::ExtractedMention>& ranges)
{
    d->plainQuote = text;
    d->ranges = ranges;
    d->renderText();
}

// Drops the stored quote too, or the next level change would render it again.
void MessageEditingPanel::clearText()
{
    d->plainQuote.clear();
    d->ranges.clear();
    d->text->clear();
}

QString MessageEditingPanel::quotedText() const
{
    return d->plainQuote;
}

void MessageEditingPanel::setFontSizeLevel(int level)
{
    if (level == d->fontSizeLevel)
        return;
    d->fontSizeLevel = level;
    d->applyLevel();
    d->renderText();
}

int MessageEditingPanel::fontSizeLevel() const
{
    return d->fontSizeLevel;
}

void MessageEditingPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The gradient ends 3 units below the top of the white box, which starts at 10 and has corners
    // of radius 3, so the shadow also shows in the cut corners.
    const int shadowHeight = helpers::dpiScaledY(13);
    QLinearGradient shadow(0, 0, 0, shadowHeight);
    shadow.setColorAt(0, QColor(0, 0, 0, 2));
    shadow.setColorAt(1, QColor(0, 0, 0, 16));
    painter.fillRect(QRect(0, 0, width(), shadowHeight), shadow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const int top = helpers::dpiScaledY(kEditingPanelShadow);
    painter.drawRoundedRect(QRectF(0, top, width(), height() - top), helpers::dpiScaledX(3), helpers::dpiScaledY(3));
    painter.end();
    QWidget::paintEvent(event);
}

void MessageEditingPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
