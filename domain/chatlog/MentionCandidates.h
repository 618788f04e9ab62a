#pragma once

#include "domain/chatlog/Mention.h"

#include <QMetaType>
#include <QString>
#include <QVector>

namespace brevont::domain {

// One answer of a room's mention search.
struct MentionCandidates
{
    QVector<MentionCandidate> candidates;
    QString text;
    int page = 0;
    bool hasMore = false;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::MentionCandidates)
