#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListSortFilterModel_p.h"

#include "domain/session/SessionEnums.h"
#include "ui/contact_list/ContactListItems.h"

#include <QDateTime>
#include <QTimer>

namespace ui::contact_list {

namespace {

int statusOf(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<brevont::domain::UserOnlineStatus>())
        return static_cast<int>(value.value<brevont::domain::UserOnlineStatus>());
    return value.toInt();
}

int statusRank(int status)
{
    switch (status) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

} // namespace

ContactListSortFilterModel::ContactListSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , d(std::make_unique<ContactListSortFilterModelPrivate>(this))
{
    registerContactListMetaTypes();
    setFilterRole(HiddenRole);
    setFilterFixedString(QStringLiteral("false"));
    sort(0, Qt::AscendingOrder);
}

ContactListSortFilterModel::~ContactListSortFilterModel() = default;

int ContactListSortFilterModel::sortCriteria() const
{
    return d->sortCriteria;
}

void ContactListSortFilterModel::setSortCriteria(int criteria)
{
    if (d->sortCriteria == criteria)
        return;
    d->sortCriteria = criteria;
    QTimer::singleShot(0, d.get(), [this] { invalidate(); });
}

bool ContactListSortFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* model = left.model();
    const bool sourceOrder = left.row() < right.row();
    if (itemTypeOf(model->data(left, ItemTypeRole)) != UserItem
        || itemTypeOf(right.model()->data(right, ItemTypeRole)) != UserItem)
        return sourceOrder;
    const auto section = userSectionOf(model->data(left, UserSectionRole));
    if (section != userSectionOf(model->data(right, UserSectionRole)))
        return sourceOrder;
    if (section == RecentSection) {
        return model->data(right, UserLastConversationTimeRole).toDateTime()
            < model->data(left, UserLastConversationTimeRole).toDateTime();
    }
    if (section == OnlineSection && d->sortCriteria == 0) {
        const int leftStatus = statusOf(model->data(left, UserOnlineStatusRole));
        const int rightStatus = statusOf(model->data(right, UserOnlineStatusRole));
        if (leftStatus != 1 || rightStatus != 1)
            return statusRank(leftStatus) < statusRank(rightStatus);
        return model->data(left, UserStatusTimeRole).toDateTime().toMSecsSinceEpoch()
            > model->data(right, UserStatusTimeRole).toDateTime().toMSecsSinceEpoch();
    }
    return QString::compare(model->data(left, UserNicknameRole).toString(),
               model->data(right, UserNicknameRole).toString(), Qt::CaseInsensitive)
        < 0;
}

} // namespace ui::contact_list
