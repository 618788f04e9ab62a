#pragma once

#include "ui/rooms/RoomWidget.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

class QHBoxLayout;
class QStackedWidget;

namespace ui::ads {
class AdsNotifierComponent;
class ViewWidget;
} // namespace ui::ads

namespace ui::video {
class MinimizedVideoBarButtonPanel;
} // namespace ui::video

namespace ui::widgets {
class CustomDoubleHSplitter;
class CustomDoubleVSplitter;
class FlutterWidgetController;
} // namespace ui::widgets

namespace ui::rooms {

// The web-app password page ("room_password"), used where a WebView2 runtime is installed: what the
// page is sent and how its method calls become the room widget's signals.
QVariantMap passwordPageStartValues(
    const QString& imageUrl, const QColor& avatarPlaceholderColor, const QString& password);
// Empty for Ready: the page is only sent the locking and error states.
QVariantMap passwordPageStateEvent(RoomWidget::PasswordOverlayState state);

struct PasswordPageAnswer
{
    enum Kind { None, Enter, Back };
    Kind kind = None;
    QString password;
    bool remember = false;
};
// Logs the method and its arguments with every password value masked.
PasswordPageAnswer passwordPageAnswer(const QString& methodName, const QVariantMap& args);

// A plain widget whose horizontal box (no margins, no spacing) takes the widget shown there.
QWidget* makeRoomPaneContainer(QWidget* parent);
void putIntoRoomPane(QWidget* container, QWidget* widget);

class OnlyChatlogLayoutWidget : public QWidget
{
public:
    explicit OnlyChatlogLayoutWidget(QWidget* parent);

    QWidget* chatlogContainer = nullptr;
};

class RoomOverlayLayoutWidget : public QWidget
{
public:
    explicit RoomOverlayLayoutWidget(QWidget* parent);

    void setOverlay(QWidget* widget);
    // Takes the held overlay out at once and deletes it on the next turn: the overlay may be
    // inside its own button's signal.
    void removeOverlay();

    QPointer<QWidget> overlay;
};

class PreJoinScreenLayoutWidget : public QWidget
{
public:
    explicit PreJoinScreenLayoutWidget(QWidget* parent);
};

class PrivateLayoutWidget : public QWidget
{
public:
    explicit PrivateLayoutWidget(QWidget* parent);

    QWidget* videoPane = nullptr;
    QWidget* chatlogPane = nullptr;
    widgets::CustomDoubleHSplitter* splitter = nullptr;
};

class StandardLayoutWidget : public QWidget
{
public:
    explicit StandardLayoutWidget(QWidget* parent);

    void setYoutubeWidget(QWidget* widget);
    void removeYoutubeWidget();
    void setPresenterVideoWidget(QWidget* widget);
    void showPresenterInfoWidget(QWidget* widget);

    QPointer<QWidget> youtubeWidget;
    QPointer<QWidget> presenterVideoWidget;
    QWidget* leftPane = nullptr;
    QWidget* chatlogPane = nullptr;
    QWidget* presenterInfoSlot = nullptr;
    QWidget* talkingNowContainer = nullptr;
    QWidget* memberListContainer = nullptr;
    widgets::CustomDoubleHSplitter* leftSplitter = nullptr;
    widgets::CustomDoubleHSplitter* rightSplitter = nullptr;
    widgets::CustomDoubleVSplitter* chatlogSplitter = nullptr;
    video::MinimizedVideoBarButtonPanel* minimizedVideoBarPanel = nullptr;
    double presenterSplitRatio = 0.45;
    QWidget* centreColumn = nullptr;
    QWidget* rightColumn = nullptr;

private:
    void takeOutOfTopPane(QPointer<QWidget>& widget);
};

// Reports the keys pressed anywhere inside the room widget, before the focused child (the message
// box takes Ctrl+K, Ctrl+V...) can keep them to itself. One report per key event, however far the
// event travels up the parents.
class RoomKeyWatcher : public QObject
{
    Q_OBJECT

public:
    explicit RoomKeyWatcher(RoomWidget* room);
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool lastWasAutoRepeat = false;
    // Set by a receiver of the signal: the key is its own, the focused child does not get it.
    bool consumed = false;

private:
    RoomWidget* room;
    const QEvent* lastEvent = nullptr;
    int lastType = 0;
    int lastKey = 0;
    int lastModifiers = 0;
    ulong lastTimestamp = 0;
};

class RoomWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    RoomKeyWatcher* keyWatcher = nullptr;
    explicit RoomWidgetPrivate(RoomWidget* q);

    void setCurrentLayout(int layout);
    // Connects the overlay's signals, hands it to the overlay page and shows that page.
    void placeOverlay(QWidget* overlay);
    // The web-app password page with its calls and its start values connected (a new page each time
    // the last one was deleted).
    QWidget* makePasswordPage(const QString& imageUrl, const QColor& avatarPlaceholderColor, const QString& password);

    bool eventFilter(QObject* watched, QEvent* event) override;

    void restoreSplitterPositions();
    void restoreLeftSplitter();
    void restoreChatlogSplitter();
    void captureLeftSplitter();
    void captureRightSplitter();
    void captureChatlogSplitter();
    void reportLeftSplitter();

    void updateAds();
    void showTopAd(int adSize);
    void showRightAd(int adSize);
    void closeTopAd();
    void closeRightAd();
    void removeAds();

    void reparentAutostartWebcamPopup();
    void placeAutostartWebcamPopup();
    void fitCentreColumn();
    // Hidden and cut off at once, freed on a later turn: it may be inside its own button's signal.
    void dropAutostartWebcamPopup();

    RoomWidget* q;
    QWidget* topPanel = nullptr;
    QWidget* chatlogArea = nullptr;
    QWidget* talkingNow = nullptr;
    QWidget* memberList = nullptr;
    QWidget* gridVideoBar = nullptr;
    QWidget* privateRoomVideoBar = nullptr;
    RoomWidget::Layout currentLayout = RoomWidget::OnlyChatlog;
    QStackedWidget* stack = nullptr;
    OnlyChatlogLayoutWidget* onlyChatlogLayout = nullptr;
    RoomOverlayLayoutWidget* overlayLayout = nullptr;
    StandardLayoutWidget* standardLayout = nullptr;
    PreJoinScreenLayoutWidget* preJoinLayout = nullptr;
    PrivateLayoutWidget* privateLayout = nullptr;
    ads::AdsNotifierComponent* adsNotifier = nullptr;
    QHBoxLayout* topAdLayout = nullptr;
    QPointer<ads::ViewWidget> topAd;
    QWidget* topAdLine = nullptr;
    QHBoxLayout* rightAdLayout = nullptr;
    QPointer<ads::ViewWidget> rightAd;
    QWidget* rightAdLine = nullptr;
    bool adultAdsAvailable = false;
    QPointer<QWidget> autostartWebcamPopup;
    widgets::FlutterWidgetController* passwordWebApp = nullptr;
    // What the page is sent each time it shows.
    QVariantMap passwordPageStart;
    bool adsEnabled = true;
    int leftSplitterPosFromLeft = 0;
    int leftSplitterPosFromRight = 0;
    int rightSplitterPosFromRight = 0;
    int chatlogSplitterPosFromBottom = 0;
    QTimer leftSplitterTimer;
    QTimer rightSplitterTimer;
    QTimer chatlogSplitterTimer;
    bool gridVideoBarMinimized = false;
    QPointer<QWidget> watchedWindow;
};

} // namespace ui::rooms
