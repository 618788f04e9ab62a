/*
 * Shows a room's welcome as a title and a text between two lines, and measures the same row
 * without a widget. Title and text are each written by a build function that serves both the
 * labels and welcomeRowSize, so both see the same content. After any change of title, text or
 * scale the documents are rebuilt first and fitLabels then sets the label heights; a change of
 * width needs fitLabels alone. The distances in the constructor's layout and in welcomeRowSize's
 * sum describe the same row and must be changed together.
 */
#include "ui/chatlog/WelcomeMessageWidget.h"
#include "ui/chatlog/WelcomeMessageWidget_p.h"

#include "diduda/Separator.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScopedPointer>
#include <QTextDocument>
#include <QVBoxLayout>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

void buildWelcomeTitleDocument(QTextDocument* document, const QString& title, FontScale scale)
{
    resetDocument(document, scale);
    // The title is the room's name: never links or markup.
    // One line as others' text is shown: line breaks would turn into spaces anyway.
    insertPlainText(document, duzi::utils::displayedLine(title).simplified(), ui::chatlog::WelcomeTitle,
        colors::dark(), scale);
    insertEmojiImages(document);
}

// Unlike the title, the text goes through the message filler. The document is reset first, so a
// repeated call replaces the old text instead of adding to it, and it is sealed last, once text
// and emoji images are in.
void buildWelcomeTextDocument(QTextDocument* document, const QString& text, FontScale scale)
{
    resetDocument(document, scale);
    fillMessageDocument(document, text, ui::chatlog::WelcomeText, colors::dark90(), scale);
    insertEmojiImages(document);
    // The welcome is the room owner's text.
    sealOthersText(document);
}

QSize welcomeRowSize(const WelcomeRowData& data)
{
    // The side margins of 16 each: a row 332 wide leaves 300 for the text before screen scaling.
    const int textWidth = data.width - dpiScaledX(16) - dpiScaledX(16);
    QScopedPointer<QTextDocument> title(createMessageDocument(nullptr));
    buildWelcomeTitleDocument(title.data(), data.title, data.fontScale);
    title->setTextWidth(textWidth);
    QScopedPointer<QTextDocument> text(createMessageDocument(nullptr));
    buildWelcomeTextDocument(text.data(), data.text, data.fontScale);
    text->setTextWidth(textWidth);
    // From top to bottom: margin, line, gap, title, gap, text, gap, line, margin. The fixed parts
    // come to 52 before screen scaling, so a title of 20 and a text of 40 make a row of 112.
    const int height = dpiScaledY(10) + dpiScaledY(1) + dpiScaledY(9) + title->size().toSize().height()
        + dpiScaledY(9) + text->size().toSize().height() + dpiScaledY(12) + dpiScaledY(1) + dpiScaledY(10);
    return QSize(data.width, height);
}

WelcomeMessageWidgetPrivate::WelcomeMessageWidgetPrivate(WelcomeMessageWidget* q)
    : q(q)
{
}

void WelcomeMessageWidgetPrivate::rebuildTitle()
{
    buildWelcomeTitleDocument(titleLabel->document(), title, fontScale);
}

void WelcomeMessageWidgetPrivate::rebuildText()
{
    buildWelcomeTextDocument(textLabel->document(), text, fontScale);
}

// The width is a parameter so that resizeEvent can pass the new one. Both labels must exist, and
// their documents must already hold the current text, as the heights are read from them.
void WelcomeMessageWidgetPrivate::fitLabels(int rowWidth)
{
    const int textWidth = rowWidth - dpiScaledX(16) - dpiScaledX(16);
    for (ChatlogMessageLabel* label : { titleLabel, textLabel }) {
        // Laid out at the width the label is about to get, as the size function does.
        label->document()->setTextWidth(textWidth);
        label->setFixedHeight(label->document()->size().toSize().height());
    }
}

WelcomeMessageWidget::WelcomeMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WelcomeMessageWidgetPrivate>(this))
{
    d->titleLabel = new ChatlogMessageLabel(this);
    d->textLabel = new ChatlogMessageLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(16, 10, 16, 10)));
    // The layout adds no spacing of its own, so the explicit gaps below are the whole distance, as
    // welcomeRowSize counts it.
    layout->setSpacing(0);
    auto addSeparator = [this, layout] {
        auto* line = new diduda::Separator(this);
        line->setFixedHeight(dpiScaledY(1));
        line->setColor(colors::separator());
        layout->addWidget(line);
    };
    addSeparator();
    layout->addSpacing(dpiScaledY(9));
    layout->addWidget(d->titleLabel);
    layout->addSpacing(dpiScaledY(9));
    layout->addWidget(d->textLabel);
    layout->addSpacing(dpiScaledY(12));
    addSeparator();
    // Passes a click on a link in the text straight on as this widget's own signal.
    connect(d->textLabel, &QTextBrowser::anchorClicked, this, &WelcomeMessageWidget::linkClicked);
    // Both texts are still empty; this gives the labels a fitting height before any setter is
    // called.
    d->rebuildTitle();
    d->rebuildText();
    d->fitLabels(width());
}

WelcomeMessageWidget::~WelcomeMessageWidget() = default;

void WelcomeMessageWidget::setLocalId(int localId)
{
    d->localId = localId;
}

int WelcomeMessageWidget::localId() const
{
    return d->localId;
}

void WelcomeMessageWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    // Stored first, because both rebuilds read it; the heights are fitted last, from the new
    // documents.
    d->fontScale = scale;
    d->rebuildTitle();
    d->rebuildText();
    d->fitLabels(width());
}

void WelcomeMessageWidget::setTitle(const QString& title)
{
    d->title = title;
    d->rebuildTitle();
    // A reused row of the same width gets no resize: its labels follow the new text here.
    d->fitLabels(width());
}

void WelcomeMessageWidget::setText(const QString& text)
{
    // Kept because a scale change builds the document again from it.
    d->text = text;
    d->rebuildText();
    d->fitLabels(width());
}

void WelcomeMessageWidget::setSelected(bool selected)
{
    if (selected == d->selected)
        return;
    d->selected = selected;
    // Selecting the whole row drops a text selection inside either label; deselecting leaves the
    // labels alone.
    if (selected) {
        d->titleLabel->clearSelectionAndArm();
        d->textLabel->clearSelectionAndArm();
    }
    update();
}

void WelcomeMessageWidget::paintEvent(QPaintEvent* event)
{
    // Painted before the child widgets, so the labels and lines appear on top of the fill.
    if (d->selected)
        QPainter(this).fillRect(rect(), colors::selectedRowBackground());
    QWidget::paintEvent(event);
}

void WelcomeMessageWidget::resizeEvent(QResizeEvent* event)
{
    // A new width wraps the texts differently, so the label heights are set again for it.
    d->fitLabels(event->size().width());
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
