/*
 * Builds the screen shown before joining a private room and switches its middle box between the
 * avatar with nickname and the live camera preview. The constructor creates the widgets, nests
 * their layouts in a scroll area and turns clicks into the screen's own signals; data then arrives
 * through the setters. Owner name and user count are also stored, because their lines mix data
 * with translated words and must be rebuilt when the language changes. The camera preview is taken
 * from a shared manager, so setPreviewVisible() tracks whether this screen holds it, and the
 * destructor goes through the same method.
 */
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen.h"
#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen_p.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/video/VideoViewerManager.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/ScrollArea.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/video/PreviewBroadcasterViewerWidget.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

// The framed box that holds the avatar or the camera preview.
class PreJoinAvatarContainer : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends the painter before the base handler runs, since a widget can
            // have just one active painter at a time.
            QPainter painter(this);
            // Two fills make the frame: a translucent grey over the whole box, then a lighter one
            // inset by a pixel on each side. A box of 296 x 222 gets an inner area of 294 x 220,
            // and the line stays one pixel wide at any scaling.
            painter.fillRect(rect(), QColor(208, 210, 210, 64));
            painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(243, 245, 246));
        }
        QWidget::paintEvent(event);
    }
};

// The note that the own webcam is already published in another room.
class CamIsAlreadySharedMessage : public QWidget
{
public:
    explicit CamIsAlreadySharedMessage(QWidget* parent)
        : QWidget(parent)
        , label(new diduda::PlainText(this))
    {
        auto* icon = new widgets::PixmapWidget(
            cachedSvgPixmap(QStringLiteral(":/resources/images/common/alert_circle_icon.svg"),
                helpers::dpiScaledSize(QSize(12, 13)), Qt::transparent),
            this);
        // The extra pixel on top moves the icon slightly down against the text beside it.
        icon->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
        label->setWordWrap(true);
        label->setTextColor(QColor(QStringLiteral("#808080")));
        label->setFont(robotoNormalFontPt(9));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 4, 7, 6)));
        layout->setSpacing(dpiScaledX(5));
        layout->addWidget(icon, 0, Qt::AlignVCenter);
        layout->addWidget(label);
        // Takes the spare width, so icon and text stay together at the left.
        layout->addStretch();
    }

    // Public because the screen writes the notice's text straight into it.
    diduda::PlainText* label;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            // Without this the default pen would draw an outline around the rounded background.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(QStringLiteral("#EBEBEB")));
            painter.drawRoundedRect(rect(), dpiScaledX(7), dpiScaledY(7));
        }
        QWidget::paintEvent(event);
    }
};

namespace {

// Gives assistive tools one text as both name and description. The callers pass fixed English
// strings, and retranslate() leaves them alone, so they stay the same in every language.
void setPreJoinAccessibleText(QWidget* widget, const QString& text)
{
    widget->setAccessibleName(text);
    widget->setAccessibleDescription(text);
}

// Makes one of the three check boxes in their common look. The visible text is not set here but in
// retranslate(); the accessible text is final.
diduda::CheckBox* preJoinOption(const QString& accessibleText, QWidget* parent)
{
    auto* option = new diduda::CheckBox(parent);
    option->setWordWrap(true);
    option->setMaximumWidth(dpiScaledX(551));
    option->setMinimumHeight(dpiScaledY(18));
    // Between 18 and 36 units high, the box can grow from its lowest height to twice that when a
    // long translation wraps.
    option->setMaximumHeight(dpiScaledY(36));
    option->setFont(robotoNormalFontPt(10));
    // Keeps the box from growing beyond its size hint, so the empty space to the right of a short
    // text does not become part of it.
    option->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    option->setIndicatorAlignment(Qt::AlignTop);
    option->setTextAlignment(Qt::AlignTop);
    option->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 3, 0, 0)));
    option->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
    diduda::StateColors colors;
    // Both variants get the same four colours, so the text looks alike in either.
    for (int variant = 0; variant < 2; ++variant)
        colors.setColors(variant, QColor(QStringLiteral("#808080")), QColor(QStringLiteral("#636363")),
            QColor(QStringLiteral("#636363")), QColor(QStringLiteral("#C4C4C4")));
    option->setTextColors(colors);
    setPreJoinAccessibleText(option, accessibleText);
    return option;
}

