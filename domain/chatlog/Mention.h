#pragma once

#include "domain/UserId.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <optional>

namespace brevont::domain {

// The kinds of mention the markup knows; Unknown is what an unrecognised type word reads as.
enum class MentionType : qint32 {
    User = 0,
    All = 1,
    Admins = 2,
    Here = 3,
    Unknown = 4,
};

struct Mention
{
    // Present only for User mentions.
    std::optional<UserId> uid;
    std::optional<QString> text;
    MentionType type = MentionType::User;
    // False when the mention concerns the signed-in user.
    bool addressesOthers = false;
};

// One mention in a text: [start, end) in UTF-16 code units, covering the "@" and the name.
struct ExtractedMention
{
    int start = 0;
    int end = 0;
    Mention mention;
};

// One entry of a room's mention suggestions.
struct MentionCandidate
{
    std::optional<int> userId;
    // The name as shown and as it goes into the markup.
    QString nickname;
    std::optional<Achievement> achievement;
    std::optional<QColor> nameColor;
    std::optional<QString> flairIcon;
    AdminLevel adminLevel = AdminLevel::Regular;
    MentionType mentionType = MentionType::User;
};

// For queued signals; safe to call more than once.
void registerMentionMetaTypes();

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::MentionType)
Q_DECLARE_METATYPE(brevont::domain::Mention)
Q_DECLARE_METATYPE(brevont::domain::ExtractedMention)
Q_DECLARE_METATYPE(QVector<brevont::domain::ExtractedMention>)
