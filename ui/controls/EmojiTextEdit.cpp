#include "ui/controls/EmojiTextEdit.h"

#include "ui/controls/EmojiTextEdit_p.h"

#include "core/Core.h"
#include "core/chatlog/ChatImageFiles.h"
#include "core/emote/EmoteUrls.h"
#include "core/emote/Emoticons.h"
#include "diduda/PlainText.h"
#include "diduda/animation/Color.h"
#include "diduda/menu/Menu.h"
#include "duzi/emojione/CodePoints.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "ui/helpers/Dpi.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>

namespace ui::controls {

namespace {

diduda::StateColors emojiTextEditTable(const QColor& v0, const QColor& v1, const QColor& v2)
{
    diduda::StateColors colors;
    colors.setColors(0, v0, v0, v0, v0);
    colors.setColors(1, v1, v1, v1, v1);
    colors.setColors(2, v2, v2, v2, v2);
    return colors;
}

// A chat message is one line: pasted line breaks would otherwise glue the words of two blocks
// together in text().
QString lineBreaksAsSpaces(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
            || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

EmojiTextEditPrivate::EmojiTextEditPrivate(EmojiTextEdit* e)
    : edit(e)
    , emojiSize(ui::helpers::dpiScaledX(16), ui::helpers::dpiScaledY(16))
    , textColor(new diduda::animation::Color(QColor(), this))
    , placeholderColor(new diduda::animation::Color(QColor(), this))
    , backgroundColor(new diduda::animation::Color(QColor(), this))
    , state(0, diduda::base::VisualState::Normal)
    , maxContentHeight(ui::helpers::dpiScaledY(188))
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Highlight, QColor(0, 161, 255, 153));
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 204));
    edit->setPalette(palette);

    // On the viewport, where the document is drawn: the margins below are the document's.
    placeholder = new diduda::PlainText(edit->viewport());
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    placeholder->setFont(edit->font());

    QColor text(Qt::black);
    text.setAlpha(140);
    textColors = emojiTextEditTable(text, text, QColor(QStringLiteral("#CCCCCC")));
    placeholderColors = emojiTextEditTable(
        QColor(QStringLiteral("#000000")), QColor(QStringLiteral("#808080")), QColor(QStringLiteral("#9a9a9a")));
    backgroundColors = emojiTextEditTable(Qt::transparent, Qt::transparent, Qt::transparent);
    applyState(state);

    connect(edit, &QTextEdit::textChanged, this, [this] { onTextChanged(); });
    for (auto* holder : { textColor, placeholderColor, backgroundColor })
        connect(holder, &diduda::animation::Color::changed, edit, qOverload<>(&QWidget::update));
    connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        [this](const QSizeF& size) {
            const int m = int(edit->document()->documentMargin());
            const QSize s = size.toSize();
            placeholder->setGeometry(m, m, s.width() - 2 * m, s.height() - 2 * m);
            // A new width can re-wrap the text without any text change.
            updateSizeHint();
        });
}

const duzi::emojione::EmojiStorage* EmojiTextEditPrivate::emojiStorage() const
{
    if (storage)
        return storage;
    core::Core* core = core::Core::instance();
    return core ? core->emojiStorage() : nullptr;
}

diduda::ButtonState EmojiTextEditPrivate::computeState() const
{
    using diduda::base::VisualState;
    if (!edit->isEnabled())
        return diduda::ButtonState(2, VisualState::Disabled);
    const int variant = edit->hasFocus() ? 1 : 0;
    const VisualState mode = pressed ? VisualState::Pressed : hovered ? VisualState::Hover : VisualState::Normal;
    return diduda::ButtonState(variant, mode);
}

void EmojiTextEditPrivate::applyState(const diduda::ButtonState& newState)
{
    textColor->setColor(textColors.color(newState));
    placeholderColor->setColor(placeholderColors.color(newState));
    backgroundColor->setColor(backgroundColors.color(newState));
    state = newState;
    refreshPalette();
}

