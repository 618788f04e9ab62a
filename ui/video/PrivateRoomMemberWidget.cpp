/*
 * Builds a private room's tile from hand-placed layers: the video surface, the placeholder over
 * it, a mute badge, a hover overlay and a talker frame on top. Entering the tile asks the owner's
 * factory for an overlay, and leaving closes it. While it is open the tile's own badge stays
 * hidden, and a change of viewer or microphone state closes it and asks the factory again, so it
 * is rebuilt rather than updated. The overlay class picks its parts from an options struct and
 * passes button clicks on as its own signals.
 */
#include "ui/video/PrivateRoomMemberWidget.h"

#include "diduda/BaseButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/video/OverlayButtons.h"
#include "ui/video/PrivateMemberLightGradientWidget.h"
#include "ui/video/RoomVideoSlotTalkerIndicator.h"
#include "ui/video/VideoViewerWidget.h"
#include "ui/video/ViewerGradientWidget.h"
#include "ui/widgets/AvatarWithAnimatedBorder.h"
#include "ui/widgets/PixmapWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

namespace ui::video {

class PrivateRoomEmptyMemberWidgetPrivate : public QObject
{
public:
    rooms::AvatarWithAnimatedBorder* avatar = nullptr;
    diduda::PlainText* nameLabel = nullptr;
};

PrivateRoomEmptyMemberWidget::PrivateRoomEmptyMemberWidget()
    : d(std::make_unique<PrivateRoomEmptyMemberWidgetPrivate>())
{
    d->avatar = new rooms::AvatarWithAnimatedBorder(this, QPixmap(), -1);
    d->avatar->setPulseAmplitude(6);
    d->avatar->setFixedSize(helpers::dpiScaledSize(QSize(70, 70)));
    d->avatar->setAvatarSize(54);
    d->avatar->setBorderVisible(false);
    d->avatar->setHoverShadowEnabled(false);
    d->nameLabel = new diduda::PlainText(this);
    d->nameLabel->setTextColor(QColor(QStringLiteral("#969A9C")));
    QFont font = robotoNormalFontPt(10);
    font.setWeight(57);
    d->nameLabel->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 8, 8, 8)));
    layout->setSpacing(helpers::dpiScaledY(6));
    layout->addStretch();
    layout->addWidget(d->avatar, 0, Qt::AlignHCenter);
    layout->addWidget(d->nameLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
}

PrivateRoomEmptyMemberWidget::~PrivateRoomEmptyMemberWidget() = default;

void PrivateRoomEmptyMemberWidget::setAvatar(const QPixmap& picture)
{
    d->avatar->pictureWidget()->setPixmap(picture);
}

void PrivateRoomEmptyMemberWidget::setName(const QString& name)
{
    d->nameLabel->setText(name);
}

QString PrivateRoomEmptyMemberWidget::name() const
{
    return d->nameLabel->text();
}

void PrivateRoomEmptyMemberWidget::startTalkingAnimation()
{
    d->avatar->startAnimation();
}

void PrivateRoomEmptyMemberWidget::stopTalkingAnimation()
{
    d->avatar->stopAnimation();
}

void PrivateRoomEmptyMemberWidget::paintEvent(QPaintEvent* event)
{
    const int dx = helpers::dpiScaledX(1);
    const int dy = helpers::dpiScaledY(1);
    QPainter painter(this);
    // Three nested fills: each later one covers all but the rim of the one before, leaving two
    // thin frames around the inner colour, so their order matters.
    painter.fillRect(rect(), style::separatorColor());
    painter.fillRect(QRect(dx, dy, width() - 2 * dx, height() - 2 * dy), QColor(QStringLiteral("#ECEDEE")));
    painter.fillRect(QRect(2 * dx, 2 * dy, width() - 4 * dx, height() - 4 * dy), QColor(QStringLiteral("#F3F5F6")));
    painter.end();
    QWidget::paintEvent(event);
}

