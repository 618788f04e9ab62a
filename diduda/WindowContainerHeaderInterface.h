#pragma once

#include <QWidget>

namespace diduda {

// The caption area of a frameless window: pressing it moves the window, except on its controls.
class WindowContainerHeaderInterface : public QWidget
{
    Q_OBJECT

public:
    explicit WindowContainerHeaderInterface(QWidget* parent = nullptr);
    ~WindowContainerHeaderInterface() override;

    // Whether the point (in the header's own coordinates) lies on an interactive part.
    virtual bool isControlAt(int x, int y) const = 0;
};

} // namespace diduda
