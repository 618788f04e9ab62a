/*
 * Defines the destructors of the two picture source interfaces out of line.
 */
#include "ui/sliders/ListenerSources.h"

namespace ui::sliders {

UserPictureSource::~UserPictureSource() = default;

RoomPictureSource::~RoomPictureSource() = default;

} // namespace ui::sliders
