/*
 * Keeps what a line edit needs beyond QLineEdit: colour tables by focus, two animated colours for
 * its own painting, and the requested alignment.
 */
#pragma once

#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

#include <QObject>

namespace diduda {

class LineEdit;

class LineEditPrivate : public QObject
{
public:
    explicit LineEditPrivate(LineEdit* q);

    void applyColors(bool atOnce);
    void setMode(int mode);
    void placeText();

    LineEdit* q = nullptr;
    // The last mode set by pointer or enablement, passed to setMode() again when only the focus
    // changes.
    int hoverMode = 0;
    ButtonState state;
    bool borderVisible = true;
    animation::Color borderColor;
    StateColors borderColors { Qt::black };
    StateColors focusedBorderColors { Qt::black };
    animation::Color backgroundColor;
    StateColors backgroundColors { Qt::white };
    StateColors focusedBackgroundColors { Qt::white };
    StateColors textColors { Qt::black };
    StateColors placeholderColors { QColor(0, 0, 0, 127) };
    qreal borderRadius = 0;
    // The alignment asked for, which a masked text follows by the field's direction.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // True while the base alignment is one placeText() worked out, so that unmasking knows to
    // restore the requested one.
    bool placedByDirection = false;
};

} // namespace diduda