// Shared look of Cancel and Join Room; they differ in colours, minimum width and texts. Widths are
// passed unscaled and scaled here, so a caller must not scale them first.
diduda::FlatButton* preJoinButton(const diduda::StateColors& background, const diduda::StateColors& text,
    const diduda::StateColors& border, int minimumWidth, const QString& accessibleText, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFont(robotoNormalFontPt(11));
    button->setFixedHeight(dpiScaledY(37));
    button->setAnimationDuration(0);
    button->setBackgroundVisible(true);
    button->setBorderVisible(true);
    // Half the height as radius gives fully round ends: at a scale of 1 that is 37 / 2, about 18.
    button->setBorderRadius(dpiScaledY(37) / 2);
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(16, 0, 16, 0)));
    button->setContentAlignment(Qt::AlignCenter);
    button->setBackgroundColors(background);
    button->setTextColors(text);
    button->setBorderColors(border);
    button->setMinimumWidth(dpiScaledX(minimumWidth));
    setPreJoinAccessibleText(button, accessibleText);
    return button;
}

// Returns null when there is no Core instance, so the result has to be checked before use.
core::video::VideoViewerManager* preJoinViewerManager()
{
    core::Core* services = core::Core::instance();
    return services ? services->videoViewerManager() : nullptr;
}

} // namespace

// Follows the avatar box, which the column layout centres and therefore moves when the content's
// width changes. In content 600 wide, a box of 296 sits at x = 152, and the options get a left
// margin of 152. The other three margins are kept. The event is passed on to the base class and
// not consumed, so the box still handles its own move.
bool PrivateRoomPreJoinScreenPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The options line up with the left edge of the avatar box wherever it goes.
    if (watched == avatarBox && event->type() == QEvent::Move) {
        QMargins margins = optionsLayout->contentsMargins();
        margins.setLeft(avatarBox->x());
        optionsLayout->setContentsMargins(margins);
    }
    return QObject::eventFilter(watched, event);
}

// Sets every text that contains translated words, which is why it needs the stored owner name and
// user count. Room name and nickname are pure data and are left out. The notice about the shared
// camera is also not touched, as its finished text comes from the caller.
void PrivateRoomPreJoinScreenPrivate::retranslate()
{
    // Both values go into one arg() call, which replaces them in a single pass. With two chained
    // calls, a translated word containing a place marker could swallow the name.
    ownerLine->setText(
        QStringLiteral("%1: %2").arg(QCoreApplication::translate("General", "Owner"), ownerName));
    userCountLine->setText(
        QCoreApplication::translate("RoomsBrowser", "%1 user(s) currently in the room").arg(core::localNumberText(userCount)));
    joinWithVideo->setText(QCoreApplication::translate("Settings", "Join with video"));
    muteMyMic->setText(QCoreApplication::translate("Settings", "Mute my microphone"));
    dontShowAgain->setText(QCoreApplication::translate("RoomsBrowser", "Don’t show this room preview again"));
    cancelButton->setText(QCoreApplication::translate("General", "Cancel"));
    joinButton->setText(QCoreApplication::translate("Sliders", "Join Room"));
}

