#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QColor>
#include <QLatin1String>
#include <QTimer>

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

namespace brevont::data {

using domain::ClientMessageId;
using domain::RoomId;
using domain::ServerMessageId;
using domain::UserId;

namespace {

// A simulated failure arrives this long after the operation that it fails.
constexpr int kSimulatedFailureDelayMs = 1000;

// Sender ids of the service itself; 0 and below are the service's too.
constexpr UserId kWelcomeSender = -2;

bool isServerSender(UserId senderId)
{
    return senderId <= 0 || senderId == 1 || senderId == 2 || senderId == 10 || senderId == 11
        || senderId == 28;
}

// Decimal text to a number; anything but a whole decimal number in range gives 0.
template <typename T> T decimalOrZero(const std::string& digits)
{
    T value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, 10);
    if (result.ec != std::errc() || result.ptr != end)
        return 0;
    return value;
}

std::string decimalText(ServerMessageId id)
{
    return std::to_string(static_cast<long long>(id));
}

std::string decimalText(ClientMessageId id)
{
    return std::to_string(id);
}

// The name attribute of a sticker's embed markup; empty when the markup has none.
QString stickerNameOf(const QString& markup)
{
    static const QLatin1String nameAttribute("name=");
    const int name = markup.indexOf(nameAttribute);
    if (name < 0)
        return QString();
    const int start = name + nameAttribute.size() + 1; // past the opening quote
    const int end = markup.indexOf(QLatin1Char('"'), start);
    if (end < 0)
        return QString();
    return markup.mid(start, end - start);
}

// A whisper framed by the server inside a room message: the frame's kind and its inner text.
struct FramedWhisper
{
    bool framed = false;
    bool toAdmins = false;
    QString text;
};

FramedWhisper framedWhisperOf(const QString& message)
{
    FramedWhisper whisper;
    if (message.startsWith(QLatin1String("***** Private Whisper from:"))
        && message.endsWith(QLatin1String("*** End"))) {
        whisper.framed = true;
    } else if (message.startsWith(QLatin1String("@@@ Whisper to Admins from:"))
        && message.endsWith(QLatin1String("@@@ End Admin Whisper"))) {
        whisper.framed = true;
        whisper.toAdmins = true;
    } else {
        return whisper;
    }
    // The inner text lies between the first "\n " and the last " \n"; a frame without both,
    // in that order, is not a whisper the server made.
    const int open = message.indexOf(QLatin1String("\n "));
    const int close = message.lastIndexOf(QLatin1String(" \n"));
    if (open < 0 || close < open + 2) {
        whisper.framed = false;
        return whisper;
    }
    whisper.text = message.mid(open + 2, close - open - 2);
    return whisper;
}

// The parts of a room chat event that decide what it is. colorName is null for events
// without a colour field; whisper frames are read only where the server frames them.
struct RoomLine
{
    RoomId roomId;
    UserId senderId = 0;
    QString text;
    std::optional<ServerMessageId> messageId;
    const std::string* colorName = nullptr;
    bool readsWhisperFrames = false;
};

// Emits exactly one signal for one room chat event.
void emitRoomLine(BvlibGateway* owner, RoomLine&& line)
{
    if (isServerSender(line.senderId)) {
        if (line.senderId == kWelcomeSender) {
            const domain::IncomingWelcomeMessageData data { line.roomId, std::move(line.text),
                line.messageId };
            emit owner->welcomeMessageReceived(data);
        } else {
            const domain::IncomingSystemMessageData data { line.roomId, std::move(line.text),
                line.messageId };
            emit owner->systemMessageReceived(data);
        }
        return;
    }
    if (line.text.startsWith(QLatin1String("<pembed id="))) {
        const domain::IncomingStickerMessageData data { line.roomId, line.senderId, stickerNameOf(line.text),
            line.messageId };
        emit owner->stickerMessageReceived(data);
        return;
    }
    if (line.readsWhisperFrames) {
        FramedWhisper whisper = framedWhisperOf(line.text);
        if (whisper.framed) {
            const domain::IncomingWhisperMessageData data { line.roomId, line.senderId,
                std::move(whisper.text), whisper.toAdmins };
            emit owner->whisperMessageReceived(data);
            return;
        }
    }
    domain::IncomingTextMessageData data { line.roomId, line.senderId, std::move(line.text), std::nullopt,
        line.messageId };
    if (line.colorName) {
        const QColor color(QLatin1String(line.colorName->data(), int(line.colorName->size())));
        if (color.isValid())
            data.color = color;
    }
    emit owner->textMessageReceived(data);
}

// The room of a reference that names either a public table or a private room.
RoomId roomOfReference(const RoomID& reference)
{
    if (reference.visibility() != RoomID::Public)
        return RoomId::fromPrivateId(reference.id());
    return RoomId::fromTableId(reference.id());
}

} // namespace

