#pragma once

#include "core/chatlog/MentionMarkup.h"
#include "domain/chatlog/Mention.h"

#include <QObject>

#include <memory>

namespace core::rooms {

class RoomMessageMentionParserPrivate;
class Session;

// The mention routines of the chat log with the facts of one joined room, read from its session.
// Held by shared pointer by the session and by the room's chat log, and by no QObject parent: the
// chat log may outlive the session, and then the parser reads nothing of it.
class RoomMessageMentionParser : public QObject
{
    Q_OBJECT

public:
    // The session is not owned and may be null or go away first.
    explicit RoomMessageMentionParser(Session* session);
    ~RoomMessageMentionParser() override;

    // Mentions typed in the room's edit box; none while the room does not allow mentioning.
    QVector<brevont::domain::ExtractedMention> findMentions(const QString& text) const;
    // The mention markup of a received message, always read.
    core::chatlog::TextWithMentions parseMarkup(const QString& text) const;

private:
    std::unique_ptr<RoomMessageMentionParserPrivate> d;
};

} // namespace core::rooms
