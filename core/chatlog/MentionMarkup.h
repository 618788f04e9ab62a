#pragma once

#include "domain/UserId.h"
#include "domain/chatlog/Mention.h"

#include <QString>
#include <QVector>

namespace core::chatlog {

// A received text with its mention tags replaced by "@name", and the mentions found, in text order.
struct TextWithMentions
{
    QVector<brevont::domain::ExtractedMention> mentions;
    QString text;
};

// Reads the mention tags of a received message text. Tags that are not usable mentions stay as
// they are.
TextWithMentions parseMentionMarkup(const QString& text, bool ownUserIsAdmin, brevont::domain::UserId ownUid);

// The tag of one mention. A user mention whose name the reader could not read back (no uid, an
// empty name, a quote, a ">" or white space at an end) comes out as plain "@name" instead.
QString mentionMarkup(const brevont::domain::Mention& mention);

// Mentions typed as "@name" at the start of the text or after a space, matched against the
// candidates without regard to case; the longest fitting name wins, names of equal length in
// candidate order.
QVector<brevont::domain::ExtractedMention> findMentions(const QString& text,
    const QVector<brevont::domain::MentionCandidate>& candidates, bool ownUserIsAdmin,
    brevont::domain::UserId ownUid);

// The "@word" being typed before the cursor (from the last " @", or the whole text when it starts
// with "@"), else empty. The cursor is clamped to the text.
QString mentionPrefixAtCursor(const QString& text, int cursorPosition);

brevont::domain::MentionType mentionTypeFromName(const QString& word);
QString mentionTypeName(brevont::domain::MentionType type);
// The quoted value after the first `name` (which includes its "=") in a tag, trimmed; empty when
// there is no usable value.
QString mentionAttributeValue(const QString& tag, const QString& name);

} // namespace core::chatlog
