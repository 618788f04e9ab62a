/*
 * Holds the cells of SixDigitCodeWidget and the rules that act on them. It needs no Q_OBJECT,
 * since it declares no signals or slots and the cells are connected through lambdas.
 */
#pragma once

#include "ui/auth/SixDigitCodeWidget.h"

#include <QObject>
#include <QVector>

namespace diduda {
class LineEdit;
} // namespace diduda

namespace ui::auth {

// Also the cells' event filter (Backspace).
class SixDigitCodeWidgetPrivate : public QObject
{
public:
    explicit SixDigitCodeWidgetPrivate(SixDigitCodeWidget* q);

    void onCellTextChanged(diduda::LineEdit* cell);
    void applyTypingRule(diduda::LineEdit* cell);

    SixDigitCodeWidget* q = nullptr;
    diduda::LineEdit* cell0 = nullptr;
    diduda::LineEdit* cell1 = nullptr;
    diduda::LineEdit* cell2 = nullptr;
    diduda::LineEdit* cell3 = nullptr;
    diduda::LineEdit* cell4 = nullptr;
    diduda::LineEdit* cell5 = nullptr;
    // The same pointers as cell0 to cell5; the index is the digit's position in the code.
    QVector<diduda::LineEdit*> cells;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::auth
