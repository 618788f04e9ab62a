/*
 * Shows one room member as a row of name, badges, webcam button and admin buttons, in an order
 * fixed by slot numbers. The name and the webcam button exist from the start; the other parts are
 * made by the setter that first needs them, registered with their slot and put into or taken out
 * of the row. The private methods refresh what depends on several values at once, such as the
 * level badge, the tool tips and the order in which parts give way, so a setter that changes one
 * of those values calls the matching method.
 */
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/rooms/member_list/MemberContentWidget_p.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/base/StateColors.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/SmartLayout.h"
#include "ui/widgets/UsernameWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>

namespace ui::rooms::member_list {

namespace {

QString memberText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

QPixmap memberBadgePicture(const char* name)
{
    return cachedSvgPixmap(QStringLiteral(":/resources/images/common/") + QLatin1String(name),
        helpers::dpiScaledSize(QSize(16, 16)), Qt::transparent);
}

widgets::PixmapWidget* memberBadge(QWidget* parent)
{
    auto* badge = new widgets::PixmapWidget(parent);
    badge->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    badge->hide();
    return badge;
}

} // namespace

MemberContentWidgetPrivate::MemberContentWidgetPrivate(MemberContentWidget* q)
    : q(q)
{
}

// Has to run before putIntoRow(), which looks the slot up here. When a part is destroyed its slot
// leaves both records; the pointer is then used only as a key. When the whole row goes, d is
// destroyed before the child widgets, so the connection has ended by then.
void MemberContentWidgetPrivate::registerPart(QWidget* widget, ContentSlot slot)
{
    widgetSlots.insert(widget, int(slot));
    connect(widget, &QObject::destroyed, this, [this, widget] {
        const int s = widgetSlots.take(widget);
        slotsInRow.removeAll(s);
    });
}

// slotsInRow is kept in rising order and mirrors the layout, so the place of the first larger slot
// is also the layout index. With slots 1, 4 and 9 in the row, slot 5 goes to index 2; without a
// larger one the part goes last. A part already in the row is not shown again, so its visibility
// can be controlled apart from its slot.
void MemberContentWidgetPrivate::putIntoRow(QWidget* widget, Qt::Alignment alignment)
{
    const int s = widgetSlots.value(widget, 0);
    if (slotsInRow.contains(s))
        return;
    const auto at = std::find_if(slotsInRow.begin(), slotsInRow.end(), [s](int other) { return other > s; });
    const int index = int(at - slotsInRow.begin());
    slotsInRow.insert(index, s);
    layout->insertWidget(index, widget, alignment);
    widget->show();
}

// Removes the slot and the layout item together, since putIntoRow() relies on both having the same
// order. The widget itself is kept for later use.
void MemberContentWidgetPrivate::takeOutOfRow(QWidget* widget)
{
    slotsInRow.removeAll(widgetSlots.value(widget, -1));
    layout->removeWidget(widget);
    widget->hide();
}

// Builds the order from scratch. With tier 0, a flair, an ignored icon and a gift as the only
// badges, and the pointer over a row that may be restricted, it is name, flair, ignored icon,
// gift; with another tier the name moves to the end. The flag is false for the name, which is cut,
// and true for the badges.
void MemberContentWidgetPrivate::renewGiveWayOrder()
{
    QVector<QPair<QWidget*, bool>> order;
    // A plain name is cut before any badge goes; a big-spender name keeps its width longest.
    if (bigSpenderTier == 0)
        order.append({ nameBox, false });
    for (QWidget* badge : { static_cast<QWidget*>(flairWidget), static_cast<QWidget*>(achievementWidget),
             static_cast<QWidget*>(ignoredIcon) })
        if (badge)
            order.append({ badge, true });
    // The gift and the level badge are in the list only while an admin button is showing and takes
    // up room.
    if (hovered && (canRestrict || canUnrestrict))
        for (QWidget* badge : { static_cast<QWidget*>(giftWidget), static_cast<QWidget*>(badgeWidget) })
            if (badge)
                order.append({ badge, true });
    if (bigSpenderTier != 0)
        order.append({ nameBox, false });
    layout->setItems(order);
}

// The caption is left to applyTexts(), so a caller runs that after storing the button. The radius
// of 9 is half the height of 18, which gives round ends.
diduda::FlatButton* MemberContentWidgetPrivate::makeAdminButton()
{
    auto* button = new diduda::FlatButton(q);
    button->setFont(robotoNormalFontPx(helpers::dpiScaledY(11)));
    button->setFixedHeight(helpers::dpiScaledY(18));
    button->setBorderRadius(helpers::dpiScaledXF(9));
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(2, 1, 2, 0)));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setAnimationDuration(0);
    button->setBorderVisible(true);
    button->setBackgroundColors(diduda::StateColors(
        QColor(Qt::transparent), QColor(113, 197, 255), QColor(81, 176, 242), QColor(249, 249, 249)));
    button->setBorderColors(diduda::StateColors(
        QColor(212, 212, 212), QColor(113, 197, 255), QColor(81, 176, 242), QColor(225, 225, 225)));
    button->setTextColors(diduda::StateColors(
        QColor(128, 128, 128), QColor(Qt::white), QColor(Qt::white), QColor(127, 137, 144, 127)));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}

