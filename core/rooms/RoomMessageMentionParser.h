#pragma once

#include "core/chatlog/MentionMarkup.h"
#include "domain/chatlog/Mention.h"

#include <QObject>

#include <memory>

namespace core::rooms {

class RoomMessageMentionParserPrivate;

// The mention routines of the chat log with the facts of one joined room. In this form the room
// session hands those facts over; the rooms core reads them from the session itself.
class RoomMessageMentionParser : public QObject
{
    Q_OBJECT

public:
    RoomMessageMentionParser();
    ~RoomMessageMentionParser() override;

    // Mentions typed in the room's edit box; none while the room does not allow mentioning.
    QVector<brevont::domain::ExtractedMention> extractMentions(const QString& text) const;
    // The mention markup of a received message, always read.
    core::chatlog::TextWithMentions parseMarkup(const QString& text) const;

    void setOwnUserId(brevont::domain::UserId uid);
    void setOwnUserIsAdmin(bool isAdmin);
    void setMentioningEnabled(bool enabled);
    void setMentionCandidates(const QVector<brevont::domain::MentionCandidate>& candidates);

private:
    std::unique_ptr<RoomMessageMentionParserPrivate> d;
};

} // namespace core::rooms
