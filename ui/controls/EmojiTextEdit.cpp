#include "ui/controls/EmojiTextEdit.h"

#include "ui/controls/EmojiTextEdit_p.h"

#include "core/Core.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>
#include <QVector>
#include <QtMath>

namespace ui::controls {

namespace {

// The emoji's characters, kept on its picture so that text() can give them back.
constexpr int kEmojiTextProperty = QTextFormat::UserProperty + 1;
// The longest emoji sequence of the catalogue, in UTF-16 code units, is well below this.
constexpr int kLongestEmojiText = 16;

} // namespace

const duzi::emojione::EmojiStorage* EmojiTextEditPrivate::emojiStorage() const
{
    if (storage)
        return storage;
    core::Core* core = core::Core::instance();
    return core ? core->emojiStorage() : nullptr;
}

QTextImageFormat EmojiTextEditPrivate::emojiFormat(const duzi::emojione::Emoji& emoji)
{
    const QUrl name(QStringLiteral("emoji:%1/%2").arg(emoji.unicode()).arg(emojiSize));
    QTextDocument* doc = q->document();
    if (!doc->resource(QTextDocument::ImageResource, name).isValid())
        doc->addResource(QTextDocument::ImageResource, name, emoji.pixmap(QSize(emojiSize, emojiSize)));
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(emojiSize);
    format.setHeight(emojiSize);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    format.setProperty(kEmojiTextProperty, emoji.text());
    return format;
}

void EmojiTextEditPrivate::insertWithEmoji(QTextCursor& cursor, const QString& text)
{
    const duzi::emojione::EmojiStorage* catalogue = emojiStorage();
    if (!catalogue) {
        cursor.insertText(text);
        return;
    }
    const QTextCharFormat plain
        = cursor.charFormat().isImageFormat() ? QTextCharFormat() : cursor.charFormat();
    int pending = 0;
    int i = 0;
    while (i < text.size()) {
        // Plain ASCII is never taken for an emoji (keycap sequences stay text).
        if (text.at(i).unicode() < 0x80) {
            ++i;
            continue;
        }
        // Longest match first, so that a sequence wins over the single emoji it starts with.
        duzi::emojione::Emoji* found = nullptr;
        int length = std::min<int>(kLongestEmojiText, text.size() - i);
        while (length > 0 && !(found = catalogue->emojiByText(text.mid(i, length))))
            --length;
        if (!found) {
            ++i;
            continue;
        }
        cursor.insertText(text.mid(pending, i - pending), plain);
        cursor.insertImage(emojiFormat(*found));
        i += length;
        pending = i;
    }
    cursor.insertText(text.mid(pending), plain);
}

void EmojiTextEditPrivate::applyColors()
{
    const int variant = !q->isEnabled() ? 2 : q->hasFocus() ? 1 : 0;
    const diduda::ButtonState state(variant, diduda::base::VisualState::Normal);
    QPalette p = q->palette();
    if (hasBackground)
        p.setColor(QPalette::Base, background.color(state));
    if (hasText)
        p.setColor(QPalette::Text, text.color(state));
    q->setPalette(p);
}

EmojiTextEdit::EmojiTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , d(std::make_unique<EmojiTextEditPrivate>())
{
    d->q = this;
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
    setPlainText(QString());
    QTextCursor cursor(document());
    d->insertWithEmoji(cursor, text);
}

QString EmojiTextEdit::text() const
{
    QString out;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            out += QLatin1Char('\n');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() && format.hasProperty(kEmojiTextProperty)) {
                // One fragment may hold several equal pictures in a row.
                const QString emoji = format.stringProperty(kEmojiTextProperty);
                for (int n = 0; n < fragment.length(); ++n)
                    out += emoji;
            } else {
                out += fragment.text();
            }
        }
    }
    // Typed emoticons leave as the emoji they stand for.
    return duzi::parser::asciiEmoticonsToEmoji(out, d->emojiStorage());
}

void EmojiTextEdit::setEmojiStorage(const duzi::emojione::EmojiStorage* storage)
{
    d->storage = storage;
}

void EmojiTextEdit::insertEmoji(const duzi::emojione::Emoji* emoji)
{
    if (!emoji)
        return;
    QTextCursor cursor = textCursor();
    cursor.insertImage(d->emojiFormat(*emoji));
    setTextCursor(cursor);
}

void EmojiTextEdit::setEmojiSize(int size)
{
    if (size <= 0 || size == d->emojiSize)
        return;
    d->emojiSize = size;
    const duzi::emojione::EmojiStorage* catalogue = d->emojiStorage();
    if (!catalogue)
        return;
    // Re-size the pictures in place: the text and the cursor stay as they are.
    QVector<QPair<int, const duzi::emojione::Emoji*>> pictures;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat() || !format.hasProperty(kEmojiTextProperty))
                continue;
            if (const auto* emoji = catalogue->emojiByText(format.stringProperty(kEmojiTextProperty))) {
                for (int n = 0; n < fragment.length(); ++n)
                    pictures.append({ fragment.position() + n, emoji });
            }
        }
    }
    QTextCursor cursor(document());
    for (const auto& [position, emoji] : pictures) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(d->emojiFormat(*emoji));
    }
}

int EmojiTextEdit::emojiSize() const
{
    return d->emojiSize;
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

void EmojiTextEdit::setPlaceholderText(const QString& text)
{
    if (text == d->placeholder)
        return;
    d->placeholder = text;
    if (document()->isEmpty())
        viewport()->update();
}

QString EmojiTextEdit::placeholderText() const
{
    return d->placeholder;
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

void EmojiTextEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (d->placeholder.isEmpty() || !document()->isEmpty())
        return;
    // Text being composed by an input method is not in the document yet.
    const QTextLayout* layout = textCursor().block().layout();
    if (layout && !layout->preeditAreaText().isEmpty())
        return;
    const int margin = int(document()->documentMargin());
    const QRect area = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    QPainter painter(viewport());
    painter.setPen(palette().placeholderText().color());
    const QString line = fontMetrics().elidedText(d->placeholder, Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, line);
}

void EmojiTextEdit::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        d->applyColors();
}

} // namespace ui::controls
