/*
 * Builds and runs a chat input row: gift and emoji buttons, a growing text field, a whisper label
 * and a Save button made on first use. The private object creates the children, filters their
 * events and swaps between two layouts, while the public class forwards calls to it and reports
 * user actions as signals. Mode, height bounds and installed layout are shared state that must
 * change together, because the height is worked out from all three. Highlight ranges gather in a
 * list first and reach the field in one pass on a later turn of the event loop.
 */
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"

#include "core/router/Router.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "duzi/utils/TextUtils.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget_p.h"
#include "ui/widgets/MessageEditWidgets.h"
#include "ui/widgets/WhisperLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace ui::rooms {

using namespace ui::helpers;

namespace {

// Looks the text up at run time in the "General" context. As the argument is a variable here,
// callers wrap their literals in QT_TRANSLATE_NOOP, or the translation tools would not find them.
QString editBoxText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// Height bounds of the whole box before DPI scaling. They are set as the widget's minimum and
// maximum on each change of mode, and updateHeight() reads them back from there to clamp its
// result.
constexpr int kNormalMinHeight = 40;
constexpr int kNormalMaxHeight = 120;
constexpr int kWhisperMinHeight = 70;
constexpr int kWhisperMaxHeight = 153;

} // namespace

RoomEditMessageWidgetPrivate::RoomEditMessageWidgetPrivate(RoomEditMessageWidget* o)
    : q(o)
{
}

void RoomEditMessageWidgetPrivate::build()
{
    q->setMinimumHeight(dpiScaledY(kNormalMinHeight));
    q->setMaximumHeight(dpiScaledY(kNormalMaxHeight));

    sendGiftButton = ui::widgets::createSendGiftButton(q);
    sendGiftButton->setObjectName(QStringLiteral("RoomEditSendGiftButton"));
    sendGiftButton->setAccessibleName(QStringLiteral("Send Gift (edit widget)"));
    sendGiftButton->setAccessibleDescription(QStringLiteral("Send Gift (edit widget)"));
    emojiButton = ui::widgets::createOpenPickerButton(q);
    emojiButton->setObjectName(QStringLiteral("RoomEditEmojiButton"));
    emojiButton->setAccessibleName(QStringLiteral("Send Emoji/Sticker"));
    emojiButton->setAccessibleDescription(QStringLiteral("Send Emoji/Sticker"));
    editField = ui::widgets::createMessageTextEdit(q);
    editField->setObjectName(QStringLiteral("RoomEditField"));
    editField->setMinimumHeight(dpiScaledY(26));
    editField->setAccessibleName(QCoreApplication::translate("General", "Send message"));
    // This object filters the events of the field, the emoji button and, further down, the box
    // itself; eventFilter() tells them apart by the watched pointer.
    editField->installEventFilter(this);
    emojiButton->installEventFilter(this);

    connect(editField, &ui::controls::EmojiTextEdit::returnPressed, q, &RoomEditMessageWidget::returnPressed);
    connect(emojiButton, &diduda::IconedButton::clicked, q, &RoomEditMessageWidget::emojiButtonClicked);
    connect(sendGiftButton, &diduda::IconedButton::clicked, q, &RoomEditMessageWidget::sendGiftButtonClicked);
    // The frame in paintEvent() takes its colour from the field, so a new field state has to
    // repaint the box around it.
    connect(editField, &ui::controls::EmojiTextEdit::stateChanged, q, qOverload<>(&QWidget::update));
    // The height follows at once, but the layout is refreshed one event loop turn later, when the
    // field has finished reporting its change. With q as the timer's context, the call is dropped
    // if the box is gone by then, and the layout is looked up late because a change of mode may
    // have replaced it.
    connect(editField, &ui::controls::EmojiTextEdit::sizeHintChanged, this, [this] {
        updateHeight();
        QTimer::singleShot(0, q, [o = q] {
            if (o->layout())
                o->layout()->update();
        });
    });
    connect(editField, &QTextEdit::textChanged, q, &RoomEditMessageWidget::textChanged);

    whisperLabel = new ui::widgets::WhisperLabel(q);
    // One more than a nickname may have: startWhisperPattern() puts a slash before the pattern, so
    // "/" and a name of full length still fit.
    whisperLabel->setMaxTextLength(core::Router::nicknameMaxLength() + 1);
    whisperLabel->hide();

    sendGiftContainer = new QWidget(q);
    sendGiftContainer->setObjectName(QStringLiteral("RoomEditSendGiftContainer"));
    auto* giftRow = new QHBoxLayout(sendGiftContainer);
    giftRow->setSpacing(0);
    giftRow->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 8, 0)));
    giftRow->addWidget(sendGiftButton);
    sendGiftContainer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    // The layout comes before the texts, as retranslate() ends up in keepRoomForHint(), which
    // invalidates the installed layout. Both need the child widgets made above.
    applyNormalLayout();
    retranslate();
    q->setFocusProxy(editField);
    // Tab into the box lands in its field (the proxy); the gift and emoji buttons come next, or
    // no key would ever reach them. Set again as it shows: moved into its room's window, the
    // order is made anew.
    q->installEventFilter(this);

    connect(whisperLabel, &ui::widgets::WhisperLabel::clicked, q, &RoomEditMessageWidget::startedWhisperEdit);
    connect(whisperLabel, &ui::widgets::WhisperLabel::cancelButtonClicked, q,
        &RoomEditMessageWidget::cancelWhisper);
}

