/*
 * Builds and paints the strip at the top of a room: avatar, title row, info row and buttons. The
 * constructor makes the children, lays them out, colours them, fills in their texts and connects
 * their signals last, and each of these steps relies on the ones before it. Setters either push a
 * value straight into a child or store it and call a refresh method. The refresh methods build
 * texts from stored values, so a language change can redo them without the controller. Clicks
 * leave as signals, and the widget decides nothing about the room itself.
 */
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget_p.h"

#include "core/helpers/TextHelpers.h"
#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "duzi/parser/Replacer.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/ToggleDeviceButton.h"
#include "ui/rooms/top_panel/RoomHeaderLayout.h"
#include "ui/rooms/top_panel/StatusMessageToolTip.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

namespace ui::rooms {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The status line: a label whose right edge fades into the panel, so a cut message does not end in
// half a letter.
class LabelWithGradient : public QLabel
{
public:
    using QLabel::QLabel;

    // Has to match what the panel paints behind the label, or the fade shows as a coloured bar.
    // applyPanelColor keeps it in step.
    QColor fadeColor;

protected:
    // Reached by Tab, the link is the stop: selected at once, and the next key goes on to the next
    // control rather than to the link first.
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        // A click or a programmatic focus change has another reason and leaves the link selection
        // alone.
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            QLabel::focusNextPrevChild(event->reason() == Qt::TabFocusReason);
    }

    void paintEvent(QPaintEvent* event) override
    {
        // The text goes first, as the strip is laid over it.
        QLabel::paintEvent(event);
        // Scaled once, at the first paint, and kept for later ones.
        static const int fade = dpiScaledX(15);
        // right() is the last pixel column, so the strip is one wider than the fade. In a label
        // 200 wide at 100% scale it starts at 184 and its 16 columns end exactly at 199.
        const QRect strip(rect().right() - fade, 0, fade + 1, height());
        // Clear where the strip starts, the panel's own colour at the edge: the text fades out
        // towards the end rather than stopping at a solid bar with ghost letters after it.
        QLinearGradient gradient(strip.topLeft(), strip.topRight());
        // Both ends use the same colour and differ only in alpha, so just the opacity changes
        // along the strip.
        QColor start = fadeColor;
        start.setAlpha(0);
        gradient.setColorAt(0, start);
        gradient.setColorAt(1, fadeColor);
        QPainter painter(this);
        painter.fillRect(strip, gradient);
    }
};

// The text reaches translate() through a variable, where Qt's string extraction cannot see it.
// That is why callers wrap their literals in QT_TRANSLATE_NOOP.
QString generalText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// Replaces the skin's accent colour while the user is in the room invisibly.
const QColor invisiblePanelColor(QStringLiteral("#EB5757"));

