/*
 * Builds a private room's row of buttons and keeps it matching the room's state. The panel itself
 * decides nothing: it emits a signal per click and offers setters for looks, while its controller
 * reads the session, the chat and the webcam state and calls those setters. A click on a device
 * button goes to the session or the webcam toggle, and the button is redrawn when the resulting
 * change signal comes back, not by the click itself. The panel is a plain widget that may be
 * destroyed before its controller, so the controller holds it through a QPointer and checks it
 * before use.
 */
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/video/RoomVideoRepository.h"
#include "diduda/FlatButton.h"
#include "diduda/Separator.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/DeviceMenuControllers.h"
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/ToggleDeviceButton.h"
#include "ui/rooms/webcam/WebcamToggle.h"
#include "ui/widgets/PixmapWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace ui::rooms {

namespace {

// Shared by the panel's background and the ring around the unread dot, so that the ring blends
// into the panel and looks like a gap cut out of the chat button.
const QColor privatePanelColour(247, 247, 247);

diduda::FlatButton* makePrivatePanelButton(const QString& iconPath)
{
    auto* button = new diduda::FlatButton();
    button->setFixedSize(helpers::dpiScaledSize(QSize(36, 36)));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(iconPath);
    button->setAnimationDuration(0);
    button->setBorderVisible(false);
    button->setBorderRadius(helpers::dpiScaledX(8));
    button->setBackgroundColors(diduda::StateColors(
        QColor(26, 29, 31, 17), QColor(26, 29, 31, 38), QColor(26, 29, 31, 51), QColor(26, 29, 31, 7)));
    return button;
}

// Screen coordinates are needed because menus are placed on the screen and not inside the panel. A
// null widget gives an empty rectangle at the origin.
QRect panelButtonGlobalRect(const QWidget* widget)
{
    return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
}

// The lookup happens at call time, so a repeated call after a language switch gives the new text.
// Since the arguments here are variables, callers wrap their literals in QT_TRANSLATE_NOOP, which
// lets the translation tools find them. The context must be the same in both places or the lookup
// falls back to the English source text.
QString privatePanelText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// Plain pointers suffice here: the buttons and the dot are children of the panel, and Qt deletes
// them together with it.
class PrivateRoomButtonsPanelPrivate : public QObject
{
public:
    diduda::FlatButton* inviteButton = nullptr;
    diduda::FlatButton* menuButton = nullptr;
    ToggleDeviceButton* speakerButton = nullptr;
    ToggleDeviceButton* micButton = nullptr;
    ToggleDeviceButton* cameraButton = nullptr;
    diduda::FlatButton* giftButton = nullptr;
    diduda::FlatButton* chatButton = nullptr;
    widgets::PixmapWidget* chatUnreadDot = nullptr;
};

PrivateRoomButtonsPanel::PrivateRoomButtonsPanel()
    : d(std::make_unique<PrivateRoomButtonsPanelPrivate>())
{
    setFixedHeight(helpers::dpiScaledY(62));
    setMinimumWidth(helpers::dpiScaledX(218));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, privatePanelColour);
    setPalette(pal);
    setAutoFillBackground(true);

