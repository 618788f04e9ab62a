/*
 * Builds and paints one row of the room list: picture, name, badges, counts and activity, with
 * signals for clicks and the context menu. The setters hand a value to RoomTilesPrivate or its
 * widgets and call the update methods of what depends on it, such as icons, tool tips and badges.
 * Rows are not independent: they register in a shared list, and alignColumn uses it to give their
 * count and activity columns common widths. The widgets must exist before buildLayout places them,
 * and texts and states before the tool tips that read them.
 */
#include "ui/rooms/tiles/RoomTiles.h"

#include "core/languages/Languages.h"
#include "core/utils/EventSpy.h"
#include "diduda/CustomToolTipPainter.h"
#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/tiles/RoomPremiumInfoWidget.h"
#include "ui/rooms/tiles/RoomTileTexts.h"
#include "ui/rooms/tiles/RoomTiles_p.h"
#include "ui/rooms/tiles/UnreadCount.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

using diduda::ButtonState;
using diduda::base::VisualState;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// Every live row, and the shared widths of the count columns (0) and the activity column (1).
struct TileColumns
{
    // Not owned: a row enters in its constructor and leaves in its destructor.
    QList<RoomTilesPrivate*> rows;
    // These only grow while rows exist, and return to zero with the last one.
    int widths[2] = { 0, 0 };
};

TileColumns& tileColumns()
{
    static TileColumns columns;
    return columns;
}

QString tileGeneralText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// Also what alignColumn measures with, so labels and measured widths agree.
QFont tileSmallFont()
{
    return robotoNormalFontPx(dpiScaledY(11));
}

diduda::PlainText* makeSmallText(QWidget* parent, const QColor& color)
{
    auto* text = new diduda::PlainText(parent);
    text->setTextFormat(Qt::PlainText);
    text->setFont(tileSmallFont());
    text->setTextColor(color);
    return text;
}

// Copies the picture into one of the same size with rounded corners, outside which it stays
// transparent.
QPixmap roundedPixmap(const QPixmap& source)
{
    // A painter cannot work on a null pixmap.
    if (source.isNull())
        return source;
    const double ratio = helpers::devicePixelRatio();
    QPixmap rounded(source.size());
    // Set before the painter starts, so that it draws in logical units.
    rounded.setDevicePixelRatio(ratio);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Logical size: a source 68 pixels wide at ratio 2 is 34 units. The source rectangle in
    // drawPixmap stays in pixels.
    const QRectF area(0, 0, source.width() / ratio, source.height() / ratio);
    QPainterPath clip;
    clip.addRoundedRect(area, dpiScaledX(6), dpiScaledY(6));
    painter.setClipPath(clip);
    painter.drawPixmap(area, source, QRectF(source.rect()));
    return rounded;
}

const QColor tileTextColor(26, 29, 31, 229);

} // namespace

RoomTilesPrivate::RoomTilesPrivate(RoomTiles* q)
    : q(q)
{
    // Listed before its labels exist, hence the null test in alignColumn.
    tileColumns().rows.append(this);
}

RoomTilesPrivate::~RoomTilesPrivate()
{
    TileColumns& columns = tileColumns();
    // Runs before the child widgets go, as `d` is a member of RoomTiles and QWidget deletes
    // children later. Left in the list, this pointer would dangle at the next widening.
    columns.rows.removeOne(this);
    // A new list then starts from its own widths, not from an old wide count.
    if (columns.rows.isEmpty())
        columns.widths[0] = columns.widths[1] = 0;
}

void RoomTilesPrivate::createNameLabel()
{
    name = new diduda::PlainText(q);
    // Room names come from other users: never markup, in the label or in its tool tip.
    name->setTextFormat(Qt::PlainText);
    name->setFont(robotoMediumFontPx(dpiScaledY(14)));
    name->setTextColor(QColor("#1A1D1F"));
    name->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // In a row too narrow for everything the name is what gives way (it fades and gets a tool tip):
    // without a minimum of its own the layout would take the missing width from the count columns
    // too, and rows with short names would stand out of line with the others.
    name->setMinimumWidth(1);
    diduda::CustomToolTipPainter::install(name);
    // Whether the name is cut depends on its width, so each resize checks again.
    auto* spy = new brevont::utils::EventSpy(name, QEvent::Resize, this);
    connect(spy, &brevont::utils::EventSpy::received, this, [this] { updateNameTooltip(); });
}