QColor translucentWhite(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Fills variants 0 to variants - 1 with one colour for the four states. A button that switches
// between variant 0 and 1 needs 2 here.
diduda::StateColors sameForEveryState(const QColor& color, int variants)
{
    diduda::StateColors colors;
    for (int variant = 0; variant < variants; ++variant)
        colors.setColors(variant, color, color, color, color);
    return colors;
}

// The cams, members and owner facts: small translucent white text beside an icon, no button look.
diduda::FlatButton* makeInfoLabel(const QString& icon, int spacing, const QString& text, QWidget* parent)
{
    // The spacing is given unscaled and scaled here, so callers must not scale it first.
    auto* label = new diduda::FlatButton(icon, dpiScaledX(spacing), text, parent);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    const QFont font = robotoNormalFontPt(9);
    label->setFont(font);
    // The height follows the font, with a scaled 5 on top, so a change of font size needs no
    // second edit.
    label->setFixedHeight(QFontMetrics(font).height() + dpiScaledY(5));
    label->setBorderVisible(false);
    label->setBackgroundVisible(false);
    label->setBorderRadius(0);
    label->setAnimationDuration(0);
    label->setContentsMargins(QMargins());
    label->setTextColors(sameForEveryState(translucentWhite(163), 1));
    return label;
}

diduda::IconedButton* makeTopButton(const QString& icon, QWidget* parent)
{
    auto* button = new diduda::IconedButton(icon, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setAnimationDuration(0);
    // Reached by Tab as by the pointer, ringed when reached so.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void setAccessibleText(QWidget* widget, const QString& text)
{
    widget->setAccessibleName(text);
    widget->setAccessibleDescription(text);
}

QString countText(int count)
{
    // The count must not be negative: the cast would turn -1 into 4294967295.
    return core::localNumberText(static_cast<uint>(count));
}

// Gives the icon as base64 PNG text, the form in which it is handed to the link parser's options.
QString statusLinkIconBase64(const QString& path, const QSize& size)
{
    return pixmapToBase64Png(cachedSvgPixmap(path, size, Qt::transparent));
}

QRect globalRectOf(const QWidget* widget)
{
    // In screen coordinates and true only for the moment of the call; a moved window needs a new
    // one.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Gives a point relative to the widget, at the middle of its bottom edge plus scaled offsets. For
// a 40 by 30 button with dx 1 and dy 0 at 100% scale that is (21, 30).
CoachPopupAnchor anchorBelow(core::CoachPopupType type, QWidget* widget, int dx, int dy)
{
    CoachPopupAnchor anchor;
    anchor.type = type;
    anchor.widget = widget;
    anchor.x = widget->width() / 2 + dpiScaledX(dx);
    anchor.y = widget->height() + dpiScaledY(dy);
    return anchor;
}

} // namespace

QColor RoomTopPanelWidgetPrivate::panelColor() const
{
    // Invisible mode wins over the skin. skinColour must already exist, because buildChildren asks
    // for this colour.
    return isInvisible ? invisiblePanelColor : skinColour->color();
}

// Creates the children with q as parent, so Qt deletes them with the panel. It reads
// isPrivateRoom, isInvisible and skinColour, which the constructor sets first. Most translated
// texts are left to retranslate.
void RoomTopPanelWidgetPrivate::buildChildren()
{
    avatar = new widgets::PixmapWidget(q);
    avatar->setObjectName(QStringLiteral("Room_Top_AvatarIcon"));
    // Taller than the 44 by 44 picture the controller asks for, which leaves room for the margin
    // above it.
    avatar->setFixedSize(dpiScaledSize(QSize(44, 48)));
    avatar->setContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 0)));

    achievementBadge = new widgets::AchievementWidget(q);
    achievementBadge->setObjectName(QStringLiteral("Room_Top_AchievementLabel"));
    achievementBadge->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Shown once the badge reports an image; see connectSignals.
    achievementBadge->hide();

    roomName = new diduda::PlainText(q);
    roomName->setObjectName(QStringLiteral("Room_Top_RoomName"));
    roomName->setClickable(true);
    roomName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    roomName->setFont(robotoNormalFontPx(dpiScaledY(17)));
    roomName->setTextColor(Qt::white);

    followButton = new diduda::FlatButton(generalText(QT_TRANSLATE_NOOP("General", "Follow")), q);
    followButton->setObjectName(QStringLiteral("Room_Top_FollowButton"));
    followButton->setFont(robotoMediumFontPt(8));
    followButton->setBorderVisible(false);
    followButton->setBorderRadius(dpiScaledY(8));
    followButton->setContentsMargins(dpiScaledMargins(QMargins(6, 1, 9, 0)));
    followButton->setSpacing(dpiScaledX(3));
    followButton->setAnimationDuration(0);
    // Checked means followed. The state picks the word on the button and, through setFollowed, its
    // variant.
    followButton->setCheckable(true);
    followButton->setChecked(false);
    followButton->setFixedHeight(dpiScaledY(16));
    followButton->setFocusPolicy(Qt::TabFocus);
    diduda::StateColors followBackground;
    // Variant 0 is for not followed and 1 for followed. Both get the same background.
    for (int variant = 0; variant < 2; ++variant)
        followBackground.setColors(variant, translucentWhite(230), translucentWhite(255),
            translucentWhite(245), translucentWhite(200));
    followButton->setBackgroundColors(followBackground);

    // The counts start at zero and are replaced by the controller's first update.
    camsLabel = makeInfoLabel(QStringLiteral(":/resources/images/common/room_icon_cams"), 6, countText(0), q);
    camsLabel->setTextContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    membersLabel
        = makeInfoLabel(QStringLiteral(":/resources/images/common/room_icon_users"), 2, countText(0), q);
    membersLabel->setTextContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    ownerLabel = makeInfoLabel(QStringLiteral(":/resources/images/common/room_icon_owner"), 2, QString(), q);
    ownerLabel->setObjectName(QStringLiteral("Room_Top_OwnerName"));
    // Overrides the spacing of 2 passed at creation.
    ownerLabel->setSpacing(dpiScaledX(4));
    ownerLabel->setTextContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 0)));
    // Stays hidden until there is a name to show.
    ownerLabel->hide();

    statusIcon = new widgets::PixmapWidget(
        cachedSvgPixmap(QStringLiteral(":/resources/images/common/room_icon_status.svg"),
            dpiScaledSize(QSize(9, 9)), Qt::transparent),
        q);
    statusIcon->hide();

    auto* status = new LabelWithGradient(q);
    // A first value for the fade; later changes come through applyPanelColor.
    status->fadeColor = panelColor();
    status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The text is set as HTML, so the format is fixed and not left to QLabel's guess.
    status->setTextFormat(Qt::RichText);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Expanding with a floor: the line takes the width left over in the row but is not squeezed
    // below a scaled 100.
    status->setMinimumWidth(dpiScaledX(100));
    status->setFont(robotoNormalFontPx(dpiScaledY(13)));
    // QLabel switches its focus policy to StrongFocus when links are reachable by keyboard, so
    // NoFocus has to be set after this call.
    status->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A Tab stop only while it holds a link (setStatusMessage).
    status->setFocusPolicy(Qt::NoFocus);
    // QLabel draws its text in the palette's WindowText colour.
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, translucentWhite(163));
    status->setPalette(palette);
    // Kept as a plain label pointer, since LabelWithGradient is local to this file.
    // applyPanelColor casts it back and relies on this assignment.
    statusLabel = status;

    inviteButton = makeTopButton(QStringLiteral(":/resources/images/common/top_button_share"), q);
    inviteButton->setObjectName(QStringLiteral("Room_Top_ShareButton"));
    giftButton = makeTopButton(QStringLiteral(":/resources/images/common/top_button_gift"), q);
    giftButton->setObjectName(QStringLiteral("Room_Top_GiftButton"));
    setAccessibleText(giftButton, QStringLiteral("Send gift"));

    webcamButton = createTopCameraToggleButton();
    // The factory takes no parent, so ownership passes to the panel here.
    webcamButton->setParent(q);
    webcamButton->setObjectName(QStringLiteral("Room_Top_WebcamButton"));
    // The split button has two halves that are reached separately, so each gets its own accessible
    // name.
    webcamButton->setToggleAccessibleName(QCoreApplication::translate("General", "Toggle Webcam"));
    webcamButton->setMenuAccessibleName(QCoreApplication::translate("General", "Show Webcam Menu"));
    speakerButton = createTopSpeakerToggleButton();
    speakerButton->setParent(q);
    speakerButton->setObjectName(QStringLiteral("Room_Top_AudioButton"));
    speakerButton->setToggleAccessibleName(QCoreApplication::translate("General", "Toggle Speaker"));
    speakerButton->setMenuAccessibleName(QCoreApplication::translate("General", "Show Speaker Menu"));

    menuButton = makeTopButton(QStringLiteral(":/resources/images/common/top_button_menu"), q);
    menuButton->setObjectName(QStringLiteral("Room_Top_MenuButton"));
    setAccessibleText(menuButton, QStringLiteral("Menu button"));

    micButton = new ToggleMicButton(q);
    micButton->setToggleAccessibleName(QStringLiteral("Toggle Microphone"));
    micButton->setMenuAccessibleName(QStringLiteral("Show Microphone Menu"));

    // The call window's own hang-up look, so the way out of a call reads the same everywhere.
    endCallButton = new diduda::FlatButton(
        QStringLiteral(":/resources/images/common/call_icon_cancel"), dpiScaledX(8), QString(), q);
    endCallButton->setObjectName(QStringLiteral("Room_Top_EndCallButton"));
    endCallButton->setFont(robotoNormalFontPx(dpiScaledX(13)));
    endCallButton->setFixedHeight(dpiScaledY(28));
    // Half the height makes the ends fully round, so the two values have to change together.
    endCallButton->setBorderRadius(dpiScaledY(28) / 2);
    endCallButton->setBorderVisible(false);
    endCallButton->setBackgroundVisible(true);
    endCallButton->setAnimationDuration(100);
    endCallButton->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 14, 0)));
    endCallButton->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#EB5757")), QColor(QStringLiteral("#CF2F2F")),
            QColor(QStringLiteral("#974F53")), QColor(QStringLiteral("#EB5757"))));
    endCallButton->setTextColors(
        diduda::StateColors(Qt::white, Qt::white, QColor(QStringLiteral("#A1A3A7")), Qt::white));
    endCallButton->setCursor(Qt::PointingHandCursor);
    endCallButton->setFocusPolicy(Qt::TabFocus);
    // Appears only when setEndCallButtonVisible asks for it.
    endCallButton->hide();

    // The badge exists only in private rooms, so privateBadge stays null elsewhere and its users
    // test for that. The status line gives way to it.
    if (isPrivateRoom) {
        privateBadge
            = new diduda::FlatButton(QStringLiteral(":/resources/images/common/private_room_header_icon"),
                dpiScaledX(4), QString(), q);
        QFont font = robotoNormalFontPt(8);
        font.setWeight(57);
        privateBadge->setFont(font);
        privateBadge->setFixedSize(dpiScaledSize(QSize(94, 16)));
        privateBadge->setBorderVisible(false);
        privateBadge->setBackgroundVisible(true);
        privateBadge->setBorderRadius(dpiScaledY(8));
        privateBadge->setAnimationDuration(0);
        privateBadge->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
        privateBadge->setBackgroundColors(sameForEveryState(translucentWhite(138), 2));
        // Gives the badge its text colours and variant from the start, before the controller sends
        // a skin.
        refreshPrivateBadge();
        statusLabel->hide();
        statusIcon->hide();
    }
}

