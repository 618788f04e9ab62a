#pragma once

#include "diduda/IWindowContainer.h"

#include <QMargins>

#include <memory>

namespace diduda {

class WindowContainerBasePrivate;

// A window without the system frame: a painted border, a caption area (the header widget) that
// moves the window, invisible borders that resize it, and the maximised or restored state the
// layout, border and header follow. Moving and resizing go through the window manager, or are done
// by hand where there is none.
class WindowContainerBase : public IWindowContainer
{
    Q_OBJECT

public:
    explicit WindowContainerBase(QWidget* parent = nullptr);
    ~WindowContainerBase() override;

    void setWidget(QWidget* widget) override;
    virtual void setMinimizable(bool minimizable);
    virtual void setMaximizable(bool maximizable);
    virtual void onMaximized();
    virtual void onRestored();

    void setBorderColor(const QColor& color);
    void setResizeMargins(const QMargins& margins);
    // The painted border on every side, none while maximised.
    QMargins borderMargins() const;
    // Remembered for the hit test and put at the top of the layout.
    void setHeaderWidget(QWidget* header);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowContainerBasePrivate;
    std::unique_ptr<WindowContainerBasePrivate> d;
};

} // namespace diduda