void RoomTilesPrivate::createMoreButton()
{
    moreButton
        = new diduda::FlatButton(QStringLiteral(":/resources/images/common/room-more"), 0, QString(), q);
    moreButton->setBackgroundVisible(false);
    moreButton->setBorderVisible(false);
    moreButton->setTextContentsMargins(QMargins());
    moreButton->setFixedSize(helpers::dpiScaledSize(QSize(24, 24)));
    moreButton->setAccessibleName(QStringLiteral("Show Options"));
    moreButton->setAccessibleDescription(QStringLiteral("Show Options"));
    // Reads roomId at the click, so a later setRoomId counts.
    connect(moreButton, &diduda::BaseButton::clicked, this, [this] { emit q->contextMenuRequested(roomId); });
}

// Wraps widgets in a container with margins, so hiding the container takes the spacing away too.
// With leadingStretch the widgets sit at the right end.
QWidget* RoomTilesPrivate::makeRow(
    const QList<QWidget*>& widgets, const QMargins& margins, bool leadingStretch)
{
    auto* row = new QWidget(q);
    row->setContentsMargins(0, 0, 0, 0);
    diduda::CustomToolTipPainter::install(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(margins);
    layout->setSpacing(dpiScaledX(4));
    if (leadingStretch)
        layout->addStretch();
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    return row;
}

// Lays out widgets the RoomTiles constructor has already made, and creates the containers. Left of
// the stretch stand picture, name and marks; right of it the columns, which line up between rows
// because their widths are equal.
void RoomTilesPrivate::buildLayout()
{
    premiumContainer = new QWidget(q);
    diduda::CustomToolTipPainter::install(premiumContainer);
    auto* premiumLayout = new QHBoxLayout(premiumContainer);
    premiumLayout->setSpacing(0);
    premiumLayout->setContentsMargins(0, 0, dpiScaledX(4), 0);
    premiumBar = new RoomPremiumInfoWidget(premiumContainer);
    premiumLayout->addWidget(premiumBar);

    lockRow = makeRow({ lockIcon }, QMargins(0, 0, dpiScaledX(4), 0), false);
    adultRow = makeRow({ adultBadge }, QMargins(0, 0, dpiScaledX(4), 0), false);
    privateRow = makeRow({ privateIcon }, QMargins(0, 0, dpiScaledX(4), 0), false);
    mentionRow = makeRow({ mentionBadge }, QMargins(dpiScaledX(11), 0, 0, 0), true);
    // Fixed: updateBadges hides the badge, not this container, so its place stays and the columns
    // keep their position. The same holds for countRow.
    mentionRow->setFixedWidth(dpiScaledX(33));
    countRow = makeRow({ countBadge }, QMargins(), true);
    countRow->setFixedWidth(dpiScaledX(30));
    moreRow = makeRow({ moreButton }, QMargins(0, dpiScaledY(1), 0, 0), false);
    // Shown on demand by setLocked, setPicture and setPrivate.
    lockRow->hide();
    adultRow->hide();
    privateRow->hide();

    auto* outer = new QVBoxLayout(q);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* line = new QHBoxLayout();
    line->setContentsMargins(dpiScaledX(5), 0, dpiScaledX(3), 0);
    line->setSpacing(0);
    outer->addLayout(line);

    line->addWidget(picture, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(12));
    line->addWidget(premiumContainer, 0, Qt::AlignVCenter);
    line->addWidget(name, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(4));
    line->addWidget(achievement, 0, Qt::AlignVCenter);
    line->addWidget(lockRow, 0, Qt::AlignVCenter);
    line->addWidget(adultRow, 0, Qt::AlignVCenter);
    line->addWidget(privateRow, 0, Qt::AlignVCenter);
    // Takes the spare width, which pushes what follows to the right edge.
    line->addStretch();
    line->addWidget(followIcon, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(4));
    line->addWidget(followerText, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(12));
    line->addWidget(statusIcon, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(4));
    line->addWidget(memberText, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(12));
    line->addWidget(videoIcon, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(4));
    line->addWidget(videoText, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(23));
    line->addWidget(activityText, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(6));
    line->addWidget(mentionRow, 0, Qt::AlignVCenter);
    line->addWidget(countRow, 0, Qt::AlignVCenter);
    line->addSpacing(dpiScaledX(4));
    line->addWidget(moreRow, 0, Qt::AlignVCenter);

    // The card's shadow gap.
    q->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 0, 6, 2)));
}

