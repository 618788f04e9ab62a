#pragma once

#include "diduda/BaseButton.h"

#include <memory>

namespace diduda {

class IconedButtonPrivate;

// An icon-only button cross-fading between the pictures of its states. A missing or broken icon
// leaves an empty button (and a log line) instead of failing the construction.
class IconedButton : public BaseButton
{
public:
    explicit IconedButton(const QString& iconPath, QWidget* parent = nullptr);
    ~IconedButton() override;

    QSize imageSize() const;
    // Painted size of the icon; an empty size fills the whole button.
    void setIconSize(const QSize& size);
    void setIconHorizontalOffset(int offset);
    void setIconVerticalOffset(int offset);
    // A negative duration restores the default 200 ms.
    void setAnimationDuration(int durationMs);

    void updateState(const ButtonState& state) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<IconedButtonPrivate> d;
};

} // namespace diduda
