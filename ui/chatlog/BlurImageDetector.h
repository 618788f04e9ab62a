#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace ui::chatlog {

class BlurImageDetectorPrivate;

// Whether a sender's pictures are shown blurred under the chat-log blur policy, and for whom that
// may have changed when the contact list changed.
class BlurImageDetector : public QObject
{
    Q_OBJECT

public:
    // The own user id is read at every answer; contacts come from the contact manager (not owned).
    BlurImageDetector(std::function<brevont::domain::UserId()> ownUserId,
        core::managers::ZulManager* zulManager, QObject* parent = nullptr);
    ~BlurImageDetector() override;

    // Policy 0 blurs everybody but the own user, 1 everybody but the own user and contacts, any
    // other value nobody.
    bool shouldBlur(brevont::domain::UserId userId, int policy) const;

signals:
    void blurForUserChanged(const QVector<brevont::domain::UserId>& userIds);

private:
    std::unique_ptr<BlurImageDetectorPrivate> d;
};

} // namespace ui::chatlog
