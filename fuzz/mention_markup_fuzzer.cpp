// Feeds arbitrary text, as a received chat message, to the mention-tag reader; and as typed text
// to the finder of typed mentions and of the word being typed.
//
// Input layout: byte 0 bit 0: the own user is an admin; the rest is the text (UTF-8).

#include "core/chatlog/MentionMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace core::chatlog;
    if (size < 1)
        return 0;
    const bool admin = data[0] & 1;
    const brevont::domain::UserId own(7);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));

    const TextWithMentions read = parseMentionMarkup(text, admin, own);
    int last = 0;
    for (const brevont::domain::ExtractedMention& m : read.mentions) {
        // Positions are in the text that comes out, in order, without overlapping.
        if (m.start < last || m.end < m.start || m.end > read.text.size())
            std::abort();
        last = m.end;
        (void)mentionMarkup(m.mention);
    }

    QVector<brevont::domain::MentionCandidate> candidates;
    for (const QString& word : text.split(QLatin1Char('@'), Qt::SkipEmptyParts).mid(0, 4)) {
        brevont::domain::MentionCandidate candidate;
        candidate.userId = word.size();
        candidate.nickname = word.left(16);
        candidates.append(candidate);
    }
    last = 0;
    for (const brevont::domain::ExtractedMention& m : findMentions(text, candidates, admin, own)) {
        if (m.start < last || m.end < m.start || m.end > text.size())
            std::abort();
        last = m.end;
    }
    (void)mentionPrefixAtCursor(text, int(data[0]) - 8);
    (void)mentionAttributeValue(text, QStringLiteral("uid="));
    return 0;
}
