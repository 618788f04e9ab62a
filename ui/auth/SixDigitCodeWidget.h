#pragma once

#include "diduda/base/StateColors.h"

#include <QWidget>

#include <memory>

namespace ui::auth {

class SixDigitCodeWidgetPrivate;

// Six one-digit cells for a one-time code. Typing moves along, Backspace moves back, a pasted
// six-character code is spread over the cells, and the whole code is reported once the last cell
// is filled while all the others are. The code is always the cells' texts, nothing kept aside.
class SixDigitCodeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SixDigitCodeWidget(QWidget* parent = nullptr);
    ~SixDigitCodeWidget() override;

    void clear();
    void setCellSize(const QSize& size);
    void setFont(const QFont& font);
    void setTextColors(const diduda::StateColors& colors);
    void setBackgroundColors(const diduda::StateColors& colors);
    void setFocusedBackgroundColors(const diduda::StateColors& colors);
    void setBorderColors(const diduda::StateColors& colors);
    void setFocusedBorderColors(const diduda::StateColors& colors);
    void setBorderVisible(bool visible);

signals:
    void textChanged();
    void codeEntered(const QString& code);

private:
    std::unique_ptr<SixDigitCodeWidgetPrivate> d;
};

} // namespace ui::auth
