/*
 * Makes the buttons, the mute indicator and the name label that are laid over videos. Most
 * factories only hand an icon name, a size or margins and a tooltip to one of the private helpers,
 * which apply the shared look, the scaling and the translation. A few then change what the helper
 * set, so in those the order of calls matters. No state is kept between calls, and no click is
 * connected here.
 */
#include "ui/video/OverlayButtons.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/OverlayToolTips.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>

namespace ui::video::overlay {

namespace {

// Prefixes the common image folder, so "overlay_next" becomes
// ":/resources/images/common/overlay_next". No file extension is added.
QString overlayIconPath(const char* name)
{
    return QStringLiteral(":/resources/images/common/") + QLatin1String(name);
}

// The text arrives in a variable, which the translation tools cannot read. Each literal passed
// here is therefore marked with QT_TRANSLATE_NOOP, in the same "General" context that is used for
// the lookup.
QString overlayButtonText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// What sets one round button apart from another. The margins are in unscaled units, a null toolTip
// means no tooltip at all, and instantToolTip is looked at only when there is a text.
struct RoundButtonKind
{
    const char* icon;
    QMargins contentsMargins;
    const char* toolTip;
    bool instantToolTip;
};

QWidget* makeRoundButton(const RoundButtonKind& kind, QWidget* parent)
{
    QWidget* button = createRoundButton(overlayIconPath(kind.icon), parent);
    if (!kind.contentsMargins.isNull())
        button->setContentsMargins(helpers::dpiScaledMargins(kind.contentsMargins));
    if (kind.toolTip) {
        button->setToolTip(overlayButtonText(kind.toolTip));
        // The pointer need not be kept: the painter makes the button its parent and installs
        // itself as an event filter, so it lives exactly as long as the button. It reads the text
        // from the button when the bubble opens, which is why the tooltip is set on the button in
        // either case.
        if (kind.instantToolTip)
            new OverlayInstantToolTipPainter(button);
    }
    return button;
}

diduda::IconedButton* makeWindowButton(const char* icon, const QSize& size, const char* toolTip, QWidget* parent)
{
    auto* button = new diduda::IconedButton(overlayIconPath(icon), parent);
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    // A default QSize() is -1 x -1 and thus invalid, which is how a caller leaves the size of the
    // button open.
    if (size.isValid())
        button->setFixedSize(helpers::dpiScaledSize(size));
    if (toolTip)
        button->setToolTip(overlayButtonText(toolTip));
    return button;
}

// Detach, expand and shrink: a 16 x 16 button whose icon keeps its own size, one pixel higher.
QWidget* makeSizeButton(const char* icon, const char* toolTip, QWidget* parent)
{
    auto* button = makeWindowButton(icon, QSize(16, 16), toolTip, parent);
    // The button is 16 x 16 but the icon stays at its image size; the negative offset then lifts
    // it by one scaled pixel.
    button->setIconSize(button->imageSize());
    button->setIconVerticalOffset(-helpers::dpiScaledY(1));
    return button;
}

} // namespace

// Alpha 204 of 255 is 80 percent and 153 is 60 percent, so the video shows through in every state
// but the third, which is opaque.
diduda::StateColors darkButtonColors()
{
    return diduda::StateColors(
        QColor(82, 82, 82, 204), QColor(82, 82, 82, 204), QColor(75, 75, 75, 255), QColor(82, 82, 82, 153));
}

// Built like the dark set but less transparent: alpha 229 is about 90 percent, 178 about 70, and
// the third state is again opaque.
diduda::StateColors greenButtonColors()
{
    return diduda::StateColors(QColor(105, 210, 64, 229), QColor(105, 210, 64, 229), QColor(90, 191, 51, 255),
        QColor(105, 210, 64, 178));
}

// The result is declared as a QWidget but is always a FlatButton. The two gift factories cast it
// back without a check, so creating another class here would break them.
QWidget* createRoundButton(const QString& iconPath, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setIcon(iconPath);
    button->setFixedSize(helpers::dpiScaledSize(QSize(33, 33)));
    button->setBorderRadius(helpers::dpiScaledX(13));
    button->setBorderVisible(false);
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    button->setBackgroundColors(darkButtonColors());
    return button;
}

QWidget* createChipButton(const QString& iconPath, QWidget* parent)
{
    auto* button = new diduda::FlatButton(iconPath, helpers::dpiScaledX(5), QString(), parent);
    button->setFixedHeight(helpers::dpiScaledY(18));
    button->setBorderRadius(helpers::dpiScaledX(10));
    button->setBorderVisible(false);
    button->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setFont(robotoNormalFontPt(9));
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 3, 0)));
    // Maximum makes the size hint the upper limit, so a layout may squeeze the chip but never
    // widens it beyond its icon and text.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setTextColors(diduda::StateColors(QColor(QStringLiteral("#ffffff"))));
    // White throughout, with only the alpha changing: 0 shows no background, 76 is about 30
    // percent and 127 about 50.
    button->setBackgroundColors(diduda::StateColors(QColor(255, 255, 255, 0), QColor(255, 255, 255, 76),
        QColor(255, 255, 255, 127), QColor(255, 255, 255, 0)));
    return button;
}