// Expects the children to be built. Hidden children take no room in these layouts, so showing or
// hiding a button later closes or opens its gap without further work.
void RoomTopPanelWidgetPrivate::buildLayout()
{
    auto* followRow = new QHBoxLayout;
    followRow->setContentsMargins(0, 0, 0, 0);
    followRow->setSpacing(0);
    followRow->addWidget(followButton, 0, Qt::AlignVCenter);

    auto* achievementRow = new QHBoxLayout;
    achievementRow->setContentsMargins(0, 0, 0, 0);
    achievementRow->setSpacing(0);
    achievementRow->addWidget(achievementBadge, 0, Qt::AlignVCenter);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(dpiScaledX(5));
    titleRow->addWidget(roomName, 0, Qt::AlignVCenter);
    titleRow->addLayout(achievementRow);
    titleRow->addSpacing(dpiScaledX(4));
    titleRow->addLayout(followRow);
    // Takes up the free width, so the name, badge and follow button stay together on the left.
    titleRow->addSpacerItem(
        new QSpacerItem(dpiScaledX(40), dpiScaledY(10), QSizePolicy::Expanding, QSizePolicy::Minimum));

    // A box of its own, so the status text can sit a scaled 2 lower than its neighbours.
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 0)));
    statusRow->setSpacing(0);
    statusRow->addWidget(statusLabel);

    auto* infoRow = new QHBoxLayout;
    infoRow->setContentsMargins(dpiScaledMargins(QMargins(1, 0, 0, 0)));
    infoRow->setSpacing(dpiScaledX(2));
    infoRow->addWidget(membersLabel);
    infoRow->addSpacing(dpiScaledX(7));
    infoRow->addWidget(camsLabel);
    infoRow->addSpacing(dpiScaledX(6));
    infoRow->addWidget(ownerLabel);
    if (privateBadge) {
        infoRow->addSpacing(dpiScaledX(10));
        auto* badgeBox = new QHBoxLayout;
        badgeBox->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
        badgeBox->addWidget(privateBadge, 0, Qt::AlignCenter);
        infoRow->addLayout(badgeBox);
        // With the status label hidden nothing else in the row expands, so the stretch keeps the
        // facts on the left.
        infoRow->addStretch();
    }
    infoRow->addSpacing(dpiScaledX(10));
    infoRow->addWidget(statusIcon, 0, Qt::AlignVCenter);
    infoRow->addSpacing(dpiScaledX(3));
    infoRow->addLayout(statusRow);

    auto* header = new RoomHeaderLayout;
    // The header takes ownership of both rows. The order counts: the first item is the upper row.
    header->addItem(titleRow);
    header->addItem(infoRow);

    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->setSpacing(dpiScaledX(8));
    buttonsRow->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 4)));
    // This list sets the order on screen; the tab order below has to be kept in line with it.
    for (QWidget* button : std::initializer_list<QWidget*> {
             inviteButton, giftButton, micButton, speakerButton, webcamButton, menuButton })
        buttonsRow->addWidget(button);
    buttonsRow->addWidget(endCallButton, 0, Qt::AlignVCenter);
    // Tab follows the row as it reads: the split buttons were made in another order.
    QWidget* previous = giftButton;
    // Each call puts one widget right after the previous one in the focus chain, so the loop links
    // the whole row. The halves are named one by one because they, not the split button, are the
    // stops.
    for (QWidget* next : std::initializer_list<QWidget*> { micButton->leftPart(), micButton->rightPart(),
             speakerButton->leftPart(), speakerButton->rightPart(), webcamButton->leftPart(),
             webcamButton->rightPart(), menuButton, endCallButton }) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    // Installs the layout on the panel. The pointer is kept because setMultiWindowMode changes its
    // margins.
    mainBox = new QHBoxLayout(q);
    mainBox->setSpacing(0);
    mainBox->setContentsMargins(dpiScaledMargins(QMargins(10, 0, 10, 0)));
    mainBox->addWidget(avatar, 0, Qt::AlignTop);
    mainBox->addSpacing(dpiScaledX(10));
    mainBox->addLayout(header);
    mainBox->addSpacing(dpiScaledX(6));
    mainBox->addLayout(buttonsRow);
}

