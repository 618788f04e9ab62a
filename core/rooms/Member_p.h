/*
 * Keeps the data behind a member and listens to the ignore list for it. The member fills the
 * fields directly and announces its own changes, while the watcher callback goes through the two
 * slots, which filter by uid and by the cached flag before they report and emit.
 */
#pragma once

#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/MemberChanges.h"

#include <QObject>
#include <QSharedPointer>

namespace core::rooms {

class Member;

class MemberPrivate : public QObject, public IgnoreList::Watcher
{
    Q_OBJECT

public:
    MemberPrivate(Member* q, QSharedPointer<IgnoreList> ignoreList);
    ~MemberPrivate() override;

    void ignoredStateChanged(brevont::domain::UserId userId, bool isIgnored) override;
    void report(MemberChange what) const;

    // Not owned: the member owns this object, and its signals are emitted through here.
    Member* q;
    // Also the key of the ignore-list registration, so it must not change once the watcher is
    // added.
    int uid = 0;
    QString nickname;
    QString displayName;
    Id roomId;
    QColor nameColor;
    brevont::domain::Achievement achievement;
    brevont::domain::Gift gift;
    brevont::domain::AdminLevel adminLevel = brevont::domain::AdminLevel::Regular;
    brevont::domain::SubscriptionLevel subscriptionLevel = brevont::domain::SubscriptionLevel::Free;
    ClientPlatform clientPlatform = ClientPlatform::Other;
    bool askingForMic = false;
    bool restricted = false;
    bool publishing = false;
    bool viewedNow = false;
    // Only to notice changes; isIgnored() asks the list.
    bool ignored = false;
    bool publishingH264 = false;
    bool muted = false;
    bool profilePictureHidden = false;
    brevont::domain::BigSpenderTier bigSpenderTier;
    QString profilePictureName;
    QString flairIconName;
    QSharedPointer<IgnoreList> ignoreList;
    QSharedPointer<MemberChanges> changes;

public slots:
    void onUserIgnored(int userId);
    void onUserUnignored(int userId);
};

} // namespace core::rooms
