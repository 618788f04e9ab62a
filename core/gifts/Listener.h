#pragma once

#include "core/download/DownloadManager.h"
#include "core/gifts/GiftRecords.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace diduda::animation {
class Animation;
}

namespace duzi::base {
template <typename T> class Reply;
}

namespace core::gifts {

class InfoManager;
class ListenerPrivate;

// Turns the chat service's four gift events into one stream of gift records. This form only
// converts; the gift icon expiry, animations and analytics come with the gifts subsystem.
class Listener : public QObject
{
    Q_OBJECT

public:
    using AnimationReply = duzi::base::Reply<std::shared_ptr<diduda::animation::Animation>>;
    // Turns downloaded animation data into an animation; the program gives one that reads Lottie.
    using AnimationFactory = std::function<std::shared_ptr<diduda::animation::Animation>(const QByteArray&)>;

    explicit Listener(std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~Listener() override;

    // Which gift ids the gift catalogue knows; a gift it does not know is handed out unknown.
    void setGiftCatalogue(std::function<bool(int giftId)> knowsGift);
    // Where gift animations come from: "gifts/anim/{id}.json" under the assets domain, read at each
    // request. `downloads` may be null (a manager of its own is made).
    void setAnimationSource(std::function<QUrl()> assetsDomain, AnimationFactory factory,
        std::unique_ptr<DownloadManager> downloads = nullptr);
    // A new reply without parent that completes later, with the gift's animation for a picture-size
    // class (1-4), or without a value when there is no source, the download fails or the data is no
    // valid animation.
    // With the gift information manager set, the gift's store icon from it instead (a value once
    // its manifest is loaded: the default icon for what cannot be had).
    virtual AnimationReply* requestAnimation(int giftId, int sizeClass);
    // The manager that answers for gifts from then on; the listener owns it.
    void setInfoManager(std::unique_ptr<InfoManager> manager);
    InfoManager* infoManager() const;
    // One of the gift's animation files; no value without the manager or for a gift without one.
    virtual duzi::base::Reply<QByteArray>* requestAnimationData(int giftId);
    bool hasAnimation(int giftId) const;

signals:
    void giftReceived(QSharedPointer<core::gifts::BaseGift> gift);

private:
    std::unique_ptr<ListenerPrivate> d;
};

} // namespace core::gifts