// Runs last in the constructor, so nothing set up before it can send a signal out of a half-built
// panel.
void RoomTopPanelWidgetPrivate::connectSignals()
{
    // Feeds the Enter and Leave events of the status line to eventFilter, which opens the tool
    // tip.
    statusLabel->installEventFilter(this);
    // The badge's visibility follows its image, so setAchievement need not know whether a level
    // has a picture.
    connect(achievementBadge, &widgets::AchievementWidget::achievementImageChanged, q,
        [this] { achievementBadge->setVisible(!achievementBadge->isEmpty()); });
    // A changed accent colour repaints the panel by itself. The skin number, which picks icons,
    // comes separately through setSkin.
    connect(skinColour, &style::SkinDependentColor::changed, q, [this] { applyPanelColor(); });

    // Gives the avatar a clicked signal.
    auto* avatarClicks = new widgets::ClickNotifier(avatar);
    connect(avatarClicks, &widgets::ClickNotifier::clicked, q, &RoomTopPanelWidget::roomAvatarClicked);
    connect(roomName, &diduda::PlainText::clicked, q, &RoomTopPanelWidget::roomNameClicked);
    connect(statusLabel, &QLabel::linkActivated, q, &RoomTopPanelWidget::roomStatusLinkActivated);
    // Passes the checked flag along, which tells the controller whether to follow or unfollow.
    connect(followButton, &diduda::BaseButton::clicked, q, &RoomTopPanelWidget::roomFollowButtonClicked);
    connect(inviteButton, &diduda::BaseButton::clicked, q, [this] { emit q->inviteButtonClicked(); });
    connect(giftButton, &diduda::BaseButton::clicked, q, [this] { emit q->giftButtonClicked(); });
    connect(speakerButton, &ToggleDeviceButton::clicked, q, &RoomTopPanelWidget::speakerButtonClicked);
    connect(micButton, &ToggleMicButton::clicked, q, &RoomTopPanelWidget::micButtonClicked);
    connect(webcamButton, &ToggleDeviceButton::clicked, q, &RoomTopPanelWidget::camButtonClicked);
    connect(menuButton, &diduda::BaseButton::clicked, q, [this] { emit q->menuButtonClicked(); });
    connect(endCallButton, &diduda::BaseButton::clicked, q, [this] { emit q->endCallButtonClicked(); });
    connect(webcamButton, &ToggleDeviceButton::menuClicked, q, &RoomTopPanelWidget::cameraMenuRequested);
    // A right click asks for the same menu as the button's menu half. The click position is
    // dropped, as the controller places the menu under the button.
    connect(webcamButton, &QWidget::customContextMenuRequested, q, [this] { emit q->cameraMenuRequested(); });
    connect(speakerButton, &ToggleDeviceButton::menuClicked, q, &RoomTopPanelWidget::speakerMenuRequested);
    connect(
        speakerButton, &QWidget::customContextMenuRequested, q, [this] { emit q->speakerMenuRequested(); });
    connect(micButton, &ToggleMicButton::menuClicked, q, &RoomTopPanelWidget::micMenuRequested);
    connect(micButton, &QWidget::customContextMenuRequested, q, [this] { emit q->micMenuRequested(); });
}

