#pragma once

#include <QWidget>

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::video {

// The narrow strip that stands in for the room's video grid while it is minimized; its one button
// brings the grid back.
class MinimizedVideoBarButtonPanel : public QWidget
{
    Q_OBJECT

public:
    MinimizedVideoBarButtonPanel(int kind, QWidget* parent = nullptr);

signals:
    void restoreButtonClicked();

private:
    diduda::IconedButton* restoreButton_ = nullptr;
};

} // namespace ui::video
