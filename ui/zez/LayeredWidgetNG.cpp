/*
 * Plays sound 9, then hands over to the inherited showOver and returns its reply unchanged.
 */
#include "ui/zez/LayeredWidgetNG.h"

#include "ui/sounds/Sounds.h"

namespace ui::zez {

LayeredWidgetNG::LayeredWidgetNG() = default;

LayeredWidgetNG::~LayeredWidgetNG() = default;

duzi::base::Reply<bool>* LayeredWidgetNG::showOver(QWidget* host)
{
    ui::sounds::play(9);
    return LayeredWidgetKV::showOver(host);
}

} // namespace ui::zez
