#pragma once

#include "domain/chathistory/ChatHistoryRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <memory>
#include <optional>

namespace brevont::data {

// Decoders of the chat-history service's JSON. Lenient: a missing key or a value of another type
// gives the field's default; nothing fails.

std::shared_ptr<domain::ChatHistoryBlock> parseChatHistoryBlock(const QJsonDocument& document);
domain::ChatHistoryMessage parseChatHistoryMessage(const QJsonObject& message);
std::shared_ptr<domain::ChatHistoryMarker> parseChatHistoryMarker(const QJsonDocument& document);
std::optional<domain::UrlMetadata> parseMessageUrlMetadata(const QJsonObject& message);
// From the "event" object of a message.
domain::ChatHistoryEventType chatHistoryEventType(const QJsonValue& event);
// From the "revision" object of a message.
domain::ChatHistoryRevisionAction chatHistoryRevisionAction(const QJsonValue& revision);

// The link-preview readers live beside their record, where the chat log core reaches them too.
using domain::parseJsonDataToUrlMetadata;
using domain::parseUrlMetadata;

} // namespace brevont::data