// One badge serves two facts, and presenting wins: a presenter with an admin level gets the
// presenter picture and tool tip, and the level's come back once presenting ends. With neither,
// the picture is null and the badge leaves the row.
void MemberContentWidgetPrivate::applyBadge()
{
    QPixmap picture;
    if (presenter)
        picture = memberBadgePicture("room_member_presenter_icon.svg");
    else if (adminLevel != 0)
        picture = helpers::adminLevelIcon(adminLevel);
    if (!badgeWidget) {
        badgeWidget = memberBadge(q);
        registerPart(badgeWidget, ContentSlot::LevelBadge);
        renewGiveWayOrder();
    }
    badgeWidget->setPixmap(picture);
    badgeWidget->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    if (picture.isNull())
        takeOutOfRow(badgeWidget);
    else
        putIntoRow(badgeWidget);
    badgeWidget->setToolTip(presenter ? memberText(QT_TRANSLATE_NOOP("General", "Presenter"))
            : adminLevel != 0         ? helpers::adminLevelDescription(adminLevel)
                                      : QString());
}

// Only visibility changes here; the buttons keep their slots in the row. Either may still be null,
// as each is made by its own setter.
void MemberContentWidgetPrivate::applyAdminButtons()
{
    if (restrictButton)
        restrictButton->setVisible(hovered && canRestrict);
    if (unrestrictButton)
        unrestrictButton->setVisible(hovered && canUnrestrict);
}

// Runs after a change of name or language and after a part it writes to is made or changes state,
// as the texts are built from all of these. Parts not made yet are skipped, and the level badge's
// tip is left to applyBadge().
void MemberContentWidgetPrivate::applyTexts()
{
    // The row's parts draw their tool tips as plain text: the name goes in as it is shown, in its
    // own isolate, so neither markup nor an override in it changes the words around it.
    const QString name = duzi::utils::displayedText(displayName);
    // Both values go into one arg() call, which replaces them in a single pass: a name that
    // contains %2 is shown as it is and does not receive the level. An empty name gives no tip,
    // since the sentence would lack its subject.
    if (achievementWidget)
        achievementWidget->setToolTip(achievement != 0 && !displayName.isEmpty()
                ? memberText(QT_TRANSLATE_NOOP("General", "%1 has reached achievement level %2!")).arg(name, core::localNumberText(achievement))
                : QString());
    if (giftWidget)
        giftWidget->setToolTip(!giftWidget->isImageNull() && !displayName.isEmpty()
                ? memberText(QT_TRANSLATE_NOOP("General", "%1 received Virtual Gift recently!")).arg(name)
                : QString());
    if (ignoredIcon && !displayName.isEmpty())
        ignoredIcon->setToolTip(
            memberText(QT_TRANSLATE_NOOP("General", "You have ignored %1 and will not see any of their text or hear their audio"))
                .arg(name));
    switch (camButton->variant()) {
    case MemberContentWidget::Available:
        camButton->setToolTip(memberText(QT_TRANSLATE_NOOP("General", "Click to view Webcam")));
        break;
    case MemberContentWidget::Viewing:
        camButton->setToolTip(memberText(QT_TRANSLATE_NOOP("General", "You are viewing %1's video")).arg(name));
        break;
    case MemberContentWidget::Restricted:
        camButton->setToolTip(memberText(QT_TRANSLATE_NOOP("General", "%1 has been restricted by one of the chat room admins")).arg(name));
        break;
    default:
        break;
    }
    for (diduda::FlatButton* button : { restrictButton, unrestrictButton }) {
        if (!button)
            continue;
        button->setText(button == restrictButton ? memberText(QT_TRANSLATE_NOOP("General", "Restrict")) : memberText(QT_TRANSLATE_NOOP("General", "Unrestrict")));
        button->resize(button->minimumSizeHint());
    }
}

