#include "core/rooms/RoomMessageMentionParser.h"

#include "core/rooms/RoomMessageMentionParser_p.h"

namespace core::rooms {

RoomMessageMentionParser::RoomMessageMentionParser()
    : d(std::make_unique<RoomMessageMentionParserPrivate>())
{
}

RoomMessageMentionParser::~RoomMessageMentionParser() = default;

QVector<brevont::domain::ExtractedMention> RoomMessageMentionParser::extractMentions(
    const QString& text) const
{
    if (!d->mentioningEnabled)
        return {};
    return core::chatlog::findMentions(text, d->candidates, d->ownUserIsAdmin, d->ownUid);
}

core::chatlog::TextWithMentions RoomMessageMentionParser::parseMarkup(const QString& text) const
{
    return core::chatlog::parseMentionMarkup(text, d->ownUserIsAdmin, d->ownUid);
}

void RoomMessageMentionParser::setOwnUserId(brevont::domain::UserId uid)
{
    d->ownUid = uid;
}

void RoomMessageMentionParser::setOwnUserIsAdmin(bool isAdmin)
{
    d->ownUserIsAdmin = isAdmin;
}

void RoomMessageMentionParser::setMentioningEnabled(bool enabled)
{
    d->mentioningEnabled = enabled;
}

void RoomMessageMentionParser::setMentionCandidates(
    const QVector<brevont::domain::MentionCandidate>& candidates)
{
    d->candidates = candidates;
}

} // namespace core::rooms