// Renews the texts that depend on the language. Several are built from labels, icon state or the
// badge's count, so those must be set up before the first call.
void RoomTilesPrivate::retranslate()
{
    moreButton->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "More options")));
    lockIcon->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "This room is locked")));
    adultBadge->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "There may be adult content or language in this room")));
    privateIcon->setToolTip(QCoreApplication::translate("RoomsBrowser", "Private Room"));
    mentionBadge->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "There has been mention since you last joined this room")));
    updatePremiumTooltip();
    updateStatusTooltips();
    updateFollowerTooltips();
    updatePublisherTooltips();
    updateUnreadCountTooltip();
    updateActivityText();
}

// Names shown in full get an empty tool tip. Needs the label's text and width to be current.
void RoomTilesPrivate::updateNameTooltip()
{
    // The label paints tool tips as plain text, so the name goes in as it is shown.
    name->setToolTip(name->isTruncated() ? duzi::utils::displayedText(fullName) : QString());
}

void RoomTilesPrivate::updatePremiumTooltip()
{
    premiumContainer->setToolTip(premiumName.isEmpty()
            ? QString()
            : tileGeneralText(QT_TRANSLATE_NOOP("General", "The owner of this chat room has upgraded to %1 room.")).arg(premiumName));
}

// No tip without a number: a private room's label is empty. The number comes from the label, so
// that must be updated first.
void RoomTilesPrivate::updateFollowerTooltips()
{
    const QString tip = followerText->text().isEmpty()
        ? QString()
        : tileGeneralText(QT_TRANSLATE_NOOP("General", "%1 members follow this room")).arg(followerText->text());
    followIcon->setToolTip(tip);
    followerText->setToolTip(tip);
}

void RoomTilesPrivate::updatePublisherTooltips()
{
    const QString tip = tileGeneralText(QT_TRANSLATE_NOOP("General", "%1 live videos in this room")).arg(videoText->text());
    videoIcon->setToolTip(tip);
    videoText->setToolTip(tip);
}

// Reads the variant back from the icon, so updateStatusIcon sets the state before calling this.
void RoomTilesPrivate::updateStatusTooltips()
{
    memberText->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "%1 Members chatting in this room")).arg(memberText->text()));
    switch (statusIcon->state().variant()) {
    case 0:
        statusIcon->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "This room has active chatting")));
        break;
    case 1:
        statusIcon->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "This room may be idle")));
        break;
    case 2:
        statusIcon->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "This room may be closed")));
        break;
    // Variant 3, the private room's, has no tip.
    default:
        statusIcon->setToolTip(QString());
        break;
    }
}

void RoomTilesPrivate::updateUnreadCountTooltip()
{
    countBadge->setToolTip(tileGeneralText(QT_TRANSLATE_NOOP("General", "There has been %1 messages since you last joined this room"))
                               .arg(core::localNumberText(countBadge->count())));
}

void RoomTilesPrivate::updateFollowerText()
{
    // followerCountText keeps the number while the label is empty, so it returns when the room
    // stops being private.
    followerText->setText(isPrivate ? QString() : followerCountText);
    alignColumn(FollowerColumn, followerText->text());
    updateFollowerTooltips();
}

void RoomTilesPrivate::updateFollowIcon()
{
    // Private wins over followed: 2 for private, 0 followed, 1 not followed.
    const int variant = isPrivate ? 2 : (followedByMe ? 0 : 1);
    followIcon->setState(ButtonState(variant, VisualState::Normal));
}

