#pragma once

#include "domain/UserId.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace ui::im {

class ImWidgetPrivate;

// The widget of one private conversation: header, chat log with the gift animation over it,
// editor, the peer's profile page, the full-page screens over the chat (welcome, stranger,
// blocked) and the two ad slots. Holds no conversation logic; its controller fills and drives it.
class ImWidget : public QWidget
{
    Q_OBJECT

public:
    ImWidget(QWidget* topPanel, QWidget* chatlogWidget, QWidget* giftAnimationPlayer, QWidget* editMessageWidget,
        QWidget* parent = nullptr);
    ~ImWidget() override;

    void showConversation(bool immediately);
    void showProfile(brevont::domain::UserId userId, bool immediately);
    // 0 the conversation page, 1 the profile page.
    int currentPage() const;

    // The welcome card of an empty conversation; a new card replaces the one shown.
    void showWelcomeToNonPrivateUser(const QString& text, const QPixmap& firstPicture, const QPixmap& secondPicture);
    void showWelcomeToPrivateUser(const QString& text);
    bool hasWelcomeScreen() const;
    void hideWelcomeScreen();
    // Screens handed in by the controller, each shown instead of the chat.
    void showStrangerScreen(QWidget* screen);
    bool hasStrangerScreen() const;
    void hideStrangerScreen();
    void showBlockedScreen();
    bool hasBlockedScreen() const;
    void hideBlockedScreen();
    void removeScreens();

    // 0 available, 1 hidden, any other value shown but disabled.
    void setEditMessageWidgetState(int state);
    int editMessageWidgetState() const;
    // The floating "Edit message" panel, kept on the editor's top edge.
    void setMessageEditingPanel(QWidget* panel);

    void setAdsAllowed(bool allowed);
    void activate();
    void deactivate();

signals:
    void unblockButtonClicked();
    void sendGiftRequestedFromWelcomeToPrivateUserWidget(int vgiftId);
    void sendGiftRequestedFromWelcomeToNonPrivateUserWidget();
    void languageChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class ImWidgetPrivate;
    std::unique_ptr<ImWidgetPrivate> d;
};

} // namespace ui::im