// Builds the widgets first, then the layouts from the inside out, then the connections. The order
// matters at the end: retranslate() writes to labels, options and buttons without null checks, so
// it must come after all of them.
PrivateRoomPreJoinScreen::PrivateRoomPreJoinScreen(QWidget* parent)
    : QWidget(parent)
    , d(new PrivateRoomPreJoinScreenPrivate(this))
{
    d->scrollArea = new diduda::ScrollArea(this);
    d->scrollArea->setWheelStepFactor(0.4f);
    auto* content = new QWidget;

    // Room names and nicknames are other users' text: every label stays plain.
    d->title = new diduda::PlainText(content);
    d->title->setFixedWidth(dpiScaledX(314));
    d->title->setWordWrap(true);
    d->title->setAlignment(Qt::AlignCenter);
    d->title->setTextColor(Qt::black);
    QFont titleFont = robotoNormalFontPt(15);
    titleFont.setWeight(57);
    d->title->setFont(titleFont);
    d->ownerLine = new diduda::PlainText(content);
    d->ownerLine->setFont(robotoNormalFontPt(9));
    d->ownerLine->setTextColor(QColor(QStringLiteral("#666666")));
    d->userCountLine = new diduda::PlainText(content);
    d->userCountLine->setFont(robotoNormalFontPt(11));
    d->userCountLine->setTextColor(QColor(QStringLiteral("#666666")));

    d->avatarBox = new PreJoinAvatarContainer(content);
    d->avatarBox->setFixedSize(helpers::dpiScaledSize(QSize(296, 222)));
    // The filter uses optionsLayout, which is created further down. That works because the column
    // layout that positions the box is set up later still, so the box has not been moved before
    // then.
    d->avatarBox->installEventFilter(d.get());
    d->avatar = new QLabel(d->avatarBox);
    // Stretches or shrinks whatever picture arrives to the label's fixed size.
    d->avatar->setScaledContents(true);
    d->avatar->setFixedSize(avatarSize());
    d->nickname = new diduda::PlainText(d->avatarBox);
    d->nickname->setTextColor(QColor(QStringLiteral("#99969C")));
    QFont nicknameFont = robotoNormalFontPt(10);
    nicknameFont.setWeight(57);
    d->nickname->setFont(nicknameFont);
    d->cameraPreview = new video::PreviewBroadcasterViewerWidget(d->avatarBox);
    d->cameraPreview->setFixedSize(helpers::dpiScaledSize(QSize(296, 222)));
    d->cameraPreview->setContentsMargins(0, 0, 0, 0);
    // Hidden at first, to match previewShown starting as false.
    d->cameraPreview->hide();

    d->joinWithVideo = preJoinOption(QStringLiteral("Join with Video (pre-join screen)"), content);
    d->muteMyMic = preJoinOption(QStringLiteral("Mute My Mic (pre-join screen)"), content);
    d->dontShowAgain = preJoinOption(QStringLiteral("Don't Show Again (pre-join screen)"), content);
    // A wrapper around the notice that carries its indentation. Hiding the wrapper removes those
    // margins together with the notice, so the options close up when there is nothing to say.
    d->messageBox = new QWidget(content);
    d->messageBox->hide();
    d->message = new CamIsAlreadySharedMessage(d->messageBox);
    d->message->setMaximumWidth(dpiScaledX(440));

    d->cancelButton
        = preJoinButton(style::outlinedButtonBackgroundColors(), style::outlinedButtonTextColors(),
            style::outlinedButtonBorderColors(), 130, QStringLiteral("Cancel (pre-join screen)"), content);
    d->joinButton = preJoinButton(style::greenButtonBackgroundColors(), style::greenButtonTextColors(),
        style::greenButtonBorderColors(), 136, QStringLiteral("Join Room (pre-join screen)"), content);

    // Preview, avatar and nickname share one layout. Hidden widgets take no room in it, so the
    // visible part is centred between the two stretches, and the preview, as large as the box,
    // fills it completely.
    auto* avatarLayout = new QVBoxLayout(d->avatarBox);
    avatarLayout->setContentsMargins(0, 0, 0, 0);
    avatarLayout->setSpacing(dpiScaledY(9));
    avatarLayout->addStretch();
    avatarLayout->addWidget(d->cameraPreview);
    avatarLayout->addWidget(d->avatar, 0, Qt::AlignHCenter);
    avatarLayout->addWidget(d->nickname, 0, Qt::AlignHCenter);
    avatarLayout->addStretch();

    auto* messageLayout = new QHBoxLayout(d->messageBox);
    messageLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(30, 6, 0, 3)));
    messageLayout->setSpacing(0);
    messageLayout->addWidget(d->message);

    // Created without a parent; adding it to the column below makes it part of the content's
    // layout. The pointer is kept because the event filter changes its left margin.
    d->optionsLayout = new QVBoxLayout;
    d->optionsLayout->setContentsMargins(0, 0, 0, 0);
    d->optionsLayout->setSpacing(0);
    d->optionsLayout->addWidget(d->joinWithVideo, 0, Qt::AlignLeft);
    d->optionsLayout->addWidget(d->messageBox, 0, Qt::AlignLeft);
    d->optionsLayout->addSpacing(dpiScaledY(7));
    d->optionsLayout->addWidget(d->muteMyMic, 0, Qt::AlignLeft);
    d->optionsLayout->addSpacing(dpiScaledY(7));
    d->optionsLayout->addWidget(d->dontShowAgain, 0, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(dpiScaledX(17));
    // Equal stretches on both sides keep the pair of buttons centred.
    buttons->addStretch();
    buttons->addWidget(d->cancelButton);
    buttons->addWidget(d->joinButton);
    buttons->addStretch();

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 25, 0, 25)));
    column->setSpacing(0);
    column->addWidget(d->title, 0, Qt::AlignHCenter);
    column->addSpacing(dpiScaledY(5));
    column->addWidget(d->ownerLine, 0, Qt::AlignHCenter);
    column->addSpacing(dpiScaledY(26));
    column->addWidget(d->userCountLine, 0, Qt::AlignHCenter);
    column->addSpacing(dpiScaledY(13));
    column->addWidget(d->avatarBox, 0, Qt::AlignHCenter);
    column->addSpacing(dpiScaledY(21));
    column->addLayout(d->optionsLayout);
    column->addSpacing(dpiScaledY(31));
    column->addLayout(buttons);
    // Collects the height left over on a tall window, so the spacings above keep their sizes.
    column->addStretch();
    d->scrollArea->setWidget(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->scrollArea);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#F2F2F2")));
    palette.setBrush(QPalette::Window, QColor(QStringLiteral("#F2F2F2")));
    setPalette(palette);
    // Needed for the palette's window colour to be painted, as a child widget does not fill its
    // background by default.
    setAutoFillBackground(true);

    // The two buttons go through lambdas because their signals carry no argument, while the
    // options below forward the checked state directly. The options are tied to clicks and not to
    // changes of state, since setData() and setJoinWithVideoChecked() alter them without the user.
    connect(d->joinButton, &diduda::BaseButton::clicked, this, [this] { emit joinClicked(); });
    connect(d->cancelButton, &diduda::BaseButton::clicked, this, [this] { emit backClicked(); });
    connect(d->joinWithVideo, &diduda::BaseButton::clicked, this,
        &PrivateRoomPreJoinScreen::joinWithVideoClicked);
    connect(d->muteMyMic, &diduda::BaseButton::clicked, this, &PrivateRoomPreJoinScreen::muteMyMicClicked);
    connect(d->dontShowAgain, &diduda::BaseButton::clicked, this,
        &PrivateRoomPreJoinScreen::dontShowAgainClicked);
    // Before any data arrives this shows an empty owner name and a count of 0.
    d->retranslate();
}

