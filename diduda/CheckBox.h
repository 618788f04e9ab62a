#pragma once

#include "diduda/BaseButton.h"
#include "diduda/base/StateColors.h"

#include <QMargins>

#include <memory>

namespace diduda {

class StateIndicator;

class CheckBoxPrivate;

// A checkable text with an indicator beside it (an on/off switch unless replaced). The checked flag
// becomes the state's variant; every state change fades the text colour and tells the indicator.
// Space toggles it; Return and Enter do not.
class CheckBox : public BaseButton
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent = nullptr);
    ~CheckBox() override;

    void setText(const QString& text);
    QString text() const;
    void setFont(const QFont& font);
    QFont font() const;
    void setWordWrap(bool wrap);
    void setTextColors(const StateColors& colors);
    // The colour for every mode of variants 0 and 1; other variants keep theirs.
    void setTextColor(const QColor& color);
    // A negative duration restores 200 ms.
    void setAnimationDuration(int durationMs);
    int animationDuration() const;
    // Space between the indicator and the text.
    void setSpacing(int spacing);
    // Takes the indicator and deletes the previous one.
    void setIndicator(StateIndicator* indicator);
    void setIndicatorAlignment(Qt::Alignment alignment);
    // Margins around the indicator (not the widget's own contents margins).
    void setContentsMargins(const QMargins& margins);
    void setTextAlignment(Qt::Alignment alignment);
    void setTextContentsMargins(const QMargins& margins);

    QSize minimumSizeHint() const override;
    void updateState(const ButtonState& state) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<CheckBoxPrivate> d;
};

} // namespace diduda