void BvlibGateway::groupStaticMessage(const domain::RoomId& roomId, const QString& text)
{
    CliGroupStaticMessage request;
    request.set_type(Cli_GroupStaticMessage);
    request.set_group_id(roomId.groupId());
    request.set_text(utf8(text));
    d->send(request);
}

void BvlibGateway::groupMessage(const domain::RoomId& roomId, const QString& text,
    const std::optional<QColor>& color, domain::ClientMessageId clientMessageId)
{
    sendRoomLine(roomId, text, color, clientMessageId);
}

void BvlibGateway::groupStickerMessage(const domain::RoomId& roomId, const QString& stickerId,
    const QString& stickerName, domain::ClientMessageId clientMessageId)
{
    sendRoomLine(roomId, QStringLiteral("<pembed id=\"%1\" name=\"%2\"/>").arg(stickerId, stickerName),
        std::nullopt, clientMessageId);
}

// Both room-message sends: one CliGroupMessage, or the simulated failure when it is switched on.
void BvlibGateway::sendRoomLine(const domain::RoomId& roomId, const QString& text,
    const std::optional<QColor>& color, domain::ClientMessageId clientMessageId)
{
    if (d->simulateMessageFailures()) {
        QTimer::singleShot(kSimulatedFailureDelayMs, this, [this, roomId, clientMessageId] {
            emit messageUnconfirmed(roomId, clientMessageId, QStringLiteral("Simulated message send error."));
        });
        return;
    }
    CliGroupMessage request;
    request.set_type(Cli_GroupMessage);
    request.set_group_id(roomId.groupId());
    request.set_text(utf8(text));
    request.set_client_message_id(decimalText(clientMessageId));
    if (color)
        request.set_font_color(utf8(color->name(QColor::HexRgb).toUpper()));
    d->send(request);
}

void BvlibGateway::groupUserWhisper(
    const domain::RoomId& roomId, domain::UserId targetUserId, const QString& text)
{
    CliGroupUserWhisper request;
    request.set_type(Cli_GroupUserWhisper);
    request.set_group_id(roomId.groupId());
    request.set_target_uid(targetUserId);
    request.set_text(utf8(text));
    d->send(request);
}

void BvlibGateway::editRoomMessage(
    const domain::RoomId& roomId, domain::ServerMessageId messageId, const QString& newText)
{
    if (d->simulateMessageFailures()) {
        QTimer::singleShot(kSimulatedFailureDelayMs, this, [this, roomId, messageId] {
            emit editRoomMessageFailed(roomId, messageId, QStringLiteral("Simulated message edit error."));
        });
        return;
    }
    CliEditRoomMessage request;
    request.set_type(Cli_EditRoomMessage);
    request.set_group_id(roomId.groupId());
    request.set_message_id(decimalText(messageId));
    request.set_text(utf8(newText));
    d->send(request);
}

void BvlibGateway::deleteRoomMessage(const domain::RoomId& roomId, domain::ServerMessageId messageId)
{
    if (d->simulateMessageFailures()) {
        QTimer::singleShot(kSimulatedFailureDelayMs, this, [this, roomId, messageId] {
            emit deleteRoomMessageFailed(
                roomId, messageId, QStringLiteral("Simulated message delete error."));
        });
        return;
    }
    CliDeleteRoomMessage request;
    request.set_type(Cli_DeleteRoomMessage);
    request.set_group_id(roomId.groupId());
    request.set_message_id(decimalText(messageId));
    d->send(request);
}

void BvlibGateway::reportInappropriate(const domain::RoomId& roomId, domain::ServerMessageId messageId)
{
    CliReportInappropriate request;
    request.set_type(Cli_ReportInappropriate);
    request.set_group_id(roomId.groupId());
    request.set_message_id(decimalText(messageId));
    d->send(request);
}

void BvlibGateway::Impl::onGroupIM(const Payload& payload)
{
    SvrGroupIM message;
    if (!parse(message, payload))
        return;
    RoomLine line;
    line.roomId = RoomId::fromGroupId(message.group_id());
    line.senderId = message.uid();
    line.text = text(message.text()).trimmed();
    emitRoomLine(owner, std::move(line));
}

void BvlibGateway::Impl::onGroupMsgJsonOut(const Payload& payload)
{
    SvrGroupMsgJsonOut message;
    if (!parse(message, payload))
        return;
    RoomLine line;
    line.roomId = RoomId::fromGroupId(message.group_id());
    line.senderId = message.uid();
    line.text = text(message.text()).trimmed();
    const ServerMessageId messageId = decimalOrZero<ServerMessageId>(message.message_id());
    if (messageId > 0)
        line.messageId = messageId;
    if (message.has_text_color())
        line.colorName = &message.text_color();
    line.readsWhisperFrames = true;
    emitRoomLine(owner, std::move(line));
}

