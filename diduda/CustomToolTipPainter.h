#pragma once

#include <Qt>

class QWidget;

namespace diduda {

// Shows a widget's tool-tip text in the program's own tool-tip window instead of the toolkit's.
class CustomToolTipPainter
{
public:
    virtual ~CustomToolTipPainter() = default;

    // The widget owns the painter. A widget that has one already keeps it (and gets it back).
    static CustomToolTipPainter* install(QWidget* widget);

    // Tool-tip texts are plain text unless the widget's owner asks for Qt::RichText (or Qt::AutoText).
    virtual void setTextFormat(Qt::TextFormat format) = 0;
};

} // namespace diduda
