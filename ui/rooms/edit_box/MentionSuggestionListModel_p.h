#pragma once

#include "domain/chatlog/Mention.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionListModel;

class MentionSuggestionListModelPrivate : public QObject
{
public:
    // Asks the session for that page of the current filter; the answer lands only while the
    // filter it was asked for is still the current one.
    void requestPage(int pageNumber);
    void dropReplyContext();

    MentionSuggestionListModel* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    QVector<brevont::domain::MentionCandidate> rows;
    QString filter;
    int currentRow = 0;
    // Receives the pending page answer; replaced at every new filter.
    QPointer<QObject> replyContext;
    int page = 0;
    bool hasMore = false;
    bool fetching = false;
    // Counts filters: an answer completed in the same turn as a newer filter (its context not
    // deleted yet) still sees that it is stale.
    int generation = 0;
};

} // namespace ui