void BvlibGateway::Impl::onGroupStaticMessage(const Payload& payload)
{
    SvrGroupStaticMessage message;
    if (!parse(message, payload))
        return;
    const domain::RoomStatusMessageData data { RoomId::fromGroupId(message.group_id()),
        text(message.text()) };
    emit owner->statusMessageReceived(data);
}

void BvlibGateway::Impl::onGroupRelayUpdatedMsg(const Payload& payload)
{
    SvrGroupRelayUpdatedMsg message;
    if (!parse(message, payload))
        return;
    const RoomId roomId = RoomId::fromGroupId(message.group_id());
    const ServerMessageId messageId = decimalOrZero<ServerMessageId>(message.message_id());
    const std::string& action = message.action();
    if (action == "edit")
        emit owner->messageUpdated(roomId, messageId, text(message.text()).trimmed());
    else if (action == "delete")
        emit owner->messageDeleted(roomId, messageId, false);
    else if (action == "adminDelete")
        emit owner->messageDeleted(roomId, messageId, true);
    else if (action == "inappropriate")
        emit owner->messageFlaggedAsInappropriate(roomId, messageId);
}

void BvlibGateway::Impl::onGroupUpdateChatHistoryMsgOut(const Payload& payload)
{
    SvrGroupUpdateChatHistoryMsgOut message;
    if (!parse(message, payload))
        return;
    const RoomId roomId = RoomId::fromGroupId(message.group_id());
    const ServerMessageId messageId = decimalOrZero<ServerMessageId>(message.message_id());
    const std::string& action = message.action();
    const bool succeeded = message.success();
    if (action == "edit") {
        if (succeeded)
            emit owner->editRoomMessageSucceeded(roomId, messageId, text(message.text()).trimmed());
        else
            emit owner->editRoomMessageFailed(roomId, messageId, text(message.error_text()));
    } else if (action == "delete" || action == "adminDelete") {
        if (succeeded)
            emit owner->deleteRoomMessageSucceeded(roomId, messageId, action == "adminDelete");
        else
            emit owner->deleteRoomMessageFailed(roomId, messageId, text(message.error_text()));
    }
}

void BvlibGateway::Impl::onGroupMsgConfirm(const Payload& payload)
{
    SvrGroupMsgConfirm message;
    if (!parse(message, payload))
        return;
    const RoomId roomId = RoomId::fromGroupId(message.group_id());
    // Read back with the width it was sent with, so that every sent number can be matched.
    const ClientMessageId clientMessageId = decimalOrZero<ClientMessageId>(message.client_message_id());
    if (message.success())
        emit owner->messageConfirmed(
            roomId, clientMessageId, decimalOrZero<ServerMessageId>(message.message_id()));
    else
        emit owner->messageUnconfirmed(roomId, clientMessageId, text(message.error_text()));
}

void BvlibGateway::Impl::onGroupWhisper(const Payload& payload)
{
    SvrGroupWhisper message;
    if (!parse(message, payload))
        return;
    const domain::IncomingWhisperMessageData data { RoomId::fromGroupId(message.group_id()), message.uid(),
        text(message.text()).trimmed(), message.target() == SvrGroupWhisper::ToAllAdmins };
    emit owner->whisperMessageReceived(data);
}

void BvlibGateway::Impl::onGroupMention(const Payload& payload)
{
    SvrGroupMention message;
    if (!parse(message, payload))
        return;
    std::optional<RoomId> roomId;
    if (message.has_table_id())
        roomId = RoomId::fromTableId(message.table_id());
    else if (message.has_group_id())
        roomId = RoomId::fromGroupId(message.group_id());
    std::optional<QString> joinToken;
    if (message.has_join_token() && !message.join_token().empty())
        joinToken = text(message.join_token());
    emit owner->roomMentionRecieved(roomId, joinToken, message.uid(), text(message.nickname()),
        text(message.text()), decimalOrZero<ServerMessageId>(message.message_id()));
}

void BvlibGateway::Impl::onRoomUrlMetadataUpdated(const Payload& payload)
{
    SvrRoomUrlMetadataUpdated message;
    if (!parse(message, payload))
        return;
    emit owner->roomMessageUrlMetadataUpdated(roomOfReference(message.room_id()),
        decimalOrZero<ServerMessageId>(message.message_id()), text(message.metadata_json()));
}

void BvlibGateway::Impl::onRoomMessageReported(const Payload& payload)
{
    SvrRoomMessageReported message;
    if (!parse(message, payload))
        return;
    const RoomId roomId = roomOfReference(message.room_id());
    const auto messageId = static_cast<ServerMessageId>(decimalOrZero<quint64>(message.message_id()));
    qCDebug(lcGateway) << "onRoomMessageReported"
                       << (roomId.hasPrivateId() ? roomId.privateId() : roomId.tableId()) << messageId;
    emit owner->roomMessageReported(roomId, messageId);
}

} // namespace brevont::data
