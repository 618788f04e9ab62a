/*
 * Draws one row of the mention list and fills it from the suggestion model's roles. The delegate
 * reads the mention kind first: a kind found in the table of special targets gives a fixed
 * picture, word and description, while another kind is shown as a person with avatar, name colour
 * and badges. Measuring in itemSizeHint takes the same branch as filling in updateItemWidget, so
 * the two must change together. Hover is kept by the row itself, the highlight comes from the
 * model, and both meet in paintEvent. A click travels from the row's clicked signal to the
 * delegate's itemClicked.
 */
#include "ui/rooms/edit_box/MentionSuggestionListItem.h"
#include "ui/rooms/edit_box/MentionSuggestionListItem_p.h"

#include "core/Core.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>

#include <algorithm>

namespace ui {

using brevont::domain::MentionType;
using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// These numbers must match the Role enum of MentionSuggestionListModel one for one, for example
// 260 for the name colour in both. A mismatch would still compile and read the wrong role.
enum SuggestionRole {
    SuggestionUserIdRole = 257,
    SuggestionTypeRole = 258,
    SuggestionNicknameRole = 259,
    SuggestionColorRole = 260,
    SuggestionAchievementRole = 261,
    SuggestionFlairRole = 262,
    SuggestionAdminLevelRole = 263,
    SuggestionCurrentRole = 264,
};

// What a group mention shows in place of a person's data: the word without its @, a resource path
// and the text beside it.
struct SpecialTarget
{
    QString word;
    QString picture;
    QString description;
};

// Built once, on first use; the descriptions stay in the language of that moment.
const QHash<int, SpecialTarget>& specialTargets()
{
    // Keyed by the enum's integer value so that the result of mentionKind can be looked up
    // directly. MentionType::User has no entry, and the failed lookup is what marks a person.
    static const QHash<int, SpecialTarget> targets {
        { int(MentionType::All),
            { QStringLiteral("all"),
                QStringLiteral(":/resources/images/common/all_here_mention_candidate_avatar.svg"),
                QCoreApplication::translate("General", "Notify all room followers") } },
        { int(MentionType::Admins),
            { QStringLiteral("admins"),
                QStringLiteral(":/resources/images/common/admin_mention_candidate_avatar.svg"),
                QCoreApplication::translate("General", "Notify all admins in the room") } },
        { int(MentionType::Here),
            { QStringLiteral("here"),
                QStringLiteral(":/resources/images/common/all_here_mention_candidate_avatar.svg"),
                QCoreApplication::translate("General", "Notify everyone in the room") } },
    };
    return targets;
}

// Reads a role only when it holds exactly T, with no conversion. For a person without an
// achievement the model returns an empty variant, so the result is a default Achievement.
template <typename T> T suggestionValue(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    return value.userType() == qMetaTypeId<T>() ? value.value<T>() : T {};
}

// The model stores the enum itself, which is cast here; another type goes through toInt, which
// gives 0 for an empty variant.
int mentionKind(const QModelIndex& index)
{
    const QVariant value = index.data(SuggestionTypeRole);
    if (value.userType() == qMetaTypeId<MentionType>())
        return int(value.value<MentionType>());
    return value.toInt();
}

// An empty variant ends as 0, and only a level above 0 counts as an admin in the callers.
int adminLevelOf(const QModelIndex& index)
{
    const QVariant value = index.data(SuggestionAdminLevelRole);
    if (value.userType() == qMetaTypeId<brevont::domain::AdminLevel>())
        return int(value.value<brevont::domain::AdminLevel>());
    return value.toInt();
}

// Wraps a badge together with the gap after it. Hiding the box takes both out of the row, whereas
// hiding the badge alone would leave the gap. The box starts hidden and owns the badge through
// setParent.
QWidget* badgeBox(QWidget* parent, QWidget* badge)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    badge->setParent(box);
    layout->addWidget(badge);
    layout->addSpacing(dpiScaledX(4));
    box->hide();
    return box;
}

} // namespace