// Installs the one-row layout. The whisper label has no place in it, so cancelWhisper() hides the
// label itself.
void RoomEditMessageWidgetPrivate::applyNormalLayout()
{
    // A widget takes a new layout only once the old one is gone. Deleting it removes the nested
    // layouts but not the widgets, which are children of the box and are placed again below.
    delete q->layout();
    auto* editBox = new QHBoxLayout;
    editBox->setSpacing(0);
    editBox->setContentsMargins(dpiScaledMargins(QMargins(4, 0, 6, 0)));
    editBox->addWidget(editField, 0, Qt::AlignVCenter);
    auto* giftBox = new QHBoxLayout;
    giftBox->setSpacing(0);
    giftBox->setContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 7)));
    giftBox->addWidget(sendGiftContainer, 0, Qt::AlignBottom);
    auto* buttonBox = new QHBoxLayout;
    buttonBox->setSpacing(0);
    buttonBox->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 2)));
    buttonBox->addLayout(giftBox);
    buttonBox->addWidget(emojiButton, 0, Qt::AlignBottom);
    auto* outer = new QHBoxLayout(q);
    outer->setSpacing(0);
    outer->setContentsMargins(dpiScaledMargins(QMargins(10, 0, 0, 0)));
    outer->addLayout(buttonBox);
    outer->addSpacing(dpiScaledX(4));
    outer->addLayout(editBox, 1);
    if (saveContainer) {
        outer->addWidget(saveContainer);
        // isHidden() tells whether the button itself was hidden, whatever its container shows. So
        // a Save button asked for before or during a whisper comes back with this layout, and one
        // that was turned off stays away.
        saveContainer->setVisible(saveButton && !saveButton->isHidden());
    }
}

// Installs the layout with the label above the field in a column of its own, beside the two
// buttons. It deletes the old layout first for the same reason as applyNormalLayout().
void RoomEditMessageWidgetPrivate::applyWhisperLayout()
{
    delete q->layout();
    auto* textBox = new QVBoxLayout;
    textBox->setSpacing(0);
    textBox->setContentsMargins(dpiScaledMargins(QMargins(4, 0, 0, 4)));
    textBox->addWidget(whisperLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    textBox->addSpacing(dpiScaledY(4));
    textBox->addWidget(editField, 0, Qt::AlignBottom);
    auto* buttonBox = new QHBoxLayout;
    buttonBox->setSpacing(0);
    buttonBox->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 3)));
    buttonBox->addWidget(sendGiftContainer, 0, Qt::AlignBottom);
    buttonBox->addWidget(emojiButton, 0, Qt::AlignBottom);
    auto* outer = new QHBoxLayout(q);
    outer->setSpacing(0);
    outer->setContentsMargins(dpiScaledMargins(QMargins(10, 12, 6, 6)));
    outer->addLayout(buttonBox);
    outer->addSpacing(dpiScaledX(4));
    outer->addLayout(textBox, 1);
    // The Save button belongs to the normal layout only.
    if (saveContainer)
        saveContainer->hide();
}

