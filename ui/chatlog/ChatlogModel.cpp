#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogModel_p.h"

#include "domain/ProfilePictureRepositories.h"
#include "domain/RoomId.h"
#include "duzi/display/Pixmaps.h"
#include "ui/chatlog/BlurImageDetector.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ChatFont.h"

#include <QDebug>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace ui::chatlog {

namespace msg = core::chatlog::messages;
using MessageType = msg::Message::Type;

namespace {

constexpr int noRowKind = 15;
constexpr qint64 groupSeconds = 300;

} // namespace

int itemTypeForMessageType(int messageType)
{
    static const QMap<int, int> kinds = {
        { int(MessageType::CallInfo), System },
        { int(MessageType::Deleted), Deleted },
        { int(MessageType::Gift), Gift },
        { int(MessageType::HighlightedInfo), System },
        { int(MessageType::HistoryCleared), System },
        { int(MessageType::Image), Image },
        { int(MessageType::Loading), Loading },
        { int(MessageType::LocalWarning), System },
        { int(MessageType::MsgCast), MsgCast },
        { int(MessageType::NewDivider), NewDivider },
        { int(MessageType::PrivateRoomInvite), PrivateRoomInvite },
        { int(MessageType::PublicRoomInvite), PublicRoomInvite },
        { int(MessageType::RoomFeed), System },
        { int(MessageType::RoomWelcome), Welcome },
        { int(MessageType::ServerWarning), System },
        { int(MessageType::Sticker), Sticker },
        { int(MessageType::Text), Text },
        { int(MessageType::Timestamp), Timestamp },
        { int(MessageType::Unsupported), System },
        { int(MessageType::Whisper), Whisper },
        { int(MessageType::YouTubeVideoInfo), System },
    };
    return kinds.value(messageType, noRowKind);
}

bool isGroupableMessageType(int messageType)
{
    static const QSet<int> groupable = { int(MessageType::Text), int(MessageType::Sticker),
        int(MessageType::Image), int(MessageType::Deleted) };
    return groupable.contains(messageType);
}

bool isSameMessageGroup(const msg::Message& message, const msg::Message* previous)
{
    if (!previous)
        return false;
    if (!isGroupableMessageType(int(message.type)) || !isGroupableMessageType(int(previous->type)))
        return false;
    if (message.senderId != previous->senderId)
        return false;
    return qint64(previous->time.secsTo(message.time)) < groupSeconds;
}

ChatlogModelPrivate::ChatlogModelPrivate(ChatlogModel* owner)
    : owner(owner)
{
}

namespace {

// Searched from both ends at once: live rows come and go at the bottom, old ones at the top.
template <typename List, typename Item> int positionFromEnds(const List& list, const Item* item)
{
    for (int front = 0, back = list.size() - 1; front <= back; ++front, --back) {
        if (list[front].data() == item)
            return front;
        if (list[back].data() == item)
            return back;
    }
    return -1;
}

} // namespace

int ChatlogModelPrivate::rowOf(brevont::domain::ClientMessageId id) const
{
    const RowPtr row = rowsById.value(id);
    return row ? positionFromEnds(rows, row.data()) : -1;
}

int ChatlogModelPrivate::messagePosition(const msg::Message* message) const
{
    return positionFromEnds(messages, message);
}

const msg::Message* ChatlogModelPrivate::messageAbove(int row) const
{
    // Rows keep the order of `messages`, so the nearest message row above is the previous message.
    for (int i = row - 1; i >= 0; --i) {
        if (rows[i]->message)
            return rows[i]->message.data();
    }
    return nullptr;
}

