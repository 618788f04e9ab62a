#pragma once

#include <QWidget>

#include <memory>

namespace ui::im {

class ConfirmationScreenNewMessagesFromStrangerPrivate;

// What a conversation shows instead of the chat while a user not yet accepted writes first: the
// sender, and accept, block or a link to the privacy settings. Reports the choice only.
class ConfirmationScreenNewMessagesFromStranger : public QWidget
{
    Q_OBJECT

public:
    explicit ConfirmationScreenNewMessagesFromStranger(QWidget* parent = nullptr);
    ~ConfirmationScreenNewMessagesFromStranger() override;

    void setDisplayName(const QString& name);
    void setDisplayNameColor(const QColor& color);
    void setBigSpenderLevel(int level);
    // Shown for any level but 0.
    void setAchievement(int level);
    // Shown for any name but an empty one.
    void setFlair(const QString& flair);
    void setProfilePicture(const QPixmap& picture);

signals:
    void acceptButtonClicked();
    void blockButtonClicked();
    void privacySettingsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ConfirmationScreenNewMessagesFromStrangerPrivate> d;
};

} // namespace ui::im
