#pragma once

#include <QWidget>

#include <memory>

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::video {

struct MinimizedVideoBarButtonPanelPrivate;

// The narrow strip that stands in for the room's video grid while it is minimized; its one button
// brings the grid back. Look 1 is dark, any other the light one.
class MinimizedVideoBarButtonPanel : public QWidget
{
    Q_OBJECT

public:
    MinimizedVideoBarButtonPanel(int look, QWidget* parent = nullptr);
    ~MinimizedVideoBarButtonPanel() override;

    diduda::IconedButton* restoreButton() const;

signals:
    void restoreButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MinimizedVideoBarButtonPanelPrivate> d;
};

} // namespace ui::video
