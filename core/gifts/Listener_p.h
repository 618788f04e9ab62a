#pragma once

#include "core/download/DownloadManager.h"
#include "core/gifts/InfoManager.h"
#include "core/gifts/Listener.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

namespace core::gifts {

class ListenerPrivate : public QObject
{
public:
    ListenerPrivate(Listener* q, std::shared_ptr<brevont::domain::ServerGateway> gateway);

    void emitGift(const QSharedPointer<BaseGift>& gift);

    Listener* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::function<bool(int giftId)> catalogue;
    std::function<QUrl()> assetsDomain;
    Listener::AnimationFactory animationFactory;
    std::unique_ptr<DownloadManager> downloads;
    // Animations are kept for the run: every gift row of a log shows the same few gifts.
    QHash<int, std::shared_ptr<diduda::animation::Animation>> animations;
    QHash<int, QVector<QPointer<Listener::AnimationReply>>> pendingAnimations;
    std::unique_ptr<InfoManager> infoManager;
    // Gift icons beside the own user expire together, when the newest gift's time is up.
    QTimer iconTimer;
    struct IconRemoval
    {
        int groupId;
        int userId;
        int giftId;
    };
    QVector<IconRemoval> iconRemovals;

    void scheduleIconRemoval(int groupId, int giftId, int durationSeconds);
    // Analytics of a gift to the own user, after its receivers had it.
    void reportGiftToMe(const UserToMeGift& gift);
    void sendIconRemovals();
};

} // namespace core::gifts
