/*
 * Keeps a list of room infos and brings it up to date from the directory, the private rooms
 * service and gateway events; it also answers for favourites, join tokens, notification levels and
 * the category tree. Queries are split by kind of id, and both branches write into the infos that
 * findOrCreateInfo returns, so a refresh changes objects that callers may already hold. The list,
 * the position table and the id indexes have to change together. Room look-ups note the generation
 * counter when they ask and drop their records if it has moved on by the time of the answer.
 */
#include "core/rooms/RoomBrowser.h"

#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser_p.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/rooms/RoomDirectoryGateway.h"
#include "domain/rooms/RoomJoinTokenRepository.h"

#include "core/AggregateHelper.h"
#include "core/Core.h"
#include "core/router/Router.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "domain/gateway/PrivateRoomRecords.h"

#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"

#include <QTimer>
#include <QDebug>
#include <QPointer>

#include <algorithm>

namespace core::rooms {

namespace {

// The compiled-in chunk size of the directory's look-ups.
constexpr int kDefaultDirectoryChunkSize = 25;

} // namespace

RoomBrowser::RoomBrowser(SessionState* sessionState, MyUserInfo* myUserInfo, Manager* roomManager, Router* router,
    unlisted::PrivateRoomsApi* privateRoomsApi,
    std::shared_ptr<brevont::domain::RoomJoinTokenRepository> joinTokenRepository,
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway,
    std::shared_ptr<brevont::domain::RoomDirectoryGateway> roomDirectoryGateway)
    : d(std::make_unique<RoomBrowserPrivate>())
{
    // The private part emits the browser's signals through this pointer, so it is set before any
    // connection can deliver an event.
    d->q = this;
    d->adultFilter = std::make_unique<AdultFilter>(sessionState, myUserInfo, router);
    d->restrictedFilter = std::make_unique<RestrictedFilter>(sessionState, myUserInfo);
    d->sessionState = sessionState;
    d->myUserInfo = myUserInfo;
    d->roomManager = roomManager;
    d->router = router;
    d->privateRoomsApi = privateRoomsApi;
    d->joinTokenRepository = std::move(joinTokenRepository);
    d->gateway = std::move(serverGateway);
    d->directory = std::move(roomDirectoryGateway);
    // These come after the assignments because each reads its sender from the private part and
    // connects nothing when that sender is null.
    d->connectSessionState();
    d->connectMyUserInfo();
    d->connectRoomManager();
    d->connectGateway();
    d->connectPrivateRoomsApi();
}

// Leaves the room manager, private rooms service, token repository and directory null. The first
// two are then looked up through Core when needed, tokens are kept in the local map, and no
// directory request is made until setDirectoryGateway supplies one.
RoomBrowser::RoomBrowser(std::shared_ptr<brevont::domain::ServerGateway> gateway, SessionState* sessionState,
    MyUserInfo* myUserInfo, Router* router)
    : RoomBrowser(sessionState, myUserInfo, nullptr, router, nullptr, nullptr, std::move(gateway), nullptr)
{
}

RoomBrowser::~RoomBrowser() = default;

void RoomBrowser::setRoomManager(Manager* roomManager)
{
    if (d->roomManager == roomManager)
        return;
    // Only the connections to the private part are cut; other listeners of the old manager keep
    // theirs.
    if (d->roomManager)
        d->roomManager->disconnect(d.get());
    d->roomManager = roomManager;
    d->connectRoomManager();
}

void RoomBrowser::setPrivateRoomsApi(unlisted::PrivateRoomsApi* privateRoomsApi)
{
    if (d->privateRoomsApi == privateRoomsApi)
        return;
    if (d->privateRoomsApi)
        d->privateRoomsApi->disconnect(d.get());
    d->privateRoomsApi = privateRoomsApi;
    d->connectPrivateRoomsApi();
}

void RoomBrowserPrivate::connectSessionState()
{
    if (!sessionState)
        return;
    connect(sessionState, &SessionState::connectionLost, this, &RoomBrowserPrivate::onConnectionLost);
    connect(sessionState, &SessionState::loggedOut, this, &RoomBrowserPrivate::onLoggedOut);
    connect(sessionState, &SessionState::loggedIn, this, &RoomBrowserPrivate::onLoggedIn);
}

void RoomBrowserPrivate::connectMyUserInfo()
{
    if (!myUserInfo)
        return;
    // A load that brings a room id is handled like the creation of that room. Without one there is
    // nothing to add.
    connect(myUserInfo, &MyUserInfo::loaded, this, [this] {
        if (!myUserInfo->myRoomId().isEmpty())
            onMyRoomCreated();
    });
    connect(myUserInfo, &MyUserInfo::myRoomCreated, this, &RoomBrowserPrivate::onMyRoomCreated);
    connect(myUserInfo, &MyUserInfo::myRoomDeleted, this, &RoomBrowserPrivate::removeRoom);
}

void RoomBrowserPrivate::connectRoomManager()
{
    if (!roomManager)
        return;
    connect(roomManager.data(), &Manager::roomJoined, this, &RoomBrowserPrivate::onRoomJoined);
    connect(roomManager.data(), &Manager::roomExited, this, &RoomBrowserPrivate::onRoomExited);
}

void RoomBrowserPrivate::connectGateway()
{
    if (!gateway)
        return;
    using brevont::domain::ServerGateway;
    auto* g = gateway.get();
    connect(g, &ServerGateway::administeredRoomsReceived, this, &RoomBrowserPrivate::onAdministeredRoomsReceived);
    connect(g, &ServerGateway::followedRoomGoesOnline, this, &RoomBrowserPrivate::onFollowedRoomGoesOnline);
    connect(g, &ServerGateway::followedRoomsReceived, this, &RoomBrowserPrivate::onFollowedRoomsReceived);
    connect(g, &ServerGateway::recentlyVisitedRoomsReceived, this,
        &RoomBrowserPrivate::onRecentlyVisitedRoomsReceived);
    connect(g, &ServerGateway::roomInvitationReceived, this, &RoomBrowserPrivate::onRoomInvitationReceived);
    connect(g, &ServerGateway::roomUnreadCountChanged, this, &RoomBrowserPrivate::onRoomUnreadCountChanged);
    connect(g, &ServerGateway::roomLastActiveChanged, this, &RoomBrowserPrivate::onRoomLastActiveChanged);
    connect(g, &ServerGateway::roomMentionRecieved, this, &RoomBrowserPrivate::onRoomMentionReceived);
    connect(g, &ServerGateway::roomUpdateNotificationLevelDataRecieved, this,
        &RoomBrowserPrivate::onNotificationLevelUpdated);
}

void RoomBrowserPrivate::connectPrivateRoomsApi()
{
    if (!privateRoomsApi)
        return;
    auto* api = privateRoomsApi.data();
    connect(api, &unlisted::PrivateRoomsApi::roomCreated, this, &RoomBrowserPrivate::onPrivateRoomCreated);
    connect(api, &unlisted::PrivateRoomsApi::roomDeleted, this, &RoomBrowserPrivate::onPrivateRoomDeleted);
    connect(api, &unlisted::PrivateRoomsApi::roomRenamed, this, &RoomBrowserPrivate::onPrivateRoomRenamed);
    connect(api, &unlisted::PrivateRoomsApi::roomTokenRegenerated, this,
        &RoomBrowserPrivate::onRoomTokenRegenerated);
}

// A manager handed in goes before the one from Core. The fallback is looked up at each call and
// never stored, so a manager that Core gets later is found too, but its join and exit signals are
// connected only through setRoomManager.
Manager* RoomBrowserPrivate::manager() const
{
    if (roomManager)
        return roomManager.data();
    auto* core = Core::instance();
    return core ? core->roomManager() : nullptr;
}

unlisted::PrivateRoomsApi* RoomBrowserPrivate::privateRooms() const
{
    if (privateRoomsApi)
        return privateRoomsApi.data();
    auto* core = Core::instance();
    return core ? core->privateRoomsApi() : nullptr;
}

// The look-ups read a null session as "not joined". With no manager at all, each room therefore
// counts as not joined and takes the counts the directory reports.
QSharedPointer<Session> RoomBrowserPrivate::sessionOf(const brevont::domain::RoomId& id) const
{
    Manager* rooms = manager();
    return rooms ? rooms->findSession(id) : QSharedPointer<Session>();
}

QSharedPointer<IInfo> RoomBrowserPrivate::find(const brevont::domain::RoomId& id) const
{
    if (id.hasGroupId()) {
        // Group ids join an info only at a join, after it was indexed.
        for (const QSharedPointer<IInfo>& info : infos) {
            if (info->id() == id)
                return info;
        }
        return {};
    }
    // The first info met that shares a table or a private id, as a walk from the front would find.
    IInfo* best = nullptr;
    if (id.hasTableId())
        best = byTableId.value(id.tableId(), nullptr);
    if (id.hasPrivateId()) {
        IInfo* other = byPrivateId.value(id.privateId(), nullptr);
        // The two indexes can name different infos. With table id 7 at position 4 and private id 3
        // at position 2, the info at 2 wins.
        if (other && (!best || position.value(other) < position.value(best)))
            best = other;
    }
    // The indexes hold raw pointers, and the position leads back to the shared pointer in the
    // list. A pointer missing from the position table would read as 0 and give the first info,
    // which is why the tables may not drift apart from the list.
    return best ? infos.at(position.value(best)) : QSharedPointer<IInfo>();
}

// Adds an info at the end and indexes it. An id that is already indexed keeps its earlier info, so
// a later one with the same table id stays in the list but is not reached through that index.
void RoomBrowserPrivate::appendInfo(const QSharedPointer<IInfo>& info)
{
    // The size before the append is the index the info is about to get, so this line has to come
    // first.
    position.insert(info.data(), infos.size());
    infos.append(info);
    const brevont::domain::RoomId id = info->id();
    if (id.hasTableId() && !byTableId.contains(id.tableId()))
        byTableId.insert(id.tableId(), info.data());
    if (id.hasPrivateId() && !byPrivateId.contains(id.privateId()))
        byPrivateId.insert(id.privateId(), info.data());
}

// Needed after an entry of the list is replaced in place: the tables still hold the old object's
// raw pointer as key and value. Going through appendInfo again in list order keeps the rule that
// the earliest info owns an id.
void RoomBrowserPrivate::reindex()
{
    const Infos all = std::move(infos);
    infos.clear();
    position.clear();
    byTableId.clear();
    byPrivateId.clear();
    for (const QSharedPointer<IInfo>& info : all)
        appendInfo(info);
}

// Gives the writable info for an id and makes one if there is none. No service is asked here, so a
// new info carries just its id until the caller fills it. `created` becomes true only when the id
// was unknown; it stays false when a known info is swapped for a writable one.
QSharedPointer<Info> RoomBrowserPrivate::findOrCreateInfo(const brevont::domain::RoomId& id, bool* created)
{
    if (QSharedPointer<IInfo> known = find(id)) {
        if (created)
            *created = false;
        if (QSharedPointer<Info> writable = known.dynamicCast<Info>())
            return writable;
        // Someone else's implementation was handed in: a writable one takes its place.
        auto replacement = QSharedPointer<Info>::create(known->id());
        // The replacement takes the same place in the list, so the order of the infos does not
        // change. It starts with the known id and none of the other values.
        infos[position.value(known.data())] = replacement;
        reindex();
        return replacement;
    }
    auto info = QSharedPointer<Info>::create(id);
    appendInfo(info);
    // The connection is stored with the info that sends the signal. A strong pointer in the
    // handler would make the info keep itself alive, so a weak one is held and tested at each
    // signal.
    connect(info.data(), &IInfo::profilePictureNameChanged, this, [this, weak = info.toWeakRef()] {
        if (QSharedPointer<Info> changed = weak.toStrongRef())
            emit q->roomProfilePictureNameChanged(changed->id(), changed->profilePictureName().value_or(QString()));
    });
    if (created)
        *created = true;
    return info;
}

// Answers at once, without waiting for a service. For an unknown room the info returned is still
// bare, and the look-up started here fills in that same object later. Asking again for a known
// room sends nothing.
QSharedPointer<IInfo> RoomBrowser::roomInfo(const brevont::domain::RoomId& roomId)
{
    bool created = false;
    QSharedPointer<Info> info = d->findOrCreateInfo(roomId, &created);
    if (created && !roomId.isTransientPrivate())
        d->requestInfo(roomId);
    return info;
}

QSharedPointer<Info> RoomBrowser::sharedRoomInfo(const brevont::domain::RoomId& roomId)
{
    QSharedPointer<IInfo> info = roomInfo(roomId);
    if (QSharedPointer<Info> writable = info.dynamicCast<Info>())
        return writable;
    return d->findOrCreateInfo(roomId);
}

RoomBrowser::InfosReply* RoomBrowser::roomInfos(const QVector<brevont::domain::RoomId>& roomIds)
{
    return d->queryInfos(roomIds);
}

// Reduces a one-room query to yes or no: true when queryInfos set a list, false when it finished
// without one. The list's content is not examined.
duzi::base::Reply<bool>* RoomBrowserPrivate::requestInfo(const brevont::domain::RoomId& id)
{
    auto* result = new duzi::base::Reply<bool>();
    queryInfos({ id })->subscribe(result, [result](RoomBrowser::InfosReply* r) {
        result->setValue(r->hasValue());
        result->finishLater();
    });
    return result;
}

// Refreshes the directory record of one room without a reply for the caller. Only the table id is
// sent, even if the id has other parts; ids without a table id, or with table id 0, are passed
// over.
void RoomBrowserPrivate::recount(const brevont::domain::RoomId& id)
{
    if (!directory || !id.hasTableId() || id.tableId() == 0)
        return;
    const quint64 asked = generation;
    // The gateway's own answer, heard by the browser itself: a look-up still out when either goes
    // leaves no answer of ours waiting behind it.
    directory->roomsByIds({ brevont::domain::RoomId::fromTableId(id.tableId()) })
        ->subscribe(this, [this, asked](duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>* r) {
            if (asked == generation && r->hasValue())
                updateInfosFromDirectory(r->value());
        });
}

// Asks the directory again after the user has left a room, for as long as it still reports the
// count that included the user. `triesLeft` is the number of requests that may be sent, this one
// included.
void RoomBrowserPrivate::recountAfterLeaving(const brevont::domain::RoomId& id, int countWithUser, int triesLeft)
{
    if (!directory || !id.hasTableId() || id.tableId() == 0)
        return;
    const quint64 asked = generation;
    const brevont::domain::RoomId listed = brevont::domain::RoomId::fromTableId(id.tableId());
    directory->roomsByIds({ listed })->subscribe(this,
        [this, asked, id, countWithUser, triesLeft](
            duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>* r) {
            if (asked != generation || !r->hasValue())
                return;
            updateInfosFromDirectory(r->value());
            const QSharedPointer<IInfo> info = find(id);
            // With countWithUser 8 and triesLeft 3, an answer of 8 plans another request with 2
            // left, and an answer of 7 ends the series. At triesLeft 1 the answer is kept whatever
            // it says. A user who is back in the room ends the series too, since the session then
            // supplies the count.
            if (!info || info->memberCount() != countWithUser || triesLeft <= 1 || sessionOf(id))
                return;
            QTimer::singleShot(kRecountAfterLeavingMs, this, [this, asked, id, countWithUser, triesLeft] {
                // Checked again because the user may have signed out or rejoined during the wait.
                if (asked == generation && !sessionOf(id))
                    recountAfterLeaving(id, countWithUser, triesLeft - 1);
            });
        });
}

int RoomBrowserPrivate::chunkSize()
{
    // A size below 1 would never advance through the list.
    int size = router ? router->roomsBrowserPaginatorChunkSize() : kDefaultDirectoryChunkSize;
    if (size < 1) {
        // Each directory query passes through here, so the flag limits the warning to the first
        // time.
        if (!chunkSizeWarned)
            qWarning() << "Room browser chunk size" << size << "is below 1; asking" << kDefaultDirectoryChunkSize
                       << "rooms a request";
        chunkSizeWarned = true;
        size = kDefaultDirectoryChunkSize;
    }
    return size;
}

// Sorts the ids by the service that can answer for them, sends the requests, and joins the partial
// answers into one list. Public rooms go to the directory in chunks; private rooms go to their
// service in a single request by join token. An id that fits neither is logged and left out, and
// the rest are still asked for. The reply finishes without a value when nothing could be asked,
// when no service answered, or when the generation has changed.
RoomBrowser::InfosReply* RoomBrowserPrivate::queryInfos(const QVector<brevont::domain::RoomId>& ids)
{
    std::vector<brevont::domain::RoomId> publicIds;
    std::vector<QString> tokens;
    for (const brevont::domain::RoomId& id : ids) {
        // A table id of 0 names no room: several such ids would share one record.
        if (id.hasTableId() && id.tableId() != 0) {
            publicIds.push_back(id);
        } else if (!id.isPrivate() || id.isTransientPrivate() || !id.hasPrivateId()) {
            qWarning() << "We cannot query backend for ID:" << id;
        } else {
            const QString token = tokenFor(id.privateId());
            if (!token.isEmpty()) {
                tokens.push_back(token);
            } else {
                qWarning() << "We cannot find join token for private room ID:" << id;
                qWarning() << "We cannot query backend for ID:" << id;
            }
        }
    }
    QVector<RoomBrowser::InfosReply*> partials;
    // Whether any service answered: when every request failed the answer fails too, so that a
    // list does not take rooms it could not ask about for rooms that are gone.
    auto heard = std::make_shared<bool>(false);
    if (directory && !publicIds.empty()) {
        const size_t size = size_t(chunkSize());
        for (size_t start = 0; start < publicIds.size(); start += size) {
            const auto from = publicIds.begin() + std::ptrdiff_t(start);
            // With 60 ids and a size of 25 the ranges are 0 to 25, 25 to 50 and 50 to 60. The
            // minimum keeps the last range from running past the end.
            const auto to = publicIds.begin() + std::ptrdiff_t(std::min(publicIds.size(), start + size));
            partials.append(queryRoomsByIds(std::vector<brevont::domain::RoomId>(from, to), heard));
        }
    }
    if (!tokens.empty())
        partials.append(queryRoomsByTokens(tokens, heard));
    auto* result = new RoomBrowser::InfosReply();
    // With nothing to ask, the reply finishes without a value. An empty list would claim that the
    // rooms had been looked up.
    if (partials.isEmpty()) {
        result->finishLater();
        return result;
    }
    const quint64 asked = generation;
    // The answers can arrive after the browser is gone, so the callback goes through a guarded
    // pointer and tests it before reading the generation.
    QPointer<RoomBrowserPrivate> self(this);
    // The helper goes once it has called back; the partial answers complete on later turns.
    auto aggregate = std::make_shared<QObject*>(nullptr);
    *aggregate = new core::AggregateHelper<Infos>(partials,
        [self, asked, ids, result, aggregate, heard](std::optional<QVector<Infos>> answers) {
            (*aggregate)->deleteLater();
            // Asked before a sign-out: the old account's rooms are not handed out.
            if (!self || asked != self->generation || !answers || !*heard) {
                result->finishLater();
                return;
            }
            Infos all;
            for (const Infos& part : *answers)
                all += part;
            Infos answer;
            // The answer follows the order of the ids asked, whichever request finished first, and
            // an id asked twice appears twice. Ids without an info are skipped, so the list can be
            // shorter than the question and must not be matched to it by index.
            for (const brevont::domain::RoomId& id : ids) {
                const auto found = std::find_if(
                    all.cbegin(), all.cend(), [&id](const QSharedPointer<IInfo>& info) { return info->id() == id; });
                if (found != all.cend())
                    answer.append(*found);
            }
            result->setValue(answer);
            result->finishLater();
        });
    return result;
}

// Asks the directory for one chunk. The caller has to make sure that there is a directory. `heard`
// is shared by all requests of one query and is set only when an answer came, which lets
// queryInfos tell a failed query from one with few results.
RoomBrowser::InfosReply* RoomBrowserPrivate::queryRoomsByIds(
    const std::vector<brevont::domain::RoomId>& ids, const std::shared_ptr<bool>& heard)
{
    auto* answer = new RoomBrowser::InfosReply();
    std::vector<brevont::domain::RoomId> asked;
    for (const brevont::domain::RoomId& id : ids) {
        if (id.hasTableId())
            asked.push_back(id);
    }
    const quint64 askedIn = generation;
    QPointer<RoomBrowserPrivate> self(this);
    directory->roomsByIds(asked)->subscribe(
        answer,
        [self, askedIn, asked, answer, heard](duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>* r) {
            // A failed answer says nothing of the rooms: what was known stays as it was.
            if (!self || askedIn != self->generation || !r->hasValue()) {
                answer->finishLater();
                return;
            }
            *heard = true;
            const std::vector<brevont::domain::RoomInfoModel>& records = r->value();
            std::vector<brevont::domain::RoomId> unanswered;
            for (const brevont::domain::RoomId& id : asked) {
                const bool returned = std::any_of(records.begin(), records.end(),
                    [&id](const brevont::domain::RoomInfoModel& record) { return record.id == id; });
                if (!returned)
                    unanswered.push_back(id);
            }
            Infos list = self->updateInfosFromDirectory(records);
            // Rooms the directory no longer lists: offline and empty, unless the user is in them.
            Infos missing;
            // find creates nothing, so an unlisted room that the browser has not met stays
            // unknown. Two of the ids may lead to the same info, hence the test for duplicates.
            for (const brevont::domain::RoomId& id : unanswered) {
                QSharedPointer<IInfo> info = self->find(id);
                if (info && !missing.contains(info))
                    missing.append(info);
            }
            std::sort(missing.begin(), missing.end(), [&self](const auto& a, const auto& b) {
                return self->position.value(a.data()) < self->position.value(b.data());
            });
            for (const QSharedPointer<IInfo>& info : qAsConst(missing)) {
                auto* writable = dynamic_cast<Info*>(info.data());
                if (!writable)
                    continue;
                const bool joined = !self->sessionOf(info->id()).isNull();
                writable->setOnline(joined);
                if (!joined) {
                    writable->setMemberCount(0);
                    writable->setPublisherCount(0);
                }
                list.append(info);
            }
            // With no info to report the reply has no value, but `heard` already records that the
            // directory answered.
            if (!list.isEmpty())
                answer->setValue(list);
            answer->finishLater();
        });
    return answer;
}

// Copies directory records into the infos, creating the unknown ones, and returns them in the
// order of the records. Recounts and chunk queries share it, so a rule changed here holds for
// both. It starts no look-up of its own.
RoomBrowserPrivate::Infos RoomBrowserPrivate::updateInfosFromDirectory(
    const std::vector<brevont::domain::RoomInfoModel>& records)
{
    Infos list;
    for (const brevont::domain::RoomInfoModel& record : records) {
        QSharedPointer<Info> info = findOrCreateInfo(record.id);
        const bool joined = !sessionOf(record.id).isNull();
        info->setName(record.name);
        info->setRating(record.rating);
        info->setLocked(record.locked);
        info->setCategoryId(record.category);
        info->setSubcategoryId(record.subcategory);
        info->setOnline(record.online);
        info->setPremium(record.hasNameColor);
        info->setPayType(record.subscription);
        info->setNameColor(record.nameColor);
        info->setAchievement(record.achievementLevel);
        info->setFollowerCount(record.followerCount);
        info->setOwnerName(record.ownerNick);
        info->setOwnerUserId(record.ownerUid.value_or(0));
        info->setTags(record.tags);
        info->setLastActive(record.lastActive);
        // A record without a picture name leaves the present picture in place instead of clearing
        // it.
        if (record.profilePictureName)
            info->setProfilePictureName(*record.profilePictureName);
        // A joined room keeps its session's live counts.
        if (!joined) {
            info->setMemberCount(record.memberCount);
            info->setPublisherCount(record.publisherCount);
        }
        list.append(info);
    }
    return list;
}

// Turns the answer for private rooms into the list type that queryInfos joins together. An answer
// without a single usable room carries no value, so it does not count as heard.
RoomBrowser::InfosReply* RoomBrowserPrivate::queryRoomsByTokens(
    const std::vector<QString>& tokens, const std::shared_ptr<bool>& heard)
{
    auto* answer = new RoomBrowser::InfosReply();
    QStringList list;
    for (const QString& token : tokens)
        list.append(token);
    requestPrivateRoomInfos(list)->subscribe(
        answer, [answer, heard](duzi::base::Reply<QVector<QSharedPointer<Info>>>* r) {
            if (r->hasValue()) {
                *heard = true;
                Infos infos;
                for (const QSharedPointer<Info>& info : r->value())
                    infos.append(info);
                answer->setValue(infos);
            }
            answer->finishLater();
        });
    return answer;
}

// Asks the private rooms service by token and stores the tokens and infos before the reply
// finishes, so a receiver finds both already on record. Both room queries and resolveJoinToken
// depend on this. Without a service, or with no usable record, the reply finishes without a value.
duzi::base::Reply<QVector<QSharedPointer<Info>>>* RoomBrowserPrivate::requestPrivateRoomInfos(
    const QStringList& tokens)
{
    auto* answer = new duzi::base::Reply<QVector<QSharedPointer<Info>>>();
    unlisted::PrivateRoomsApi* api = privateRooms();
    if (!api) {
        answer->finishLater();
        return answer;
    }
    const quint64 asked = generation;
    QPointer<RoomBrowserPrivate> self(this);
    api->roomInfoList(tokens)->subscribe(
        answer, [self, asked, answer](duzi::base::Reply<QVector<brevont::domain::rooms::RoomInfo>>* r) {
            // After a sign-out the old account's private rooms and tokens are not kept.
            if (!self || asked != self->generation || !r->hasValue()) {
                answer->finishLater();
                return;
            }
            QVector<QSharedPointer<Info>> infos;
            for (const brevont::domain::rooms::RoomInfo& record : r->value()) {
                // A record with neither owner nor name is not taken as a room. Nor is one without
                // a positive private id, since 0 is what privateIdFor gives for an unknown token.
                if (!record.ownerId && record.name.isEmpty())
                    continue;
                if (record.privateId <= 0)
                    continue;
                // Stored ahead of the info's values, so code that reacts to a change of the info
                // can already look up the token.
                self->storeToken(record.privateId, record.joinToken);
                QSharedPointer<Info> info
                    = self->findOrCreateInfo(brevont::domain::RoomId::fromPrivateId(record.privateId));
                info->setName(record.name);
                // A room that the service returns is taken to be online. Missing counts and a
                // missing owner id become 0, while a missing picture name leaves the old one.
                info->setOnline(true);
                info->setMemberCount(record.memberCount.value_or(0));
                info->setPublisherCount(record.publisherCount.value_or(0));
                info->setOwnerName(record.ownerNickname.value_or(QString()));
                info->setOwnerUserId(record.ownerId.value_or(0));
                info->setLocked(record.isLocked);
                if (record.profilePictureName)
                    info->setProfilePictureName(*record.profilePictureName);
                infos.append(info);
            }
            if (!infos.isEmpty())
                answer->setValue(infos);
            answer->finishLater();
        });
    return answer;
}

// Updates the member count alone and ignores the rest of the record. A failed or empty answer
// leaves the old count standing, but a record without a count sets it to 0.
void RoomBrowserPrivate::refreshPrivateRoomMemberCount(const brevont::domain::RoomId& id)
{
    unlisted::PrivateRoomsApi* api = privateRooms();
    const QString token = id.hasPrivateId() ? tokenFor(id.privateId()) : QString();
    // Asking with an empty token names no room; the service would only refuse it.
    if (!api || token.isEmpty()) {
        qWarning() << "We cannot find join token for private room ID:" << id;
        return;
    }
    const quint64 asked = generation;
    QPointer<RoomBrowserPrivate> self(this);
    api->roomInfoList({ token })->subscribe(
        this, [self, asked, id](duzi::base::Reply<QVector<brevont::domain::rooms::RoomInfo>>* r) {
            if (!self || asked != self->generation || !r->hasValue() || r->value().isEmpty())
                return;
            // One token was asked for, so the first record is taken as that room's.
            self->findOrCreateInfo(id)->setMemberCount(r->value().constFirst().memberCount.value_or(0));
        });
}

// Takes in an info made elsewhere. If the id is known, the new object takes over the old one's
// place in the list, and later updates go to it. An info that is not an Info is accepted as well;
// findOrCreateInfo puts a writable one in its place when one is needed.
void RoomBrowser::addRoomInfo(const QSharedPointer<IInfo>& info)
{
    if (!info)
        return;
    if (QSharedPointer<IInfo> known = d->find(info->id())) {
        d->infos[d->position.value(known.data())] = info;
        // The new object may carry other id parts than the old one, so the indexes are rebuilt
        // instead of patched.
        d->reindex();
        return;
    }
    d->appendInfo(info);
}

// Finds the room behind a join token. A token on record is answered without a request; otherwise
// the service is asked, and its answer also puts the token and the info on record. An empty token,
// or one that leads to no room, finishes without a value.
duzi::base::Reply<brevont::domain::RoomId>* RoomBrowser::resolveJoinToken(const QString& token)
{
    auto* result = d->newResult<brevont::domain::RoomId>();
    if (token.isEmpty()) {
        result->finishLater();
        return result;
    }
    if (const int privateId = d->privateIdFor(token); privateId > 0) {
        result->setValue(brevont::domain::RoomId::fromPrivateId(privateId));
        result->finishLater();
        return result;
    }
    d->requestPrivateRoomInfos({ token })->subscribe(
        result, [result](duzi::base::Reply<QVector<QSharedPointer<Info>>>* r) {
            if (r->hasValue() && !r->value().isEmpty())
                result->setValue(r->value().constFirst()->id());
            result->finishLater();
        });
    return result;
}

void RoomBrowser::setDirectoryGateway(std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory)
{
    d->directory = std::move(directory);
}

// Sends a new level to the server and returns whether a request went out, not whether it was
// accepted. The info keeps its old level until onNotificationLevelUpdated receives the
// confirmation.
bool RoomBrowser::updateNotificationLevel(const brevont::domain::RoomId& roomId, int level)
{
    using brevont::domain::RoomNotificationLevel;
    // The range is tested on the plain number, before the cast, so only values from None to All
    // reach the service.
    if (!d->gateway || level < static_cast<int>(RoomNotificationLevel::None)
        || level > static_cast<int>(RoomNotificationLevel::All))
        return false;
    const auto value = static_cast<RoomNotificationLevel>(level);
    if (roomId.isPrivate()) {
        // Private rooms are named by join token, so without a stored token there is nothing to
        // send.
        const QString token = roomId.hasPrivateId() ? joinToken(roomId.privateId()) : QString();
        if (token.isEmpty())
            return false;
        d->gateway->groupUpdateNotificationLevelByJoinToken(token, value);
        return true;
    }
    // The service names a public room by its table id.
    if (!roomId.hasTableId())
        return false;
    d->gateway->groupUpdateNotificationLevel(roomId, value);
    return true;
}

int RoomBrowser::notificationLevel(const brevont::domain::RoomId& roomId) const
{
    const QSharedPointer<IInfo> info = d->find(roomId);
    // An unknown room also gives 0, the level that removeFavorite sets.
    return info ? info->notificationLevel() : 0;
}

// Accepts only rooms that already have an info, and logs instead of returning a result. The level
// itself is not written here, so notificationLevel can go on giving the old one for a while.
void RoomBrowser::setNotificationLevel(const brevont::domain::RoomId& roomId, int level)
{
    if (!d->find(roomId)) {
        qWarning() << "No room information to set the notification level of" << roomId;
        return;
    }
    if (!updateNotificationLevel(roomId, level))
        qWarning() << "The notification level of" << roomId << "could not be sent";
}

void RoomBrowserPrivate::onNotificationLevelUpdated(const brevont::domain::RoomUpdateNotificationLevelData& data)
{
    // An answer without a level counts as an error even when it has no message; the signal then
    // carries an empty optional.
    if (data.errorMessage || !data.level) {
        emit q->roomUpdateNotificationLevelError(data.errorMessage);
        return;
    }
    brevont::domain::RoomId roomId;
    if (data.joinToken) {
        // A confirmation by a token the browser does not hold names no room it knows.
        const int privateId = data.joinToken->isEmpty() ? 0 : privateIdFor(*data.joinToken);
        if (privateId <= 0)
            return;
        roomId = brevont::domain::RoomId::fromPrivateId(privateId);
    } else if (data.tableId) {
        roomId = brevont::domain::RoomId::fromTableId(*data.tableId);
    } else {
        return;
    }
    // A confirmed level is kept even for a room not yet in the list. The info made for it stays
    // bare, as no look-up is started.
    findOrCreateInfo(roomId)->setNotificationLevel(static_cast<int>(*data.level));
}

// Sends the follow request and notes the room in `recounts`. True means that the request was sent;
// the info's followed flag is not changed here. With no gateway, or no token for a private room,
// nothing is sent or noted.
bool RoomBrowser::addFavorite(const brevont::domain::RoomId& roomId)
{
    if (!d->gateway)
        return false;
    if (roomId.isPrivate()) {
        const QString token = roomId.hasPrivateId() ? joinToken(roomId.privateId()) : QString();
        if (token.isEmpty()) {
            qWarning() << "We cannot find join token for private room ID:" << roomId;
            return false;
        }
        d->gateway->groupFavoriteAddByJoinToken(token);
        d->recounts.append(roomId);
        return true;
    }
    d->gateway->groupFavoriteAdd(roomId);
    d->recounts.append(roomId);
    return true;
}

// Sends the unfollow request if it can, and clears the room's followed flag and level at once in
// either case. The result tells only whether a request was sent, so the room may have left the
// favourites although false is returned.
bool RoomBrowser::removeFavorite(const brevont::domain::RoomId& roomId)
{
    bool sent = false;
    if (d->gateway && roomId.isPrivate()) {
        const QString token = roomId.hasPrivateId() ? joinToken(roomId.privateId()) : QString();
        if (token.isEmpty()) {
            // No request can name the room; the user still asked for it to go from the list.
            qWarning() << "We cannot find join token for private room ID:" << roomId;
        } else {
            d->gateway->groupFavoriteRemoveByJoinToken(token);
            sent = true;
        }
    } else if (d->gateway) {
        d->gateway->groupFavoriteRemove(roomId);
        sent = true;
    }
    if (sent)
        d->recounts.append(roomId);
    // The server sends no list after an unfollow that the user should wait for.
    QSharedPointer<Info> info = d->find(roomId).dynamicCast<Info>();
    if (!info)
        return sent;
    info->setFollowedByMe(false);
    info->setNotificationLevel(0);
    emit favoritesChanged();
    return sent;
}

bool RoomBrowser::isFavorite(const brevont::domain::RoomId& roomId) const
{
    const QSharedPointer<IInfo> info = d->find(roomId);
    return info && info->isFollowedByMe();
}

bool RoomBrowser::isFollowedFavorite(const brevont::domain::RoomId& roomId)
{
    return isFavorite(roomId);
}

QString RoomBrowser::joinToken(int privateId) const
{
    return d->tokenFor(privateId);
}

void RoomBrowser::setJoinToken(int privateId, const QString& token)
{
    d->storeToken(privateId, token);
}

// Once a repository is set, it alone is asked and the local map is not consulted. An unknown id
// gives an empty string, which callers take to mean that there is no token.
QString RoomBrowserPrivate::tokenFor(int privateId) const
{
    if (joinTokenRepository)
        return joinTokenRepository->tokenFor(privateId).value_or(QString());
    return joinTokens.value(privateId);
}

// The reverse of tokenFor. 0 stands for "unknown", so callers accept only results above 0. The
// local map is keyed by private id, so the token is searched for among its values.
int RoomBrowserPrivate::privateIdFor(const QString& token) const
{
    if (token.isEmpty())
        return 0;
    if (joinTokenRepository)
        return joinTokenRepository->privateIdFor(token).value_or(0);
    return joinTokens.key(token, 0);
}

// All tokens learnt from the service or set by callers pass through here. The repository is handed
// an empty token as it is, while the local map drops the entry, so no room is stored there with an
// empty token.
void RoomBrowserPrivate::storeToken(int privateId, const QString& token)
{
    // An empty token replaces the old one, so the old one no longer names the room.
    if (joinTokenRepository)
        joinTokenRepository->setToken(privateId, token);
    else if (token.isEmpty())
        joinTokens.remove(privateId);
    else
        joinTokens.insert(privateId, token);
}

RoomBrowserPrivate::~RoomBrowserPrivate()
{
    // Answers still waiting fail rather than vanish: their receivers hear on the next turn of the
    // event loop, and each goes after its completion as any answer does.
    const QObjectList waiting = children();
    // The loop walks a copy, because taking a reply's parent away changes the list of children.
    for (QObject* child : waiting) {
        if (auto* result = dynamic_cast<duzi::base::BaseReply*>(child)) {
            // Without this the QObject destructor would delete the reply as a child before its
            // receiver had heard.
            result->setParent(nullptr);
            result->finishLater();
        }
    }
}

// The restricted filter is asked first, so with both filters on the answer is "NR"; "N" is given
// only when the adult filter alone is on.
QString RoomBrowserPrivate::excludeRating() const
{
    if (restrictedFilter->isEnabled())
        return QStringLiteral("NR");
    if (adultFilter->isEnabled())
        return QStringLiteral("N");
    return QString();
}

// Does more than empty the cache: the raised generation also makes room look-ups still out count
// as outdated, and the rooms noted for a recount are forgotten. With treeInCache at 0, the next
// tree to arrive is accepted whatever its serial.
void RoomBrowserPrivate::dropCategoryCache()
{
    ++generation;
    recounts.clear();
    categoryCache.clear();
    treeInCache = 0;
}

// Changes a count in the cached tree and signals it. An unknown category or subcategory, or a
// count that is already right, ends without a signal, so repeated refreshes stay quiet.
void RoomBrowserPrivate::updateRoomCount(int categoryId, int subcategoryId, int count)
{
    const auto category = std::find_if(categoryCache.begin(), categoryCache.end(),
        [categoryId](const auto& c) { return c->id == categoryId; });
    if (category == categoryCache.end())
        return;
    const auto& subs = (*category)->subcategories;
    const auto sub
        = std::find_if(subs.begin(), subs.end(), [subcategoryId](const auto& c) { return c->id == subcategoryId; });
    if (sub == subs.end() || (*sub)->roomCount == count)
        return;
    (*sub)->roomCount = count;
    emit q->roomCountChanged(categoryId, subcategoryId, count);
}

duzi::base::Reply<brevont::domain::RoomCategoryTree>* RoomBrowser::categories()
{
    using Tree = brevont::domain::RoomCategoryTree;
    auto* result = d->newResult<Tree>();
    // Without a directory the reply still gets a value, the cache as it stands, even if that is
    // empty.
    if (!d->categoryCache.empty() || !d->directory) {
        result->setValue(Tree { d->categoryCache });
        result->finishLater();
        return result;
    }
    const quint64 generation = d->generation;
    // Serials number the tree requests in the order sent. If request 2 answers before request 1,
    // treeInCache is 2; answer 1 then fails the test 1 > 2, and its caller is given tree 2 from
    // the cache.
    const quint64 serial = ++d->treeRequestsSent;
    d->directory->categories()->subscribe(this, [this, result, generation, serial](duzi::base::Reply<Tree>* r) {
        Tree answer = r->value();
        if (generation != d->generation) {
            // Asked before a sign-out or a lost connection: handed over, never cached.
            result->setValue(std::move(answer));
        } else {
            // Overlapping requests: an older answer never replaces a newer one.
            if (serial > d->treeInCache) {
                d->categoryCache = std::move(answer.categories);
                // An empty tree does not count as cached. Going back to 0 lets an earlier request
                // that is still out fill the cache, and the next call asks again.
                d->treeInCache = d->categoryCache.empty() ? 0 : serial;
            }
            result->setValue(Tree { d->categoryCache });
        }
        result->finishLater();
    });
    return result;
}

// Builds on categories(), so it may be answered from the cache or cause a request. An id that is
// not in the tree gives a default Category and a warning rather than a reply without a value.
duzi::base::Reply<brevont::domain::RoomCategoryTree::Category>* RoomBrowser::category(int categoryId)
{
    using Category = brevont::domain::RoomCategoryTree::Category;
    auto* result = d->newResult<Category>();
    categories()->subscribe(this, [this, result, categoryId](duzi::base::Reply<brevont::domain::RoomCategoryTree>* r) {
        // The cache, or the tree itself when the answer was not cached.
        const auto& tree = d->categoryCache.empty() ? r->value().categories : d->categoryCache;
        const auto found = std::find_if(
            tree.begin(), tree.end(), [categoryId](const auto& c) { return c->id == categoryId; });
        if (found != tree.end()) {
            result->setValue(**found);
        } else {
            qWarning() << "Category" << categoryId << " does not exist.";
            result->setValue(Category());
        }
        result->finishLater();
    });
    return result;
}

// Looks through the subcategories of what category() answers. An unknown category arrives as a
// default one, so it ends in the same default answer as an unknown subcategory.
duzi::base::Reply<brevont::domain::RoomCategoryTree::Category>* RoomBrowser::subcategory(
    int categoryId, int subcategoryId)
{
    using Category = brevont::domain::RoomCategoryTree::Category;
    auto* result = d->newResult<Category>();
    category(categoryId)->subscribe(this, [result, categoryId, subcategoryId](duzi::base::Reply<Category>* r) {
        const Category parent = r->value();
        const auto found = std::find_if(parent.subcategories.begin(), parent.subcategories.end(),
            [subcategoryId](const auto& c) { return c->id == subcategoryId; });
        if (found != parent.subcategories.end()) {
            result->setValue(**found);
        } else {
            qWarning() << "Subcategory (" << categoryId << " " << subcategoryId << ") does not exist.";
            result->setValue(Category());
        }
        result->finishLater();
    });
    return result;
}

// Asks for one category anew and passes each subcategory's count to updateRoomCount, so only
// counts that differ are signalled. The counts go into the cached tree; while that is empty the
// answer changes nothing.
void RoomBrowser::refreshRoomCounts(int categoryId)
{
    if (!d->directory)
        return;
    const quint64 generation = d->generation;
    d->directory->category(categoryId)->subscribe(d.get(),
        [this, categoryId, generation](duzi::base::Reply<brevont::domain::RoomDirectoryGateway::Categories>* r) {
            if (generation != d->generation)
                return;
            for (const auto& sub : r->value()) {
                if (sub)
                    d->updateRoomCount(categoryId, sub->id, sub->roomCount);
            }
        });
}

// Hands out the directory's own reply, so neither the generation nor the info list plays a part.
// The rating to leave out is read at the time of the call, and a filter switched later takes
// effect with the next search.
RoomBrowser::RoomIdsReply* RoomBrowser::searchRooms(const QString& term, int sortOrder, bool hideEmptyRooms)
{
    if (!d->directory) {
        auto* result = new RoomIdsReply();
        result->finishLater();
        return result;
    }
    // The directory's last argument has the opposite sense, so hideEmptyRooms true is passed as
    // false.
    return d->directory->searchRooms(term, sortOrder, d->excludeRating(), !hideEmptyRooms);
}

RoomBrowser::RoomIdsReply* RoomBrowser::subcategoryRooms(
    int categoryId, int subcategoryId, int sortOrder, bool hideEmptyRooms)
{
    // Without a directory the caller still gets a reply, which finishes without a value, and never
    // a null pointer.
    if (!d->directory) {
        auto* result = new RoomIdsReply();
        result->finishLater();
        return result;
    }
    return d->directory->subcategoryRooms(
        categoryId, subcategoryId, sortOrder, d->excludeRating(), !hideEmptyRooms);
}

// The browser keeps ownership of its filters; the pointer is good only for as long as the browser
// lives.
IFilter* RoomBrowser::adultFilter() const
{
    return d->adultFilter.get();
}

IFilter* RoomBrowser::restrictedFilter() const
{
    return d->restrictedFilter.get();
}

void RoomBrowser::setJoinTokenRepository(std::shared_ptr<brevont::domain::RoomJoinTokenRepository> tokens)
{
    // Tokens gathered so far are copied over before the switch, since tokenFor and privateIdFor no
    // longer read the local map once a repository is set. Passing null returns to the local map,
    // which does not get back the tokens the former repository held.
    if (tokens) {
        for (auto it = d->joinTokens.cbegin(); it != d->joinTokens.cend(); ++it)
            tokens->setToken(it.key(), it.value());
        d->joinTokens.clear();
    }
    d->joinTokenRepository = std::move(tokens);
}

std::shared_ptr<brevont::domain::RoomJoinTokenRepository> RoomBrowser::joinTokenRepository() const
{
    return d->joinTokenRepository;
}

} // namespace core::rooms