// Picks the variant: 0 active, 1 idle, 2 offline, 3 private. No timer in this class runs it, so
// the age is judged when a setter calls.
void RoomTilesPrivate::updateStatusIcon()
{
    int variant = 3;
    if (!isPrivate) {
        // The limit is 900 seconds, 15 minutes: activity 899 seconds ago gives 0, 900 gives 1.
        // Without a valid time an online room counts as idle; a time ahead of the clock gives a
        // negative difference and so 0.
        if (online)
            variant = lastActive.isValid() && lastActive.secsTo(tileClockNow()) < 900 ? 0 : 1;
        else
            variant = 2;
    }
    statusIcon->setState(ButtonState(variant, VisualState::Normal));
    updateStatusTooltips();
}

void RoomTilesPrivate::updateActivityText()
{
    if (online) {
        // An online room with no known time shows nothing rather than an age.
        const QString text = lastActive.isValid() ? timeAgoText(lastActive) : QString();
        activityText->setText(text);
        activityText->setToolTip(text.isEmpty() ? QString() : tileGeneralText(QT_TRANSLATE_NOOP("General", "Active %1")).arg(text));
    } else {
        activityText->setText(tileGeneralText(QT_TRANSLATE_NOOP("General", "Offline")));
        activityText->setToolTip(QString());
    }
    // The width depends on the language too, so the "Offline" branch comes through here as well.
    alignColumn(ActivityColumn, activityText->text());
}

void RoomTilesPrivate::updateBadges()
{
    // Offline only hides the badges; their values stay and show again once the room is online.
    countBadge->setVisible(countBadge->count() > 0 && online);
    mentionBadge->setVisible(mentionBadge->mention() && online);
}

diduda::PlainText* RoomTilesPrivate::columnLabel(ColumnKind kind) const
{
    switch (kind) {
    case FollowerColumn:
        return followerText;
    case MemberColumn:
        return memberText;
    case VideoColumn:
        return videoText;
    case ActivityColumn:
        return activityText;
    }
    return nullptr;
}

// Fits one label to its group's shared width, widening the whole group if the text needs more.
// With a shared width of 20, a count 24 wide sets the count labels of all rows to 24; a later one
// 6 wide just takes 24 itself.
void RoomTilesPrivate::alignColumn(ColumnKind kind, const QString& text)
{
    TileColumns& columns = tileColumns();
    int& groupWidth = columns.widths[kind == ActivityColumn ? 1 : 0];
    const int measure = QFontMetrics(tileSmallFont()).horizontalAdvance(text);
    if (groupWidth < measure) {
        // Only a wider column touches the other rows; filling a list stays linear. The counts share
        // one width, so every count label of every row takes it: a row filled before a wider count
        // arrived would otherwise keep narrower member and video columns and stand out of line.
        groupWidth = measure;
        const QList<ColumnKind> group = kind == ActivityColumn
            ? QList<ColumnKind> { ActivityColumn }
            : QList<ColumnKind> { FollowerColumn, MemberColumn, VideoColumn };
        for (RoomTilesPrivate* row : qAsConst(columns.rows)) {
            for (ColumnKind member : group) {
                // A row still under construction has no labels yet.
                if (diduda::PlainText* label = row->columnLabel(member))
                    label->setFixedWidth(measure);
            }
        }
    } else {
        // Only this label needs the width, which it may not have had yet; here it must exist.
        columnLabel(kind)->setFixedWidth(groupWidth);
    }
}

bool RoomTilesPrivate::isInTile(const QPoint& point) const
{
    // 44 and 2 are scaled apart, as in defaultSize, so rounding gives the same height in both.
    return point.x() >= dpiScaledX(5) && point.y() < dpiScaledY(44) + dpiScaledY(2);
}

