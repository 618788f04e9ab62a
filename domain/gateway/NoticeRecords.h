#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>

namespace brevont
{
namespace domain
{

struct ZezMessageContext
{
};

struct ZezButton
{
};

struct MessageCastData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::ZezMessageContext)
Q_DECLARE_METATYPE(brevont::domain::ZezButton)
Q_DECLARE_METATYPE(brevont::domain::MessageCastData)