void RoomEditMessageWidgetPrivate::scheduleHighlights()
{
    if (highlightsPending)
        return;
    highlightsPending = true;
    // Colours come in bursts (the whole text, then each mention): drawn once, after the burst, and
    // only when they differ from what is drawn, which they seldom do from one keystroke to the next.
    QTimer::singleShot(0, this, [this] {
        // Lowered before the list is drawn, so a highlight change that comes while drawing can
        // schedule another pass.
        highlightsPending = false;
        const QList<QTextEdit::ExtraSelection> drawn = editField->extraSelections();
        // ExtraSelection has no comparison of its own, so the range and the format are compared.
        // The cursors move with edits: a mention drawn at 5 to 10 stands at 6 to 11 after a letter
        // typed before it, and then equals the new list without a redraw.
        const auto same = [](const QTextEdit::ExtraSelection& a, const QTextEdit::ExtraSelection& b) {
            return a.cursor.selectionStart() == b.cursor.selectionStart()
                && a.cursor.selectionEnd() == b.cursor.selectionEnd() && a.format == b.format;
        };
        // The sizes must be compared first, since std::equal reads as many entries from the second
        // list as the first one has.
        if (drawn.size() != highlights.size()
            || !std::equal(drawn.begin(), drawn.end(), highlights.begin(), same))
            editField->setExtraSelections(highlights);
    });
}

// Fits the box to its text. At a scale of 1 with no contents margins, a field hint of 60 in normal
// mode gives 3 + 60 + 3 = 66, which lies within 40 to 120 and stands. A hint of 200 gives 206 and
// is cut to 120, while the field itself stops at 112 and scrolls.
void RoomEditMessageWidgetPrivate::updateHeight()
{
    const int fieldHeight = editField->sizeHint().height();
    editField->setFixedHeight(std::clamp(fieldHeight, dpiScaledY(26), dpiScaledY(112)));
    const QMargins margins = q->contentsMargins();
    int height = margins.top() + dpiScaledY(3);
    // The top margin is that of the layout installed right now. During the change to whisper mode
    // this is still the normal one, which is why the callers of enterWhisperMode() work out the
    // height again afterwards.
    if (editMode == 1 && q->layout())
        height += q->layout()->contentsMargins().top() + whisperLabel->height() + dpiScaledY(4);
    height += fieldHeight + dpiScaledY(3) + margins.bottom();
    // A short text must not squeeze the Save button, so its container sets a lower limit here.
    if (saveContainer && saveButton && !saveButton->isHidden())
        height = std::max(height, saveContainer->sizeHint().height());
    height = std::clamp(height, q->minimumHeight(), q->maximumHeight());
    q->resize(q->width(), height);
}

// Switches mode, bounds, height and layout in one go. Once whispering it does nothing, so a
// changing pattern or a newly chosen addressee does not rebuild the layout.
void RoomEditMessageWidgetPrivate::enterWhisperMode()
{
    if (editMode == 1)
        return;
    // Mode and bounds come before updateHeight(), which adds the label's height only in mode 1 and
    // clamps to the bounds it finds on the box.
    editMode = 1;
    q->setMinimumHeight(dpiScaledY(kWhisperMinHeight));
    q->setMaximumHeight(dpiScaledY(kWhisperMaxHeight));
    updateHeight();
    applyWhisperLayout();
}

// Sets the translated texts, once while building and again on each language change. The Save
// button may not exist yet; createSaveButton() gives it its text when it does.
void RoomEditMessageWidgetPrivate::retranslate()
{
    sendGiftButton->setToolTip(
        editBoxText(QT_TRANSLATE_NOOP("General", "Send the room, or members a Virtual Gift")));
    editField->setPlaceholderText(editBoxText(QT_TRANSLATE_NOOP("General", "Write a message...")));
    // Must follow the new placeholder, whose width decides how wide the box asks to be.
    keepRoomForHint();
    emojiButton->setToolTip(editBoxText(QT_TRANSLATE_NOOP("General", "Insert emoji or sticker")));
    if (saveButton)
        saveButton->setText(editBoxText(QT_TRANSLATE_NOOP("General", "Save")));
}

