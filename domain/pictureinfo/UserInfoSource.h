#pragma once

#include "domain/UserGeneralInfo.h"
#include "domain/UserId.h"

#include <QtCore/QVector>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {

// What the picture info providers need of the user-info query.
class UserInfoSource
{
public:
    virtual ~UserInfoSource();

    // One reply per id, in request order; a reply without a value means no information was obtained.
    virtual QVector<duzi::base::Reply<UserGeneralInfo>*> query(const QVector<UserId>& userIds) = 0;
};

} // namespace brevont::domain
