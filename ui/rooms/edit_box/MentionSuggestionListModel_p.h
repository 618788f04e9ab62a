#pragma once

#include "domain/chatlog/Mention.h"

#include <QSharedPointer>
#include <QVector>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionListModelPrivate
{
public:
    QSharedPointer<core::rooms::Session> session;
    QVector<brevont::domain::MentionCandidate> rows;
    // Found for the filter and not shown yet.
    QVector<brevont::domain::MentionCandidate> pending;
    QString filter;
    bool filtering = false;
    int currentRow = -1;
    // Tells a delivery that a newer filter (or a clear) replaced the one it was for.
    int generation = 0;
};

} // namespace ui
