/*
 * Turns six line edits into one code field. A text change in a cell reaches onCellTextChanged,
 * which either spreads a pasted code over the cells or hands that one cell to applyTypingRule; the
 * rule cuts the text down to one digit, moves the focus and emits the signals. Backspace comes in
 * separately, through the event filter. The public setters just pass their value on to each cell.
 */
#include "ui/auth/SixDigitCodeWidget.h"

#include "diduda/LineEdit.h"
#include "ui/auth/SixDigitCodeWidget_p.h"
#include "ui/helpers/Dpi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

namespace ui::auth {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// The widget is both the QObject parent and, through d, the owner. That still gives one deletion:
// d goes before the QWidget base deletes its children, and a destroyed child leaves its parent's
// list. The cells are children of the widget, so they outlive this object briefly.
SixDigitCodeWidgetPrivate::SixDigitCodeWidgetPrivate(SixDigitCodeWidget* q)
    : QObject(q)
    , q(q)
{
    diduda::LineEdit** named[] = { &cell0, &cell1, &cell2, &cell3, &cell4, &cell5 };
    for (int i = 0; i < 6; ++i) {
        auto* cell = new diduda::LineEdit(q);
        const QString name = QStringLiteral("OTP Input Field %1").arg(i);
        cell->setAccessibleName(name);
        cell->setAccessibleDescription(name);
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        cell->setBorderRadius(dpiScaledY(3));
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textChanged, this, [this, cell] { onCellTextChanged(cell); });
        connect(cell, &diduda::LineEdit::mousePressed, this, [cell] {
            cell->setFocus();
            // With the old digit selected, the next key replaces it.
            cell->selectAll();
        });
        *named[i] = cell;
        cells.append(cell);
    }

    auto* layout = new QHBoxLayout(q);
    layout->setSpacing(dpiScaledX(8));
    layout->setContentsMargins(0, 0, 0, 0);
    for (diduda::LineEdit* cell : cells)
        layout->addWidget(cell);

    q->setFocusProxy(cell0);
}

void SixDigitCodeWidgetPrivate::onCellTextChanged(diduda::LineEdit* cell)
{
    // textChanged does not tell a paste from typing, so the cell's text is compared with the
    // clipboard. With 123456 pasted into an empty cell both sides match, and cell 0 gets 1 and
    // cell 5 gets 6, whichever cell took the paste.
    const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard).trimmed();
    if (pasted.size() == 6 && pasted == cell->text().trimmed()) {
        // Every cell gets its character and runs the typing rule exactly once, even when its
        // text does not change, so the last one reports the code.
        for (int i = 0; i < cells.size(); ++i) {
            {
                const QSignalBlocker blocker(cells.at(i));
                cells.at(i)->setText(pasted.at(i));
            }
            applyTypingRule(cells.at(i));
        }
        return;
    }
    applyTypingRule(cell);
}

void SixDigitCodeWidgetPrivate::applyTypingRule(diduda::LineEdit* cell)
{
    // Without the Unicode properties option, the digit class matches just 0 to 9.
    static const QRegularExpression oneDigit(QStringLiteral("^[\\d]{1}$"));
    {
        // The rule itself settles the text; its own changes must not run it again.
        const QSignalBlocker blocker(cell);
        // The rightmost character wins: with 3 in the cell, typing 7 behind it gives 37, which
        // becomes 7.
        if (cell->text().size() > 1)
            cell->setText(cell->text().right(1));
        if (!oneDigit.match(cell->text()).hasMatch())
            cell->clear();
    }
    const int i = cells.indexOf(cell);
    // A filled cell before the last passes the focus on. The other branch is reached by the last
    // cell or by an emptied one, and an empty cell fails the all_of test, so codeEntered comes
    // from filling the last cell.
    if (!cell->text().isEmpty() && i + 1 < cells.size()) {
        cells.at(i + 1)->setFocus();
        cells.at(i + 1)->selectAll();
    } else if (std::all_of(cells.begin(), cells.end(),
                   [](const diduda::LineEdit* c) { return !c->text().isEmpty(); })) {
        QString code;
        for (const diduda::LineEdit* c : cells)
            code += c->text();
        emit q->codeEntered(code);
    }
    // Follows codeEntered when both are sent, and comes six times for a pasted code, once per
    // cell.
    emit q->textChanged();
}

bool SixDigitCodeWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        const int i = cells.indexOf(static_cast<diduda::LineEdit*>(watched));
        // Cell 0 has no cell before it. Backspace in cell 3 empties cell 2 and moves the focus
        // there, and cell 3 still gets the key.
        if (i >= 1) {
            cells.at(i - 1)->clear();
            cells.at(i - 1)->setFocus();
        }
    }
    // Never consumed: the cell then deletes as usual.
    return QObject::eventFilter(watched, event);
}

SixDigitCodeWidget::SixDigitCodeWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SixDigitCodeWidgetPrivate>(this))
{
}

SixDigitCodeWidget::~SixDigitCodeWidget() = default;

void SixDigitCodeWidget::clear()
{
    // Each cell that held a digit reports its own change, so textChanged comes once per filled
    // cell.
    for (diduda::LineEdit* cell : d->cells)
        cell->clear();
}

void SixDigitCodeWidget::setCellSize(const QSize& size)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setFixedSize(size);
}

void SixDigitCodeWidget::setFont(const QFont& font)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setFont(font);
}

void SixDigitCodeWidget::setTextColors(const diduda::StateColors& colors)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setTextColors(colors);
}

void SixDigitCodeWidget::setBackgroundColors(const diduda::StateColors& colors)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setBackgroundColors(colors);
}

void SixDigitCodeWidget::setFocusedBackgroundColors(const diduda::StateColors& colors)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setFocusedBackgroundColors(colors);
}

void SixDigitCodeWidget::setBorderColors(const diduda::StateColors& colors)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setBorderColors(colors);
}

void SixDigitCodeWidget::setFocusedBorderColors(const diduda::StateColors& colors)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setFocusedBorderColors(colors);
}

void SixDigitCodeWidget::setBorderVisible(bool visible)
{
    for (diduda::LineEdit* cell : d->cells)
        cell->setBorderVisible(visible);
}

} // namespace ui::auth
