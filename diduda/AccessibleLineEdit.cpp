/*
 * Exposes a QLineEdit to assistive clients as editable text. One object serves as widget, text and
 * editable-text interface, and interface_cast hands out the right view of it. Content is read
 * through displayText(), so a masked field yields its mask characters. Edits build a complete new
 * string and go through setEditedText, which reports them as typed. No text or cursor position is
 * cached here.
 */
#include "diduda/AccessibleLineEdit.h"

#include "diduda/AccessibleNames.h"

#include <QLineEdit>

namespace diduda {

namespace {

constexpr int kAccessibleCursorOffset = -2;

} // namespace

AccessibleLineEdit::AccessibleLineEdit(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleLineEdit::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    // The static_cast moves the pointer to the matching base before it becomes void*; with several
    // bases, returning plain "this" would give the caller a wrong address.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLineEdit::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return readableName(widget());
    if (kind == QAccessible::Description)
        return readableDescription(widget(), readableName(widget()));
    QString answer;
    if (kind == QAccessible::Value)
        answer = lineEdit()->displayText();
    if (answer.isEmpty())
        answer = QAccessibleWidget::text(kind);
    return answer;
}

void AccessibleLineEdit::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    setEditedText(text);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    // Any echo mode but Normal counts as a password field, including NoEcho and
    // PasswordEchoOnEdit.
    if (lineEdit()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // The offsets are zeroed first, so an index other than 0 yields an empty range instead of
    // leaving them unset.
    if (selectionIndex != 0)
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + lineEdit()->selectedText().size();
}

int AccessibleLineEdit::selectionCount() const
{
    return 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    // The end is exclusive: 1 to 4 of "abcdef" gives "bcd". A reversed range stops here, because a
    // length of -1 would make mid() return the whole rest of the text.
    if (endOffset < startOffset)
        return QString();
    return lineEdit()->displayText().mid(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::resolvedOffset(int offset) const
{
    // With the cursor at 5, offset -2 becomes 5 and 3 stays 3. An offset of -1, which Qt's base
    // class reads as the end of the text, passes through.
    return offset == kAccessibleCursorOffset ? cursorPosition() : offset;
}

QString AccessibleLineEdit::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    // The base class finds the boundaries through text() and characterCount(), so it too works on
    // the displayed text.
    return QAccessibleTextInterface::textBeforeOffset(
        resolvedOffset(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(
        resolvedOffset(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(
        resolvedOffset(offset), boundaryType, startOffset, endOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return lineEdit()->displayText().size();
}

QRect AccessibleLineEdit::characterRect(int) const
{
    return QRect();
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    // The point arrives in screen coordinates, while cursorPositionAt expects the field's own.
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the cursor scrolls it into view. The start comes last so that it is visible even when
    // the range is wider than the field; the cursor stays there.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}

void AccessibleLineEdit::setEditedText(const QString& text)
{
    QLineEdit* edit = lineEdit();
    // setText() emits textChanged but not textEdited, so the latter is sent by hand, after the
    // change, for handlers that follow the user's typing. It also moves the cursor to the end and
    // clears the undo history.
    edit->setText(text);
    emit edit->textEdited(text);
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    // Removing 1 to 3 from "abcd" leaves "ad"; the field itself changes once, in setEditedText.
    setEditedText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString& text)
{
    setEditedText(lineEdit()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Done in one step, so listeners get a single textEdited: replacing 1 to 3 of "abcd" with "X"
    // reports "aXd" and no state in between.
    setEditedText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace diduda