void EmojiTextEditPrivate::refreshPalette()
{
    const QColor text = textColors.color(state);
    const QColor place = placeholderColors.color(state);
    const QColor background = backgroundColors.color(state);
    // The holders repaint on every set; only a real change is worth it on each keystroke.
    if (textColor->color() != text)
        textColor->setColor(text);
    if (placeholderColor->color() != place)
        placeholderColor->setColor(place);
    if (backgroundColor->color() != background)
        backgroundColor->setColor(background);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::PlaceholderText, place);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, background);
    placeholder->setTextColor(place);
    if (palette != edit->palette())
        edit->setPalette(palette);
}

void EmojiTextEditPrivate::updateSizeHint()
{
    QTextDocument* document = edit->document();
    // Setting the width lays the whole text out again, even the same width: at every keystroke
    // that doubled its cost and grew with the text.
    if (document->textWidth() != edit->viewport()->width())
        document->setTextWidth(edit->viewport()->width());
    const int h = document->size().toSize().height();
    const QSize candidate(edit->width(), std::min(h, maxContentHeight));
    if (candidate == sizeHint)
        return;
    sizeHint = candidate;
    edit->updateGeometry();
    emit edit->sizeHintChanged();
}

void EmojiTextEditPrivate::applyLineHeight()
{
    QTextBlockFormat format;
    if (lineHeight)
        format.setLineHeight(*lineHeight, QTextBlockFormat::MinimumHeight);
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.setBlockFormat(format);
}

// Longer than any word: a run of this many characters without a space is broken anywhere.
constexpr int kLongestWrappedWord = 400;

void EmojiTextEditPrivate::chooseWrapMode()
{
    if (!wordWrap)
        return;
    // Looking for a word boundary in a run of thousands of characters, line after line, costs more
    // than the whole rest of a keystroke; such a run breaks anywhere all the same.
    int run = 0;
    bool longRun = false;
    const QString text = edit->document()->toRawText();
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWrappedWord) {
            longRun = true;
            break;
        }
    }
    const QTextOption::WrapMode mode = longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (edit->wordWrapMode() != mode)
        edit->setWordWrapMode(mode);
}

void EmojiTextEditPrivate::onTextChanged()
{
    chooseWrapMode();
    updateSizeHint();
    refreshPalette();
    placeholder->setVisible(edit->document()->isEmpty());
}

QTextImageFormat EmojiTextEditPrivate::emojiFormat(const duzi::emojione::Emoji& emoji) const
{
    QTextImageFormat format;
    format.setName(core::emote::emojiUrl(emoji));
    format.setWidth(emojiSize.width());
    format.setHeight(emojiSize.height());
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return format;
}

void EmojiTextEditPrivate::insertWithEmoji(QTextCursor& cursor, const QString& text)
{
    if (text.isEmpty())
        return;
    const duzi::emojione::EmojiStorage* catalogue = emojiStorage();
    const QString& line = text;
    // Text typed after a picture must not take the picture's format.
    const QTextCharFormat plain = cursor.charFormat().isImageFormat() ? QTextCharFormat() : cursor.charFormat();
    cursor.beginEditBlock();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    int start = 0;
    int pending = 0;
    while (start < line.size()) {
        int end = finder.toNextBoundary();
        if (end < 0)
            end = int(line.size());
        const QString cluster = line.mid(start, end - start);
        // ASCII text runs go in whole; only other clusters can be catalogue entries.
        const bool ascii = cluster.size() == 1 && cluster.at(0).unicode() < 0x80;
        const duzi::emojione::Emoji* emoji = (!ascii && catalogue) ? catalogue->emojiByText(cluster) : nullptr;
        if (emoji) {
            if (pending < start)
                cursor.insertText(line.mid(pending, start - pending), plain);
            cursor.insertImage(emojiFormat(*emoji));
            pending = end;
        }
        start = end;
    }
    if (pending < line.size())
        cursor.insertText(line.mid(pending), plain);
    cursor.endEditBlock();
}

