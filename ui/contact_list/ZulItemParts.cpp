#include "ui/contact_list/ZulItemParts.h"

#include "diduda/FlatButton.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SmartLayout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace ui::contact_list {

namespace {

} // namespace

ZulNameRow::ZulNameRow(widgets::SmartLayout* layout, QObject* parent)
    : QObject(parent)
    , layout_(layout)
{
}

void ZulNameRow::registerWidget(QWidget* widget, int key)
{
    keyOf_.insert(widget, key);
    connect(widget, &QObject::destroyed, this, [this, widget] {
        const int key = keyOf_.value(widget, 0);
        keyOf_.remove(widget);
        shown_.removeOne(key);
    });
}

void ZulNameRow::put(QWidget* widget)
{
    const int key = keyOf_.value(widget, 0);
    if (shown_.contains(key))
        return;
    const auto position = std::upper_bound(shown_.begin(), shown_.end(), key);
    const int index = int(position - shown_.begin());
    shown_.insert(index, key);
    layout_->insertWidget(index, widget);
    widget->show();
}

void ZulNameRow::take(QWidget* widget)
{
    const int key = keyOf_.value(widget, 0);
    shown_.removeOne(key);
    layout_->removeWidget(widget);
    widget->hide();
}

void ZulNameRow::setItemOrder(
    bool hasTier, QWidget* name, QWidget* flair, QWidget* achievement, QWidget* gift)
{
    if (hasTier)
        layout_->setItems({ { flair, true }, { achievement, true }, { gift, true }, { name, false } });
    else
        layout_->setItems({ { name, false }, { flair, true }, { achievement, true }, { gift, true } });
}

QString zulAchievementToolTip(const QString& nickname, brevont::domain::Achievement achievement)
{
    if (achievement.value() == 0 || nickname.isEmpty())
        return {};
    // The badges draw their tool tips as plain text: the nickname reads as typed, in its own isolate.
    return QCoreApplication::translate("General", "%1 has reached achievement level %2!")
        .arg(duzi::utils::displayedText(nickname), QString::number(achievement.value()));
}

QString zulGiftToolTip(const QString& nickname, brevont::domain::Gift gift)
{
    if (gift.value() == 0 || nickname.isEmpty())
        return {};
    return QCoreApplication::translate("General", "%1 received Virtual Gift recently!")
        .arg(duzi::utils::displayedText(nickname));
}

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
