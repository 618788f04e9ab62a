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

    // Splitter positions of the standard layout: stored sizes are put back whenever the layout
    // is shown, and sizes the user drags are reported a while after the first move.
    void setVideoCentricLayout(bool videoCentric);
    void setLeftSplitterSeparatorPos(int position);
    void setLeftSplitterSeparatorPosFromLeft(int position);
    void setLeftSplitterSeparatorPosFromRight(int position);
    void setRightSplitterSeparatorPosFromRight(int position);
    void setChatlogSplitterSeparatorPosFromBottom(int position);
    void setGridVideoBarMinimized(bool minimized);
    bool isGridVideoBarMinimized() const;
    // While keyPressed or keyReleased is being emitted: the key event is an auto-repeated one
    // (X11 repeats a held key as release and press pairs).
    bool reportedKeyIsAutoRepeat() const;
    // While keyPressed or keyReleased is being emitted: the key goes no further (a push-to-talk
    // Ctrl+K must not also delete the message box's text up to the end of the line).
    void consumeReportedKey();
    // 2000 ms unless a test wants it shorter.
    void setSplitterReportInterval(int milliseconds);

    // Advertisements: a banner under the top panel or a column on the right, by the widget's size.
    void setAdsEnabled(bool enabled);
    void setAdultAdsAvailable(bool available);
    // The webcam auto-start card, floating over the top-left corner of the chat column.
    void showAutostartWebcamPopup();
    void deleteAutostartWebcamPopup();
    QWidget* autostartWebcamPopup() const;

signals:
    void autostartWebcamPopupOkButtonClicked(bool enableAutoStart);
    void restoreGridVideoBarButtonClicked();
    void gridVideoBarPreferredWidthRequested();
    void standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser(int separatorPos);
    void standardLayoutLeftSplitterSeparatorPosFromRightChangedByUser(int separatorPos);
    void standardLayoutRightSplitterSeparatorPosFromRightChangedByUser(int separatorPos);
    void standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser(int separatorPos);
    // Keys pressed and released anywhere inside the room widget, the message box included.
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
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RoomWidgetPrivate;
    std::unique_ptr<RoomWidgetPrivate> d;
};

} // namespace ui::rooms
