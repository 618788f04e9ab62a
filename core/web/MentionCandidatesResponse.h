#pragma once

#include <QMetaType>
#include <QVector>

namespace core::web {

// One page of the users that can be mentioned in a room.
struct MentionCandidatesResponse
{
    QVector<int> userIds;
    int page = 0;
    bool hasMore = false;
};

} // namespace core::web

Q_DECLARE_METATYPE(core::web::MentionCandidatesResponse)
