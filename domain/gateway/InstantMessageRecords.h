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

namespace im
{

struct RecentConversation
{
};

struct IncomingTextMessageData
{
};

struct IncomingStickerMessageData
{
};

struct IncomingImageMessageData
{
};

} // namespace im

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::im::RecentConversation)
Q_DECLARE_METATYPE(brevont::domain::im::IncomingTextMessageData)
Q_DECLARE_METATYPE(brevont::domain::im::IncomingStickerMessageData)
Q_DECLARE_METATYPE(brevont::domain::im::IncomingImageMessageData)
