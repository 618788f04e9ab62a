/*
 * Builds a strip with a title, a quoted message and a cancel button, and keeps its height fitted
 * to the chosen font level. The constructor creates the children first and then calls
 * retranslate() and applyFonts(), which both dereference them. The quote exists twice: as
 * marked-up text in the label and as plain text in the private object, which is what quotedText()
 * returns. Cancelling just emits a signal; the panel neither hides nor clears itself.
 */
#include "ui/widgets/MessageEditingPanel.h"
#include "ui/widgets/MessageEditingPanel_p.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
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
    // Clamps the level to the table, so any value is accepted: level 2 gives 15 px, -1 gives 12 px
    // and 9 gives 24 px.
    const int px = kEditPanelFontPx[qBound(0, level, int(std::size(kEditPanelFontPx)) - 1)];
    // The title is one pixel smaller than the quote, with the subtraction done before scaling.
    title->setFont(robotoMediumFontPx(helpers::dpiScaledY(px - 1)));
    quote->setFont(robotoNormalFontPx(helpers::dpiScaledY(px)));
    // The 12 pixels are the row's top and bottom margins of 6 each. The size hints depend on the
    // fonts, so both fonts must be set before this line; hints of 18 and 20 at a scale of 1 give a
    // height of 50.
    q->setFixedHeight(helpers::dpiScaledY(12) + title->sizeHint().height() + quote->sizeHint().height());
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
    // A QWidget subclass doesn't paint a style sheet background by itself; without this attribute
    // the fill and the left border would be missing.
    setAttribute(Qt::WA_StyledBackground);
    // The rule selects by object name, so the children don't inherit the background and border. It
    // must match the name set above.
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
}

MessageEditingPanel::~MessageEditingPanel() = default;

void MessageEditingPanel::setQuotedMessage(
    const QString& text, const QVector<brevont::domain::ExtractedMention>& mentions)
{
    // Kept unescaped, since the label will hold HTML from which the typed text can't be read back
    // directly.
    d->plainQuote = text;
    // Rich text only from escaped parts: the mentions are marked, the rest stays as typed.
    QString html;
    // End of the part already written. It never moves back, so no character is output twice.
    int at = 0;
    for (const auto& m : mentions) {
        // Start and end are clamped to what is left of the text, with the end exclusive. For "hi
        // @you!" and a mention from 3 to 7, this writes "hi ", then "@you" in blue, and the tail
        // "!" follows after the loop. A mention that overlaps the previous one loses the part
        // already written, and one lying wholly before it adds an empty span.
        const int start = qBound(at, m.start, text.size());
        const int end = qBound(start, m.end, text.size());
        html += text.mid(at, start - at).toHtmlEscaped();
        html += QStringLiteral("<span style=\"color:#1795D2\">")
            + text.mid(start, end - start).toHtmlEscaped() + QStringLiteral("</span>");
        at = end;
    }
    html += text.mid(at).toHtmlEscaped();
    d->quote->setTextFormat(Qt::RichText);
    d->quote->setText(html);
}

void MessageEditingPanel::clearText()
{
    d->plainQuote.clear();
    d->quote->clear();
}

QString MessageEditingPanel::quotedText() const
{
    return d->plainQuote;
}

void MessageEditingPanel::setFontSizeLevel(int level)
{
    // Stored as given; the clamping happens in applyFonts(), so fontSizeLevel() returns the
    // caller's number even if it is outside the table.
    d->level = level;
    d->applyFonts();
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
