/*
 * Registers the mention types with Qt by name, so that queued signals can carry them.
 */
#include "domain/chatlog/Mention.h"

namespace brevont::domain {

void registerMentionMetaTypes()
{
    // The static's initialiser runs once, even with concurrent callers; later calls skip it.
    static const bool done = [] {
        qRegisterMetaType<MentionType>("brevont::domain::MentionType");
        qRegisterMetaType<Mention>("brevont::domain::Mention");
        qRegisterMetaType<ExtractedMention>("brevont::domain::ExtractedMention");
        qRegisterMetaType<QVector<ExtractedMention>>("QVector<brevont::domain::ExtractedMention>");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace brevont::domain
