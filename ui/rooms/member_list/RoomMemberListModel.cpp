#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListModel_p.h"

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "ui/rooms/member_list/MicQueueProxy.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace ui::rooms::member_list {

using core::rooms::IMember;

namespace {

const QString kQueueGroup = QStringLiteral("queue");
const QString kMembersGroup = QStringLiteral("members");

int registerModelItemType()
{
    static const int id = qRegisterMetaType<ModelItemType>("ui::rooms::member_list::ModelItemType");
    return id;
}

} // namespace

ModelItemType itemTypeOf(const QVariant& value)
{
    const int id = registerModelItemType();
    if (value.userType() == id)
        return value.value<ModelItemType>();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? static_cast<ModelItemType>(number) : ModelItemType::Title;
}

RoomMemberListModelPrivate::RoomMemberListModelPrivate(
    RoomMemberListModel* owner, QSharedPointer<MicQueueProxy> queue, core::rooms::ICurrentTalkers* t)
    : q(owner)
    , micQueue(std::move(queue))
    , talkers(t)
{
}

bool RoomMemberListModelPrivate::matches(const IMember& member) const
{
    return pattern.isEmpty() || member.nickname().contains(pattern, Qt::CaseInsensitive);
}

void RoomMemberListModelPrivate::rebuild()
{
    q->beginResetModel();
    q->clear();
    items.clear();
    auto* queueGroup = new MemberListGroupItem();
    queueGroup->group = kQueueGroup;
    auto* memberGroup = new MemberListGroupItem();
    memberGroup->group = kMembersGroup;

    QHash<int, QSharedPointer<IMember>> byId;
    for (const auto& m : members)
        byId.insert(m->uid(), m);
    QSet<int> queued;
    if (micQueue) {
        for (const auto& entry : micQueue->entries()) {
            const auto m = entry ? byId.value(entry->uid()) : nullptr;
            if (!m || !matches(*m))
                continue;
            queued.insert(m->uid());
            auto* item = new MemberListMemberItem();
            item->member = m;
            queueGroup->appendChild(item);
            items.insert(m->uid(), item);
        }
    }
    QVector<QSharedPointer<IMember>> rest;
    for (const auto& m : members)
        if (!queued.contains(m->uid()) && matches(*m))
            rest << m;
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) {
        return a->nickname().compare(b->nickname(), Qt::CaseInsensitive) < 0;
    });
    for (const auto& m : rest) {
        auto* item = new MemberListMemberItem();
        item->member = m;
        memberGroup->appendChild(item);
        items.insert(m->uid(), item);
    }
    QVector<duzi::models::TreeItem*> groups;
    if (queueGroup->childCount() > 0)
        groups << queueGroup;
    else
        delete queueGroup;
    groups << memberGroup;
    q->appendItems(groups);
    q->endResetModel();
}

void RoomMemberListModelPrivate::memberChanged(int userId)
{
    if (auto* item = items.value(userId)) {
        const QModelIndex index = q->indexOf(item);
        emit q->dataChanged(index, index);
    }
}

RoomMemberListModel::RoomMemberListModel(
    QSharedPointer<MicQueueProxy> micQueue, core::rooms::ICurrentTalkers* talkers, QObject* parent)
    : TwoLevelTreeModel(parent)
    , d(std::make_unique<RoomMemberListModelPrivate>(this, std::move(micQueue), talkers))
{
    registerModelItemType();
    if (d->micQueue)
        connect(d->micQueue.data(), &MicQueueProxy::changed, d.get(), [this] { d->rebuild(); });
    if (talkers) {
        connect(talkers, &core::rooms::ICurrentTalkers::talkerAdded, d.get(),
            [this](int u) { d->memberChanged(u); });
        connect(talkers, &core::rooms::ICurrentTalkers::talkerRemoved, d.get(),
            [this](int u) { d->memberChanged(u); });
    }
    d->rebuild();
}

RoomMemberListModel::~RoomMemberListModel()
{
    for (const auto& list : qAsConst(d->watches))
        for (const auto& c : list)
            QObject::disconnect(c);
}

