/*
 * Decides from the contact manager's present state whether a sender's pictures are blurred, and
 * stores no verdict. Role changes, additions and removals of contacts are passed on as
 * blurForUserChanged, which carries ids only, so a listener has to ask shouldBlur again. A changed
 * policy raises no signal, since it is known here only as an argument.
 */
#include "ui/chatlog/BlurImageDetector.h"

#include "core/managers/ZulManager.h"

namespace ui::chatlog {

class BlurImageDetectorPrivate
{
public:
    std::function<brevont::domain::UserId()> ownUserId;
    core::managers::ZulManager* zulManager = nullptr;
};

BlurImageDetector::BlurImageDetector(std::function<brevont::domain::UserId()> ownUserId,
    core::managers::ZulManager* zulManager, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<BlurImageDetectorPrivate>())
{
    // Queued connections need the vector type registered under this name to carry the signal's
    // argument.
    qRegisterMetaType<QVector<brevont::domain::UserId>>("QVector<brevont::domain::UserId>");
    d->ownUserId = std::move(ownUserId);
    d->zulManager = zulManager;
    // Without a manager no signal is ever emitted, and policy 1 blurs like policy 0.
    if (!zulManager)
        return;
    const auto watch = [this](const QSharedPointer<core::IZul>& zul) {
        if (zul)
            connect(zul.get(), &core::IZul::roleChanged, this,
                [this](int userId) { emit blurForUserChanged({ userId }); });
    };
    for (const QSharedPointer<core::IZul>& zul : zulManager->users())
        watch(zul);
    connect(zulManager, &core::managers::ZulManager::buddiesAdded, this,
        [this, watch](const QVector<brevont::domain::UserId>& ids) {
            for (brevont::domain::UserId id : ids)
                watch(d->zulManager->findZul(id));
            emit blurForUserChanged(ids);
        });
    connect(zulManager, &core::managers::ZulManager::buddyRemoved, this,
        [this](int userId) { emit blurForUserChanged({ userId }); });
}

BlurImageDetector::~BlurImageDetector() = default;

bool BlurImageDetector::shouldBlur(brevont::domain::UserId userId, int policy) const
{
    const brevont::domain::UserId own = d->ownUserId ? d->ownUserId() : 0;
    const QSharedPointer<core::IZul> zul = d->zulManager ? d->zulManager->findZul(userId) : nullptr;
    // Being found is not enough: with policy 1 and own id 7, sender 9 stays blurred while isZul()
    // is false.
    const bool contact = zul && zul->isZul();
    switch (policy) {
    case 0:
        return userId != own;
    case 1:
        return userId != own && !contact;
    default:
        return false;
    }
}

} // namespace ui::chatlog