    using Panel = PrivateRoomButtonsPanel;
    // Prepares a button that has a toggle part and a menu part. The two member pointers name the
    // panel's own signals, so clicks are passed on without a slot in between. A right click and a
    // click on the menu part both end in the same menu signal.
    auto device = [this](ToggleDeviceButton* button, const char* toggleName, const char* menuName,
                      void (Panel::*click)(), void (Panel::*menu)()) {
        button->setParent(this);
        button->setToggleAccessibleName(QString::fromLatin1(toggleName));
        button->setMenuAccessibleName(QString::fromLatin1(menuName));
        // Without this policy Qt would not emit customContextMenuRequested, and the right click
        // connected below would do nothing.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &ToggleDeviceButton::clicked, this, click);
        connect(button, &ToggleDeviceButton::menuClicked, this, menu);
        connect(button, &QWidget::customContextMenuRequested, this, menu);
        return button;
    };
    // Prepares a simple button with one action. The path is the icon's name inside the common
    // images folder of the resources, without the folder itself.
    auto icon = [this](const char* path, const char* accessible, void (Panel::*click)()) {
        diduda::FlatButton* button
            = makePrivatePanelButton(QStringLiteral(":/resources/images/common/") + QLatin1String(path));
        button->setParent(this);
        button->setAccessibleName(QString::fromLatin1(accessible));
        button->setAccessibleDescription(QString::fromLatin1(accessible));
        connect(button, &diduda::BaseButton::clicked, this, click);
        return button;
    };
    d->cameraButton = device(createBottomCameraToggleButton(), "Toggle Webcam", "Show Webcam Menu",
        &Panel::camButtonClicked, &Panel::cameraMenuRequested);
    d->chatButton = icon("bottom_button_chat_icon", "Toggle Chat Visibility", &Panel::chatButtonClicked);
    const QSize dotSize = helpers::dpiScaledSize(QSize(13, 13));
    // Drawn in device pixels: the dot widget shows its picture at the picture's logical size.
    QPixmap dot(helpers::toDevicePixels(dotSize));
    // From here on the painter works in logical units, so the sizes below need no further
    // conversion. At a ratio of 2, a 13 by 13 dot has 26 by 26 real pixels but is still drawn as
    // 13 by 13.
    dot.setDevicePixelRatio(helpers::devicePixelRatio());
    // A new pixmap has undefined content, so the corners outside the circle must be cleared first.
    dot.fill(Qt::transparent);
    {
        // The enclosing braces end the painter before the pixmap is handed to the dot widget; a
        // pixmap should not be copied while it is still being painted on.
        QPainter painter(&dot);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(privatePanelColour);
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(dotSize)));
        painter.setBrush(QColor(235, 87, 87));
        // The red disc is smaller than the ring's disc by 2 on each side. Without scaling, a 13
        // wide dot has an outer radius of 6.5 and a red radius of 4.5.
        painter.drawEllipse(QPointF(dotSize.width() / 2.0, dotSize.height() / 2.0),
            dotSize.width() / 2.0 - helpers::dpiScaledX(2), dotSize.height() / 2.0 - helpers::dpiScaledY(2));
    }
    // The dot is a child of the panel but stays out of the layout, because it has to overlap the
    // chat button. It starts hidden and is positioned when it is shown.
    d->chatUnreadDot = new widgets::PixmapWidget(dot, this);
    d->chatUnreadDot->setFixedSize(dotSize);
    d->chatUnreadDot->hide();
    d->giftButton = icon("bottom_button_gift_icon", "Send Gift", &Panel::giftButtonClicked);
    d->inviteButton = icon("bottom_button_share_icon", "Invite to Room", &Panel::inviteButtonClicked);
    d->menuButton = icon("bottom_button_menu_icon", "Show Room Menu", &Panel::menuButtonClicked);
    d->micButton = device(createBottomMicToggleButton(), "Toggle Mic", "Show Mic Menu", &Panel::micButtonClicked,
        &Panel::micMenuRequested);
    d->speakerButton = device(createBottomSpeakerToggleButton(), "Toggle Speaker", "Show Speaker Menu",
        &Panel::speakerButtonClicked, &Panel::speakerMenuRequested);
    auto* separator = new diduda::Separator(this);
    separator->setFixedSize(helpers::dpiScaledX(1), helpers::dpiScaledY(26));
    separator->setColor(QColor(26, 29, 31, 63));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 10, 10, 10)));
    layout->setSpacing(helpers::dpiScaledX(8));
    layout->addStretch();
    // This list sets the order on screen from left to right; the order in which the buttons were
    // created above does not matter for it. The stretches before and after keep the row centred,
    // and since a layout gives hidden widgets no room, the row closes up and centres again when
    // the invite or menu button is hidden.
    for (QWidget* w : std::initializer_list<QWidget*> { d->inviteButton, d->speakerButton, d->giftButton,
             d->chatButton, d->menuButton, separator, d->cameraButton, d->micButton })
        layout->addWidget(w);
    layout->addStretch();
}

PrivateRoomButtonsPanel::~PrivateRoomButtonsPanel() = default;

QRect PrivateRoomButtonsPanel::cameraButtonGlobalRect() const
{
    return panelButtonGlobalRect(d->cameraButton);
}

QRect PrivateRoomButtonsPanel::micButtonGlobalRect() const
{
    return panelButtonGlobalRect(d->micButton);
}

