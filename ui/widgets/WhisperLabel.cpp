/*
 * Draws a rounded pill with a text and a cancel button. setText cuts the text to the maximum
 * length, passes it through displayedText and resizes the pill to fit. A left press on the pill
 * emits clicked, while the button has its own signal.
 */
#include "ui/widgets/WhisperLabel.h"

#include "diduda/IconedButton.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/WhisperLabel_p.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui::widgets {

using namespace ui::helpers;

WhisperLabel::WhisperLabel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WhisperLabelPrivate>())
{
    setObjectName(QStringLiteral("WhisperLabel"));
    setFixedHeight(dpiScaledY(22));
    // Maximum makes the size hint the upper limit, so a layout does not stretch the pill beyond
    // its text.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    d->label = new QLabel(this);
    d->label->setTextFormat(Qt::PlainText);
    d->label->setFont(robotoMediumFontPt(10));
    QPalette palette = d->label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0, 102));
    d->label->setPalette(palette);
    d->label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // A press on the name is a press on the tag.
    d->label->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->cancelButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cancel-whisper-button"), this);
    d->cancelButton->setObjectName(QStringLiteral("WhisperLabelCancelButton"));
    d->cancelButton->setFixedSize(dpiScaledSize(QSize(16, 16)));
    d->cancelButton->setIconSize(dpiScaledSize(QSize(16, 16)));
    d->cancelButton->setAnimationDuration(0);
    d->cancelButton->setAccessibleName(QCoreApplication::translate("General", "Cancel whisper"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(dpiScaledMargins(QMargins(6, 0, 4, 0)));
    row->addWidget(d->label, 0, Qt::AlignVCenter);
    row->addWidget(d->cancelButton, 0, Qt::AlignVCenter);
    connect(d->cancelButton, &diduda::IconedButton::clicked, this, &WhisperLabel::cancelButtonClicked);
}

WhisperLabel::~WhisperLabel() = default;

// Takes effect at the next setText; the text already shown is not cut again. A negative length
// means no limit.
void WhisperLabel::setMaxTextLength(int length)
{
    d->maxLength = length;
}

int WhisperLabel::maxTextLength() const
{
    return d->maxLength;
}

namespace {

// The first `limit` code units, cut back to the last grapheme boundary: an emoji of a nickname is
// never split into a replacement glyph. The same as left() for text of the basic plane.
QString whisperTextCut(const QString& text, int limit)
{
    if (limit < 0 || text.size() <= limit)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(limit);
    // For "ab" and an emoji of two code units, a limit of 3 falls inside the emoji, so the finder
    // steps back to 2 and "ab" is left.
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    // The finder reports -1 when it finds no boundary; max turns that into an empty text.
    return text.left(std::max(0, finder.position()));
}

} // namespace

void WhisperLabel::setText(const QString& text)
{
    d->label->setText(duzi::utils::displayedText(whisperTextCut(text, d->maxLength)));
    // The label is sized first because the pill's own size is worked out from it.
    d->label->adjustSize();
    adjustSize();
    updateGeometry();
}

QString WhisperLabel::text() const
{
    // Returns the text as shown, after the cut, not the string given to setText.
    return d->label->text();
}

void WhisperLabel::clear()
{
    setText(QString());
}

void WhisperLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xED, 0xED, 0xED));
    painter.drawRoundedRect(rect(), dpiScaledXF(7), dpiScaledYF(7));
}

void WhisperLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // Runs after clicked, so a directly connected slot must not delete the label. The base class
    // ignores the press, which lets it go on to the parent.
    QWidget::mousePressEvent(event);
}

} // namespace ui::widgets
