/*
 * Calls the chat log's mention functions with one room's facts: admin or not, own user id and
 * mention candidates. The session may be gone by then, so both helpers test it first and have an
 * answer without it.
 */
#include "core/rooms/RoomMessageMentionParser.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomMessageMentionParser_p.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"

namespace core::rooms {

RoomMessageMentionParserPrivate::RoomMessageMentionParserPrivate(Session* s, RoomMessageMentionParser* q)
    : session(s)
    , q(q)
{
}

bool RoomMessageMentionParserPrivate::isAdmin() const
{
    if (!session)
        return false;
    // The own member's level decides once he is listed, even when it is 0; until then the room
    // info's flag does.
    if (const QSharedPointer<IMember> own = session->ownMember())
        return int(own->adminLevel()) > 0;
    return session->info() && session->info()->isAdministeredByMe();
}

brevont::domain::UserId RoomMessageMentionParserPrivate::ownUserId() const
{
    if (session)
        return session->ownUserId();
    Core* core = Core::instance();
    return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
}

RoomMessageMentionParser::RoomMessageMentionParser(Session* session)
    : d(std::make_unique<RoomMessageMentionParserPrivate>(session, this))
{
}

RoomMessageMentionParser::~RoomMessageMentionParser() = default;

QVector<brevont::domain::ExtractedMention> RoomMessageMentionParser::findMentions(
    const QString& text) const
{
    if (!d->session || !d->session->isMentioningEnabled())
        return {};
    return core::chatlog::findMentions(text, d->session->mentionCandidates(), d->isAdmin(), d->ownUserId());
}

// Works without a session too: the reader then counts as no admin.
core::chatlog::TextWithMentions RoomMessageMentionParser::parseMarkup(const QString& text) const
{
    return core::chatlog::parseMentionMarkup(text, d->isAdmin(), d->ownUserId());
}

} // namespace core::rooms
