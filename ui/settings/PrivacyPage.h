#pragma once

#include "domain/session/SessionEnums.h"

#include <QWidget>

#include <memory>

namespace ui::settings {

class PrivacyPagePrivate;

// "PRIVACY": the level slider and its card, the going-live notice and the blocked members.
class PrivacyPage : public QWidget
{
    Q_OBJECT

public:
    // The page takes over the blocked-members widget.
    explicit PrivacyPage(QWidget* blockedMembersWidget);
    ~PrivacyPage() override;

    brevont::domain::PrivacyLevel privacyLevel() const;
    void setPrivacyLevel(brevont::domain::PrivacyLevel level);
    void setNotifyMyZulsAboutGoingLive(bool enabled);

signals:
    void privacyLevelChanged(brevont::domain::PrivacyLevel privacyLevel);
    void notifyMyZulsAboutGoingLiveChanged(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PrivacyPagePrivate> d;
};

} // namespace ui::settings
