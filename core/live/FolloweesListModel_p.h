/*
 * Holds the model's rows and the slots that follow the manager; being a QObject, it takes its
 * connections along when destroyed.
 */
#pragma once

#include "core/live/FolloweesListModel.h"

#include <QObject>

namespace core::live {

class FolloweesListModelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit FolloweesListModelPrivate(FolloweesListModel* q);

    void sortRows();
    void onFolloweesAdded(const QVector<Followee>& batch);
    void onFolloweeRemoved(int userId);
    void onFolloweesCleared();
    void onNotificationsChanged(const QVector<Followee>& changed);

    FolloweesListModel* q;
    Manager* manager = nullptr;
    QVector<Followee> rows;
    // Set by load() and kept when the rows are cleared.
    bool loaded = false;
};

} // namespace core::live