class PrivateRoomMemberWidgetPrivate : public QObject
{
public:
    void openOverlay();
    void closeOverlay();
    void updatePlaceholder();

    PrivateRoomMemberWidget* q = nullptr;
    VideoViewerWidget* viewer = nullptr;
    QWidget* placeholder = nullptr;
    RoomVideoSlotTalkerIndicator* talkerIndicator = nullptr;
    widgets::PixmapWidget* muteIndicator = nullptr;
    std::function<QWidget*()> overlayFactory;
    QPointer<QWidget> overlay;
    bool hovered = false;
    bool micOn = true;
};

void PrivateRoomMemberWidgetPrivate::openOverlay()
{
    // An open overlay stays as it is. The factory may be empty or return null, and then the tile's
    // own badge is left as it was.
    if (overlay || !overlayFactory)
        return;
    QWidget* created = overlayFactory();
    if (!created)
        return;
    overlay = created;
    created->setAttribute(Qt::WA_DeleteOnClose);
    created->setParent(q);
    created->resize(q->size());
    created->show();
    // A new child starts on top of its siblings; this puts it back below the talker frame. Both
    // must already have the tile as parent, hence after setParent.
    if (talkerIndicator)
        created->stackUnder(talkerIndicator);
    muteIndicator->hide();
}

void PrivateRoomMemberWidgetPrivate::closeOverlay()
{
    if (QWidget* open = overlay.data()) {
        // WA_DeleteOnClose deletes the widget only later, from the event loop. Cleared by hand,
        // the pointer is null at once; otherwise an openOverlay right after this would see the old
        // overlay and return.
        overlay = nullptr;
        open->close();
    }
    muteIndicator->setVisible(!micOn);
}

void PrivateRoomMemberWidgetPrivate::updatePlaceholder()
{
    if (placeholder)
        placeholder->setVisible(viewer->state() == VideoViewerWidget::Empty);
    // Closed and reopened so that the factory runs again and can build the overlay for the new
    // viewer state.
    if (overlay) {
        closeOverlay();
        openOverlay();
    }
}

PrivateRoomMemberWidget::PrivateRoomMemberWidget(QWidget* placeholder, std::function<QWidget*()> overlayFactory)
    : d(std::make_unique<PrivateRoomMemberWidgetPrivate>())
{
    d->q = this;
    d->overlayFactory = std::move(overlayFactory);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Creation order is stacking order: the surface lies lowest, the reparented placeholder above
    // it and the badge, made last, over both.
    d->viewer = new VideoViewerWidget(this);
    d->viewer->setBackgroundColor(QColor(QStringLiteral("#282828")));
    d->viewer->setLoadingTextColor(QColor(QStringLiteral("#727272")));
    d->viewer->setLoadingSpinnerColor(QColor(QStringLiteral("#727272")));
    d->placeholder = placeholder;
    // The tile now owns the placeholder and deletes it with its other children. A null placeholder
    // is allowed and leaves the bare surface when there is no video.
    if (placeholder)
        placeholder->setParent(this);
    const QPixmap mic = cachedSvgPixmap(QStringLiteral(":/resources/images/common/mute_indicator_mic_icon.svg"),
        helpers::dpiScaledSize(QSize(16, 16)), Qt::transparent);
    d->muteIndicator = new widgets::PixmapWidget(mic, this);
    // The 16-unit icon centred in a 22-unit box leaves (22 - 16) / 2 = 3 units of translucent
    // black on each side.
    d->muteIndicator->setFixedSize(helpers::dpiScaledSize(QSize(22, 22)));
    d->muteIndicator->setAlignment(Qt::AlignCenter);
    QPalette pal = d->muteIndicator->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 77));
    d->muteIndicator->setPalette(pal);
    d->muteIndicator->setAutoFillBackground(true);
    d->muteIndicator->hide();
}

PrivateRoomMemberWidget::~PrivateRoomMemberWidget() = default;