void RoomMemberListModel::addMembers(const QVector<QSharedPointer<IMember>>& members)
{
    bool added = false;
    for (const auto& m : members) {
        if (!m || d->watches.contains(m->uid()))
            continue;
        d->members << m;
        auto* p = d.get();
        auto changed = [p](int uid) { p->memberChanged(uid); };
        d->watches.insert(m->uid(),
            { connect(m.data(), &IMember::restrictedChanged, p, changed),
                connect(m.data(), &IMember::publishingChanged, p, changed),
                connect(m.data(), &IMember::viewedNowChanged, p, changed),
                connect(m.data(), &IMember::ignoredChanged, p, changed) });
        added = true;
    }
    if (added)
        d->rebuild();
}

void RoomMemberListModel::removeMember(int userId)
{
    if (!d->watches.contains(userId))
        return;
    for (const auto& c : d->watches.take(userId))
        QObject::disconnect(c);
    d->members.erase(std::remove_if(d->members.begin(), d->members.end(),
                         [userId](const auto& m) { return m->uid() == userId; }),
        d->members.end());
    d->rebuild();
}

void RoomMemberListModel::setAdmin(bool admin)
{
    d->admin = admin;
    d->rebuild();
}

bool RoomMemberListModel::isAdmin() const
{
    return d->admin;
}

void RoomMemberListModel::setInvisible(bool invisible)
{
    d->invisible = invisible;
    d->rebuild();
}

void RoomMemberListModel::setPresentationMode(bool on)
{
    if (d->presentationMode == on)
        return;
    d->presentationMode = on;
    d->rebuild();
}

void RoomMemberListModel::setPresenterId(std::optional<int> userId)
{
    const std::optional<int> old = d->presenterId;
    d->presenterId = userId;
    if (old)
        d->memberChanged(*old);
    if (userId)
        d->memberChanged(*userId);
}

void RoomMemberListModel::setSearchPattern(const QString& pattern)
{
    if (d->pattern == pattern)
        return;
    d->pattern = pattern;
    d->rebuild();
}

QString RoomMemberListModel::searchPattern() const
{
    return d->pattern;
}

int RoomMemberListModel::memberCount() const
{
    return d->members.size();
}

QVariant RoomMemberListModel::data(const QModelIndex& index, int role) const
{
    duzi::models::TreeItem* item = itemFromIndex(index);
    if (!item)
        return {};
    if (auto* group = dynamic_cast<MemberListGroupItem*>(item)) {
        const bool queue = group->group == kQueueGroup;
        switch (role) {
        case ItemTypeRole:
            return QVariant::fromValue(ModelItemType::Title);
        case Qt::DisplayRole: {
            const char* text
                = queue ? (d->presentationMode ? "Requests (%1)" : "Mic Queue (%1)") : "Members (%1)";
            return QCoreApplication::translate("General", text).arg(group->childCount());
        }
        case TitleDataRole:
            return QVariantMap { { QStringLiteral("group"), group->group },
                { QStringLiteral("count"), group->childCount() }, { QStringLiteral("admin"), d->admin },
                { QStringLiteral("invisible"), d->invisible },
                { QStringLiteral("searching"), !d->pattern.isEmpty() } };
        default:
            return {};
        }
    }
    auto* row = static_cast<MemberListMemberItem*>(item);
    const IMember& m = *row->member;
    switch (role) {
    case Qt::DisplayRole:
    case NicknameRole:
        return m.nickname();
    case NameColorRole:
        return m.nameColor();
    case ItemTypeRole:
        return QVariant::fromValue(ModelItemType::Member);
    case UserIdRole:
        return m.uid();
    case TalkingRole:
        return d->talkers && d->talkers->contains(m.uid());
    case RestrictedRole:
        return m.isRestricted();
    case QueuedRole:
        return d->micQueue && d->micQueue->contains(m.uid());
    case PresenterRole:
        return d->presenterId && *d->presenterId == m.uid();
    case IgnoredRole:
        return m.isIgnored();
    case PublishingRole:
        return m.isPublishing();
    case ViewedNowRole:
        return m.isViewedNow();
    default:
        return {};
    }
}

} // namespace ui::rooms::member_list