// Sets the texts that depend on the language, from the constructor and on each language change. A
// new translated text has to be set here, or it keeps the old language after a switch.
void RoomTopPanelWidgetPrivate::retranslate()
{
    const QString roomInfo = generalText(QT_TRANSLATE_NOOP("General", "Click to view chat room info page"));
    avatar->setToolTip(roomInfo);
    roomName->setToolTip(roomInfo);
    inviteButton->setToolTip(
        generalText(QT_TRANSLATE_NOOP("General", "Invite a Brevont member or share this room with friends")));
    giftButton->setToolTip(
        generalText(QT_TRANSLATE_NOOP("General", "Send the room, or members a Virtual Gift")));
    menuButton->setToolTip(generalText(QT_TRANSLATE_NOOP("General", "More options")));
    endCallButton->setText(generalText(QT_TRANSLATE_NOOP("General", "End Call")));
    setAccessibleText(endCallButton, generalText(QT_TRANSLATE_NOOP("General", "End Call")));
    if (privateBadge)
        privateBadge->setText(QCoreApplication::translate("RoomsBrowser", "Private Room"));
    // These rebuild their texts from the stored name and counts, so the controller need not send
    // them again.
    refreshOwner();
    refreshMembers();
    refreshCams();
    refreshSpeakerToolTip();
    micButton->setToolTip(micButton->isMicOff()
            ? generalText(
                QT_TRANSLATE_NOOP("General", "Your microphone is currently muted.\nClick to unmute"))
            : generalText(QT_TRANSLATE_NOOP(
                "General", "Your microphone is currently on.\nClick to mute your microphone")));
    refreshFollowText();
}

void RoomTopPanelWidgetPrivate::refreshMembers()
{
    // One localized number serves both the label and the tool tip, so the two read alike.
    const QString text = countText(memberCount);
    membersLabel->setText(text);
    membersLabel->setToolTip(
        generalText(QT_TRANSLATE_NOOP("General", "%1 members chatting in this room")).arg(text));
}

void RoomTopPanelWidgetPrivate::refreshCams()
{
    const QString text = countText(publisherCount);
    camsLabel->setText(text);
    camsLabel->setToolTip(generalText(QT_TRANSLATE_NOOP("General", "%1 live videos in this room")).arg(text));
}

void RoomTopPanelWidgetPrivate::refreshOwner()
{
    // The label shows the name as stored, while the tool tip puts it into a sentence.
    ownerLabel->setText(ownerName);
    // The button draws its tool tip as plain text: the name reads as typed, in its own isolate.
    ownerLabel->setToolTip(generalText(QT_TRANSLATE_NOOP("General", "%1 created and owns this chat room"))
                               .arg(duzi::utils::displayedText(ownerName)));
    // This also undoes the hiding done at creation, once a name arrives.
    ownerLabel->setVisible(!ownerName.isEmpty());
}

void RoomTopPanelWidgetPrivate::refreshSpeakerToolTip()
{
    // Reads the state back from the button, so the state has to be set before this is called.
    // Anything other than 0 counts as muted.
    speakerButton->setToolTip(speakerButton->deviceState() != 0
            ? generalText(QT_TRANSLATE_NOOP("General", "Audio is currently muted.\nClick to unmute"))
            : generalText(QT_TRANSLATE_NOOP("General", "Audio is currently on.\nClick to mute audio")));
}

