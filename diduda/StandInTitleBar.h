#pragma once

#include <QWidget>

#include <memory>

namespace diduda {

class StandInTitleBarPrivate;

// The title and close button of a window whose frame is the window manager's, drawn by the window
// itself where no window manager runs: there nothing else lets the mouse close or move it. Put at
// the top of the window's layout; it shows only there, checked each time the window is shown, and
// the window grows by it as it would by a frame.
class StandInTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit StandInTitleBar(QWidget* window);
    ~StandInTitleBar() override;

    // How much the bar adds to its window's height: nothing while a window manager draws the frame.
    int addedHeight() const;
    // How much it will add when its window is next shown, while it is not shown yet.
    int heightToAdd() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<StandInTitleBarPrivate> d;
};

} // namespace diduda