// The body runs while d and the child widgets still exist, which setPreviewVisible() relies on. If
// no preview is shown, the call returns at once.
PrivateRoomPreJoinScreen::~PrivateRoomPreJoinScreen()
{
    // The local preview is shared: give back what this screen took.
    setPreviewVisible(false);
}

// Replaces all shown data except the user count, which has its own setter. Ticking "join with
// video" here does not start the preview; the caller has to call setPreviewVisible() for that.
void PrivateRoomPreJoinScreen::setData(const Data& data)
{
    d->title->setText(data.roomName);
    d->ownerName = data.ownerName;
    d->ownerLine->setText(
        QStringLiteral("%1: %2").arg(QCoreApplication::translate("General", "Owner"), d->ownerName));
    d->joinWithVideo->setChecked(data.joinWithVideo);
    d->muteMyMic->setChecked(data.muteMyMic);
    d->dontShowAgain->setChecked(data.dontShowAgain);
    d->avatar->setPixmap(data.avatar);
    d->nickname->setText(data.nickname);
}

// Stores the number as well as showing it, so that retranslate() can build the line again.
void PrivateRoomPreJoinScreen::setUserCount(int count)
{
    d->userCount = count;
    d->userCountLine->setText(
        QCoreApplication::translate("RoomsBrowser", "%1 user(s) currently in the room").arg(core::localNumberText(count)));
}

