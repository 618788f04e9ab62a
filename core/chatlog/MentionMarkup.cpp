/*
 * Converts mentions between markup tags, structured mentions with text positions, and names typed
 * after "@". Parsing walks the tags of a received text and replaces the mention tags in a copy
 * while tracking how far that copy has shifted; writing builds one tag from one mention; typed
 * names are matched against a candidate list on case-folded text. Parsing and matching use the
 * same helper to decide whether a mention addresses somebody other than the own user. Nothing is
 * kept between calls except constant tables.
 */
#include "core/chatlog/MentionMarkup.h"

#include <QHash>

#include <algorithm>

namespace core::chatlog {

using brevont::domain::ExtractedMention;
using brevont::domain::Mention;
using brevont::domain::MentionCandidate;
using brevont::domain::MentionType;
using brevont::domain::UserId;

namespace {

const QString& mentionTagStart()
{
    static const QString start = QStringLiteral("<pmention");
    return start;
}

// A user mention without a uid counts as addressing others, and so does an unknown type. All and
// Here never do, and Admins does only when the own user is not an admin.
bool addressesOthersFor(
    MentionType type, const std::optional<UserId>& uid, bool ownUserIsAdmin, UserId ownUid)
{
    switch (type) {
    case MentionType::User:
        return !(uid && *uid == ownUid);
    case MentionType::All:
    case MentionType::Here:
        return false;
    case MentionType::Admins:
        return !ownUserIsAdmin;
    case MentionType::Unknown:
        break;
    }
    return true;
}

bool isTagNameStart(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isTagNameChar(QChar c)
{
    return isTagNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

// Where the first "</name>" at or after `from` starts, -1 when there is none. Remembers its last
// answer per name, so a text of many open tags without closings is read once, not once per tag.
class ClosingTagFinder
{
public:
    explicit ClosingTagFinder(const QString& text)
        : text_(text)
    {
    }

    int find(const QString& name, int from)
    {
        auto it = found_.find(name);
        // A remembered position is reused only if the new search starts no earlier than the
        // remembered one and not beyond the position found. After a search from 10 found 40, a
        // search from 20 gets 40 again, but one from 50 scans anew. A remembered -1 holds for
        // every later start.
        if (it != found_.end() && (it->position < 0 || it->position >= from) && it->searchedFrom <= from)
            return it->position;
        const int position = text_.indexOf(QLatin1String("</") + name + QLatin1Char('>'), from);
        found_.insert(name, Found { from, position });
        return position;
    }

private:
    struct Found
    {
        int searchedFrom = 0;
        int position = -1;
    };
    // Held by reference, so the text must outlive the finder and stay unchanged, or the remembered
    // positions would be wrong. Parsing therefore edits a separate copy.
    const QString& text_;
    QHash<QString, Found> found_;
};

struct TagMatch
{
    int start = 0;
    int end = 0;
};

// The next tag from `from` on, as the markup's reader sees one: a lower-case name, then either
// ">" or "/>" at once, or white space and anything up to the first ">". An opening tag reaches to
// the first closing tag of its name when there is one; a self-closing tag never does, so it cannot
// swallow the text up to some later closing tag.
bool nextTag(const QString& text, int from, ClosingTagFinder& closings, TagMatch* match)
{
    const int length = text.size();
    for (int i = text.indexOf(QLatin1Char('<'), from); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1)) {
        int nameEnd = i + 1;
        if (nameEnd >= length || !isTagNameStart(text.at(nameEnd)))
            continue;
        while (nameEnd < length && isTagNameChar(text.at(nameEnd)))
            ++nameEnd;
        // The name runs to the end of the text and cannot contain "<", so no further tag can
        // follow.
        if (nameEnd >= length)
            return false;
        int tagEnd = -1;
        bool selfClosing = false;
        const QChar next = text.at(nameEnd);
        if (next == QLatin1Char('>')) {
            tagEnd = nameEnd + 1;
        } else if (next == QLatin1Char('/')) {
            if (nameEnd + 1 < length && text.at(nameEnd + 1) == QLatin1Char('>')) {
                tagEnd = nameEnd + 2;
                selfClosing = true;
            }
        } else if (next.isSpace()) {
            const int close = text.indexOf(QLatin1Char('>'), nameEnd + 1);
            // No ">" left: no later tag can end either (and one search suffices, not one per "<").
            if (close < 0)
                return false;
            tagEnd = close + 1;
            selfClosing = text.at(close - 1) == QLatin1Char('/') && close - 1 > nameEnd;
        }
        // The name is followed by something that cannot continue a tag, such as "=" or a slash
        // without ">". The search goes on at the next "<".
        if (tagEnd < 0)
            continue;
        match->start = i;
        match->end = tagEnd;
        if (!selfClosing) {
            const QString name = text.mid(i + 1, nameEnd - i - 1);
            const int closing = closings.find(name, tagEnd);
            // The closing tag is three characters longer than the name. With a one-letter name and
            // a closing tag at 4, the match ends at 4 + 1 + 3 = 8, just past its ">".
            if (closing >= 0)
                match->end = closing + name.size() + 3;
        }
        return true;
    }
    return false;
}

const QHash<QString, MentionType>& typesByWord()
{
    static const QHash<QString, MentionType> table {
        { QStringLiteral("user"), MentionType::User },
        { QStringLiteral("all"), MentionType::All },
        { QStringLiteral("admins"), MentionType::Admins },
        { QStringLiteral("here"), MentionType::Here },
    };
    return table;
}

bool isSpecialMention(MentionType type)
{
    return type == MentionType::All || type == MentionType::Admins || type == MentionType::Here;
}

// Case folded one UTF-16 unit at a time, so that every position in the result is a position in the
// original (whole-string lower-casing can change the length, e.g. for U+0130).
QString foldCase(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        c = c.toLower();
    return folded;
}

bool isMentionWordChar(QChar c)
{
    // Combining marks count, so a letter written with a separate accent does not end the word.
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The name as the reader would read it back from a tag.
bool isReadableName(const QString& name)
{
    // A quote would end the attribute value early, a ">" would end the tag, and the reader trims
    // outer white space, so none of these would survive a round trip.
    return !name.isEmpty() && name.trimmed() == name && !name.contains(QLatin1Char('"'))
        && !name.contains(QLatin1Char('>'));
}

} // namespace

MentionType mentionTypeFromName(const QString& word)
{
    // The lookup is case-sensitive: "all" is found, "All" gives Unknown.
    return typesByWord().value(word, MentionType::Unknown);
}

// The words must match those in typesByWord(), because mentionMarkup writes them and
// parseMentionMarkup looks them up there.
QString mentionTypeName(MentionType type)
{
    switch (type) {
    case MentionType::User:
        return QStringLiteral("user");
    case MentionType::All:
        return QStringLiteral("all");
    case MentionType::Admins:
        return QStringLiteral("admins");
    case MentionType::Here:
        return QStringLiteral("here");
    case MentionType::Unknown:
        break;
    }
    return QString();
}

QString mentionAttributeValue(const QString& tag, const QString& name)
{
    const int at = tag.indexOf(name);
    if (at < 0)
        return QString();
    int i = at + name.size();
    // Extra spaces and equals signs before the opening quote are skipped. A value that does not
    // start with a quote gives an empty result.
    while (i < tag.size() && (tag.at(i) == QLatin1Char(' ') || tag.at(i) == QLatin1Char('=')))
        ++i;
    if (i >= tag.size())
        return QString();
    const QChar quote = tag.at(i);
    if (quote != QLatin1Char('"') && quote != QLatin1Char('\''))
        return QString();
    // Only the kind of quote that opened the value closes it, so a double-quoted name may contain
    // an apostrophe.
    const int closing = tag.indexOf(quote, i + 1);
    if (closing < 0)
        return QString();
    return tag.mid(i + 1, closing - i - 1).trimmed();
}

TextWithMentions parseMentionMarkup(const QString& text, bool ownUserIsAdmin, UserId ownUid)
{
    TextWithMentions result;
    result.text = text;
    // Only mention tags change anything.
    if (!text.contains(mentionTagStart()))
        return result;
    ClosingTagFinder closings(text);
    int offset = 0;
    TagMatch match;
    // Matches are positions in the unchanged input. The scan resumes at the end of the match even
    // when the tag is left alone, so whatever lies between that tag and its closing tag is not
    // scanned separately.
    for (int from = 0; from < text.size() && nextTag(text, from, closings, &match); from = match.end) {
        const int s = match.start;
        const int e = match.end;
        const QString tag = text.mid(s, e - s - 1);
        if (!tag.startsWith(mentionTagStart()))
            continue;
        const QString typeWord = mentionAttributeValue(tag, QStringLiteral("type="));
        const QString textValue = mentionAttributeValue(tag, QStringLiteral("text="));
        if (typeWord.isEmpty() || textValue.isEmpty())
            continue;
        Mention mention;
        mention.type = mentionTypeFromName(typeWord);
        if (mention.type == MentionType::User) {
            bool ok = false;
            const int uid = mentionAttributeValue(tag, QStringLiteral("uid=")).toInt(&ok, 10);
            // A missing or overflowing number, other text, or a value below 1 leaves the uid
            // unset.
            if (ok && uid >= 1)
                mention.uid = uid;
            mention.text = textValue;
        }
        mention.addressesOthers = addressesOthersFor(mention.type, mention.uid, ownUserIsAdmin, ownUid);
        const QString display = QLatin1Char('@') + textValue;
        result.text.replace(s + offset, e - s, display);
        // The text has been replaced by now, so an unknown type or a user without a uid still
        // reads as "@name" but is not listed. The end position is exclusive: "@bob" placed at 3 is
        // recorded as 3 to 7.
        if (mention.type != MentionType::Unknown && !(mention.type == MentionType::User && !mention.uid))
            result.mentions.append(
                ExtractedMention { s + offset, s + offset + int(display.size()), mention });
        // Carries the change in length over to later matches. When a 40-character tag becomes
        // "@bob", offset falls by 36, and a tag at 50 in the input is then replaced at 14 in the
        // result.
        offset += int(display.size()) - (e - s);
    }
    return result;
}

QString mentionMarkup(const Mention& mention)
{
    const QString typeWord = mentionTypeName(mention.type);
    // Group mentions use the type word as their text too; the mention's own text is not read.
    if (isSpecialMention(mention.type))
        return QStringLiteral("<pmention type=\"%1\" text=\"%2\"/>").arg(typeWord, typeWord);
    const QString name = mention.text.value_or(QString());
    if (!mention.uid || *mention.uid < 1 || !isReadableName(name))
        return QLatin1Char('@') + name;
    // Passing all values in one arg() call fills the markers in a single step, so a "%1" inside a
    // name stays as it is.
    return QStringLiteral("<pmention type=\"%1\" uid=\"%2\" text=\"%3\"/>")
        .arg(typeWord, QString::number(*mention.uid), name);
}

QVector<ExtractedMention> findMentions(
    const QString& text, const QVector<MentionCandidate>& candidates, bool ownUserIsAdmin, UserId ownUid)
{
    QVector<ExtractedMention> found;
    if (!text.contains(QLatin1Char('@')))
        return found;
    const QString lowered = foldCase(text);

    struct Folded
    {
        // Points into the caller's list and is used only during this call.
        const MentionCandidate* candidate;
        QString name;
    };
    std::vector<Folded> sorted;
    sorted.reserve(size_t(candidates.size()));
    for (const MentionCandidate& candidate : candidates)
        sorted.push_back(Folded { &candidate, foldCase(candidate.nickname) });
    // The matching loop stops at the first fit, so longer names must come first: with Bob and Bob
    // Smith as candidates, "@bob smith" has to meet Bob Smith before Bob. The stable sort keeps
    // candidate order among equal lengths.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const Folded& a, const Folded& b) { return a.name.size() > b.name.size(); });

    const QString spaceAt = QStringLiteral(" @");
    const bool atStart = lowered.startsWith(QLatin1Char('@'));
    const int first = atStart ? 0 : lowered.indexOf(spaceAt);
    for (int pos = first; pos >= 0;) {
        // At the start of the text only the "@" precedes the name, elsewhere a space does as well.
        // In "hi @bob" pos is 2, the name starts at 4 and the mention is recorded from 3, the "@".
        const int skip = (pos == first && atStart) ? 1 : 2;
        const int chunkStart = pos + skip;
        // Names are compared within these 50 characters only, so a longer nickname does not match.
        const QString chunk = lowered.mid(chunkStart, 50);
        int wordLength = 0;
        while (wordLength < chunk.size() && isMentionWordChar(chunk.at(wordLength)))
            ++wordLength;
        // "@ bob" is no mention: a name must follow the "@" directly.
        if (wordLength > 0) {
            const QString word = chunk.left(wordLength);
            const QString trimmedChunk = chunk.trimmed();
            for (const Folded& entry : sorted) {
                // The name must begin with the whole typed word, and the text must contain the
                // whole name. For the candidate Bob, "@bobby" fails the first test and "@bo" the
                // second. An empty nickname fails the first as well.
                if (!entry.name.startsWith(word) || !trimmedChunk.startsWith(entry.name))
                    continue;
                // The name must end where the typed word ends: "@bob smithers" is not "Bob Smith".
                const int after = chunkStart + int(entry.name.size());
                // Both sides of the end must be word characters to reject the match, so a nickname
                // ending in a sign, such as "bob!", may be followed directly by a letter.
                if (after < lowered.size() && isMentionWordChar(lowered.at(after))
                    && isMentionWordChar(lowered.at(after - 1)))
                    continue;
                Mention mention;
                mention.uid = entry.candidate->userId;
                mention.text = entry.candidate->nickname;
                mention.type = entry.candidate->mentionType;
                mention.addressesOthers
                    = addressesOthersFor(mention.type, mention.uid, ownUserIsAdmin, ownUid);
                found.append(ExtractedMention { chunkStart - 1, after, mention });
                break;
            }
        }
        // Resumes right behind this "@" whether or not a name matched, so in "@ @bob" the second
        // one is still found.
        pos = lowered.indexOf(spaceAt, pos + skip);
    }
    return found;
}

QString mentionPrefixAtCursor(const QString& text, int cursorPosition)
{
    const QString before = text.left(std::clamp(cursorPosition, 0, int(text.size())));
    const int i = before.lastIndexOf(QStringLiteral(" @"));
    // Drops the space but keeps the "@": for "hi @bo" with the cursor at 6, i is 2 and the result
    // is "@bo". Later spaces stay in, so a name of several words can be typed.
    if (i >= 0)
        return before.mid(i + 1);
    if (before.startsWith(QLatin1Char('@')))
        return before;
    return QString();
}

} // namespace core::chatlog
