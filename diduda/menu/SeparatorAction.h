#pragma once

#include "diduda/menu/IItemMenu.h"

#include <QFrame>
#include <QPointer>

namespace diduda::menu {

// A thin line between menu rows, inset from both sides.
class SeparatorAction : public IItemMenu
{
    Q_OBJECT

public:
    class Frame;

    explicit SeparatorAction(QObject* parent);
    ~SeparatorAction() override;

    void setInset(int inset);

private:
    QPointer<Frame> frame_;
};

class SeparatorAction::Frame : public QFrame
{
public:
    Frame();

    int inset = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The line from edge to edge.
class ModernSeparatorAction : public SeparatorAction
{
    Q_OBJECT

public:
    explicit ModernSeparatorAction(QObject* parent);
};

} // namespace diduda::menu