// Makes the Save button on first need; later calls return at once. The button starts without a
// parent and becomes a child of the container when it is added to the container's layout.
void RoomEditMessageWidgetPrivate::createSaveButton()
{
    if (saveButton)
        return;
    saveButton = ui::widgets::createSaveEditButton(nullptr);
    saveButton->setObjectName(QStringLiteral("RoomEditSaveButton"));
    saveButton->setText(editBoxText(QT_TRANSLATE_NOOP("General", "Save")));
    saveContainer = new QWidget(q);
    saveContainer->setObjectName(QStringLiteral("RoomEditSaveContainer"));
    saveContainer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    auto* box = new QHBoxLayout(saveContainer);
    box->setSpacing(0);
    box->setContentsMargins(dpiScaledMargins(QMargins(0, 8, 8, 8)));
    box->addWidget(saveButton);
    // In normal mode the container joins the end of the current row. While whispering it waits
    // hidden, and applyNormalLayout() adds it when the whisper ends.
    if (editMode == 0) {
        if (auto* outer = qobject_cast<QBoxLayout*>(q->layout()))
            outer->addWidget(saveContainer);
    } else {
        saveContainer->hide();
    }
    connect(saveButton, &diduda::FlatButton::clicked, q, &RoomEditMessageWidget::saveButtonClicked);
}

// Width at which the placeholder fits on one line: the text plus the document margin and frame on
// both sides and the cursor. With a margin of 4, a cursor of 1, no frame and a text of 120, it is
// 8 + 1 + 0 + 120 = 129. The margin is fractional and is rounded up, so the last letter is not
// cut.
int RoomEditMessageWidgetPrivate::hintWidth() const
{
    const int margins = qCeil(2 * editField->document()->documentMargin()) + editField->cursorWidth()
        + 2 * editField->frameWidth();
    return editField->fontMetrics().horizontalAdvance(editField->placeholderText()) + margins;
}

// Called whenever the hint's width may have changed, that is after a new translation or a new font
// of the field.
void RoomEditMessageWidgetPrivate::keepRoomForHint()
{
    // The box asks for room for its whole hint (minimumSizeHint), and whoever holds it learns so.
    if (QLayout* layout = q->layout())
        layout->invalidate();
    q->updateGeometry();
}

QSize RoomEditMessageWidget::minimumSizeHint() const
{
    // Room for the whole "Write a message..." hint; a box forced narrower still cuts it tidily.
    QSize hint = QWidget::minimumSizeHint();
    // The base hint already counts the field's own minimum, so just the difference is added. With
    // a field minimum of 70 and a hint width of 129 the box asks for 59 more; a field that is wide
    // enough adds nothing.
    const int more = d->hintWidth() - d->editField->minimumSizeHint().width();
    if (more > 0)
        hint.rwidth() += more;
    return hint;
}

