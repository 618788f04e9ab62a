#pragma once

#include "diduda/PopupFrame_p.h"

namespace diduda {

class ComboBoxPopupPrivate : public PopupFrame
{
public:
    explicit ComboBoxPopupPrivate(QWidget* comboBox);

    QMargins shadowRoom() const;
    void translucencyChanged() override;

    // What the owner asked for; shown only where translucent windows work.
    bool shadowWanted = true;
    bool shadowEnabled = true;
    double radius = 0;
    bool borderVisible = true;
    QColor borderColor { QStringLiteral("#71c5ff") };

protected:
    void paintEvent(QPaintEvent* event) override;
    // The open list takes the keyboard: its arrows step the box's choice, Return closes it.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace diduda
