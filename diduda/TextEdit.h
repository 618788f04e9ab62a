#pragma once

#include "diduda/base/StateColors.h"

#include <QTextEdit>

#include <memory>

namespace diduda {

class TextEditPrivate;

// The multi-line input: no scroll bars, a rounded border and fill whose colours follow focus,
// hover, enablement and an invalid-input flag; pastes plain text only.
class TextEdit : public QTextEdit
{
public:
    explicit TextEdit(QWidget* parent = nullptr);
    ~TextEdit() override;

    void setBorderColors(const StateColors& colors);
    StateColors borderColors() const;
    void setBackgroundColors(const StateColors& colors);
    StateColors backgroundColors() const;
    void setInvalid(bool invalid);
    bool isInvalid() const;

    // The state the colours are moving to: variant from focus and the invalid flag, mode from
    // hover and enablement.
    ButtonState colorState() const;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::unique_ptr<TextEditPrivate> d;
};

} // namespace diduda
