#pragma once

#include "diduda/BaseButton.h"

#include <memory>

namespace diduda {

class ToolButtonPrivate;

// A fixed-width button with an icon above a small wrapped label.
class ToolButton : public BaseButton
{
public:
    explicit ToolButton(const QString& iconPath, QWidget* parent = nullptr);
    ~ToolButton() override;

    void setText(const QString& text);
    QString text() const;

    void updateState(const ButtonState& state) override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ToolButtonPrivate> d;
};

} // namespace diduda