// Creates the widgets first, as buildLayout and the update methods use them without null tests.
// retranslate comes after the other updates because its tool tips read the icon state and texts.
RoomTiles::RoomTiles(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomTilesPrivate>(this))
{
    // The signals name the room by this alias; queued connections and spies need it registered.
    static const int roomIdType = qRegisterMetaType<core::rooms::Id>("core::rooms::Id");
    Q_UNUSED(roomIdType)
    d->picture = new ui::widgets::PixmapWidget(this);
    d->picture->setFixedSize(tileAvatarSize());
    d->createNameLabel();
    d->achievement = new ui::widgets::AchievementWidget(this);
    d->achievement->setContentsMargins(0, 0, dpiScaledX(4), 0);
    d->achievement->hide();
    // Visibility follows the image at each change as well as in setAchievement; an empty one takes
    // no room.
    connect(d->achievement, &ui::widgets::AchievementWidget::achievementImageChanged, d.get(),
        [this] { d->achievement->setVisible(!d->achievement->isEmpty()); });
    d->followIcon
        = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/member-icon"), this);
    diduda::CustomToolTipPainter::install(d->followIcon);
    d->followerText = makeSmallText(this, tileTextColor);
    d->videoIcon
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/room-publisher-icon.svg"),
            helpers::dpiScaledSize(QSize(11, 8)), this);
    diduda::CustomToolTipPainter::install(d->videoIcon);
    d->videoText = makeSmallText(this, tileTextColor);
    d->statusIcon = new diduda::MultiStateImageWidget(
        QStringLiteral(":/resources/images/common/room-status-online"), this);
    diduda::CustomToolTipPainter::install(d->statusIcon);
    d->memberText = makeSmallText(this, tileTextColor);
    d->activityText = makeSmallText(this, QColor("#767779"));
    d->mentionBadge = new UnreadMention(this);
    d->countBadge = new UnreadCount(this);
    d->createMoreButton();
    d->privateIcon
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/room-name-private.svg"),
            helpers::dpiScaledSize(QSize(16, 16)), this);
    diduda::CustomToolTipPainter::install(d->privateIcon);
    d->lockIcon
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/room-name-password.svg"),
            helpers::dpiScaledSize(QSize(16, 16)), this);
    diduda::CustomToolTipPainter::install(d->lockIcon);
    d->adultBadge
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/adult-rounded-badge.svg"),
            helpers::dpiScaledSize(QSize(23, 16)), this);
    diduda::CustomToolTipPainter::install(d->adultBadge);
    d->buildLayout();
    d->updateBadges();
    d->updateFollowIcon();
    d->updateStatusIcon();
    d->retranslate();
    // Without tracking, move events come only with a button held, and hovering would not show.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

RoomTiles::~RoomTiles() = default;

void RoomTiles::setName(const QString& name)
{
    d->fullName = name;
    d->name->setText(name);
    setAccessibleName(name);
    setAccessibleDescription(name);
    // After setText, as isTruncated must judge the new name.
    d->updateNameTooltip();
}

void RoomTiles::setPicture(const QPixmap& picture, bool adult)
{
    d->picture->setPixmap(roundedPixmap(picture));
    d->adultRow->setVisible(adult);
}

void RoomTiles::setAchievement(int level)
{
    d->achievement->setAchievement(level);
    d->achievement->setVisible(!d->achievement->isEmpty());
}

void RoomTiles::setPremium(const QString& levelName, const QColor& color)
{
    // An empty name only clears the tip; the bar keeps its place, so names still line up between
    // rows.
    d->premiumName = levelName;
    d->updatePremiumTooltip();
    d->premiumBar->setColor(color);
}

void RoomTiles::setMemberCount(int count)
{
    d->memberText->setText(shortCountText(count));
    d->alignColumn(RoomTilesPrivate::MemberColumn, d->memberText->text());
}

void RoomTiles::setPublisherCount(int count)
{
    d->videoText->setText(shortCountText(count));
    d->alignColumn(RoomTilesPrivate::VideoColumn, d->videoText->text());
    d->updatePublisherTooltips();
}

void RoomTiles::setFollowerCount(int count)
{
    // Stored rather than shown at once, because updateFollowerText blanks it for a private room.
    d->followerCountText = shortCountText(count);
    d->updateFollowerText();
}

void RoomTiles::setUnreadCount(int count)
{
    d->countBadge->setCount(count);
    // After setCount, since tip and badge read the count back.
    d->updateUnreadCountTooltip();
    d->updateBadges();
}

void RoomTiles::setHasMentions(bool hasMentions)
{
    d->mentionBadge->setMention(hasMentions);
    d->updateBadges();
}