void ChatlogModelPrivate::insertMessages(
    const msg::MessageList& newMessages, const msg::MessagePtr& previous, const msg::MessagePtr& next)
{
    // One pass over the batch: an entry that has a row already (or twice in the batch) would leave
    // two rows for one id; the others get their rows and their lookup entries at once.
    msg::MessageList fresh;
    fresh.reserve(newMessages.size());
    QVector<RowPtr> newRows;
    newRows.reserve(newMessages.size());
    rowsById.reserve(rowsById.size() + newMessages.size());
    const msg::Message* last = previous.data();
    for (const msg::MessagePtr& message : newMessages) {
        if (!message)
            continue;
        RowPtr& entry = rowsById[message->clientMessageId];
        if (entry) {
            qWarning() << "[Chatlog] an entry that is shown already is not added again:"
                       << message->clientMessageId;
            continue;
        }
        if (last && !isSameMessageGroup(*message, last))
            newRows.append(RowPtr::create());
        entry = RowPtr::create(Row { itemTypeForMessageType(int(message->type)), message });
        newRows.append(entry);
        fresh.append(message);
        last = message.data();
    }
    if (fresh.isEmpty())
        return;
    if (next && !isSameMessageGroup(*next, last))
        newRows.append(RowPtr::create());

    const int insertRow = previous ? rowOf(previous->clientMessageId) + 1 : 0;
    if (insertRow < rows.size() && !rows[insertRow]->message) {
        owner->beginRemoveRows({}, insertRow, insertRow);
        rows.remove(insertRow);
        owner->endRemoveRows();
    }

    owner->beginInsertRows({}, insertRow, insertRow + newRows.size() - 1);
    // One move of the rows after the insertion, not one per new row.
    rows.insert(insertRow, newRows.size(), RowPtr());
    std::copy(newRows.cbegin(), newRows.cend(), rows.begin() + insertRow);
    const int nextPosition = next ? messagePosition(next.data()) : -1;
    const int messageAt = nextPosition < 0 ? messages.size() : nextPosition;
    messages.insert(messageAt, fresh.size(), msg::MessagePtr());
    std::copy(fresh.cbegin(), fresh.cend(), messages.begin() + messageAt);
    owner->endInsertRows();

    if (next)
        announceRow(rowOf(next->clientMessageId), { groupedWithPreviousRole });
}

QVariant ChatlogModelPrivate::messageRole(msg::Message& message, ChatlogDataRole role) const
{
    visitor.setRole(role);
    message.accept(visitor);
    return visitor.result();
}

QPixmap ChatlogModelPrivate::avatar(msg::Message& message) const
{
    const QSize size = metrics::avatarSize(fontScale);
    const int senderId = messageRole(message, senderIdRole).toInt();
    if (message.type == MessageType::Deleted && senderId == 0) {
        QPixmap disc(ui::helpers::toDevicePixels(size));
        disc.fill(QColor(26, 29, 31, 17));
        return circularPixmap(disc);
    }
    if (!userPictures)
        return {};
    const QString nickname = messageRole(message, senderNameRole).toString();
    return circularPixmap(userPictures->profilePicture(senderId, nickname, size).pixmap);
}

QPixmap ChatlogModelPrivate::roomPicture(msg::Message& message, ChatlogDataRole roomIdRole) const
{
    if (!roomPictures)
        return {};
    const auto roomId = messageRole(message, roomIdRole).value<brevont::domain::RoomId>();
    return squareMaskedPixmap(
        roomPictures->profilePicture(roomId, metrics::invitationRoomPictureSize()).pixmap);
}

QVariant ChatlogModelPrivate::modelData(int rowNumber, int role) const
{
    msg::Message& message = *rows[rowNumber]->message;
    switch (role) {
    case groupedWithPreviousRole:
        return isSameMessageGroup(message, messageAbove(rowNumber));
    case avatarRole:
        return avatar(message);
    case revealedRole:
        return revealedIds.count(message.clientMessageId) > 0;
    case stickerFrameRole:
        return stickerFrames.value(message.clientMessageId, 0);
    case blurImageRole:
        if (!blurDetector)
            return {};
        return blurDetector->shouldBlur(messageRole(message, senderIdRole).toInt(), blurPolicy);
    case publicInviteRoomPictureRole:
        return roomPicture(message, publicInviteRoomIdRole);
    case privateInviteRoomPictureRole:
        return roomPicture(message, privateInviteRoomIdRole);
    default:
        return {};
    }
}

void ChatlogModelPrivate::announceAllRows(const QVector<int>& roles)
{
    if (rows.isEmpty())
        return;
    emit owner->dataChanged(owner->index(0), owner->index(rows.size() - 1), roles);
}