// Watches the box, the field and the emoji button. Apart from the slash that starts a whisper,
// events are passed on, so the field still handles the keys acted on here.
bool RoomEditMessageWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == q && event->type() == QEvent::Show) {
        QWidget::setTabOrder(editField, sendGiftButton);
        QWidget::setTabOrder(sendGiftButton, emojiButton);
        return false;
    }
    if (watched == editField) {
        switch (event->type()) {
        case QEvent::FontChange:
            keepRoomForHint();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                // Escape first ends a whisper and keeps the typed text. A second press, now in
                // normal mode, empties the field.
                if (editMode == 1) {
                    q->cancelWhisper();
                } else if (!editField->document()->isEmpty()) {
                    // As one edit, so Ctrl+Z brings the line back; clear() would drop the undo steps.
                    QTextCursor cursor = editField->textCursor();
                    cursor.select(QTextCursor::Document);
                    cursor.removeSelectedText();
                    editField->setTextCursor(cursor);
                }
            } else if (key->key() == Qt::Key_Backspace) {
                // With the cursor at the start and nothing selected there is nothing to delete, so
                // Backspace removes the whisper instead. A selection that ends at position 0 is
                // still deleted as usual. In normal mode the call changes no layout and leaves the
                // focus in the field.
                const QTextCursor cursor = editField->textCursor();
                if (cursor.position() == 0 && !cursor.hasSelection())
                    q->cancelWhisper();
            } else if (key->text() == QLatin1String("/") && editMode == 0
                && editField->document()->isEmpty()) {
                // A slash typed into an empty box opens a whisper. The label is shown before the
                // signal goes out, because whisperMenuPosition() is worked out from it, and
                // returning true keeps the slash out of the field, as the label already shows it.
                q->startWhisperPattern(QString());
                emit q->startedWhisperEdit();
                return true;
            }
            break;
        }
        case QEvent::Enter:
            emit q->innerEditFieldMouseEntered();
            break;
        case QEvent::Leave:
            emit q->innerEditFieldMouseLeave();
            break;
        default:
            break;
        }
    } else if (watched == emojiButton) {
        if (event->type() == QEvent::Enter)
            emit q->emojiButtonMouseEntered();
        else if (event->type() == QEvent::Leave)
            emit q->emojiButtonMouseLeave();
    }
    return QObject::eventFilter(watched, event);
}

RoomEditMessageWidget::RoomEditMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomEditMessageWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("RoomEditMessageWidget"));
    // Called from the body, when d is already set, so that overrides such as minimumSizeHint() can
    // reach it if Qt calls them while the box is being built.
    d->build();
}

RoomEditMessageWidget::~RoomEditMessageWidget()
{
    // The children outlive the private part and this class's part of the object: nothing they
    // do while they go may reach either.
    removeEventFilter(d.get());
    d->editField->removeEventFilter(d.get());
    d->emojiButton->removeEventFilter(d.get());
    // These are the connections that end in the box itself. Those that end in the private object,
    // such as the one for sizeHintChanged, go when it is destroyed.
    for (QObject* child : { static_cast<QObject*>(d->editField), static_cast<QObject*>(d->emojiButton),
             static_cast<QObject*>(d->sendGiftButton), static_cast<QObject*>(d->whisperLabel) })
        disconnect(child, nullptr, this, nullptr);
    if (d->saveButton)
        disconnect(d->saveButton, nullptr, this, nullptr);
}

QString RoomEditMessageWidget::text() const
{
    return d->editField->text();
}

QString RoomEditMessageWidget::plainText() const
{
    return d->editField->toPlainText();
}

void RoomEditMessageWidget::setText(const QString& text)
{
    d->editField->setText(text);
    // Puts the cursor behind the loaded text, so typing goes on at its end.
    d->editField->moveCursor(QTextCursor::End);
}

void RoomEditMessageWidget::setPlainText(const QString& text)
{
    d->editField->setPlainText(text);
}

void RoomEditMessageWidget::clear()
{
    d->editField->clear();
}

int RoomEditMessageWidget::cursorPosition() const
{
    return d->editField->textCursor().position();
}

QPoint RoomEditMessageWidget::cursorPoint() const
{
    // cursorRect() is relative to the viewport, which lies inside the field, so the point is
    // mapped from there and follows the field's scrolling.
    const QRect r = d->editField->cursorRect();
    return d->editField->viewport()->mapTo(const_cast<RoomEditMessageWidget*>(this), r.topRight());
}

// With "hi @al" and the cursor at 6, a count of 3 and the text "@alex " give "hi @alex " and leave
// the cursor at 9. Deleting stops at the start of the text if the count is larger than what stands
// before the cursor.
void RoomEditMessageWidget::replaceBeforeCursor(int count, const QString& text)
{
    QTextCursor cursor = d->editField->textCursor();
    // One edit block makes the deletions and the insertion a single undo step.
    cursor.beginEditBlock();
    for (int i = 0; i < count; ++i)
        cursor.deletePreviousChar();
    cursor.insertText(text);
    cursor.endEditBlock();
    // textCursor() returned a copy, so the field's own cursor has to be set to the new place.
    d->editField->setTextCursor(cursor);
}