QWidget* createMuteIndicator(bool own, QWidget* parent)
{
    // The 16 x 16 icon is centred in a 22 x 22 widget, which leaves 3 units of the dark backing on
    // each side before scaling.
    const QPixmap icon = cachedSvgPixmap(QStringLiteral(":/resources/images/common/mute_indicator_mic_icon.svg"),
        helpers::dpiScaledSize(QSize(16, 16)), Qt::transparent);
    auto* indicator = new widgets::PixmapWidget(icon, parent);
    indicator->setFixedSize(helpers::dpiScaledSize(QSize(22, 22)));
    indicator->setAlignment(Qt::AlignCenter);
    QPalette palette = indicator->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 76));
    indicator->setPalette(palette);
    // Needed for the translucent black Window colour to be painted behind the icon.
    indicator->setAutoFillBackground(true);
    indicator->setToolTip(own ? overlayButtonText(QT_TRANSLATE_NOOP("General", "Your microphone is currently muted"))
                              : overlayButtonText(QT_TRANSLATE_NOOP("General", "This user muted their mic")));
    return indicator;
}

QWidget* createSendGiftButton(QWidget* parent)
{
    // The cast holds because createRoundButton makes a FlatButton. The calls below must come after
    // it, as they replace its size of 33 with 40, its radius of 13 with 16 and its dark colours.
    auto* button = static_cast<diduda::FlatButton*>(createRoundButton(overlayIconPath("overlay_send_gift"), parent));
    button->setFixedSize(helpers::dpiScaledSize(QSize(40, 40)));
    button->setBorderRadius(helpers::dpiScaledX(16));
    button->setBackgroundColors(greenButtonColors());
    return button;
}

QWidget* createSmallGiftButton(QWidget* parent)
{
    // makeRoundButton returns the very widget createRoundButton made, so this cast holds too. With
    // a null tooltip the last flag has no effect.
    auto* button = static_cast<diduda::FlatButton*>(
        makeRoundButton({ "overlay_small_gift_icon", QMargins(1, 1, 0, 0), nullptr, false }, parent));
    button->setBackgroundColors(greenButtonColors());
    return button;
}

QWidget* createBounceButton(QWidget* parent)
{
    // The final true selects the bubble drawn by OverlayInstantToolTipPainter; factories passing
    // false leave the text to the toolkit's ordinary, delayed tooltip.
    return makeRoundButton({ "overlay_bounce_icon", QMargins(), QT_TRANSLATE_NOOP("General", "Bounce User"), true }, parent);
}

QWidget* createNextVideoButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_next", QMargins(), QT_TRANSLATE_NOOP("General", "View next video"), false }, parent);
}

QWidget* createProfileButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_profile_icon", QMargins(1, 1, 0, 0), QT_TRANSLATE_NOOP("General", "View profile"), false }, parent);
}