void PrivateRoomPreJoinScreen::setJoinWithVideoChecked(bool checked)
{
    d->joinWithVideo->setChecked(checked);
}

void PrivateRoomPreJoinScreen::setJoinWithVideoEnabled(bool enabled)
{
    d->joinWithVideo->setEnabled(enabled);
}

// Swaps avatar and nickname for the camera preview, or back, and takes or returns the shared local
// preview along with it. Without a viewer manager the widgets are still swapped, but no viewer is
// attached.
void PrivateRoomPreJoinScreen::setPreviewVisible(bool visible)
{
    // A repeated request must not count twice with the manager: true, true, false acquires once
    // and releases once.
    if (visible == d->previewShown)
        return;
    core::video::VideoViewerManager* viewers = preJoinViewerManager();
    if (visible) {
        d->avatar->hide();
        d->nickname->hide();
        d->cameraPreview->show();
        if (viewers) {
            // The preview is acquired first and its viewer asked for afterwards, so the viewer is
            // fetched while this screen already holds the preview.
            viewers->acquireLocalPreview();
            d->cameraPreview->setViewer(viewers->localPreviewViewer());
        }
    } else {
        d->cameraPreview->hide();
        d->avatar->show();
        d->nickname->show();
        // The widget lets go of the viewer before the manager gets the preview back, so it is not
        // left showing one that is no longer held.
        d->cameraPreview->clearViewer();
        if (viewers)
            viewers->releaseLocalPreview();
    }
    d->previewShown = visible;
}

// A second call just replaces the text. The notice stays until hideCamIsAlreadySharedMessage() is
// called.
void PrivateRoomPreJoinScreen::showCamIsAlreadySharedMessage(const QString& text)
{
    d->message->label->setText(text);
    d->messageBox->show();
}

void PrivateRoomPreJoinScreen::hideCamIsAlreadySharedMessage()
{
    d->messageBox->hide();
}

// Works on the same enabled flag as setJoinWithVideoEnabled(), so the later call wins: passing
// false here also enables "join with video", even if it had been disabled on its own.
void PrivateRoomPreJoinScreen::setControlsDisabled(bool disabled)
{
    // The list's type is spelled out because the controls are of different classes and a common
    // one could not be deduced.
    for (QWidget* control : std::initializer_list<QWidget*> {
             d->cancelButton, d->joinButton, d->joinWithVideo, d->muteMyMic, d->dontShowAgain })
        control->setEnabled(!disabled);
}

// In scaled pixels. Being static, it lets the controller request a picture of exactly the size the
// label has.
QSize PrivateRoomPreJoinScreen::avatarSize()
{
    return helpers::dpiScaledSize(QSize(65, 65));
}

bool PrivateRoomPreJoinScreen::isPreviewShown() const
{
    return d->previewShown;
}

void PrivateRoomPreJoinScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// Lets the keyboard stand in for Join Room. Qt reports the main key and the one on the number pad
// as different keys, so both are tested.
void PrivateRoomPreJoinScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit joinClicked();
    QWidget::keyPressEvent(event);
}

void PrivateRoomPreJoinScreen::showEvent(QShowEvent* event)
{
    // Taken one turn of the event loop later, when showing has finished. The focus goes to the
    // screen itself and not to a button, so Enter arrives in keyPressEvent(). With the screen as
    // context, the call is dropped if it is deleted first.
    QTimer::singleShot(0, this, [this] { setFocus(); });
    QWidget::showEvent(event);
}

} // namespace ui::rooms
