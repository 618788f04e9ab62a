#pragma once

#include "diduda/FlatButton.h"

#include <memory>

namespace ui::rooms {

class BaseMicButtonPrivate;

// The large talk button of a room: paints its own rounded frame from two animated colours and keeps
// a microphone picture in its centre. The kinds decide when it looks green and which picture shows.
class BaseMicButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit BaseMicButton(QWidget* parent = nullptr);
    ~BaseMicButton() override;

    // Both colours jump to the current state's colours, without a transition.
    void applyStateColors();
    void setIconPath(const QString& path);
    QString iconPath() const;

    // The colours being painted now.
    QColor currentFillColor() const;
    QColor currentBorderColor() const;

    void updateState(const diduda::ButtonState& state) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<BaseMicButtonPrivate> d;
};

// The level picture for a voice level above 0, quietest first.
QString iconForVoiceLevel(double level);

} // namespace ui::rooms