QRect PrivateRoomButtonsPanel::speakerButtonGlobalRect() const
{
    return panelButtonGlobalRect(d->speakerButton);
}

QRect PrivateRoomButtonsPanel::menuButtonGlobalRect() const
{
    return panelButtonGlobalRect(d->menuButton);
}

// The place is computed from the chat button's geometry at the moment of the call, so the layout
// should have run by then.
void PrivateRoomButtonsPanel::showChatUnreadDot()
{
    // Over the chat button's top-right corner.
    const QPoint corner = d->chatButton->geometry().topRight();
    // Without scaling, a 36 wide button at x 100 and y 10 has its top right corner at (135, 10),
    // as QRect counts the last pixel inside. The dot then lands at (124, 8) and covers x 124 to
    // 136, one pixel past the button's edge and two above it.
    d->chatUnreadDot->move(corner.x() - helpers::dpiScaledX(11), corner.y() - helpers::dpiScaledY(2));
    d->chatUnreadDot->show();
    // Buttons created after the dot would otherwise lie above it in the stacking order.
    d->chatUnreadDot->raise();
}

void PrivateRoomButtonsPanel::hideChatUnreadDot()
{
    d->chatUnreadDot->hide();
}

// Asks for the widget's own hidden flag. isVisible would also answer false while the surrounding
// window is not on screen, even if the dot had been switched on.
bool PrivateRoomButtonsPanel::isChatUnreadDotShown() const
{
    return !d->chatUnreadDot->isHidden();
}

void PrivateRoomButtonsPanel::setChatButtonToolTip(const QString& toolTip)
{
    d->chatButton->setToolTip(toolTip);
}

QString PrivateRoomButtonsPanel::chatButtonToolTip() const
{
    return d->chatButton->toolTip();
}

void PrivateRoomButtonsPanel::setGiftButtonToolTip(const QString& toolTip)
{
    d->giftButton->setToolTip(toolTip);
}

void PrivateRoomButtonsPanel::setInviteButtonToolTip(const QString& toolTip)
{
    d->inviteButton->setToolTip(toolTip);
}

void PrivateRoomButtonsPanel::setInviteButtonVisible(bool visible)
{
    d->inviteButton->setVisible(visible);
}

bool PrivateRoomButtonsPanel::isInviteButtonShown() const
{
    return !d->inviteButton->isHidden();
}

void PrivateRoomButtonsPanel::setMenuButtonToolTip(const QString& toolTip)
{
    d->menuButton->setToolTip(toolTip);
}

void PrivateRoomButtonsPanel::setMenuButtonVisible(bool visible)
{
    d->menuButton->setVisible(visible);
}

void PrivateRoomButtonsPanel::setMenuButtonEnabled(bool enabled)
{
    d->menuButton->setEnabled(enabled);
}

bool PrivateRoomButtonsPanel::isMenuButtonShown() const
{
    return !d->menuButton->isHidden();
}

bool PrivateRoomButtonsPanel::isMenuButtonEnabled() const
{
    return d->menuButton->isEnabled();
}

// Device state 1 means off and 0 means on, for the microphone, speaker and camera buttons alike.
// The getters for the button states return these same numbers, so 0 there is the active state.
void PrivateRoomButtonsPanel::showMicOff()
{
    d->micButton->setDeviceState(1);
}

void PrivateRoomButtonsPanel::showMicOn()
{
    d->micButton->setDeviceState(0);
}

void PrivateRoomButtonsPanel::setMicButtonToolTip(const QString& toolTip)
{
    d->micButton->setToolTip(toolTip);
}

void PrivateRoomButtonsPanel::showSpeakerOff()
{
    d->speakerButton->setDeviceState(1);
}

void PrivateRoomButtonsPanel::showSpeakerOn()
{
    d->speakerButton->setDeviceState(0);
}

void PrivateRoomButtonsPanel::setSpeakerButtonEnabled(bool enabled)
{
    d->speakerButton->setEnabled(enabled);
}

bool PrivateRoomButtonsPanel::isSpeakerButtonEnabled() const
{
    return d->speakerButton->isEnabled();
}

void PrivateRoomButtonsPanel::setSpeakerButtonToolTip(const QString& toolTip)
{
    d->speakerButton->setToolTip(toolTip);
}

void PrivateRoomButtonsPanel::showCameraOff()
{
    d->cameraButton->setDeviceState(1);
}

