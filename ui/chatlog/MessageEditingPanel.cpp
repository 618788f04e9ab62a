#include "ui/chatlog/MessageEditingPanel.h"
#include "ui/chatlog/MessageEditingPanel_p.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

// Chat font pixel sizes by level.
constexpr int kEditPanelFontPx[] = { 12, 14, 15, 16, 18, 20, 24 };

} // namespace

MessageEditingPanelPrivate::MessageEditingPanelPrivate(MessageEditingPanel* q)
    : q(q)
{
}

void MessageEditingPanelPrivate::applyFonts()
{
    const int px = kEditPanelFontPx[qBound(0, level, int(std::size(kEditPanelFontPx)) - 1)];
    title->setFont(robotoMediumFontPx(helpers::dpiScaledY(px - 1)));
    quote->setFont(robotoNormalFontPx(helpers::dpiScaledY(px)));
    fitHeight();
}

void MessageEditingPanelPrivate::fitHeight()
{
    q->setFixedHeight(helpers::dpiScaledY(12) + title->sizeHint().height() + quote->sizeHint().height());
}

void MessageEditingPanelPrivate::renderText()
{
    // Written straight into the label's document, so links, mentions and emoji look as in the
    // chat log; the label empties its document whenever its font changes, hence the re-render.
    QTextDocument* document = quote->document();
    const auto scale = static_cast<ui::chatlog::FontScale>(qBound(0, level, 6));
    ui::chatlog::resetDocument(document, scale);
    if (!plainQuote.isEmpty()) {
        ui::chatlog::fillMessageDocument(
            document, plainQuote, ui::chatlog::MessageText, ui::chatlog::colors::dark90(), scale);
        ui::chatlog::highlightDocumentRanges(document, ranges);
        ui::chatlog::insertEmojiImages(document);
    }
    // The label caches its painting; setting its colour again marks that cache stale.
    quote->setTextColor(quote->textColor());
    // Chat lines are taller than the label's own font: the strip follows what it shows.
    fitHeight();
}

void MessageEditingPanelPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Edit message"));
    cancel->setToolTip(QCoreApplication::translate("General", "Cancel"));
}

MessageEditingPanel::MessageEditingPanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MessageEditingPanelPrivate>(this))
{
    setObjectName(QStringLiteral("MessageEditingPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#MessageEditingPanel { background: #EDF9FF; border-left: 3px solid #1795D2; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 6, 6, 6)));
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    d->title = new QLabel(this);
    d->title->setTextFormat(Qt::PlainText);
    d->title->setStyleSheet(QStringLiteral("color: #1795D2;"));
    d->quote = new diduda::PlainText(this);
    d->quote->setTextColor(QColor(0x4a, 0x4a, 0x4a));
    column->addWidget(d->title);
    column->addWidget(d->quote);
    row->addLayout(column, 1);
    d->cancel = new QToolButton(this);
    d->cancel->setObjectName(QStringLiteral("MessageEditingPanel_CancelButton"));
    d->cancel->setText(QStringLiteral("\u2715"));
    d->cancel->setAutoRaise(true);
    row->addWidget(d->cancel, 0, Qt::AlignTop);
    connect(d->cancel, &QToolButton::clicked, this, &MessageEditingPanel::cancelButtonClicked);
    d->retranslate();
    d->applyFonts();
    d->renderText();
}

MessageEditingPanel::~MessageEditingPanel() = default;

void MessageEditingPanel::setText(
    const QString& text, const QVector<brevont::domain::ExtractedMention>& ranges)
{
    d->plainQuote = text;
    d->ranges = ranges;
    d->renderText();
}

void MessageEditingPanel::clearText()
{
    d->plainQuote.clear();
    d->ranges.clear();
    d->quote->clear();
}

QString MessageEditingPanel::quotedText() const
{
    return d->plainQuote;
}

void MessageEditingPanel::setFontSizeLevel(int level)
{
    if (level == d->level)
        return;
    d->level = level;
    d->applyFonts();
    d->renderText();
}

int MessageEditingPanel::fontSizeLevel() const
{
    return d->level;
}

void MessageEditingPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