void ChatlogModelPrivate::announceRow(int row, const QVector<int>& roles)
{
    if (row < 0 || row >= rows.size())
        return;
    const QModelIndex index = owner->index(row);
    emit owner->dataChanged(index, index, roles);
}

void ChatlogModelPrivate::onUserPictureChanged(brevont::domain::UserId userId)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i]->message && rows[i]->message->senderId == userId)
            announceRow(i, { avatarRole });
    }
}

void ChatlogModelPrivate::onRoomPictureChanged(const brevont::domain::RoomId& roomId)
{
    for (int i = 0; i < rows.size(); ++i) {
        const msg::MessagePtr& message = rows[i]->message;
        if (!message)
            continue;
        if (message->type == MessageType::PublicRoomInvite
            && messageRole(*message, publicInviteRoomIdRole).value<brevont::domain::RoomId>() == roomId)
            announceRow(i, { publicInviteRoomPictureRole });
        else if (message->type == MessageType::PrivateRoomInvite
            && messageRole(*message, privateInviteRoomIdRole).value<brevont::domain::RoomId>() == roomId)
            announceRow(i, { privateInviteRoomPictureRole });
    }
}

void ChatlogModelPrivate::onBlurForUserChanged(const QVector<brevont::domain::UserId>& userIds)
{
    for (brevont::domain::UserId userId : userIds) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i]->kind == Image && rows[i]->message->senderId == userId)
                announceRow(i, { blurImageRole });
        }
    }
}

ChatlogModel::ChatlogModel(std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<ChatlogModelPrivate>(this))
{
    registerChatlogMetaTypes();
    d->roomPictures = std::move(roomPictures);
    d->userPictures = std::move(userPictures);
    if (d->userPictures) {
        connect(d->userPictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged,
            d.get(), &ChatlogModelPrivate::onUserPictureChanged);
    }
    if (d->roomPictures) {
        connect(d->roomPictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged,
            d.get(), &ChatlogModelPrivate::onRoomPictureChanged);
    }
}

ChatlogModel::~ChatlogModel() = default;

int ChatlogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : d->rows.size();
}

QVariant ChatlogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->rows.size())
        return {};
    const ChatlogModelPrivate::Row& row = *d->rows[index.row()];
    switch (role) {
    case itemTypeRole:
        return QVariant::fromValue(ChatlogItemType(row.kind));
    case highlightWordsRole:
        return d->highlightWords;
    case avatarsHiddenRole:
        return d->avatarsHidden;
    case fontScaleRole:
        return fontScaleToVariant(d->fontScale);
    case groupSpacingRole:
        return d->groupSpacing;
    default:
        break;
    }
    if (!row.message)
        return {};
    const QVariant own = d->modelData(index.row(), role);
    if (own.isValid())
        return own;
    return d->messageRole(*row.message, ChatlogDataRole(role));
}

bool ChatlogModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != stickerFrameRole && role != revealedRole)
        return false;
    if (!index.isValid() || index.row() >= d->rows.size() || !d->rows[index.row()]->message)
        return false;
    const brevont::domain::ClientMessageId id = d->rows[index.row()]->message->clientMessageId;
    if (role == stickerFrameRole) {
        d->stickerFrames.insert(id, value.toInt());
    } else if (value.toBool()) {
        d->revealedIds.insert(id);
    } else {
        d->revealedIds.erase(id);
    }
    emit dataChanged(index, index, { role });
    return true;
}

void ChatlogModel::addMessagesToBeginning(const msg::MessageList& messages)
{
    d->insertMessages(messages, {}, d->messages.isEmpty() ? msg::MessagePtr() : d->messages.first());
}

void ChatlogModel::addMessagesToEnd(const msg::MessageList& messages)
{
    d->insertMessages(messages, d->messages.isEmpty() ? msg::MessagePtr() : d->messages.last(), {});
}