bool EmojiTextEditPrivate::holdsCatalogueEmoji(const QString& text) const
{
    const duzi::emojione::EmojiStorage* catalogue = emojiStorage();
    if (!catalogue)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    while (start < text.size()) {
        int end = finder.toNextBoundary();
        if (end < 0)
            end = int(text.size());
        const QString cluster = text.mid(start, end - start);
        if (!(cluster.size() == 1 && cluster.at(0).unicode() < 0x80) && catalogue->emojiByText(cluster))
            return true;
        start = end;
    }
    return false;
}

bool EmojiTextEditPrivate::insertTypedEmoji(const QString& text)
{
    // Plain keys stay with the text edit; only text beyond ASCII can hold an emoji.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (text.isEmpty() || ascii || !holdsCatalogueEmoji(text))
        return false;
    QTextCursor cursor = edit->textCursor();
    insertWithEmoji(cursor, text);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    return true;
}

QString EmojiTextEditPrivate::plainTextOf(const QTextDocument* document)
{
    QString out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() && core::emote::isEmojiUrl(format.toImageFormat().name())) {
                const QString characters = duzi::emojione::codePointsToText(
                    core::emote::emojiCodeFromUrl(format.toImageFormat().name()));
                // k equal pictures in a row share one fragment.
                for (int n = 0; n < fragment.length(); ++n)
                    out += characters;
            } else {
                out += fragment.text();
            }
        }
    }
    return out;
}

void EmojiTextEditPrivate::showContextMenu(const QPoint& globalPosition)
{
    contextMenuOpen = true;
    QPointer<EmojiTextEdit> guard(edit);
    auto* menu = new diduda::menu::Menu(edit);
    const bool hasSelection = edit->textCursor().hasSelection();
    QAction* cut = menu->addTextAction(QCoreApplication::translate("General", "Cut"));
    QAction* copy = menu->addTextAction(QCoreApplication::translate("General", "Copy"));
    QAction* paste = menu->addTextAction(QCoreApplication::translate("General", "Paste"));
    QAction* remove = menu->addTextAction(QCoreApplication::translate("General", "Delete"));
    menu->addSeparator();
    QAction* selectAll = menu->addTextAction(QCoreApplication::translate("General", "Select All"));
    cut->setEnabled(hasSelection);
    copy->setEnabled(hasSelection);
    remove->setEnabled(hasSelection);
    paste->setEnabled(!QApplication::clipboard()->text().isNull());
    selectAll->setEnabled(!edit->text().isEmpty());
    EmojiTextEdit* box = edit;
    connect(cut, &QAction::triggered, box, [box] { box->cut(); });
    connect(copy, &QAction::triggered, box, [box] { box->copy(); });
    connect(paste, &QAction::triggered, box, [box] { box->pasteFromClipboard(); });
    connect(remove, &QAction::triggered, box, [box] { box->textCursor().removeSelectedText(); });
    connect(selectAll, &QAction::triggered, box, [box] { box->selectAll(); });
    menu->exec(globalPosition);
    if (!guard)
        return;
    contextMenuOpen = false;
    delete menu;
}

EmojiTextEdit::EmojiTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    diduda::EditEventListener::registerListener(this);
    d = std::make_shared<EmojiTextEditPrivate>(this);
    setFrameStyle(QFrame::NoFrame);
    setAcceptRichText(false);
    // A tab character has no use in a chat line or a report: Tab goes on to the next control.
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setWordWrapMode(QTextOption::NoWrap);
    viewport()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    viewport()->setMaximumHeight(d->maxContentHeight);
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    d->applyLineHeight();
    setAccessibleName(QStringLiteral("Chat (Text Box)"));
    setAccessibleDescription(QStringLiteral("Chat (Text Box)"));
    d->onTextChanged();
}

void EmojiTextEdit::setRightTextMargin(int pixels)
{
    setViewportMargins(0, 0, pixels, 0);
}

int EmojiTextEdit::rightTextMargin() const
{
    return viewportMargins().right();
}

EmojiTextEdit::~EmojiTextEdit()
{
    diduda::EditEventListener::unregisterListener(this);
}