// Call it after the checked state, the language or the font has changed: it picks the word and
// then fits the button to it.
void RoomTopPanelWidgetPrivate::refreshFollowText()
{
    const bool checked = followButton->isChecked();
    const char* word = checked ? "Unfollow" : "Follow";
    const QString text = generalText(word);
    followButton->setText(text);
    setAccessibleText(followButton, QString::fromLatin1(word));
    const QMargins margins = followButton->contentsMargins();
    // A fixed width, so it has to be worked out again for each word. At 100% scale, with margins 6
    // and 9, spacing 3 and a word 35 wide, it is 6 + 9 + 3 + 14 + 35 = 67.
    followButton->setFixedWidth(margins.left() + margins.right() + followButton->spacing() + dpiScaledX(14)
        + QFontMetrics(followButton->font()).horizontalAdvance(text));
}

// Skins 0 and 1 have an icon of their own and other skins show none. The width from
// refreshFollowText does not depend on this choice.
void RoomTopPanelWidgetPrivate::refreshFollowIcon()
{
    if (skin == 0)
        followButton->setIcon(
            QStringLiteral(":/resources/images/common/room_follow_button_for_default_skin"));
    else if (skin == 1)
        followButton->setIcon(
            QStringLiteral(":/resources/images/common/room_follow_button_for_classic_skin"));
    else
        followButton->setIcon(QString());
}

void RoomTopPanelWidgetPrivate::refreshPrivateBadge()
{
    // setSkin calls this for each kind of room, and only private ones have a badge.
    if (!privateBadge)
        return;
    diduda::StateColors colors;
    colors.setColors(0, QColor(QStringLiteral("#1895D2")), QColor(QStringLiteral("#1895D2")),
        QColor(QStringLiteral("#1895D2")), QColor(QStringLiteral("#1895D2")));
    colors.setColors(1, QColor(QStringLiteral("#366190")), QColor(QStringLiteral("#366190")),
        QColor(QStringLiteral("#366190")), QColor(QStringLiteral("#366190")));
    privateBadge->setTextColors(colors);
    privateBadge->setTextColors(sameForEveryState(panelColor(), 2));
    // Any other skin number leaves the variant as it was.
    if (skin == 0 || skin == 1)
        privateBadge->setVariant(skin);
}

// Spreads the panel's colour to the parts that must match it. The fill itself is read in
// paintEvent, so a repaint is enough there.
void RoomTopPanelWidgetPrivate::applyPanelColor()
{
    const QColor colour = panelColor();
    // Two variants, so the word keeps the panel's colour both followed and not followed.
    followButton->setTextColors(sameForEveryState(colour, 2));
    // Valid because buildChildren stores a LabelWithGradient in this pointer.
    static_cast<LabelWithGradient*>(statusLabel)->fadeColor = colour;
    q->update();
    statusLabel->update();
}

// Opens and closes the full status tool tip. It watches without consuming: each event still goes
// on to the label.
bool RoomTopPanelWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != statusLabel)
        return QObject::eventFilter(watched, event);
    // A pointer passing over a window in the background opens nothing.
    if (event->type() == QEvent::Enter && q->isActiveWindow()) {
        if (statusToolTip) {
            // The pointer came back while the old tool tip was still waiting to hide, so that one
            // is kept and no second one is made.
            statusToolTip->stopHideTimer();
        } else if (!statusMessage.isEmpty()) {
            auto* toolTip = new StatusMessageToolTip(q);
            // Gets the message as received, with its line breaks, where the label shows a
            // shortened single line.
            toolTip->setText(statusMessage);
            statusToolTip = toolTip;
            // A link in the tool tip takes the same way out as one in the label.
            connect(toolTip, &StatusMessageToolTip::linkActivated, q,
                &RoomTopPanelWidget::roomStatusLinkActivated);
            // Placed at the label's left edge, a scaled 27 below its top, in screen coordinates.
            toolTip->showAt(statusLabel->mapToGlobal(QPoint(0, dpiScaledY(27))));
        }
    } else if (event->type() == QEvent::Leave && statusToolTip) {
        // Hiding is delayed, which leaves time to move the pointer from the line onto the tool
        // tip.
        statusToolTip->startHideTimer();
    }
    return QObject::eventFilter(watched, event);
}

RoomTopPanelWidget::RoomTopPanelWidget(bool isPrivateRoom, bool isInvisible, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomTopPanelWidgetPrivate>(this))
{
    // Both flags come first because building the children already reads them.
    d->isPrivateRoom = isPrivateRoom;
    d->isInvisible = isInvisible;
    // The panel's accent blue: rings that show on it.
    diduda::setFocusRingsOnDarkBackground(this);
    // Must be made before buildChildren, which asks panelColor for the fade. It is a child of the
    // private object and goes with it.
    d->skinColour = new style::SkinDependentColor(style::SkinDependentColor::Accent, d.get());
    d->buildChildren();
    d->buildLayout();
    d->refreshFollowIcon();
    d->applyPanelColor();
    d->retranslate();
    d->connectSignals();
    // The height for a single room; setMultiWindowMode may change it.
    setFixedHeight(dpiScaledY(53));
}