MentionSuggestionListItem::MentionSuggestionListItem(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MentionSuggestionListItemPrivate>())
{
    d->q = this;
    // The same height as calculateSize returns. Before scaling, the 6 pixel margins above and
    // below leave 36 - 12 = 24, exactly the avatar's height.
    setFixedHeight(dpiScaledY(36));
    d->avatar = new widgets::PixmapWidget(this);
    d->avatar->setFixedSize(avatarSize());
    d->nickname = new diduda::PlainText(this);
    d->nickname->setTextFormat(Qt::PlainText);
    d->nickname->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->nickname->setFont(nicknameFont());
    d->nickname->setTextColor(QColor(QStringLiteral("#1A1D1F")));
    // Mouse events pass through the text, so a click on the name still reaches the row's
    // mouseReleaseEvent.
    d->nickname->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->description = new diduda::PlainText(this);
    d->description->setTextFormat(Qt::PlainText);
    d->description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->description->setFont(robotoNormalFontPx(dpiScaledY(16)));
    d->description->setTextColor(QColor(QStringLiteral("#8C8D8E")));
    d->description->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until setDescription gets a text; paintEvent relies on this state to recognise
    // a person's row.
    d->description->hide();
    d->achievement = new widgets::AchievementWidget(this);
    d->achievement->setContentsMargins(dpiScaledMargins(QMargins(4, 0, 0, 0)));
    d->achievement->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->achievementBox = badgeBox(this, d->achievement);
    d->flair = new widgets::FlairWidget(this);
    d->flairBox = badgeBox(this, d->flair);
    d->adminIcon = new widgets::PixmapWidget(this);
    d->adminIcon->hide();

    auto* inner = new QHBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(d->nickname);
    inner->addSpacing(dpiScaledX(8));
    inner->addWidget(d->description);
    inner->addWidget(d->achievementBox);
    inner->addWidget(d->flairBox);
    inner->addWidget(d->adminIcon, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the name and badges stay together at the left.
    inner->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(24, 6, 0, 6)));
    layout->addWidget(d->avatar);
    layout->addSpacing(dpiScaledX(4));
    layout->addLayout(inner);
}

MentionSuggestionListItem::~MentionSuggestionListItem() = default;

QSize MentionSuggestionListItem::avatarSize()
{
    return dpiScaledSize(QSize(24, 24));
}

QFont MentionSuggestionListItem::nicknameFont()
{
    return robotoMediumFontPx(dpiScaledY(16));
}

// Adds up the parts that will be shown, then clamps the width. Before scaling, a name 100 wide
// with flair and admin icon gives 100 + 70 + 32 + 20 = 222; a name 60 wide alone gives 130 and is
// raised to 180; one 600 wide gives 670 and is cut to 575.
QSize MentionSuggestionListItem::calculateSize(
    const QString& nickname, const QString& description, bool hasFlair, bool hasAchievement, bool isAdmin)
{
    const QFontMetrics metrics(nicknameFont());
    int w = metrics.horizontalAdvance(nickname) + dpiScaledX(70);
    if (hasFlair)
        w += dpiScaledX(32);
    if (hasAchievement)
        w += dpiScaledX(50);
    if (isAdmin)
        w += dpiScaledX(20);
    if (!description.isEmpty())
        w += metrics.horizontalAdvance(description);
    return QSize(std::min(std::max(w, dpiScaledX(180)), dpiScaledX(575)), dpiScaledY(36));
}

void MentionSuggestionListItem::setAvatar(const QPixmap& pixmap)
{
    d->avatar->setPixmap(pixmap);
}

void MentionSuggestionListItem::setNickname(const QString& text, const QColor& color)
{
    d->nickname->setText(text);
    d->nickname->setTextColor(color);
}

void MentionSuggestionListItem::setDescription(const QString& text)
{
    d->description->setText(text);
    d->description->setVisible(!text.isEmpty());
}

