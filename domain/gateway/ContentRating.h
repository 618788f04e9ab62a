#pragma once

#include <QMetaType>

namespace brevont::domain {

// A room's content rating.
enum class ContentRating : int {
    General = 0,
    Restricted = 1,
    Adult = 2,
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::ContentRating)