void PrivateRoomMemberWidget::setViewer(const std::shared_ptr<core::video::Viewer>& viewer)
{
    // A null viewer is ignored rather than clearing the tile; clearViewer does that.
    if (!viewer)
        return;
    d->viewer->setViewer(viewer);
    d->updatePlaceholder();
}

void PrivateRoomMemberWidget::clearViewer()
{
    d->viewer->clearViewer();
    d->updatePlaceholder();
}

bool PrivateRoomMemberWidget::hasVideo() const
{
    // The same test by which updatePlaceholder decides, so any state other than Empty counts as
    // video.
    return d->viewer->state() != VideoViewerWidget::Empty;
}

void PrivateRoomMemberWidget::setMicMuted(bool muted)
{
    // Set first, because closeOverlay reads it. Muting under an open overlay leaves the badge
    // hidden here, closeOverlay shows it, and openOverlay hides it again; if the factory now
    // returns null, it stays shown.
    d->micOn = !muted;
    d->muteIndicator->setVisible(muted && !d->overlay);
    if (d->overlay) {
        d->closeOverlay();
        d->openOverlay();
    }
}

void PrivateRoomMemberWidget::showTalkerIndicator()
{
    if (d->talkerIndicator)
        return;
    d->talkerIndicator = new RoomVideoSlotTalkerIndicator(this);
    d->talkerIndicator->setGeometry(rect());
    d->talkerIndicator->show();
    d->talkerIndicator->raise();
}

void PrivateRoomMemberWidget::hideTalkerIndicator()
{
    // Deleting null does nothing. The pointer is a plain one and must be reset, as openOverlay,
    // resizeEvent and isTalkerIndicatorShown test it.
    delete d->talkerIndicator;
    d->talkerIndicator = nullptr;
}

void PrivateRoomMemberWidget::refreshOverlay()
{
    if (!d->overlay)
        return;
    d->closeOverlay();
    d->openOverlay();
}

QWidget* PrivateRoomMemberWidget::overlay() const
{
    return d->overlay;
}

bool PrivateRoomMemberWidget::isMuteIndicatorShown() const
{
    // isHidden tells the badge's own flag; isVisible would also be false while the tile or a
    // parent of it is hidden.
    return !d->muteIndicator->isHidden();
}

bool PrivateRoomMemberWidget::isTalkerIndicatorShown() const
{
    return d->talkerIndicator != nullptr;
}

bool PrivateRoomMemberWidget::isPlaceholderShown() const
{
    return d->placeholder && !d->placeholder->isHidden();
}

VideoViewerWidget* PrivateRoomMemberWidget::viewerWidget() const
{
    return d->viewer;
}

void PrivateRoomMemberWidget::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->openOverlay();
    QWidget::enterEvent(event);
}

void PrivateRoomMemberWidget::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->closeOverlay();
    QWidget::leaveEvent(event);
}

void PrivateRoomMemberWidget::resizeEvent(QResizeEvent* event)
{
    d->viewer->resize(size());
    if (d->placeholder)
        d->placeholder->resize(size());
    // Top right corner: in a tile 200 wide a badge of 22 starts at x = 178.
    // PrivateMemberVideoOverlay places its own badge by the same rule.
    d->muteIndicator->move(width() - d->muteIndicator->width(), 0);
    if (d->overlay)
        d->overlay->resize(size());
    if (d->talkerIndicator)
        d->talkerIndicator->resize(size());
    QWidget::resizeEvent(event);
}

class PrivateMemberVideoOverlayPrivate : public QObject
{
public:
    PrivateMemberOverlayOptions options;
    // Set for every style; the pointers below stay null where their option is off, so later code
    // tests them.
    QWidget* gradient = nullptr;
    QWidget* nameLabel = nullptr;
    QWidget* muteIndicator = nullptr;
    QWidget* settingsButton = nullptr;
    QWidget* giftButton = nullptr;
    QWidget* profileButton = nullptr;
    QWidget* optionsButton = nullptr;
};

