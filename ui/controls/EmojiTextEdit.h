#pragma once

#include "diduda/base/StateColors.h"

#include <QTextEdit>

#include <memory>

namespace ui::controls {

class EmojiTextEditPrivate;

// A text editor for short texts with emoji. Return and Enter are reported, not inserted; the
// colours follow focus (variant 1 with focus, 0 without, 2 disabled).
class EmojiTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit EmojiTextEdit(QWidget* parent = nullptr);
    ~EmojiTextEdit() override;

    // Plain text in and out: other people's text is never markup here.
    void setText(const QString& text);
    QString text() const;
    void setBackgroundColors(const diduda::StateColors& colors);
    void setTextColors(const diduda::StateColors& colors);
    // Word boundaries or anywhere (true), or no wrapping (false).
    void setWrapAnywhere(bool on);

    QSize sizeHint() const override;

signals:
    void returnPressed();
    void stateChanged();
    void sizeHintChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<EmojiTextEditPrivate> d;
};

} // namespace ui::controls