void RoomTiles::setLastActive(const QDateTime& lastActive)
{
    d->lastActive = lastActive;
    d->updateActivityText();
    d->updateStatusIcon();
}

void RoomTiles::setRoomId(const core::rooms::Id& roomId)
{
    d->roomId = roomId;
}

core::rooms::Id RoomTiles::roomId() const
{
    return d->roomId;
}

void RoomTiles::setLocked(bool locked)
{
    d->lockRow->setVisible(locked);
}

void RoomTiles::setPrivate(bool isPrivate)
{
    // Set first: the three updates below read it to blank or change what the row shows.
    d->isPrivate = isPrivate;
    d->privateRow->setVisible(isPrivate);
    d->updateStatusIcon();
    d->updateFollowerText();
    d->updateFollowIcon();
}

void RoomTiles::setOnline(bool online)
{
    d->online = online;
    d->activityText->setTextColor(online ? QColor(26, 29, 31, 89) : QColor("#767779"));
    d->updateStatusIcon();
    d->updateBadges();
    d->updateActivityText();
    update();
}

void RoomTiles::setFollowedByMe(bool followed)
{
    d->followedByMe = followed;
    d->updateFollowIcon();
}

QSize RoomTiles::defaultSize()
{
    return QSize(dpiScaledX(100), dpiScaledY(44) + dpiScaledY(2));
}

// Static and on a given widget, so other widgets can have the same look. Fills the back, draws the
// card with a one-pixel rim and adds the shadow last.
void RoomTiles::paintTileBackground(QWidget* widget, bool highlighted)
{
    // One shadow for every tile, blurred again only when the scale changes: a list scrolled a
    // notch repaints a screenful of tiles.
    static auto* shadow = new diduda::base::DropShadow();
    shadow->setSize(dpiScaledX(3));
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setCornerRadius(dpiScaledY(9));

    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect whole = widget->rect();
    painter.fillRect(whole, tileBackgroundColor());

    // The same margins as the row's contents: a 400 by 46 widget unscaled gets a card of 388 by
    // 44.
    const QRect card = whole.marginsRemoved(helpers::dpiScaledMargins(QMargins(6, 0, 6, 2)));
    // One pixel in on each side; the grey card below shows as the rim.
    const QRect inner = card.adjusted(1, 1, -1, -1);
    const qreal rx = dpiScaledX(9);
    const qreal ry = dpiScaledY(9);
    painter.setBrush(QColor("#D6D6D6"));
    painter.drawRoundedRect(card, rx, ry);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(inner, rx, ry);
    if (highlighted) {
        painter.setBrush(QColor("#E9F5FB"));
        painter.drawRoundedRect(inner, rx, ry);
    }

    // The shadow only in the band outside the card.
    QPainterPath band;
    // Points in the gap lie in one rectangle and are kept; points on the card lie in both and drop
    // out, so the shadow cannot darken it.
    band.setFillRule(Qt::OddEvenFill);
    band.addRoundedRect(whole, rx, ry);
    band.addRoundedRect(card, rx, ry);
    painter.setClipPath(band);
    shadow->paint(&painter, shadow->outerRect(card));
}

void RoomTiles::mouseMoveEvent(QMouseEvent* event)
{
    const bool hovered = d->isInTile(event->pos());
    // Repaints when the state flips, not at each move.
    if (hovered != d->hovered) {
        d->hovered = hovered;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void RoomTiles::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer is outside, so the highlight is cleared here.
    d->hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void RoomTiles::mousePressEvent(QMouseEvent* event)
{
    // Acts on press, not release. Other buttons and presses outside the tile only reach the base
    // class.
    if (d->isInTile(event->pos())) {
        if (event->button() == Qt::LeftButton)
            emit clicked(d->roomId);
        else if (event->button() == Qt::RightButton)
            emit contextMenuRequested(d->roomId);
    }
    QWidget::mousePressEvent(event);
}

void RoomTiles::paintEvent(QPaintEvent* /*event*/)
{
    paintTileBackground(this, d->hovered);
}

void RoomTiles::changeEvent(QEvent* event)
{
    // Tool tips and texts were set as finished strings, so Qt cannot translate them itself.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