void PrivateRoomButtonsPanel::showCameraOn()
{
    d->cameraButton->setDeviceState(0);
}

void PrivateRoomButtonsPanel::setCameraButtonEnabled(bool enabled)
{
    d->cameraButton->setEnabled(enabled);
}

void PrivateRoomButtonsPanel::setCameraButtonToolTip(const QString& toolTip)
{
    d->cameraButton->setToolTip(toolTip);
}

int PrivateRoomButtonsPanel::micButtonState() const
{
    return d->micButton->deviceState();
}

int PrivateRoomButtonsPanel::speakerButtonState() const
{
    return d->speakerButton->deviceState();
}

int PrivateRoomButtonsPanel::cameraButtonState() const
{
    return d->cameraButton->deviceState();
}

// Qt sends LanguageChange to widgets, and the controller is not one, so the panel turns the event
// into a signal that makes the controller set the texts again. The base class still receives the
// event.
void PrivateRoomButtonsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    QWidget::changeEvent(event);
}

// Holds the state behind the controller and the update methods that copy it to the panel. It is a
// QObject so that it can serve as the context of the lambda connections: when it is destroyed, Qt
// drops them and no handler runs on freed data.
class PrivateRoomButtonsPanelControllerPrivate : public QObject
{
public:
    // Falls back to a default Id when there is no session or the session has no info, which lets
    // the camera update run without a session check of its own.
    core::rooms::Id roomId() const
    {
        const auto info = session ? session->info() : nullptr;
        return info ? info->id() : core::rooms::Id();
    }

    void updateMic()
    {
        if (!panel || !session)
            return;
        const bool on = session->isVoiceActivationModeOn();
        on ? panel->showMicOn() : panel->showMicOff();
        panel->setMicButtonToolTip(on ? privatePanelText("General", QT_TRANSLATE_NOOP("General", "Your microphone is currently on.\nClick to mute your microphone"))
                                      : privatePanelText("General", QT_TRANSLATE_NOOP("General", "Your microphone is currently muted.\nClick to unmute")));
    }

    // The button stays disabled until the session is fully joined, so this must run again on the
    // fullyJoined signal and not just on audio changes.
    void updateSpeaker()
    {
        if (!panel || !session)
            return;
        const bool on = session->isSpeakerOn();
        on ? panel->showSpeakerOn() : panel->showSpeakerOff();
        panel->setSpeakerButtonEnabled(session->isFullyJoined());
        panel->setSpeakerButtonToolTip(on ? privatePanelText("General", QT_TRANSLATE_NOOP("General", "Audio is currently on.\nClick to mute audio"))
                                          : privatePanelText("General", QT_TRANSLATE_NOOP("General", "Audio is currently muted.\nClick to unmute")));
    }

    // The numbers run opposite ways here: state 1 from webcamButtonState means on, and
    // showCameraOn then gives the button device state 0. Whether it is enabled and its tool tip
    // come ready from the same result.
    void updateCamera()
    {
        if (!panel)
            return;
        const WebcamButtonState state = webcamButtonState(roomId());
        state.state == 1 ? panel->showCameraOn() : panel->showCameraOff();
        panel->setCameraButtonEnabled(state.enabled);
        panel->setCameraButtonToolTip(state.toolTip);
    }

    void updateMenuButton()
    {
        if (!panel || !session)
            return;
        panel->setMenuButtonVisible(!session->isTransientPrivateRoom());
        panel->setMenuButtonEnabled(session->isFullyJoined());
    }