// Records one coloured range; scheduleHighlights() draws the list later. Callers colour the whole
// text first and then the single ranges, since a wide range removes the ones inside it.
void RoomEditMessageWidget::highlightRange(
    int from, int to, const QColor& textColor, const QColor& background)
{
    QTextDocument* doc = d->editField->document();
    // The document counts its closing paragraph mark as a character: "hello" has 6, so the last
    // position is 5. An empty document gives 0, and out-of-range arguments are clamped rather than
    // refused.
    const int last = std::max(0, doc->characterCount() - 1);
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    auto& list = d->highlights;
    if (from == 0 && to >= last && background == Qt::white) {
        // The whole text on the field's own background is the field's text colour: no selection
        // drawn over every line on each keystroke, and the mentions above it start afresh.
        if (textColor != d->baseTextColor) {
            // Remembered so that repeated calls with the same colour, as on each repaint, do not
            // set the field's colours again.
            d->baseTextColor = textColor;
            const QColor off(0xCC, 0xCC, 0xCC);
            diduda::StateColors colors;
            colors.setColors(0, textColor, textColor, textColor, off);
            colors.setColors(1, textColor, textColor, textColor, off);
            colors.setColors(2, off, off, off, off);
            d->editField->setTextColors(colors);
        }
        // Kept for the ranges that follow: placing a new cursor lays out its whole paragraph.
        d->recycledHighlights = list;
        // The pass scheduled next also clears the old marks from the field when no ranges follow.
        list.clear();
        d->scheduleHighlights();
        return;
    }
    // A range that covers earlier ones paints over them completely: they go.
    list.erase(std::remove_if(list.begin(), list.end(),
                   [&](const QTextEdit::ExtraSelection& s) {
                       // Ranges whose text was deleted have no selection left and are dropped too.
                       // One that merely overlaps stays: 3 to 8 survives a new range of 5 to 12.
                       return s.cursor.isNull() || !s.cursor.hasSelection()
                           || (s.cursor.selectionStart() >= from && s.cursor.selectionEnd() <= to);
                   }),
        list.end());
    // An empty or reversed range adds nothing, for instance a mention clamped to the end of a
    // shortened text.
    if (from < to) {
        QTextEdit::ExtraSelection selection;
        selection.format.setForeground(textColor);
        selection.format.setBackground(background);
        auto& recycled = d->recycledHighlights;
        // Recycled cursors have moved with the edits, so they are matched by where they stand now.
        // The format must match as well, or a mention whose colour changed would keep its old
        // look.
        const auto reusable
            = std::find_if(recycled.begin(), recycled.end(), [&](const QTextEdit::ExtraSelection& s) {
                  return s.cursor.selectionStart() == from && s.cursor.selectionEnd() == to
                      && s.format == selection.format;
              });
        if (reusable != recycled.end()) {
            // The cursor is copied before the erase, which ends the iterator, and the entry is
            // removed so that it serves one range only.
            selection.cursor = reusable->cursor;
            recycled.erase(reusable);
        } else {
            selection.cursor = QTextCursor(doc);
            selection.cursor.setPosition(from);
            selection.cursor.setPosition(to, QTextCursor::KeepAnchor);
        }
        list.append(selection);
    }
    d->scheduleHighlights();
}

// The placeholder is measured with the field's font and the text is laid out with the document's
// default font, so both are set to keep them alike.
void RoomEditMessageWidget::setEditorFont(const QFont& font)
{
    d->editField->setFont(font);
    d->editField->document()->setDefaultFont(font);
}

void RoomEditMessageWidget::setEmojiSize(int size)
{
    d->editField->setEmojiSize(size);
}

// Disables the two children and not the box, so changeEvent() does not run for it: the draft stays
// and disabled() is not emitted.
void RoomEditMessageWidget::setInputEnabled(bool enabled)
{
    d->emojiButton->setEnabled(enabled);
    d->editField->setEnabled(enabled);
}

void RoomEditMessageWidget::setSaveButtonVisible(bool visible)
{
    d->createSaveButton();
    d->saveButton->setVisible(visible);
    // The button's own state records the wish, while the container shows in normal mode only.
    // applyNormalLayout() reads that state when a whisper ends.
    d->saveContainer->setVisible(visible && d->editMode == 0);
    d->updateHeight();
}