RoomTopPanelWidget::~RoomTopPanelWidget()
{
    // The tool tip's pop-up window is a child of this widget; drop it before the children go.
    delete d->statusToolTip.data();
}

void RoomTopPanelWidget::setRoomAvatar(const QPixmap& pixmap)
{
    d->avatar->setPixmap(pixmap);
}

void RoomTopPanelWidget::setAchievement(int level)
{
    // Showing the badge is left to the achievementImageChanged handler.
    d->achievementBadge->setAchievement(level);
}

void RoomTopPanelWidget::setRoomName(const QString& name)
{
    d->roomName->setText(name);
}

// The name is stored, because the tool tip has to be built again when the language changes.
void RoomTopPanelWidget::setOwnerName(const QString& name)
{
    d->ownerName = name;
    d->refreshOwner();
}

// Turns the raw status into one line of HTML in steps: clean, escape, convert, add links. Escaping
// has to come before any markup is added, or tags typed into a status would be taken as real ones.
void RoomTopPanelWidget::setStatusMessage(const QString& text)
{
    // The untouched text is kept for the tool tip, which reads it when it opens.
    d->statusMessage = text;
    // The room's status is others' text; the line is all of the label, so its controls go and
    // its marks stay as they are (an added isolate mark could join a link).
    const QString simplified = duzi::utils::withoutHiddenCharacters(text).simplified();
    // Judged by the cleaned text, so a status of only spaces or line breaks shows no icon.
    d->statusIcon->setVisible(!simplified.isEmpty());

    const int h = QFontMetrics(d->statusLabel->font()).height();
    // The emoji are sized from the font height less a scaled 5: a height of 18 gives 13 by 13 at
    // 100% scale.
    const QSize emojiSize(h - dpiScaledX(5), h - dpiScaledY(5));
    const QSize iconSize = dpiScaledSize(QSize(11, 11));
    const QString icon
        = statusLinkIconBase64(QStringLiteral(":/resources/images/common/status_url_white.svg"), iconSize);
    QString html
        = core::helpers::chatTextToHtml(simplified.toHtmlEscaped(), translucentWhite(163), emojiSize, true);
    // Without a factory the text is still shown, with its links left as plain text.
    if (duzi::parser::ParserFactory* factory = duzi::parser::parserFactory()) {
        duzi::parser::ParseOptions options;
        // The icon travels with its size, so the parser can place the picture beside a link.
        options.arguments[duzi::parser::LinkIcon] = { icon, iconSize.width(), iconSize.height() };
        html = factory->parser({ duzi::parser::LinkIcon })->parse(html, options)->render();
    }
    d->statusLabel->setText(core::helpers::wrapPreWrapParagraph(html));
    // The text was escaped above: an anchor is one of the parser's links. Without one the line
    // would be a Tab stop with nothing to reach.
    d->statusLabel->setFocusPolicy(html.contains(QLatin1String("<a ")) ? Qt::StrongFocus : Qt::NoFocus);
}

void RoomTopPanelWidget::setMemberCount(int count)
{
    // Stored so that retranslate can format the number again in the new language.
    d->memberCount = count;
    d->refreshMembers();
}

void RoomTopPanelWidget::setPublisherCount(int count)
{
    d->publisherCount = count;
    d->refreshCams();
}

// The checked state goes first: both the variant and the word on the button are read back from it.
void RoomTopPanelWidget::setFollowed(bool followed)
{
    d->followButton->setChecked(followed);
    d->followButton->setVariant(d->followButton->isChecked() ? 1 : 0);
    d->refreshFollowText();
}

// Takes care of the parts chosen by skin number, the follow icon and the private badge. Colours
// follow the skin through skinColour.
void RoomTopPanelWidget::setSkin(int skin)
{
    d->skin = skin;
    d->refreshFollowIcon();
    d->refreshPrivateBadge();
}

void RoomTopPanelWidget::setMultiWindowMode(bool on)
{
    // The 5 added to the height equals the new top margin: 58 - 5 = 53, so the content keeps its
    // size and only moves down.
    setFixedHeight(dpiScaledY(on ? 58 : 53));
    d->mainBox->setContentsMargins(dpiScaledMargins(on ? QMargins(10, 5, 10, 0) : QMargins(10, 0, 10, 0)));
}

void RoomTopPanelWidget::setFollowButtonVisible(bool visible)
{
    d->followButton->setVisible(visible);
}

void RoomTopPanelWidget::setFollowButtonEnabled(bool enabled)
{
    d->followButton->setEnabled(enabled);
}

void RoomTopPanelWidget::setInviteButtonVisible(bool visible)
{
    d->inviteButton->setVisible(visible);
}

// Enabling and showing are separate for the buttons here, so one that waits for the join can be
// seen but greyed out.
void RoomTopPanelWidget::setInviteButtonEnabled(bool enabled)
{
    d->inviteButton->setEnabled(enabled);
}

void RoomTopPanelWidget::setGiftButtonVisible(bool visible)
{
    d->giftButton->setVisible(visible);
}