void ChatlogModel::addMessagesBeforeMessage(
    const msg::MessageList& messages, brevont::domain::ClientMessageId nextId)
{
    const ChatlogModelPrivate::RowPtr nextRow = d->rowsById.value(nextId);
    if (!nextRow) {
        // Nothing to stand before: keep the order by appending.
        addMessagesToEnd(messages);
        return;
    }
    const int position = d->messagePosition(nextRow->message.data());
    d->insertMessages(
        messages, position > 0 ? d->messages[position - 1] : msg::MessagePtr(), nextRow->message);
}

void ChatlogModel::removeMessage(brevont::domain::ClientMessageId id)
{
    int row = d->rowOf(id);
    if (row < 0)
        return;
    const msg::MessagePtr message = d->rows[row]->message;
    const int position = d->messagePosition(message.data());
    const msg::MessagePtr previous = position > 0 ? d->messages[position - 1] : msg::MessagePtr();
    const msg::MessagePtr next
        = position + 1 < d->messages.size() ? d->messages[position + 1] : msg::MessagePtr();

    const bool spacerBefore = row > 0 && !d->rows[row - 1]->message;
    const bool spacerAfter = row + 1 < d->rows.size() && !d->rows[row + 1]->message;
    if (spacerBefore && (spacerAfter || !next)) {
        beginRemoveRows({}, row - 1, row - 1);
        d->rows.remove(row - 1);
        endRemoveRows();
        --row;
    }
    if (spacerAfter && !(previous && next && !isSameMessageGroup(*next, previous.data()))) {
        beginRemoveRows({}, row + 1, row + 1);
        d->rows.remove(row + 1);
        endRemoveRows();
    }
    beginRemoveRows({}, row, row);
    d->rows.remove(row);
    d->messages.remove(position);
    d->rowsById.remove(id);
    d->stickerFrames.remove(id);
    endRemoveRows();

    if (next)
        d->announceRow(d->rowOf(next->clientMessageId), { groupedWithPreviousRole });
}

void ChatlogModel::removeAllMessages()
{
    beginResetModel();
    d->rows.clear();
    d->messages.clear();
    d->rowsById.clear();
    d->stickerFrames.clear();
    endResetModel();
}

void ChatlogModel::updateMessages(const QVector<brevont::domain::ClientMessageId>& ids)
{
    for (brevont::domain::ClientMessageId id : ids)
        d->announceRow(d->rowOf(id), {});
}

QModelIndex ChatlogModel::indexOfMessage(brevont::domain::ClientMessageId id) const
{
    const int row = d->rowOf(id);
    return row < 0 ? QModelIndex() : index(row);
}

void ChatlogModel::setBlurImageDetector(BlurImageDetector* detector)
{
    if (d->blurDetector)
        disconnect(d->blurDetector, nullptr, d.get(), nullptr);
    d->blurDetector = detector;
    if (detector) {
        connect(detector, &BlurImageDetector::blurForUserChanged, d.get(),
            &ChatlogModelPrivate::onBlurForUserChanged);
    }
}

void ChatlogModel::setHighlightWords(bool highlight)
{
    if (d->highlightWords == highlight)
        return;
    d->highlightWords = highlight;
    d->announceAllRows({ highlightWordsRole });
}

void ChatlogModel::setAvatarsHidden(bool hidden)
{
    if (d->avatarsHidden == hidden)
        return;
    d->avatarsHidden = hidden;
    d->announceAllRows({ avatarsHiddenRole });
}

void ChatlogModel::setChatFontSize(int pixelSize)
{
    const FontScale scale = ui::widgets::chatFontSizeLevel(pixelSize);
    if (d->fontScale == scale)
        return;
    d->fontScale = scale;
    d->announceAllRows({ fontScaleRole, avatarRole });
}

void ChatlogModel::setImageBlurPolicy(int policy)
{
    if (d->blurPolicy == policy)
        return;
    d->blurPolicy = policy;
    for (int i = 0; i < d->rows.size(); ++i) {
        if (d->rows[i]->kind == Image)
            d->announceRow(i, { blurImageRole });
    }
}

void ChatlogModel::setGroupSpacing(int pixels)
{
    if (d->groupSpacing == pixels)
        return;
    d->groupSpacing = pixels;
    d->announceAllRows({ groupSpacingRole });
}

} // namespace ui::chatlog