// The order counts: putIntoRow() needs the layout and the registered slot, and applyTexts() uses
// the webcam button without a null check.
MemberContentWidget::MemberContentWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MemberContentWidgetPrivate>(this))
{
    setFixedHeight(helpers::dpiScaledY(22));
    setMaximumWidth(helpers::dpiScaledX(360));
    d->layout = new widgets::SmartLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(helpers::dpiScaledX(5));

    d->nameBox = new QWidget(this);
    d->nameBox->setFixedHeight(helpers::dpiScaledY(17));
    d->nameWidget = widgets::createUsernameWidget(d->nameBox);
    d->nameWidget->setFixedHeight(helpers::dpiScaledY(17));
    d->nameWidget->setTextHeight(helpers::dpiScaledY(17));
    d->nameWidget->setFontAndColor(robotoNormalFontPx(helpers::dpiScaledY(13)), blackAlpha180());
    auto* nameLayout = new QHBoxLayout(d->nameBox);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(0);
    nameLayout->addWidget(d->nameWidget);
    d->registerPart(d->nameBox, ContentSlot::Name);
    d->putIntoRow(d->nameBox);

    d->camButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/room_member_button"), this);
    d->camButton->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    d->camButton->setAnimationDuration(0);
    d->camButton->setVariant(Hidden);
    d->registerPart(d->camButton, ContentSlot::CamButton);
    d->putIntoRow(d->camButton, Qt::AlignRight);
    // putIntoRow() shows the button, so it is hidden again right after; it keeps its slot, and
    // setCamState() only switches its visibility.
    d->camButton->hide();
    connect(d->camButton, &diduda::BaseButton::clicked, this, [this] {
        if (d->camButton->variant() == Available)
            emit camIconButtonClicked();
    });
    d->applyTexts();
    d->renewGiveWayOrder();
}

MemberContentWidget::~MemberContentWidget() = default;

void MemberContentWidget::setDisplayName(const QString& name)
{
    if (name == d->displayName)
        return;
    d->displayName = name;
    d->nameWidget->setUsername(name);
    d->nameBox->setMinimumWidth(0);
    d->layout->relayout();
    d->applyTexts();
}

QString MemberContentWidget::displayName() const
{
    return d->displayName;
}

void MemberContentWidget::setNameColor(const QColor& color)
{
    d->nameWidget->setFontAndColor(d->nameWidget->font().first, color);
}

QColor MemberContentWidget::nameColor() const
{
    return d->nameWidget->font().second;
}

void MemberContentWidget::setBigSpenderTier(int tier)
{
    d->bigSpenderTier = tier;
    d->nameWidget->setBigSpenderTier(brevont::domain::BigSpenderTier(tier));
    d->renewGiveWayOrder();
}

// The badge is made at the first change, then kept: going from 3 to 0 takes it out of the row, and
// a later 5 puts the same widget back. The tips come last, once the new value is stored.
void MemberContentWidget::setAchievement(int achievement)
{
    if (achievement == d->achievement)
        return;
    d->achievement = achievement;
    if (!d->achievementWidget) {
        d->achievementWidget = new widgets::AchievementWidget(this);
        d->achievementWidget->hide();
        d->registerPart(d->achievementWidget, ContentSlot::AchievementBadge);
        d->renewGiveWayOrder();
    }
    d->achievementWidget->setAchievement(achievement);
    if (achievement != 0)
        d->putIntoRow(d->achievementWidget);
    else
        d->takeOutOfRow(d->achievementWidget);
    d->applyTexts();
}

void MemberContentWidget::setFlair(const QString& flair)
{
    if (flair == d->flair)
        return;
    d->flair = flair;
    if (!d->flairWidget) {
        d->flairWidget = new widgets::FlairWidget(this);
        d->flairWidget->hide();
        d->registerPart(d->flairWidget, ContentSlot::FlairBadge);
        d->renewGiveWayOrder();
    }
    d->flairWidget->setFlair(flair);
    if (!flair.isEmpty())
        d->putIntoRow(d->flairWidget);
    else
        d->takeOutOfRow(d->flairWidget);
}

// applyTexts() has to come after the widget has its gift, because the tip asks whether the widget
// has an image.
void MemberContentWidget::setGift(int gift)
{
    if (gift == d->gift)
        return;
    d->gift = gift;
    if (!d->giftWidget) {
        d->giftWidget = new widgets::GiftWidget(2, this);
        d->giftWidget->hide();
        d->registerPart(d->giftWidget, ContentSlot::GiftBadge);
        d->renewGiveWayOrder();
    }
    d->giftWidget->setGift(brevont::domain::Gift(gift));
    if (gift != 0)
        d->putIntoRow(d->giftWidget);
    else
        d->takeOutOfRow(d->giftWidget);
    d->applyTexts();
}

void MemberContentWidget::setAdminLevel(int level)
{
    if (level == d->adminLevel)
        return;
    d->adminLevel = level;
    d->applyBadge();
}

void MemberContentWidget::setPresenter(bool presenter)
{
    if (presenter == d->presenter)
        return;
    d->presenter = presenter;
    d->applyBadge();
}

