/*
 * Holds what the two contact rows have in common: the name row with its badges, the row
 * background, the tool tips and the add button. A widget is first registered with ZulNameRow under
 * an order key and can then be put in or taken out at will. The setters of ZulNameParts store a
 * value, hand it to its badge, show the badge for a non-zero value and renew the tool tips, which
 * combine nickname and value. They rely on nameRow being set and buildNameRow() having run, and on
 * the row having supplied flair and flairItem.
 */
#include "ui/contact_list/ZulItemParts.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/SmartLayout.h"
#include "ui/widgets/UsernameWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace ui::contact_list {

ZulNameRow::ZulNameRow(widgets::SmartLayout* layout, QObject* parent)
    : QObject(parent)
    , layout_(layout)
{
}

// Stores the key without showing the widget. When the widget is destroyed its key is forgotten as
// well; a key left in shown_ would make later insert positions one too high.
void ZulNameRow::registerWidget(QWidget* widget, int key)
{
    keyOf_.insert(widget, key);
    // By now the widget is being destroyed, so its address serves as a hash key and nothing more.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        const int key = keyOf_.value(widget, 0);
        keyOf_.remove(widget);
        shown_.removeOne(key);
    });
}

// Inserts the widget at the place its key demands; one already in the row stays as it is. The
// widget must be registered: an unknown one would get 0, the nickname's key.
void ZulNameRow::put(QWidget* widget)
{
    const int key = keyOf_.value(widget, 0);
    if (shown_.contains(key))
        return;
    // shown_ is sorted and runs parallel to the layout, so the position found in it is also the
    // layout index. With keys 0 and 3 shown, key 2 lands at index 1, giving 0, 2, 3.
    const auto position = std::upper_bound(shown_.begin(), shown_.end(), key);
    const int index = int(position - shown_.begin());
    shown_.insert(index, key);
    layout_->insertWidget(index, widget);
    widget->show();
}

// Also fine for a registered widget that isn't in shown_: removeOne() then finds nothing.
void ZulNameRow::take(QWidget* widget)
{
    const int key = keyOf_.value(widget, 0);
    shown_.removeOne(key);
    layout_->removeWidget(widget);
    widget->hide();
}

// Covers all four widgets whether shown or not, so it needn't be repeated when a badge comes or
// goes.
void ZulNameRow::setItemOrder(
    bool hasTier, QWidget* name, QWidget* flair, QWidget* achievement, QWidget* gift)
{
    if (hasTier)
        layout_->setItems({ { flair, true }, { achievement, true }, { gift, true }, { name, false } });
    else
        layout_->setItems({ { name, false }, { flair, true }, { achievement, true }, { gift, true } });
}

void ZulNameParts::buildNameRow(QWidget* container)
{
    nameContainer = new QWidget(container);
    auto* nameContainerLayout = new QHBoxLayout(nameContainer);
    nameContainerLayout->setContentsMargins(0, 0, 0, 0);
    nicknameWidget = widgets::createUsernameWidget(nameContainer);
    nicknameWidget->setFontAndColor(robotoNormalFontPt(10), blackAlpha180());
    nicknameWidget->setTextHeight(helpers::dpiScaledY(17));
    nicknameWidget->setFixedHeight(helpers::dpiScaledY(17));
    nameContainerLayout->addWidget(nicknameWidget);
    nameRow->registerWidget(nameContainer, NameRowNickname);
    // The nickname is in the row from the start; the badges stay hidden until a setter puts them
    // in.
    nameRow->put(nameContainer);

    achievementWidget = new widgets::AchievementWidget(container);
    achievementWidget->setContentsMargins(0, 0, 0, 0);
    achievementWidget->hide();
    nameRow->registerWidget(achievementWidget, NameRowAchievement);

    giftWidget = new widgets::GiftWidget(2, container);
    giftWidget->setContentsMargins(helpers::dpiScaledMargins(QMargins(1, 0, 0, 0)));
    giftWidget->hide();
    nameRow->registerWidget(giftWidget, NameRowGift);
}

void ZulNameParts::setNickname(QWidget* row, const QString& name)
{
    // Stored before refreshToolTips(), which reads it.
    nickname = name;
    nicknameWidget->setUsername(name);
    refreshToolTips();
    row->setObjectName(QStringLiteral("ContactListWidget_Item_") + name);
    nicknameWidget->setObjectName(QStringLiteral("ContactListWidget_Item_UserName_%1").arg(name));
    row->setAccessibleName(name);
    row->setAccessibleDescription(name);
}

void ZulNameParts::setNicknameColor(const QColor& color)
{
    // The font is read back so that the colour alone changes.
    const auto fontAndColor = nicknameWidget->font();
    nicknameWidget->setFontAndColor(fontAndColor.first, color);
}

