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

struct IncomingTextMessageData
{
};

struct IncomingStickerMessageData
{
};

struct IncomingWhisperMessageData
{
};

struct IncomingSystemMessageData
{
};

struct IncomingWelcomeMessageData
{
};

struct RoomStatusMessageData
{
};

} // namespace domain
} // namespace brevont

Q_DECLARE_METATYPE(brevont::domain::IncomingTextMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingStickerMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingWhisperMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingSystemMessageData)
Q_DECLARE_METATYPE(brevont::domain::IncomingWelcomeMessageData)
Q_DECLARE_METATYPE(brevont::domain::RoomStatusMessageData)