void EmojiTextEdit::setText(const QString& text)
{
    // One edit block for the removal, the line height and the insert: one change notification.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    d->applyLineHeight();
    d->insertWithEmoji(cursor, text);
    cursor.endEditBlock();
    document()->clearUndoRedoStacks();
    setTextCursor(cursor);
}

QString EmojiTextEdit::text() const
{
    return core::emote::replaceEmoticons(EmojiTextEditPrivate::plainTextOf(document()), d->emojiStorage());
}

void EmojiTextEdit::clear()
{
    QTextEdit::clear();
    d->applyLineHeight();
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
    if (size <= 0)
        return;
    d->lineHeight = size;
    d->emojiSize = QSize(size, size);
    d->applyLineHeight();
    // Drawn again: clear() also drops the document's cached pictures of the old size.
    const int position = textCursor().position();
    const QString current = text();
    QTextEdit::clear();
    d->applyLineHeight();
    QTextCursor cursor(document());
    d->insertWithEmoji(cursor, current);
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int EmojiTextEdit::emojiSize() const
{
    return d->emojiSize.height();
}

void EmojiTextEdit::setWordWrap(bool on)
{
    if (d->wordWrap == on)
        return;
    d->wordWrap = on;
    setWordWrapMode(on ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    d->chooseWrapMode();
    d->updateSizeHint();
}

bool EmojiTextEdit::wordWrap() const
{
    return d->wordWrap;
}

void EmojiTextEdit::setMaximumContentHeight(int height)
{
    if (d->maxContentHeight == height)
        return;
    d->maxContentHeight = height;
    viewport()->setMaximumHeight(height);
    d->updateSizeHint();
}

int EmojiTextEdit::maximumContentHeight() const
{
    return d->maxContentHeight;
}

void EmojiTextEdit::setTextColors(const diduda::StateColors& colors)
{
    d->textColors = colors;
    d->refreshPalette();
}

void EmojiTextEdit::setPlaceholderColors(const diduda::StateColors& colors)
{
    d->placeholderColors = colors;
    d->refreshPalette();
}

void EmojiTextEdit::setBackgroundColors(const diduda::StateColors& colors)
{
    d->backgroundColors = colors;
    d->refreshPalette();
}

diduda::StateColors EmojiTextEdit::textColors() const
{
    return d->textColors;
}

diduda::StateColors EmojiTextEdit::placeholderColors() const
{
    return d->placeholderColors;
}

diduda::StateColors EmojiTextEdit::backgroundColors() const
{
    return d->backgroundColors;
}

void EmojiTextEdit::setPlaceholderText(const QString& text)
{
    d->placeholder->setText(text);
}

QString EmojiTextEdit::placeholderText() const
{
    return d->placeholder->text();
}

bool EmojiTextEdit::isPlaceholderVisible() const
{
    return d->placeholder->isVisibleTo(this);
}

void EmojiTextEdit::pasteFromClipboard()
{
    if (!core::chatlog::imageFileFromMimeData(QApplication::clipboard()->mimeData()).isEmpty()) {
        emit imagePasted();
        return;
    }
    QTextEdit::paste();
}

QSize EmojiTextEdit::sizeHint() const
{
    return d->sizeHint;
}

QSize EmojiTextEdit::minimumSizeHint() const
{
    return minimumSize();
}

void EmojiTextEdit::onEditCommand(const diduda::EditCommand& command)
{
    if (!hasFocus())
        return;
    switch (command) {
    case diduda::EditCommand::Copy:
        copy();
        break;
    case diduda::EditCommand::Paste:
        pasteFromClipboard();
        break;
    case diduda::EditCommand::Cut:
        cut();
        break;
    case diduda::EditCommand::Delete:
        // The selection only: the clipboard may hold what the user copied elsewhere.
        textCursor().removeSelectedText();
        break;
    case diduda::EditCommand::SelectAll:
        selectAll();
        break;
    }
}

bool EmojiTextEdit::event(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        d->applyState(d->computeState());
        const bool handled = QTextEdit::event(event);
        emit stateChanged();
        return handled;
    }
    if (event->type() == QEvent::FontChange)
        d->placeholder->setFont(font());
    return QTextEdit::event(event);
}

void EmojiTextEdit::mousePressEvent(QMouseEvent* event)
{
    d->pressed = true;
    d->applyState(d->computeState());
    QTextEdit::mousePressEvent(event);
}

void EmojiTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    d->pressed = false;
    d->applyState(d->computeState());
    QTextEdit::mouseReleaseEvent(event);
}