void ZulNameParts::setAchievement(brevont::domain::Achievement value)
{
    achievement = value;
    achievementWidget->setAchievement(value.value());
    // A zero value takes the badge out of the row, and the refresh below then empties its tool
    // tip.
    nameRow->putIf(achievementWidget, value.value() != 0);
    refreshToolTips();
}

void ZulNameParts::setBigSpenderTier(const brevont::domain::BigSpenderTier& tier)
{
    // Setting a tier rebuilds the nickname: only when it changes, as every refresh passes it again.
    if (nicknameWidget->bigSpenderTier() != tier)
        nicknameWidget->setBigSpenderTier(tier);
    // Runs even for an unchanged tier. It passes flairItem, which buildNameRow() doesn't create,
    // so the row must have set it before.
    nameRow->setItemOrder(tier.value() != 0, nameContainer, flairItem, achievementWidget, giftWidget);
}

void ZulNameParts::setGift(brevont::domain::Gift value)
{
    gift = value;
    giftWidget->setGift(value);
    nameRow->putIf(giftWidget, value.value() != 0);
    refreshToolTips();
}

void ZulNameParts::setFlair(const QString& flairName)
{
    flair->setFlair(flairName);
    nameRow->putIf(flairItem, !flairName.isEmpty());
}

void ZulNameParts::refreshToolTips()
{
    achievementWidget->setToolTip(zulAchievementToolTip(nickname, achievement));
    giftWidget->setToolTip(zulGiftToolTip(nickname, gift));
}

// The looks rank selected, menu open, hovered: a selected row keeps its colour under the pointer.
// For a plain row both pen and brush are off, so drawRect() draws nothing.
void paintZulRowBackground(QWidget* row, bool selected, bool menuShown, bool hovered)
{
    QPainter painter(row);
    painter.setPen(Qt::NoPen);
    if (selected)
        painter.setBrush(zulRowSelectedColor());
    else if (menuShown)
        painter.setBrush(zulRowMenuColor());
    else if (hovered)
        painter.setBrush(zulRowHoverColor());
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRect(row->rect());
}

// Both values go into one arg() call, which replaces the markers in a single pass. With two
// chained calls, a nickname containing "%2" would have the level written into it.
QString zulAchievementToolTip(const QString& nickname, brevont::domain::Achievement achievement)
{
    if (achievement.value() == 0 || nickname.isEmpty())
        return {};
    // The badges draw their tool tips as plain text: the nickname reads as typed, in its own isolate.
    return QCoreApplication::translate("General", "%1 has reached achievement level %2!")
        .arg(duzi::utils::displayedText(nickname), core::localNumberText(achievement.value()));
}

// An empty result clears the badge's tool tip, as refreshToolTips() sets whatever comes back.
QString zulGiftToolTip(const QString& nickname, brevont::domain::Gift gift)
{
    if (gift.value() == 0 || nickname.isEmpty())
        return {};
    return QCoreApplication::translate("General", "%1 received Virtual Gift recently!")
        .arg(duzi::utils::displayedText(nickname));
}

// The button belongs to its parent. The caller limits its width, places it and connects its click.
// Its object name is fixed here, from the nickname at the time of the call.
diduda::FlatButton* createZulAddButton(QWidget* parent, const QString& nickname)
{
    auto* button = new diduda::FlatButton(parent);
    button->setObjectName(QStringLiteral("ContactListWidget_Item_AddButton_%1").arg(nickname));
    button->setBorderVisible(false);
    const QFont font = robotoMediumFontPt(8);
    button->setFont(font);
    button->setBorderRadius(9);
    button->setIcon(QStringLiteral(":/resources/images/contact_list/button_add_plus"));
    button->setAnimationDuration(50);
    button->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 0, 9, 0)));
    button->setSpacing(helpers::dpiScaledX(4));
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
    button->setTextColors(diduda::StateColors(QColor(QStringLiteral("#FFFFFF"))));
    button->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#6BDA3A")), QColor(QStringLiteral("#67E530")),
            QColor(QStringLiteral("#62D231")), QColor(QStringLiteral("#5BCA2A"))));
    button->setText(QCoreApplication::translate("General", "Add"));
    // Follows the font's real height, so a line of 12 pixels gives a button at least 15 high.
    button->setMinimumHeight(QFontMetrics(font).height() + 3);
    button->setAccessibleName(QStringLiteral("Add Button"));
    button->setAccessibleDescription(QStringLiteral("Add Button"));
    return button;
}

QColor zulRowSelectedColor()
{
    return QColor(QStringLiteral("#D0ECFA"));
}

QColor zulRowMenuColor()
{
    return QColor(QStringLiteral("#E6FAFF"));
}

QColor zulRowHoverColor()
{
    return QColor(QStringLiteral("#EDF9FF"));
}

} // namespace ui::contact_list
