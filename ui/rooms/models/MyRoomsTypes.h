#pragma once

#include <QMetaType>

namespace ui::rooms {

// The my-rooms groups; the value is also the group's place in the list.
enum MyRoomsGroupType {
    Owned = 0,
    Administered = 1,
    Followed = 2,
    RecentlyVisited = 3,
};

// Which rooms a filtered my-rooms group keeps; any other value keeps none.
enum FilterState {
    All = 0,
    Public = 1,
    Private = 2,
};

} // namespace ui::rooms

Q_DECLARE_METATYPE(ui::rooms::MyRoomsGroupType)
Q_DECLARE_METATYPE(ui::rooms::FilterState)
