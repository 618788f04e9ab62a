#pragma once

#include "domain/gateway/GiftRecords.h"
#include "ui/coach/CoachPopupAnchor.h"

#include <QWidget>

#include <memory>

namespace ui::im {

class ImWidgetButtonPanel;
class ImWidgetTopPanelPrivate;

// The header of a private conversation: the partner's picture with flair, name, achievement or
// gift badge, status message or room, and the action buttons. Holds no conversation state; the
// owner pushes every value in and reacts to the clicks.
class ImWidgetTopPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ImWidgetTopPanel(QWidget* parent = nullptr);
    ~ImWidgetTopPanel() override;

    void setDisplayName(const QString& name);
    void setBigSpenderLevel(int level);
    void setProfilePicture(const QPixmap& picture);
    void setFlairPixmap(const QPixmap& flair);
    void setAchievement(int level);
    void setGift(const brevont::domain::Gift& gift);
    void setStatusMessage(int status, const QString& message);
    void setRoomStatus(const QString& text);
    void setDetached(bool detached);
    void setUserInfoEnabled(bool enabled);
    void setButtonsEnabled(bool enabled);
    void setAddZulButtonVisible(bool visible);
    void setCallButtonVisible(bool visible);
    // 0 in multi-window mode, 1 otherwise.
    void setRoomButtonVariant(int variant);

    CoachPopupAnchor addZulButtonAnchor() const;
    CoachPopupAnchor profilePictureAnchor() const;
    CoachPopupAnchor sendGiftButtonAnchor() const;

    ImWidgetButtonPanel* buttonPanel() const;

signals:
    void userAvatarClicked();
    void userAchievementImageClicked();
    void userGiftImageClicked();
    void userDisplayNameClicked();
    void statusButtonClicked();
    void addZulButtonClicked();
    void giftButtonClicked();
    void menuButtonClicked(QPoint globalTopRightMenuPosition);
    void callButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ImWidgetTopPanelPrivate> d;
};

} // namespace ui::im
