#pragma once

#include "domain/BigSpenderTier.h"

#include <QWidget>

#include <memory>

namespace ui::widgets {

class MyUserWidgetPrivate;

// The own-user header at the top of the left panel: picture with flair, nickname on the skin band,
// badges, the status pill and the small buttons; the search box slides in over its lower half.
class MyUserWidget : public QWidget
{
    Q_OBJECT

public:
    MyUserWidget(QWidget* searchEdit, QWidget* parent = nullptr);
    ~MyUserWidget() override;

    void setNickname(const QString& nickname);
    void setBigSpenderTier(brevont::domain::BigSpenderTier tier);
    // A zero value hides the badge.
    void setAchievement(int achievement);
    void setGiftIconVisible(bool visible);
    void setAvatarPixmap(const QPixmap& pixmap);
    void setFlairPixmap(const QPixmap& pixmap);
    QSize avatarSize() const;
    QSize flairSize() const;
    void setStatus(const QString& statusLineHtml, int status, bool roomBroadcast, bool multiWindowMode);
    // The status line as plain text: the status button's tool tip shows it whole while the line is
    // cut.
    void setStatusLineText(const QString& text);
    void setServiceTier(int tier);
    // Global point under the status button where the status pop-up opens.
    QPoint statusPopupPosition() const;
    void showSearchEdit();
    void hideSearchEdit();

    static int subscriptionVariant(int serviceTier, bool hovered);
    static QString statusIconPath(int status, bool roomBroadcast);

signals:
    void avatarClicked();
    void usernameClicked();
    void settingsButtonClicked();
    void addZulButtonClicked();
    void statusButtonClicked();
    void subscriptionButtonClicked();
    void escapeKeyPressed();
    void languageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MyUserWidgetPrivate> d;
};

} // namespace ui::widgets
