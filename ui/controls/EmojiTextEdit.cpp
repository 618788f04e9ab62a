#include "ui/controls/EmojiTextEdit.h"

#include "ui/controls/EmojiTextEdit_p.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QtMath>

namespace ui::controls {

void EmojiTextEditPrivate::applyColors()
{
    const int variant = !owner->isEnabled() ? 2 : owner->hasFocus() ? 1 : 0;
    const diduda::ButtonState state(variant, diduda::base::VisualState::Normal);
    QPalette p = owner->palette();
    if (hasBackground)
        p.setColor(QPalette::Base, background.color(state));
    if (hasText)
        p.setColor(QPalette::Text, text.color(state));
    owner->setPalette(p);
}

EmojiTextEdit::EmojiTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , d(std::make_unique<EmojiTextEditPrivate>())
{
    d->owner = this;
    setAcceptRichText(false);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        [this](const QSizeF& size) {
            const int h = qCeil(size.height());
            if (h != d->lastHeight) {
                d->lastHeight = h;
                updateGeometry();
                emit sizeHintChanged();
            }
        });
}

EmojiTextEdit::~EmojiTextEdit() = default;

void EmojiTextEdit::setText(const QString& text)
{
    setPlainText(text);
}

QString EmojiTextEdit::text() const
{
    return toPlainText();
}

void EmojiTextEdit::setBackgroundColors(const diduda::StateColors& colors)
{
    d->background = colors;
    d->hasBackground = true;
    d->applyColors();
}

void EmojiTextEdit::setTextColors(const diduda::StateColors& colors)
{
    d->text = colors;
    d->hasText = true;
    d->applyColors();
}

void EmojiTextEdit::setWrapAnywhere(bool on)
{
    setWordWrapMode(on ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
}

QSize EmojiTextEdit::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int h = qCeil(document()->size().height()) + m.top() + m.bottom();
    return QSize(QTextEdit::sizeHint().width(), h);
}

void EmojiTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit returnPressed();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void EmojiTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    d->applyColors();
    emit stateChanged();
}

void EmojiTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    d->applyColors();
    emit stateChanged();
}

void EmojiTextEdit::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        d->applyColors();
}

} // namespace ui::controls