// Opens or updates a whisper without an addressee. Dropping the target matters when one was
// already chosen: otherwise the text would still go to that member while the label shows a
// pattern.
void RoomEditMessageWidget::startWhisperPattern(const QString& pattern)
{
    d->whisperTarget.reset();
    d->enterWhisperMode();
    d->whisperLabel->setText(QStringLiteral("/") + pattern);
    d->whisperLabel->show();
    // Needed again after enterWhisperMode(), as the label has its text and the whisper layout its
    // margins only now.
    d->updateHeight();
    // The whisper menu takes the keys from here on.
    d->editField->clearFocus();
}

// Sets the addressee, usually after a pattern. The mode and layout then stay as they are, and the
// target and label text change.
void RoomEditMessageWidget::startWhisperTo(int userId, const QString& nickname)
{
    d->whisperTarget = userId;
    d->enterWhisperMode();
    d->whisperLabel->setText(
        QCoreApplication::translate("General", "/whisper to %1:").arg(duzi::utils::displayedText(nickname)));
    d->whisperLabel->show();
    d->updateHeight();
}

// Returns to normal mode but keeps the typed text. The focus goes back to the field, because
// startWhisperPattern() took it away.
void RoomEditMessageWidget::cancelWhisper()
{
    d->whisperTarget.reset();
    if (d->editMode != 0) {
        // Mode and bounds change before updateHeight(), or the height would still count the label
        // and be clamped to the whisper range.
        d->editMode = 0;
        setMinimumHeight(dpiScaledY(kNormalMinHeight));
        setMaximumHeight(dpiScaledY(kNormalMaxHeight));
        d->updateHeight();
        d->applyNormalLayout();
    }
    d->whisperLabel->clear();
    d->whisperLabel->hide();
    d->editField->setFocus();
}

void RoomEditMessageWidget::cancelUntargetedWhisper()
{
    // In normal mode or with an addressee chosen nothing happens, so a late call cannot wipe a
    // message being written.
    if (d->editMode != 1 || d->whisperTarget)
        return;
    cancelWhisper();
    clear();
}

std::optional<int> RoomEditMessageWidget::whisperTarget() const
{
    return d->whisperTarget;
}

int RoomEditMessageWidget::editMode() const
{
    return d->editMode;
}

// Places the menu so that its lower edge lies 6 scaled pixels below the top of the box. At a scale
// of 1 a menu 200 high starts at 6 - 200 = -194.
QPoint RoomEditMessageWidget::whisperMenuPosition(int menuHeight) const
{
    return mapToGlobal(QPoint(d->whisperLabel->x() - dpiScaledX(28), dpiScaledY(6) - menuHeight));
}

void RoomEditMessageWidget::insertEmoji(const duzi::emojione::Emoji* emoji)
{
    d->editField->insertEmoji(emoji);
    d->editField->setFocus();
}

void RoomEditMessageWidget::setEmojiButtonState(int state)
{
    d->emojiButton->setVariant(state);
}

QWidget* RoomEditMessageWidget::editField() const
{
    return d->editField;
}

bool RoomEditMessageWidget::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    // A child's new size hint or visibility arrives as a LayoutRequest, and the height has to
    // follow it.
    if (event->type() == QEvent::LayoutRequest)
        d->updateHeight();
    return result;
}

void RoomEditMessageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ui::widgets::messageEditFrameColor(d->editField));
    pen.setWidth(dpiScaledX(2));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the line, so the frame is drawn 1 inside the edge;
    // otherwise its outer half would be cut off.
    painter.drawRoundedRect(contentsRect().marginsRemoved(dpiScaledMargins(QMargins(1, 1, 1, 1))),
        dpiScaledXF(2), dpiScaledYF(2));
}

void RoomEditMessageWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // Only a disable of the box itself drops the draft; a disabled ancestor (the private
        // room's chat hidden, say) keeps what the user has not sent yet.
        if (testAttribute(Qt::WA_ForceDisabled))
            d->editField->clear();
        // Emitted for a disabled ancestor too, so listeners can close their popups even when the
        // draft is kept.
        emit disabled();
    } else if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
    }
}

} // namespace ui::rooms
