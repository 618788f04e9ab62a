/*
 * Adds the operations that change the queue to the read-only interface, so code holding a plain
 * WaitingList can only look.
 */
#pragma once

#include "core/rooms/WaitingList.h"

#include <memory>

namespace core::rooms {

class WaitingListImplPrivate;

class WaitingListImpl : public WaitingList
{
    Q_OBJECT

public:
    WaitingListImpl();
    ~WaitingListImpl() override;

    bool isEmpty() const override;
    bool contains(int userId) const override;
    int position(int userId) const override;
    std::vector<QSharedPointer<IMember>> entries() const override;

    // Needs a non-null member; smaller request times come first.
    void addOrUpdate(const QSharedPointer<IMember>& member, qint64 requestTime);
    void remove(int userId);
    void clear();

private:
    std::unique_ptr<WaitingListImplPrivate> d;
};

} // namespace core::rooms