PrivateMemberVideoOverlay::PrivateMemberVideoOverlay(const PrivateMemberOverlayOptions& options)
    : d(std::make_unique<PrivateMemberVideoOverlayPrivate>())
{
    using Overlay = PrivateMemberVideoOverlay;
    d->options = options;
    // Made first so that the parts created later lie above it. Style 0 takes the light veil and
    // the dark options button, other values the dark fade and the other options button.
    if (options.style == 0) {
        d->gradient = new PrivateMemberLightGradientWidget(this);
    } else {
        d->gradient = new ViewerGradientWidget(
            QColor(0, 0, 0, 191), QColor(0, 0, 0, 0), helpers::dpiScaledY(55), helpers::dpiScaledY(55), this);
    }
    // Forwards the button's click to a signal of the overlay. The cast is unchecked, so only a
    // BaseButton may be passed, though the parameter type is QWidget.
    auto connectButton = [this](QWidget* button, void (Overlay::*signal)()) {
        QObject::connect(static_cast<diduda::BaseButton*>(button), &diduda::BaseButton::clicked, this, signal);
        return button;
    };
    if (options.showName) {
        auto* label = static_cast<diduda::PlainText*>(overlay::createNameLabel(this));
        label->setText(options.name);
        d->nameLabel = label;
    }
    if (options.showOptionsButton) {
        QWidget* button = options.style == 0 ? overlay::createOptionsButtonDark(this) : overlay::createMoreOptionsButton(this);
        d->optionsButton = connectButton(button, &Overlay::optionsButtonClicked);
    }
    // Kept out of the layouts; resizeEvent places it.
    if (options.showMuteIndicator)
        d->muteIndicator = overlay::createMuteIndicator(options.isOwnUser, this);
    if (options.showSettingsButton)
        d->settingsButton = connectButton(overlay::createVideoSettingsButton(this), &Overlay::settingsButtonClicked);
    if (options.showProfileButton)
        d->profileButton = connectButton(overlay::createProfileButton(this), &Overlay::profileButtonClicked);
    if (options.showGiftButton) {
        d->giftButton = connectButton(overlay::createSmallGiftButton(this), &Overlay::giftButtonClicked);
        d->giftButton->setToolTip(QCoreApplication::translate("General", "Send %1 a Virtual Gift")
                                      .arg(duzi::utils::displayedText(options.name)));
    }
    auto* topRow = new QHBoxLayout();
    topRow->setSpacing(0);
    topRow->setContentsMargins(7, 7, 25, 0);
    if (d->nameLabel)
        topRow->addWidget(d->nameLabel, 0, Qt::AlignTop);
    topRow->addStretch();
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(helpers::dpiScaledX(6));
    buttonRow->addStretch();
    for (QWidget* button : { d->settingsButton, d->giftButton, d->profileButton }) {
        if (button)
            buttonRow->addWidget(button);
    }
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 4)));
    layout->addLayout(topRow);
    layout->addStretch();
    layout->addSpacing(helpers::dpiScaledY(3));
    layout->addLayout(buttonRow);
    layout->addStretch();
    // Without the button a 14-unit spacer takes its place, so the two equal stretches above lose 7
    // units each and the button row sits 7 higher than with nothing there.
    if (d->optionsButton)
        layout->addWidget(d->optionsButton, 0, Qt::AlignCenter);
    else
        layout->addSpacing(helpers::dpiScaledY(14));
}

PrivateMemberVideoOverlay::~PrivateMemberVideoOverlay() = default;

QPoint PrivateMemberVideoOverlay::optionsButtonGlobalCenter() const
{
    // The button is a direct child of the overlay, so its geometry is in the coordinates
    // mapToGlobal expects. Without the button the result is the null point (0, 0).
    return d->optionsButton ? mapToGlobal(d->optionsButton->geometry().center()) : QPoint();
}

void PrivateMemberVideoOverlay::resizeEvent(QResizeEvent* event)
{
    d->gradient->resize(size());
    if (d->muteIndicator)
        d->muteIndicator->move(width() - d->muteIndicator->width(), 0);
    QWidget::resizeEvent(event);
}

} // namespace ui::video
