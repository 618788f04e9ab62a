#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace ui::rooms {

class RoomWidgetPrivate;

// The content of one room window, docked or detached. It owns no room logic: the room-window
// controller hands it the widgets that show the room and then switches its pages, shows overlays
// and listens to its signals. The chat-log area moves between the pages that show it.
class RoomWidget : public QWidget
{
    Q_OBJECT

public:
    enum Layout : qint32 { OnlyChatlog = 0, RoomOverlay = 1, Standard = 2, PreJoinScreen = 3, Private = 4 };
    Q_ENUM(Layout)

    enum PasswordOverlayState { Ready = 0, IncorrectPassword = 1, Verifying = 2 };
    Q_ENUM(PasswordOverlayState)

    RoomWidget(QWidget* topPanel, QWidget* chatlogArea, QWidget* talkingNow, QWidget* memberList,
        QWidget* gridVideoBar, QWidget* privateRoomVideoBar, QWidget* parent = nullptr);
    ~RoomWidget() override;

    Layout currentLayout() const;

    void showStandardLayout();
    void showPrivateLayout();
    void setPrivateLayoutChatlogVisible(bool visible);
    void showPreJoinScreen(QWidget* screen);
    void showPasswordRequiredOverlay(PasswordOverlayState state, const QString& imageUrl,
        const QColor& avatarPlaceholderColor, const QString& password);
    void showRoomBannedOverlay(const QString& roomName, const QString& adminName);
    void showRoomBouncedOverlay(const QString& roomName, const QString& adminName);
    void showJoinRoomFailedOverlay(const QString& message);
    void showWebcamRequiredOverlay();
    void showWebcamTurnedOffOverlay();
    void focusCurrentContent();

    CoachPopupAnchor talkingNowCoachPopupAnchor() const;
    CoachPopupAnchor memberListCoachPopupAnchor() const;
    CoachPopupAnchor memberListSecondCoachPopupAnchor() const;

    // The top pane of the standard layout's chat-log splitter.
    void setYoutubeWidget(QWidget* widget);
    void removeYoutubeWidget();
    void setPresenterVideoWidget(QWidget* widget);
    void showPresenterInfoWidget(QWidget* widget);

signals:
    void autostartWebcamPopupOkButtonClicked(bool enableAutoStart);
    void restoreGridVideoBarButtonClicked();
    void gridVideoBarPreferredWidthRequested();
    void standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser(int separatorPos);
    void standardLayoutLeftSplitterSeparatorPosFromRightChangedByUser(int separatorPos);
    void standardLayoutRightSplitterSeparatorPosFromRightChangedByUser(int separatorPos);
    void standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser(int separatorPos);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void linkActivated(const QString& link);
    void ratingInfoButtonClicked();
    void closeRoomButtonClicked();
    void enterPasswordButtonClicked(const QString& password, bool remember);
    void cancelPasswordButtonClicked();
    void webcamRequiredAcceptButtonClicked();
    void webcamRequiredDeclineButtonClicked();
    void languageChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RoomWidgetPrivate;
    std::unique_ptr<RoomWidgetPrivate> d;
};

} // namespace ui::rooms