    // A shown chat takes priority, so the new message text can appear only while the chat is
    // hidden. These texts are looked up under "RoomsBrowser", unlike the other tool tips, which
    // use "General".
    void updateChatToolTip()
    {
        if (!panel)
            return;
        if (chatShown)
            panel->setChatButtonToolTip(privatePanelText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Chat shown.\nClick to hide room chat.")));
        else if (hasNewMessages)
            panel->setChatButtonToolTip(
                privatePanelText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Chat is hidden. You have new messages.\nClick to show room chat.")));
        else
            panel->setChatButtonToolTip(privatePanelText("RoomsBrowser", QT_TRANSLATE_NOOP("RoomsBrowser", "Chat is hidden.\nClick to show room chat.")));
    }

    // Sets the panel's tool tips again, and also serves as the first fill during construction. The
    // first four calls refresh the button states too, because state and text are chosen together.
    void retranslate()
    {
        updateCamera();
        updateChatToolTip();
        updateSpeaker();
        updateMic();
        if (!panel)
            return;
        panel->setGiftButtonToolTip(privatePanelText("General", QT_TRANSLATE_NOOP("General", "Send members a Virtual Gift")));
        panel->setInviteButtonToolTip(privatePanelText("General", QT_TRANSLATE_NOOP("General", "Invite a Brevont member or share this room with friends")));
        panel->setMenuButtonToolTip(privatePanelText("General", QT_TRANSLATE_NOOP("General", "More options")));
    }

    // News counts only while the chat is hidden; someone looking at the chat needs no dot. The
    // flag is set before the tool tip is refreshed, as the tool tip text depends on it.
    void onNews()
    {
        if (chatShown || !panel)
            return;
        panel->showChatUnreadDot();
        hasNewMessages = true;
        updateChatToolTip();
    }

    // Its bottom-right corner at the button's top-right corner, a little to the right and up.
    QPoint menuAnchor(const QRect& button) const
    {
        // For an unscaled button 36 wide with its top left corner at (100, 500), topRight is (135,
        // 500) and the anchor becomes (141, 496).
        return button.topRight() + helpers::dpiScaledPoint(QPoint(6, -4));
    }

    QSharedPointer<core::rooms::Session> session;
    QPointer<PrivateRoomButtonsPanel> panel;
    // Changed only through setChatShown and setChatHidden, so it follows what the owner reports
    // and not what was clicked.
    bool chatShown = false;
    bool hasNewMessages = false;
    std::unique_ptr<CameraMenuController> cameraMenu;
    std::unique_ptr<SpeakerMenuController> speakerMenu;
    std::unique_ptr<MicMenuController> micMenu;
};

PrivateRoomButtonsPanelController::PrivateRoomButtonsPanelController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<PrivateRoomButtonsPanelControllerPrivate>())
{
    d->session = std::move(session);
    auto* core = core::Core::instance();
    // The menu controllers are created even when there is no core, with a null device manager, so
    // the menu handlers below can use them without a check.
    d->cameraMenu = std::make_unique<CameraMenuController>(core ? core->videoDeviceManager() : nullptr);
    connect(d->cameraMenu.get(), &CameraMenuController::videoSettingsClicked, this,
        &PrivateRoomButtonsPanelController::videoSettingsClicked);
    d->speakerMenu = std::make_unique<SpeakerMenuController>(core ? core->audioDeviceManager() : nullptr);
    connect(d->speakerMenu.get(), &SpeakerMenuController::audioSettingsClicked, this,
        &PrivateRoomButtonsPanelController::audioSettingsClicked);
    d->micMenu = std::make_unique<MicMenuController>(core ? core->audioDeviceManager() : nullptr);
    connect(d->micMenu.get(), &MicMenuController::audioSettingsClicked, this,
        &PrivateRoomButtonsPanelController::audioSettingsClicked);

    // The panel has no parent here and the controller does not delete it. Whoever places the
    // widget takes over its lifetime, and the QPointer turns null once it is gone.
    d->panel = new PrivateRoomButtonsPanel();
    PrivateRoomButtonsPanel* panel = d->panel;
    using Panel = PrivateRoomButtonsPanel;
    connect(panel, &Panel::camButtonClicked, d.get(), [this] { toggleWebcam(d->roomId()); });
    // Asks for the opposite of the current chat state but does not change it. The owner has to
    // answer with setChatShown or setChatHidden, otherwise the next click repeats the same
    // request.
    connect(panel, &Panel::chatButtonClicked, this, [this] {
        if (d->chatShown)
            emit closeChatRequested();
        else
            emit openChatRequested();
    });
    connect(panel, &Panel::giftButtonClicked, this, &PrivateRoomButtonsPanelController::giftDialogRequested);
    connect(panel, &Panel::inviteButtonClicked, this, &PrivateRoomButtonsPanelController::inviteButtonClicked);
    connect(panel, &Panel::menuButtonClicked, this, &PrivateRoomButtonsPanelController::menuButtonClicked);
    // Switches the session and leaves the button alone; voiceActivationModeChanged then leads to
    // updateMic. This way the button also follows changes made elsewhere. The speaker works the
    // same way through roomAudioStateChanged.
    connect(panel, &Panel::micButtonClicked, d.get(), [this] {
        if (d->session)
            d->session->setVoiceActivationMode(!d->session->isVoiceActivationModeOn());
    });
    connect(panel, &Panel::speakerButtonClicked, d.get(), [this] {
        if (d->session)
            d->session->setSpeakerEnabled(!d->session->isSpeakerOn());
    });
    connect(panel, &Panel::cameraMenuRequested, d.get(), [this] {
        if (d->panel)
            d->cameraMenu->showDevicesMenu(d->menuAnchor(d->panel->cameraButtonGlobalRect()));
    });
    connect(panel, &Panel::micMenuRequested, d.get(), [this] {
        if (d->panel)
            d->micMenu->showMenu(d->menuAnchor(d->panel->micButtonGlobalRect()));
    });
    connect(panel, &Panel::speakerMenuRequested, d.get(), [this] {
        if (d->panel)
            d->speakerMenu->showDevicesMenu(d->menuAnchor(d->panel->speakerButtonGlobalRect()));
    });
    connect(panel, &Panel::languageChanged, d.get(), [this] { d->retranslate(); });
    d->retranslate();
    d->updateCamera();
    d->updateMic();
    d->updateSpeaker();
    if (d->session) {
        core::rooms::Session* s = d->session.data();
        // Inviting is offered once the room is fully joined. If that has not happened yet, the
        // fullyJoined handler below shows the button later.
        panel->setInviteButtonVisible(s->isFullyJoined());
        d->updateMenuButton();
        connect(s, &core::rooms::Session::voiceActivationModeChanged, d.get(), [this] { d->updateMic(); });
        connect(s, &core::rooms::Session::roomAudioStateChanged, d.get(), [this] { d->updateSpeaker(); });
        connect(s, &core::rooms::Session::fullyJoined, d.get(), [this] {
            d->updateSpeaker();
            if (d->panel && d->session)
                d->panel->setInviteButtonVisible(d->session->isFullyJoined());
            d->updateMenuButton();
        });
        // Covers messages that were already unread, which messageReceived would not report. The
        // handler captures a raw pointer because the chatlog is the sender of the signal; a shared
        // pointer stored in its own connection would keep it alive.
        if (const auto chatlog = s->chatlog()) {
            core::chatlog::CommonChatlog* log = chatlog.get();
            connect(log, &core::chatlog::CommonChatlog::lastReadMarkerDataReceived, d.get(), [this, log] {
                if (log->unreadCount() != 0)
                    d->onNews();
            });
        }
        connect(s, &core::rooms::Session::messageReceived, d.get(), [this] { d->onNews(); });
    } else {
        panel->setInviteButtonVisible(false);
    }
    if (auto* videos = core ? core->roomVideoRepository() : nullptr) {
        // The user's own broadcast can start or stop outside this panel, so the camera button
        // listens to the repository and does not rely on its own clicks.
        connect(videos, &core::video::RoomVideoRepository::myBroadcastStarted, d.get(), [this] { d->updateCamera(); });
        connect(videos, &core::video::RoomVideoRepository::myBroadcastStopped, d.get(), [this] { d->updateCamera(); });
    }
}

PrivateRoomButtonsPanelController::~PrivateRoomButtonsPanelController() = default;

PrivateRoomButtonsPanel* PrivateRoomButtonsPanelController::widget() const
{
    return d->panel;
}

QRect PrivateRoomButtonsPanelController::menuButtonGeometry() const
{
    return d->panel ? d->panel->menuButtonGlobalRect() : QRect();
}

// Clearing the flag matters for the next time the chat is hidden: after message, show, hide, the
// tool tip says just that the chat is hidden and no longer mentions new messages.
void PrivateRoomButtonsPanelController::setChatShown()
{
    d->chatShown = true;
    d->hasNewMessages = false;
    d->updateChatToolTip();
    if (d->panel)
        d->panel->hideChatUnreadDot();
}

// The dot needs no handling here, because setChatShown has hidden it and onNews ignores messages
// while the chat is shown.
void PrivateRoomButtonsPanelController::setChatHidden()
{
    d->chatShown = false;
    d->updateChatToolTip();
}

} // namespace ui::rooms