void RoomTopPanelWidget::setGiftButtonEnabled(bool enabled)
{
    d->giftButton->setEnabled(enabled);
}

void RoomTopPanelWidget::setMenuButtonVisible(bool visible)
{
    d->menuButton->setVisible(visible);
}

// The controller shows it for transient private rooms and hides it when the session shuts down.
void RoomTopPanelWidget::setEndCallButtonVisible(bool visible)
{
    d->endCallButton->setVisible(visible);
}

void RoomTopPanelWidget::setMenuButtonEnabled(bool enabled)
{
    d->menuButton->setEnabled(enabled);
}

void RoomTopPanelWidget::setSpeakerButtonVisible(bool visible)
{
    d->speakerButton->setVisible(visible);
}

void RoomTopPanelWidget::setSpeakerButtonEnabled(bool enabled)
{
    d->speakerButton->setEnabled(enabled);
}

// Device state 1 is off and 0 is on, the reverse of what a flag would suggest. The tool tip is
// refreshed after the state because it reads the state from the button.
void RoomTopPanelWidget::setSpeakerOff()
{
    d->speakerButton->setDeviceState(1);
    d->refreshSpeakerToolTip();
}

void RoomTopPanelWidget::setSpeakerOn()
{
    d->speakerButton->setDeviceState(0);
    d->refreshSpeakerToolTip();
}

void RoomTopPanelWidget::setWebcamButtonVisible(bool visible)
{
    d->webcamButton->setVisible(visible);
}

void RoomTopPanelWidget::setWebcamButtonEnabled(bool enabled)
{
    d->webcamButton->setEnabled(enabled);
}

// Uses the same numbers as the speaker. The tool tip is not touched, since the controller sends it
// through setWebcamButtonToolTip.
void RoomTopPanelWidget::setWebcamOff()
{
    d->webcamButton->setDeviceState(1);
}

void RoomTopPanelWidget::setWebcamOn()
{
    d->webcamButton->setDeviceState(0);
}

void RoomTopPanelWidget::setWebcamButtonToolTip(const QString& toolTip)
{
    d->webcamButton->setToolTip(toolTip);
}

void RoomTopPanelWidget::setMicButtonVisible(bool visible)
{
    d->micButton->setVisible(visible);
}

void RoomTopPanelWidget::setMicButtonEnabled(bool enabled)
{
    d->micButton->setEnabled(enabled);
}

void RoomTopPanelWidget::setMicOff()
{
    d->micButton->setMicOn(false);
}

void RoomTopPanelWidget::setMicOn()
{
    d->micButton->setMicOn(true);
}

// Moves the meter on the microphone button. The controller sends 0 when the user's own talking
// ends.
void RoomTopPanelWidget::setMicLevel(double level)
{
    d->micButton->setMicLevel(level);
}

// Used to place the camera menu, and its counterparts below do the same for the other buttons.
QRect RoomTopPanelWidget::webcamButtonGlobalRect() const
{
    return globalRectOf(d->webcamButton);
}

QRect RoomTopPanelWidget::menuButtonGlobalRect() const
{
    return globalRectOf(d->menuButton);
}

QRect RoomTopPanelWidget::micButtonGlobalRect() const
{
    return globalRectOf(d->micButton);
}

QRect RoomTopPanelWidget::speakerButtonGlobalRect() const
{
    return globalRectOf(d->speakerButton);
}

// For a 40 by 30 button at 100% scale the anchor is (21, 29): one right of the middle and one
// above the bottom edge. The webcam and menu anchors are built the same way.
CoachPopupAnchor RoomTopPanelWidget::speakerButtonCoachAnchor() const
{
    CoachPopupAnchor anchor
        = anchorBelow(core::CoachPopupType::RoomToggleAudioButton, d->speakerButton, 1, 0);
    anchor.y -= dpiScaledY(1);
    return anchor;
}

CoachPopupAnchor RoomTopPanelWidget::webcamButtonCoachAnchor() const
{
    CoachPopupAnchor anchor = anchorBelow(core::CoachPopupType::RoomToggleVideoButton, d->webcamButton, 1, 0);
    anchor.y -= dpiScaledY(1);
    return anchor;
}

// Unlike the others, this anchor is exactly centred and lies a scaled 2 below the button.
CoachPopupAnchor RoomTopPanelWidget::followButtonCoachAnchor() const
{
    return anchorBelow(core::CoachPopupType::FollowRoomButton, d->followButton, 0, 2);
}

CoachPopupAnchor RoomTopPanelWidget::menuButtonCoachAnchor() const
{
    CoachPopupAnchor anchor = anchorBelow(core::CoachPopupType::RoomMenuButton, d->menuButton, 1, 0);
    anchor.y -= dpiScaledY(1);
    return anchor;
}

QColor RoomTopPanelWidget::panelColor() const
{
    return d->panelColor();
}

// Fills the whole panel first, so the children are drawn over the colour.
void RoomTopPanelWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class is called, as a widget may have
        // only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), d->panelColor());
    }
    QWidget::paintEvent(event);
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes to the
// base class afterwards.
void RoomTopPanelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