namespace {
// Keys delivered in a flood (thousands at once) are all handled before the paint their first one
// asked for: the box shows its text this often meanwhile.
constexpr int kFloodPaintIntervalMs = 200;
} // namespace

void EmojiTextEdit::paintEvent(QPaintEvent* event)
{
    d->unpaintedSince.invalidate();
    QTextEdit::paintEvent(event);
}

void EmojiTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!d->unpaintedSince.isValid())
        d->unpaintedSince.start();
    else if (d->unpaintedSince.elapsed() >= kFloodPaintIntervalMs && isVisible())
        viewport()->repaint();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit returnPressed();
        return;
    }
    // Ctrl+V and Shift+Insert alike: the picture check comes first.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteFromClipboard();
        return;
    }
    // A typed emoji shows as its picture, as a pasted or picked one does.
    if (!isReadOnly() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && d->insertTypedEmoji(event->text())) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void EmojiTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // An input method's emoji, committed without a composition under way, goes in as a picture.
    if (!isReadOnly() && event->preeditString().isEmpty() && event->replacementLength() == 0
        && d->insertTypedEmoji(event->commitString())) {
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void EmojiTextEdit::focusInEvent(QFocusEvent* event)
{
    d->applyState(d->computeState());
    QTextEdit::focusInEvent(event);
    emit stateChanged();
}

void EmojiTextEdit::focusOutEvent(QFocusEvent* event)
{
    // The menu takes the focus for a moment; the box keeps its focused look meanwhile.
    if (!d->contextMenuOpen)
        d->applyState(d->computeState());
    QTextEdit::focusOutEvent(event);
    if (!d->contextMenuOpen)
        emit stateChanged();
}

void EmojiTextEdit::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->applyState(d->computeState());
    QTextEdit::enterEvent(event);
}

void EmojiTextEdit::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->applyState(d->computeState());
    QTextEdit::leaveEvent(event);
}

void EmojiTextEdit::resizeEvent(QResizeEvent* event)
{
    d->updateSizeHint();
    QTextEdit::resizeEvent(event);
}

void EmojiTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    d->showContextMenu(event->globalPos());
}

QVariant EmojiTextEdit::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource || !core::emote::isEmojiUrl(name))
        return QVariant();
    const duzi::emojione::EmojiStorage* catalogue = d->emojiStorage();
    const duzi::emojione::Emoji* emoji
        = catalogue ? catalogue->emojiByUnicode(core::emote::emojiCodepoint(name)) : nullptr;
    if (!emoji)
        return QVariant();
    return emoji->pixmap(d->emojiSize);
}

QMimeData* EmojiTextEdit::createMimeDataFromSelection() const
{
    // Copy the selected fragments themselves: document positions are not indexes into text().
    QTextDocument selected;
    QTextCursor(&selected).insertFragment(textCursor().selection());
    const QString out
        = core::emote::replaceEmoticons(EmojiTextEditPrivate::plainTextOf(&selected), d->emojiStorage());
    if (out.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(out);
    return data;
}

bool EmojiTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && !source->hasColor() && !source->hasHtml() && !source->hasImage()
        && !source->hasUrls();
}

void EmojiTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    QTextCursor cursor = textCursor();
    if (core::emote::isEmojiUrl(text)) {
        const duzi::emojione::EmojiStorage* catalogue = d->emojiStorage();
        if (const duzi::emojione::Emoji* emoji
            = catalogue ? catalogue->emojiByUnicode(core::emote::emojiCodepoint(text)) : nullptr)
            cursor.insertImage(d->emojiFormat(*emoji));
    } else {
        d->insertWithEmoji(cursor, lineBreaksAsSpaces(text));
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace ui::controls