// The picture stays the same, so it is set when the icon is made. applyTexts() is needed only
// then: later name and language changes run it anyway.
void MemberContentWidget::setIgnored(bool ignored)
{
    if (ignored == d->ignored)
        return;
    d->ignored = ignored;
    if (!d->ignoredIcon) {
        d->ignoredIcon = memberBadge(this);
        d->ignoredIcon->setPixmap(memberBadgePicture("room_member_ignored_icon.svg"));
        d->registerPart(d->ignoredIcon, ContentSlot::IgnoredBadge);
        d->renewGiveWayOrder();
        d->applyTexts();
    }
    if (ignored)
        d->putIntoRow(d->ignoredIcon);
    else
        d->takeOutOfRow(d->ignoredIcon);
}

// putIntoRow() shows the new button, so applyAdminButtons() has to follow and hides it again
// unless the row is hovered. Later calls leave the slot alone and change only visibility and the
// give-way order, which depends on canRestrict.
void MemberContentWidget::setRestrictButtonAvailable(bool available)
{
    if (available == d->canRestrict)
        return;
    d->canRestrict = available;
    if (!d->restrictButton) {
        d->restrictButton = d->makeAdminButton();
        d->restrictButton->setObjectName(QStringLiteral("MemberContent_Restrict"));
        connect(
            d->restrictButton, &diduda::BaseButton::clicked, this, [this] { emit restrictButtonClicked(); });
        d->registerPart(d->restrictButton, ContentSlot::RestrictButton);
        d->putIntoRow(d->restrictButton, Qt::AlignRight);
        d->applyTexts();
    }
    d->applyAdminButtons();
    d->renewGiveWayOrder();
}

void MemberContentWidget::setUnrestrictButtonAvailable(bool available)
{
    if (available == d->canUnrestrict)
        return;
    d->canUnrestrict = available;
    if (!d->unrestrictButton) {
        d->unrestrictButton = d->makeAdminButton();
        d->unrestrictButton->setObjectName(QStringLiteral("MemberContent_Unrestrict"));
        d->unrestrictButton->setMaximumWidth(helpers::dpiScaledX(75));
        connect(d->unrestrictButton, &diduda::BaseButton::clicked, this,
            [this] { emit unrestrictButtonClicked(); });
        d->registerPart(d->unrestrictButton, ContentSlot::UnrestrictButton);
        d->putIntoRow(d->unrestrictButton, Qt::AlignRight);
        d->applyTexts();
    }
    d->applyAdminButtons();
    d->renewGiveWayOrder();
}

// The button's variant is the only record of the state. It is set before applyTexts(), which picks
// the tip by it.
void MemberContentWidget::setCamState(int state)
{
    if (state == d->camButton->variant())
        return;
    d->camButton->setVariant(state);
    d->camButton->setVisible(state != Hidden);
    d->applyTexts();
}

int MemberContentWidget::camState() const
{
    return d->camButton->variant();
}

void MemberContentWidget::setHovered(bool hovered)
{
    d->hovered = hovered;
    // The full name is offered only when it is cut: at a width of 80 with a size hint of 120 it
    // becomes the tip, at 120 the tip is emptied. Leaving the row does not touch the tip.
    if (hovered && !d->displayName.isEmpty())
        d->nameWidget->setToolTip(d->nameWidget->width() < d->nameWidget->sizeHint().width()
                ? duzi::utils::displayedText(d->displayName)
                : QString());
    d->applyAdminButtons();
    d->renewGiveWayOrder();
}

QWidget* MemberContentWidget::nameWidget() const
{
    return d->nameWidget;
}
// Null until the first change of level or presenter makes the badge. The accessors for the ignored
// icon, gift, flair, achievement and admin buttons are likewise null until their setter makes the
// part; the name parts and the webcam button exist from construction.
QWidget* MemberContentWidget::badgeWidget() const
{
    return d->badgeWidget;
}
QWidget* MemberContentWidget::ignoredIcon() const
{
    return d->ignoredIcon;
}
QWidget* MemberContentWidget::giftWidget() const
{
    return d->giftWidget;
}
QWidget* MemberContentWidget::flairWidget() const
{
    return d->flairWidget;
}
QWidget* MemberContentWidget::nameBox() const
{
    return d->nameBox;
}
QWidget* MemberContentWidget::achievementWidget() const
{
    return d->achievementWidget;
}
QWidget* MemberContentWidget::camButton() const
{
    return d->camButton;
}
QWidget* MemberContentWidget::restrictButton() const
{
    return d->restrictButton;
}
QWidget* MemberContentWidget::unrestrictButton() const
{
    return d->unrestrictButton;
}

void MemberContentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->applyTexts();
        // The badge's tip is not part of applyTexts(). The check keeps a language change from
        // making a badge for a member who has had none.
        if (d->badgeWidget)
            d->applyBadge();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::rooms::member_list
