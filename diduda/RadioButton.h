#pragma once

#include "diduda/BaseButton.h"
#include "diduda/base/StateColors.h"

#include <QMargins>

#include <memory>

namespace diduda {

class RadioButtonPoint;

class RadioButtonPrivate;

// A checkable text with a round point before it; grouping and exclusivity come from ButtonGroup.
// The checked flag becomes the state's variant; Space, Return and Enter toggle it.
class RadioButton : public BaseButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent = nullptr);
    ~RadioButton() override;

    void setText(const QString& text);
    QString text() const;
    void setFont(const QFont& font);
    QFont font() const;
    // Shown at once; the next state change fades from the colour shown before.
    void setTextColor(const QColor& color);
    // A negative duration restores 200 ms.
    void setAnimationDuration(int durationMs);
    int animationDuration() const;
    // Takes the point and deletes the previous one.
    void setIndicator(RadioButtonPoint* indicator);
    // Space between the point and the text.
    void setSpacing(int spacing);
    void setTextContentsMargins(const QMargins& margins);
    QMargins textContentsMargins() const;

    void updateState(const ButtonState& state) override;

private:
    std::unique_ptr<RadioButtonPrivate> d;
};

} // namespace diduda
