#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace ui::calls {

// What the call windows know of the other party.
struct CallPeerInfo
{
    int userId = 0;
    QString nickname;
    QString flair;
    QColor nickColor;
    int achievementLevel = 0;
    // 0: none.
    int bigSpenderTier = 0;
};

// The maps the incoming-call and outgoing-call pages are given about the peer. URLs are looked up
// afresh each time; one not known (yet) is an empty text.
QVariantMap incomingCallPeerData(const CallPeerInfo& peer);
QVariantMap outgoingCallPeerData(const CallPeerInfo& peer, bool unavailable, const QString& errorText);
// Empty for tier 0 and while the big-spender assets are not loaded.
QJsonObject bigSpenderData(int tier, const QString& nickname);
QString avatarUrl(int userId);
QString flairUrl(const QString& flair);
QString achievementUrl(int level);

} // namespace ui::calls
