#pragma once

#include "ui/contact_list/ZulManagerAdapter.h"

#include <QVector>

namespace ui::contact_list {

class ZulManagerAdapterPrivate : public QObject
{
    Q_OBJECT

public:
    ZulManagerAdapterPrivate(ZulManagerAdapter* q, core::managers::ZulManager* manager);

    void fillFromManager();

public slots:
    void onZulsAdded(const QVector<qint32>& buddies);
    void onZulRemoved(int userId);
    void onZulChanged(int userId);
    void applyHeldChanges();

public:
    // The membership changes of these contacts, all decided first, one signal per kind.
    void applyChanges(const QSet<int>& userIds);

    ZulManagerAdapter* q;
    core::managers::ZulManager* zulManager;
    QSet<brevont::domain::UserId> recent;
    QSet<brevont::domain::UserId> online;
    QSet<brevont::domain::UserId> offline;
    // Contacts changed during the sign-in's starting states, not yet sorted into the sets.
    QSet<int> heldChanges;
    bool heldChangesScheduled = false;
};

} // namespace ui::contact_list
