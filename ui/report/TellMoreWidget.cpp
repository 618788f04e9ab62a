/*
 * Takes the user's free-text details and keeps them within a character set and a length limit.
 * Each edit updates Submit and the counter at once from what the text will become, and schedules
 * one filter pass that then edits the document itself. text() runs a waiting pass first, so a
 * caller never reads unfiltered text. The frame around the editor shows focus and hover, fed by
 * the editor's state signal and by an event filter on the frame. Submit accepts the page; Back and
 * the cross reject it, and backRequested() tells them apart.
 */
#include "ui/report/TellMoreWidget.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/ReportPageParts.h"
#include "ui/report/TellMoreWidget_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::report {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledXF;
using helpers::dpiScaledY;
using helpers::dpiScaledYF;

namespace {

// No pattern options: \d and \s stay ASCII.
const QRegularExpression& detailsTextFilter()
{
    // Matches what is to be removed: anything but ASCII letters, digits and whitespace, so "a.b"
    // becomes "ab" and line breaks stay. The forecast in onTextChanged() and the removal in
    // applyTextFilter() must both use this one pattern, or Submit and the counter would disagree
    // with the final text. Being static, it is built once and not on each edit.
    static const QRegularExpression filter(QStringLiteral("[^a-zA-Z0-9\\d\\s]"));
    return filter;
}

QColor faintBlack()
{
    return QColor(0, 0, 0, 82);
}

} // namespace

Frame::Frame(QWidget* parent)
    : QWidget(parent)
    , background_(QStringLiteral("#F8F8F8"))
    , border_(blackAlpha39())
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(dpiScaledMargins(QMargins(12, 12, 8, 7)));
    layout_->setSpacing(0);
}

void Frame::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

void Frame::setBorderColor(const QColor& color)
{
    border_ = color;
    update();
}

void Frame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, dpiScaledX(1)));
    painter.setBrush(background_);
    // A pen is centred on its path, so half of the line would fall outside the widget. The
    // half-pixel inset puts it on whole pixels: at scale 1 a 100 px wide frame is outlined from
    // 0.5 to 99.5, and the line covers 0 to 1 and 99 to 100.
    const QRectF area = QRectF(rect()).adjusted(dpiScaledXF(0.5), dpiScaledYF(0.5), -dpiScaledXF(0.5), -dpiScaledYF(0.5));
    painter.drawRoundedRect(area, dpiScaledXF(3), dpiScaledYF(3), Qt::AbsoluteSize);
    // Ended before the base class handler runs, so that two painters are never active on the
    // widget together.
    painter.end();
    QWidget::paintEvent(event);
}

TellMoreWidget::TellMoreWidget(bool userReport)
    : d(std::make_unique<TellMoreWidgetPrivate>())
{
    d->q = this;
    d->userReport = userReport;
    setOpaquePaint(true);

    d->closeButton = makeReportCloseButton(this);
    d->title = makeReportText(this, robotoMediumFontPx(dpiScaledY(19)), blackAlpha230());
    d->title->setFixedWidth(dpiScaledX(376));
    d->title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    d->question = makeReportLinkLabel(this, 376, QColor(QStringLiteral("#666666")));
    // Passed on as a signal; the link itself does not close the page.
    connect(d->question, &QLabel::linkActivated, this, &TellMoreWidget::termsClicked);

    d->frame = new Frame(this);
    // The private object watches the frame for the pointer entering and leaving; see
    // eventFilter().
    d->frame->installEventFilter(d.get());
    d->editor = new controls::EmojiTextEdit(d->frame);
    d->editor->setObjectName(QStringLiteral("reportDetailsEditor"));
    d->editor->setFixedHeight(dpiScaledY(132));
    // The frame draws the border.
    d->editor->setFrameStyle(QFrame::NoFrame);
    d->editor->setFont(robotoNormalFontPx(dpiScaledY(14)));
    d->editor->setContentsMargins(dpiScaledMargins(QMargins(12, 5, 6, 5)));
    d->editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    diduda::StateColors background(QColor(QStringLiteral("#F8F8F8")));
    background.setColors(1, Qt::white, Qt::white, Qt::white, Qt::white);
    d->editor->setBackgroundColors(background);
    d->editor->setTextColors(diduda::StateColors(blackAlpha153()));
    QPalette editorPalette = d->editor->palette();
    editorPalette.setColor(QPalette::PlaceholderText, faintBlack());
    d->editor->setPalette(editorPalette);
    d->editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    d->editor->setLineWrapMode(QTextEdit::WidgetWidth);

    d->counter = makeReportText(d->frame, robotoMediumFontPx(dpiScaledY(12)), faintBlack());
    d->counter->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->hint = makeReportText(this, robotoMediumFontPx(dpiScaledY(12)), faintBlack());
    d->hint->setFixedWidth(dpiScaledX(376));
    d->hint->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    // Return adds a line: only the button submits.
    connect(d->editor, &controls::EmojiTextEdit::returnPressed, this,
        [this] { d->editor->insertPlainText(QStringLiteral("\n")); });
    connect(d->editor, &controls::EmojiTextEdit::stateChanged, this, [this] { d->updateFrameColors(); });
    connect(d->editor, &QTextEdit::textChanged, this, [this] { d->onTextChanged(); });

    d->submitButton = makeReportButton(this, true, QMargins(16, 0, 15, 0));
    d->submitButton->setEnabled(false);
    connect(d->submitButton, &diduda::FlatButton::clicked, this, &TellMoreWidget::accept);
    d->backButton = makeReportButton(this, false, QMargins(22, 0, 23, 0));
    connect(d->backButton, &diduda::FlatButton::clicked, this, [this] {
        // Set before reject(), so whoever handles the rejection can already tell Back from the
        // cross.
        d->backRequested = true;
        reject();
    });

    d->frame->frameLayout()->addWidget(d->editor);
    d->frame->frameLayout()->addWidget(d->counter, 0, Qt::AlignRight);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(dpiScaledX(20));
    buttons->addStretch();
    buttons->addWidget(d->backButton);
    buttons->addWidget(d->submitButton);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 23, 0)));
    body->setSpacing(0);
    body->addWidget(d->title);
    body->addSpacing(dpiScaledY(20));
    body->addWidget(d->question);
    body->addSpacing(dpiScaledY(20));
    body->addWidget(d->frame);
    body->addSpacing(dpiScaledY(8));
    body->addWidget(d->hint);
    body->addSpacing(dpiScaledY(20));
    body->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(dpiScaledMargins(QMargins(41, 18, 18, 38)));
    page->setSpacing(0);
    page->addWidget(d->closeButton, 0, Qt::AlignRight);
    page->addSpacing(dpiScaledY(2));
    page->addLayout(body);

    // The first fill, once the widgets exist. No textChanged has come from the empty editor, so
    // the counter would have no text without the call below.
    d->retranslate();
    d->updateFrameColors();
    d->updateCounter();
}