// The value 0 counts as no achievement and hides the badge with its gap.
void MentionSuggestionListItem::setAchievement(const brevont::domain::Achievement& achievement)
{
    d->achievement->setAchievement(achievement.value());
    d->achievementBox->setVisible(achievement.value() != 0);
}

void MentionSuggestionListItem::setFlair(const QString& flair)
{
    d->flair->setFlair(flair);
    d->flairBox->setVisible(!flair.isEmpty());
}

void MentionSuggestionListItem::setAdminLevel(brevont::domain::AdminLevel level)
{
    d->adminIcon->setPixmap(helpers::adminLevelIcon(int(level)));
    d->adminIcon->setToolTip(helpers::adminLevelDescription(int(level)));
    d->adminIcon->setVisible(int(level) > 0);
}

void MentionSuggestionListItem::setHighlighted(bool highlighted)
{
    d->highlighted = highlighted;
    update();
}

QString MentionSuggestionListItem::nickname() const
{
    return d->nickname->text();
}

QString MentionSuggestionListItem::description() const
{
    // isHidden reports the widget's own setting, not whether its parents are on screen, so this
    // and the shows... methods also answer correctly before the list is shown.
    return d->description->isHidden() ? QString() : d->description->text();
}

bool MentionSuggestionListItem::isHighlighted() const
{
    return d->highlighted;
}

bool MentionSuggestionListItem::showsAchievement() const
{
    return !d->achievementBox->isHidden();
}

bool MentionSuggestionListItem::showsFlair() const
{
    return !d->flairBox->isHidden();
}

bool MentionSuggestionListItem::showsAdminIcon() const
{
    return !d->adminIcon->isHidden();
}

void MentionSuggestionListItem::enterEvent(QEvent* event)
{
    d->hovered = true;
    update();
    QWidget::enterEvent(event);
}

void MentionSuggestionListItem::leaveEvent(QEvent* event)
{
    d->hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void MentionSuggestionListItem::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor band(Qt::transparent);
    // The highlight wins over hover, so the current row keeps its colour under the mouse.
    if (d->highlighted)
        band = QColor(QStringLiteral("#9EDEFF"));
    else if (d->hovered)
        band = QColor(QStringLiteral("#F3F5F6"));
    painter.setBrush(band);
    // Before scaling, a 36 pixel row gets a band 32 high starting at 2, which leaves 2 pixels free
    // above and below. With neither state set the brush is transparent and nothing shows.
    painter.drawRoundedRect(
        QRect(dpiScaledX(16), dpiScaledY(2), width() - dpiScaledX(16), height() - dpiScaledY(4)),
        dpiScaledX(4), dpiScaledY(4));
    // A hidden description means a person. The disc reaches 2 pixels past the avatar on each side,
    // 28 against 24 before scaling; child widgets paint after their parent, so the avatar covers
    // the middle and a ring remains.
    if (d->hovered && d->description->isHidden()) {
        painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter.drawEllipse(
            d->avatar->geometry().adjusted(-dpiScaledX(2), -dpiScaledY(2), dpiScaledX(2), dpiScaledY(2)));
    }
    painter.end();
    QWidget::paintEvent(event);
}

// Letting go outside the row cancels the click. Accepting the event keeps the release, whatever
// the button, from going on to the parent widget.
void MentionSuggestionListItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    event->accept();
}

MentionSuggestionListItemDelegate::MentionSuggestionListItemDelegate(QObject* parent)
    : widgets::BaseItemDelegate(parent)
    , d(std::make_unique<MentionSuggestionListItemDelegatePrivate>())
{
    d->q = this;
}

MentionSuggestionListItemDelegate::~MentionSuggestionListItemDelegate() = default;

QWidget* MentionSuggestionListItemDelegate::createItemWidget(const QModelIndex&, QWidget* parent) const
{
    return new MentionSuggestionListItem(parent);
}

void MentionSuggestionListItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    auto* item = qobject_cast<MentionSuggestionListItem*>(widget);
    if (!item)
        return;
    // Rows inserted above later do not change whom the click names.
    const QPersistentModelIndex persistent(index);
    // Emitting the signal needs a non-const delegate. It is also the context of the connection,
    // which lets disconnectItemWidget find the link and ends it when the delegate is destroyed.
    auto* self = const_cast<MentionSuggestionListItemDelegate*>(this);
    connect(item, &MentionSuggestionListItem::clicked, self,
        [self, persistent] { emit self->itemClicked(persistent); });
}

void MentionSuggestionListItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    // Cuts only the links from this row to this delegate; other receivers stay connected.
    if (widget)
        widget->disconnect(this);
}

void MentionSuggestionListItemDelegate::updateItemWidget(
    QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    auto* item = qobject_cast<MentionSuggestionListItem*>(widget);
    if (!item || !index.isValid())
        return;
    // Both branches below set each part of the row, because a widget filled before may still show
    // another suggestion's badges or description. A new optional part needs a call in both.
    const int kind = mentionKind(index);
    const auto special = specialTargets().constFind(kind);
    if (special == specialTargets().constEnd()) {
        const int userId = index.data(SuggestionUserIdRole).toInt();
        const QString nickname = index.data(SuggestionNicknameRole).toString();
        item->setAchievement(suggestionValue<brevont::domain::Achievement>(index, SuggestionAchievementRole));
        const core::Core* core = core::Core::instance();
        const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
        QPixmap avatar;
        // Without a core or a repository the pixmap stays empty, and setting it replaces the
        // picture of an earlier suggestion.
        if (pictures)
            avatar = circularPixmap(
                pictures->profilePicture(userId, nickname, MentionSuggestionListItem::avatarSize()).pixmap);
        item->setAvatar(avatar);
        item->setFlair(index.data(SuggestionFlairRole).toString());
        // A person without a colour gets an invalid QColor, so the colour of an earlier suggestion
        // is not kept.
        const QVariant color = index.data(SuggestionColorRole);
        item->setNickname(nickname, color.userType() == QMetaType::QColor ? color.value<QColor>() : QColor());
        item->setDescription(QString());
        item->setAdminLevel(brevont::domain::AdminLevel(adminLevelOf(index)));
    } else {
        item->setAvatar(
            cachedSvgPixmap(special->picture, MentionSuggestionListItem::avatarSize(), Qt::transparent));
        item->setNickname(QStringLiteral("@%1").arg(special->word), QColor(QStringLiteral("#1A1D1F")));
        item->setDescription(special->description);
        item->setAchievement(brevont::domain::Achievement());
        item->setFlair(QString());
        item->setAdminLevel(brevont::domain::AdminLevel::Regular);
    }
    item->setHighlighted(index.data(SuggestionCurrentRole).toBool());
}

// Empty because the highlight follows the model's current row through updateItemWidget, not the
// view's selection.
void MentionSuggestionListItemDelegate::setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const { }

QSize MentionSuggestionListItemDelegate::itemSizeHint(
    const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The same test as in updateItemWidget. A person is measured with no description, and with an
    // admin icon only above level 0, the rule setAdminLevel uses to show it.
    const auto special = specialTargets().constFind(mentionKind(index));
    if (special == specialTargets().constEnd())
        return MentionSuggestionListItem::calculateSize(index.data(SuggestionNicknameRole).toString(),
            QString(), !index.data(SuggestionFlairRole).toString().isEmpty(),
            suggestionValue<brevont::domain::Achievement>(index, SuggestionAchievementRole).value() != 0,
            adminLevelOf(index) > 0);
    return MentionSuggestionListItem::calculateSize(
        QStringLiteral("@%1").arg(special->word), special->description, false, false, false);
}

int MentionSuggestionListItemDelegate::itemWidgetKind(const QModelIndex&) const
{
    // People and group words share one kind, since the same widget class shows both.
    return 0;
}

} // namespace ui