QWidget* createRestrictButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_restrict_icon", QMargins(), QT_TRANSLATE_NOOP("General", "Restrict User"), true }, parent);
}

QWidget* createSelectPresenterButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_select_presenter_icon", QMargins(), QT_TRANSLATE_NOOP("General", "Select another presenter"), false }, parent);
}

QWidget* createBroadcastersButton(QWidget* parent)
{
    return makeRoundButton({ "common_slot_add_user_dark", QMargins(),
                               QT_TRANSLATE_NOOP("General", "List of members broadcasting live in this chat room"), false },
        parent);
}

QWidget* createSendMessageButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_send_message_icon", QMargins(), QT_TRANSLATE_NOOP("General", "Send Message"), true }, parent);
}

QWidget* createVideoSettingsButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_settings_icon", QMargins(1, 1, 0, 0), QT_TRANSLATE_NOOP("General", "Video settings"), false }, parent);
}

QWidget* createStopVideoButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_stop_cam_icon", QMargins(1, 0, 0, 0), QT_TRANSLATE_NOOP("General", "Stop your video"), false }, parent);
}

QWidget* createUnrestrictButton(QWidget* parent)
{
    return makeRoundButton({ "overlay_unrestrict_icon", QMargins(), QT_TRANSLATE_NOOP("General", "Unrestrict User"), true }, parent);
}

QWidget* createReattachButton(QWidget* parent)
{
    return makeWindowButton("overlay-attach-icon", QSize(14, 14), QT_TRANSLATE_NOOP("General", "Reattach video in the Chat Room"), parent);
}

QWidget* createOptionsButtonDark(QWidget* parent)
{
    // The null text leaves this button without a tooltip, so a caller that wants one has to set
    // it.
    return makeWindowButton("overlay_options_button_dark", QSize(25, 25), nullptr, parent);
}

QWidget* createDetachButton(QWidget* parent)
{
    return makeSizeButton("overlay-detach-icon", QT_TRANSLATE_NOOP("General", "Detach this video"), parent);
}

QWidget* createExpandButton(QWidget* parent)
{
    return makeSizeButton("video_overlay_expand_icon", QT_TRANSLATE_NOOP("General", "Make this video larger"), parent);
}

QWidget* createShrinkButton(QWidget* parent)
{
    return makeSizeButton("video_overlay_shrink_icon", QT_TRANSLATE_NOOP("General", "Make this video smaller"), parent);
}

QWidget* createCloseButton(QWidget* parent)
{
    // The invalid QSize() skips the fixed size, so this button is sized by its own hint and the
    // layout.
    auto* button = makeWindowButton("white-close-empty-video-button", QSize(), QT_TRANSLATE_NOOP("General", "Close this video"), parent);
    // Replaces the duration of 0 set by makeWindowButton, so this call has to follow it.
    button->setAnimationDuration(100);
    return button;
}

QWidget* createMoreOptionsButton(QWidget* parent)
{
    // Set up on its own, not through createRoundButton, since size, radius and colours all differ.
    // The first and last states are fully transparent, leaving just the icon over the video.
    auto* button = new diduda::FlatButton(parent);
    button->setIcon(overlayIconPath("overlay_options_icon"));
    button->setFixedSize(helpers::dpiScaledSize(QSize(25, 25)));
    button->setBorderRadius(helpers::dpiScaledX(9));
    button->setBorderVisible(false);
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(overlayButtonText(QT_TRANSLATE_NOOP("General", "More options")));
    button->setBackgroundColors(diduda::StateColors(
        Qt::transparent, QColor(82, 82, 82, 204), QColor(75, 75, 75, 255), Qt::transparent));
    return button;
}

QWidget* createNameLabel(QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(robotoNormalFontPt(10));
    label->setTextColor(QColor(QStringLiteral("#ffffff")));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label takes the spare width of its row while its height stays at the size hint.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return label;
}

} // namespace ui::video::overlay
