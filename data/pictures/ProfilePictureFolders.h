#pragma once

#include <QString>

namespace brevont::data {

// Where the picture caches keep their files, under the program's data folder.
QString roomImagesDirectory();
QString privateRoomImagesDirectory();
QString userImagesDirectory();

} // namespace brevont::data
