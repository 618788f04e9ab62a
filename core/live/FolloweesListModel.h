#pragma once

#include "core/live/Followee.h"

#include <QObject>
#include <QVector>

#include <memory>

namespace core::live {

class Manager;
class FolloweesListModelPrivate;

// The followees ordered by nickname (case ignored), each change reported by row index so that a
// view can mirror the list row by row.
class FolloweesListModel : public QObject
{
    Q_OBJECT

public:
    explicit FolloweesListModel(Manager* manager, QObject* parent = nullptr);
    ~FolloweesListModel() override;

    void load();
    QVector<Followee> items() const;
    // The invalid followee (user id -1) outside the rows.
    Followee item(int index) const;

signals:
    void itemsInserted(int index, const QVector<core::live::Followee>& data);
    void itemRemoved(int index, const core::live::Followee& data);
    void itemChanged(int index, const core::live::Followee& data);
    void cleared();

private:
    std::unique_ptr<FolloweesListModelPrivate> d;
    friend class FolloweesListModelPrivate;
};

} // namespace core::live
