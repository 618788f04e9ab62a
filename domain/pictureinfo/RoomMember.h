#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

namespace brevont::domain {

// One member of a joined room, as far as pictures need it.
class RoomMember
{
public:
    virtual ~RoomMember();

    virtual QColor nameColor() const = 0;
    // Possibly empty.
    virtual QString profilePictureName() const = 0;
};

} // namespace brevont::domain