TellMoreWidget::~TellMoreWidget() = default;

void TellMoreWidgetPrivate::retranslate()
{
    submitButton->setText(QCoreApplication::translate("Authentication", "Submit"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
    title->setText(QCoreApplication::translate("Report", "Tell us more"));
    const QString question = userReport
        ? QCoreApplication::translate("Report",
            "Could you provide more detail about how this user has violated our %1terms of service%2?")
        : QCoreApplication::translate("Report",
            "Could you provide more detail about how this room has violated our %1terms of service%2?");
    // The markers become the link's opening and closing tags, so each translation decides which
    // words are the link.
    this->question->setText(question.arg(
        QStringLiteral("<a href=\"terms\" style=\"text-decoration: none; color: #5AB9FB;\">"), QStringLiteral("</a>")));
    editor->setPlaceholderText(QCoreApplication::translate("Report", "Type here..."));
    // The hint holds translated text too, so it is rebuilt here together with any list of removed
    // characters.
    updateHint();
}

// The rule, and where the last edit lost characters to it, which ones: a pasted link must not just
// lose its symbols unseen.
void TellMoreWidgetPrivate::updateHint()
{
    QString text = QCoreApplication::translate("General",
        "Your message must be in English and less than %1 characters. Symbols & special characters are not "
        "accepted.")
                       .arg(core::localNumberText(TellMoreWidget::maxTextLength));
    if (!removed.isEmpty()) {
        QStringList shown;
        // A character with no visible shape is shown by its code, as four hex digits: a zero-width
        // joiner appears as U+200d. Spaces pass the filter and so are never in the list, which
        // leaves them free to separate its entries.
        for (const QChar c : qAsConst(removed))
            shown << (c.isPrint() ? QString(c) : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
        text = QCoreApplication::translate("Report", "Removed: %1").arg(shown.join(QLatin1Char(' '))) + QLatin1Char('\n')
            + text;
    }
    hint->setText(text);
}

// The document also changes in the middle of an undo or redo, which must not be edited then: the
// filter runs once the change is complete, on the next turn (and at once when the text is read).
void TellMoreWidgetPrivate::onTextChanged()
{
    // What the text will be, so Submit and the counter are right at once.
    const QString kept = editor->toPlainText().remove(detailsTextFilter()).left(TellMoreWidget::maxTextLength);
    // simplified() drops surrounding whitespace, so a text of just spaces or line breaks cannot be
    // submitted.
    submitButton->setEnabled(!kept.simplified().isEmpty());
    counter->setText(QStringLiteral("%1 / %2").arg(core::localNumberText(kept.size()), core::localNumberText(TellMoreWidget::maxTextLength)));
    // One pass covers all the edits made before it runs, so a second timer is not needed.
    if (filterPending)
        return;
    filterPending = true;
    // The flag is checked again because text() may have run the pass meanwhile. With this object
    // as the timer's context, nothing fires once it is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (filterPending)
            applyTextFilter();
    });
}

// Removes what the filter refuses and what runs past the limit by cursor edits joined to the edit
// that brought them, so undo keeps working (and never brings them back) and the cursor stays where
// the user was typing.
void TellMoreWidgetPrivate::applyTextFilter()
{
    // Cleared first, so an edit made after this pass can schedule another.
    filterPending = false;
    const QString text = editor->toPlainText();
    QVector<QPair<int, int>> removals; // start, length; in order
    QRegularExpressionMatchIterator matches = detailsTextFilter().globalMatch(text);
    int kept = 0;
    int from = 0;
    // Handles the accepted stretch from `from` to `end`. With a limit of 5 and "ab.cdefg", the
    // first call keeps "ab", the dot is recorded as {2, 1}, and the last call has room for 3 of
    // the 5 remaining characters, so it records {6, 2}. What stays is "abcde".
    auto keepUpTo = [&](int end) {
        // The characters before `end` that stay; past the limit they go too.
        const int room = TellMoreWidget::maxTextLength - kept;
        const int length = end - from;
        if (length > room) {
            removals.append({ from + std::max(room, 0), length - std::max(room, 0) });
            kept += std::max(room, 0);
        } else {
            kept += length;
        }
    };
    QString removedNow;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        for (const QChar c : match.capturedView()) {
            if (!removedNow.contains(c))
                removedNow.append(c);
        }
        keepUpTo(match.capturedStart());
        removals.append({ match.capturedStart(), match.capturedLength() });
        from = match.capturedEnd();
    }
    // The stretch after the last match, or the whole text if nothing matched.
    keepUpTo(text.size());

    if (!removals.isEmpty()) {
        QTextCursor cursor = editor->textCursor();
        const int position = cursor.position();
        int removedBefore = 0;
        // Counts the removed characters that lie before the cursor. For a cursor at 10, a removal
        // {4, 3} counts 3 and {8, 5} counts 2, as just two of its characters precede the cursor.
        for (const auto& removal : qAsConst(removals))
            removedBefore += std::clamp(position - removal.first, 0, removal.second);
        // The edits below would otherwise emit textChanged and schedule another pass. Since
        // onTextChanged() does not run for them, Submit and the counter are updated by hand
        // further down.
        const QSignalBlocker blocker(editor);
        QTextCursor edit(editor->document());
        edit.joinPreviousEditBlock();
        // From the back, so that the earlier positions stay valid. In "a.b.c", removing the dot at
        // 3 first leaves the one at 1 where it was.
        for (int i = removals.size() - 1; i >= 0; --i) {
            edit.setPosition(removals[i].first);
            edit.setPosition(removals[i].first + removals[i].second, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        edit.endEditBlock();
        // characterCount() includes the closing paragraph separator, so one less is the last
        // position a cursor can take.
        cursor.setPosition(std::min(position - removedBefore, editor->document()->characterCount() - 1));
        editor->setTextCursor(cursor);
    }
    submitButton->setEnabled(!editor->toPlainText().simplified().isEmpty());
    // A pass that removes no symbols leaves this list empty, which takes the "Removed" line off
    // the hint again.
    if (removedNow != removed) {
        removed = removedNow;
        updateHint();
    }
    updateFrameColors();
    updateCounter();
}

void TellMoreWidgetPrivate::updateCounter()
{
    counter->setText(QStringLiteral("%1 / %2").arg(core::localNumberText(editor->toPlainText().size()), core::localNumberText(TellMoreWidget::maxTextLength)));
}

void TellMoreWidgetPrivate::updateFrameColors()
{
    // Focus outranks hover: the hover border shows just while the editor is unfocused.
    if (editor->hasFocus()) {
        frame->setBackgroundColor(Qt::white);
        frame->setBorderColor(QColor(QStringLiteral("#71C5FF")));
    } else {
        frame->setBackgroundColor(QColor(QStringLiteral("#F8F8F8")));
        frame->setBorderColor(hovered ? blackAlpha76() : blackAlpha39());
    }
}

bool TellMoreWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // Moving from the frame onto the editor inside it sends the frame no Leave, so `hovered` stays
    // true there. The event is not consumed and reaches the frame as usual.
    if (watched == frame && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        hovered = event->type() == QEvent::Enter;
        updateFrameColors();
    }
    return QObject::eventFilter(watched, event);
}

// Although const, this can edit the document: a pass still waiting for its timer is run now, for
// instance when Submit follows an edit directly. Spaces and line breaks at the ends are returned
// as typed.
QString TellMoreWidget::text() const
{
    if (d->filterPending)
        d->applyTextFilter();
    return d->editor->toPlainText();
}

bool TellMoreWidget::backRequested() const
{
    return d->backRequested;
}

controls::EmojiTextEdit* TellMoreWidget::editor() const
{
    return d->editor;
}

Frame* TellMoreWidget::frame() const
{
    return d->frame;
}

bool TellMoreWidget::closesOnOutsideClick() const
{
    return false;
}

bool TellMoreWidget::handlesKeys() const
{
    return false;
}

void TellMoreWidget::changeEvent(QEvent* event)
{
    // Renews the labels, placeholder and hint; what the user has typed is left alone.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

} // namespace ui::report
