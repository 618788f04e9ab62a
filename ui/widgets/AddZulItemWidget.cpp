/*
 * Draws one user's row: avatar, nickname, achievement badge, and either an add button or an added
 * mark beside a profile button. The private object builds the children and turns button clicks
 * into the row's signals, which carry the user id; the row itself changes no contact data. The
 * setters push values straight into the child widgets. Hover and an open menu share one highlight
 * value, which decides the background and whether the avatar or the options button shows.
 */
#include "ui/widgets/AddZulItemWidget.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/AddZulItemWidget_p.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::widgets {

namespace {

// A function rather than a constant, so the translation is looked up again after a language
// change.
QString addButtonText()
{
    return QCoreApplication::translate("AddZul", "Add");
}

QString profileButtonText()
{
    return QCoreApplication::translate("AddZul", "Profile");
}

QString moreOptionsText()
{
    return QCoreApplication::translate("General", "More options");
}

} // namespace

AddZulItemWidgetPrivate::AddZulItemWidgetPrivate(AddZulItemWidget* q, int userId)
    : q(q)
    , userId(userId)
{
}

// Creates the children once, from the row's constructor; the setters use them without null checks,
// so they must all exist by the time it returns.
void AddZulItemWidgetPrivate::build()
{
    avatar = new Avatar(q);
    // Placed by hand, outside the layout, because the avatar and the options button occupy the
    // same spot and take turns being visible.
    avatar->move(helpers::dpiScaledPoint(QPoint(22, 4)));

    moreOptionsButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/add_zul/down_arrow_button"), q);
    moreOptionsButton->setFixedSize(helpers::dpiScaledSize(QSize(35, 35)));
    moreOptionsButton->setIconSize(helpers::dpiScaledSize(QSize(11, 5)));
    moreOptionsButton->setIconVerticalOffset(helpers::dpiScaledY(1));
    moreOptionsButton->setAnimationDuration(100);
    moreOptionsButton->move(helpers::dpiScaledPoint(QPoint(25, 4)));
    moreOptionsButton->setAccessibleName(QStringLiteral("V"));
    moreOptionsButton->setAccessibleDescription(QStringLiteral("V"));
    // The point is given in the coordinates of the row's parent, not of the row. Before scaling,
    // (27, 27) lies 2 right of and 23 below the button's top left corner at (25, 4), so a menu can
    // open over its lower part.
    QObject::connect(moreOptionsButton, &diduda::BaseButton::clicked, this,
        [this] { emit q->vButtonClicked(userId, q->mapToParent(helpers::dpiScaledPoint(QPoint(27, 27)))); });

    nameLabel = new diduda::PlainText(q);
    // Nicknames come from other users: plain text only.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setFont(robotoNormalFontPt(10));
    nameLabel->setTextColor(blackAlpha180());
    nameLabel->setFixedHeight(helpers::dpiScaledY(20));
    // Keeps a long nickname from pushing out the buttons; setAchievementLevel lowers the limit
    // when the badge needs room.
    nameLabel->setMaximumWidth(helpers::dpiScaledX(177));

    achievementBox = new QWidget(q);
    auto* boxLayout = new QHBoxLayout(achievementBox);
    // The gap between name and badge belongs to the box, so hiding the box removes the gap as
    // well.
    boxLayout->setContentsMargins(helpers::dpiScaledX(4), 0, 0, 0);
    boxLayout->setSpacing(0);
    badge = new AchievementWidget(achievementBox);
    boxLayout->addWidget(badge);
    achievementBox->hide();

    addButton = new diduda::FlatButton(q);
    addButton->setBorderVisible(false);
    addButton->setFont(robotoMediumFontPt(8));
    // Half the button's height of 20, which gives it round ends.
    addButton->setBorderRadius(helpers::dpiScaledX(10));
    addButton->setIcon(QStringLiteral(":/resources/images/contact_list/button_add_plus"));
    addButton->setAnimationDuration(50);
    addButton->setContentsMargins(helpers::dpiScaledMargins(QMargins(17, 0, 16, 0)));
    addButton->setSpacing(helpers::dpiScaledX(4));
    addButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
    // The width follows the translated text between these two limits.
    addButton->setMinimumWidth(helpers::dpiScaledX(44));
    addButton->setMaximumWidth(helpers::dpiScaledX(110));
    addButton->setFixedHeight(helpers::dpiScaledY(20));
    addButton->setTextColors(diduda::StateColors(QColor("#FFFFFF")));
    addButton->setBackgroundColors(
        diduda::StateColors(QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#5BCA2A")));
    addButton->setAccessibleName(QStringLiteral("+ Add"));
    addButton->setAccessibleDescription(QStringLiteral("+ Add"));

    profileButton = new diduda::FlatButton(q);
    profileButton->setFont(robotoMediumFontPt(8));
    profileButton->setBorderRadius(helpers::dpiScaledX(9));
    profileButton->setAnimationDuration(50);
    profileButton->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 0, 9, 0)));
    profileButton->setSpacing(helpers::dpiScaledX(4));
    profileButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
    profileButton->setMinimumWidth(helpers::dpiScaledX(64));
    profileButton->setFixedHeight(helpers::dpiScaledY(20));
    profileButton->setTextColors(
        diduda::StateColors(QColor("#59BAFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF")));
    profileButton->setBackgroundColors(diduda::StateColors(
        QColor(255, 255, 255, 0), QColor("#5AB9FB"), QColor("#51B0F2"), QColor("#5BCA2A")));
    profileButton->setBorderColors(
        diduda::StateColors(QColor("#98D5F1"), QColor("#5AB9FB"), QColor("#51B0F2"), QColor("#5BCA2A")));
    profileButton->setAccessibleName(QStringLiteral("Profile"));
    profileButton->setAccessibleDescription(QStringLiteral("Profile"));

    addedIcon = new SvgImage(QStringLiteral(":/resources/images/common/add_zul/zul_added_icon.svg"),
        helpers::dpiScaledSize(QSize(14, 14)), q);
    // Hidden at first, so the row starts with the add button showing until setZul says otherwise.
    addedIcon->hide();

    auto* layout = new QHBoxLayout(q);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(25, 5, 25, 5)));
    layout->setSpacing(0);
    // Leaves room for the hand-placed avatar: with the left margin of 25 the name starts at 70
    // before scaling.
    layout->addSpacing(helpers::dpiScaledX(45));
    layout->addWidget(nameLabel, 0, Qt::AlignVCenter);
    layout->addWidget(achievementBox, 0, Qt::AlignVCenter);
    // Takes up the spare width, keeping the buttons at the right edge however short the name is.
    layout->addStretch();
    layout->addSpacing(helpers::dpiScaledX(12));
    layout->addWidget(addButton, 0, Qt::AlignVCenter);
    // Next to the add button on purpose: setZul shows one of the two, and a hidden widget takes no
    // room in the layout.
    layout->addWidget(addedIcon, 0, Qt::AlignVCenter);
    layout->addSpacing(helpers::dpiScaledX(8));
    layout->addWidget(profileButton, 0, Qt::AlignVCenter);
    // With margins of 5 above and below, 35 remain for the contents, the same as the options
    // button's height.
    q->setFixedHeight(helpers::dpiScaledY(45));

    QObject::connect(
        addButton, &diduda::BaseButton::clicked, this, [this] { emit q->addZulButtonClicked(userId); });
    QObject::connect(
        profileButton, &diduda::BaseButton::clicked, this, [this] { emit q->viewProfileClicked(userId); });

    moreOptionsButton->hide();
    // Comes last because it sets texts on the buttons and the badge, which must exist by then.
    retranslate();
}

void AddZulItemWidgetPrivate::retranslate()
{
    // "Add" keeps its own context on a language change too, or it would fall back to English.
    addButton->setText(addButtonText());
    profileButton->setText(profileButtonText());
    moreOptionsButton->setToolTip(moreOptionsText());
    updateBadgeToolTip();
}

void AddZulItemWidgetPrivate::updateBadgeToolTip()
{
    // The badge's tool tips are painted as plain text, so the nickname goes in as it is shown.
    if (achievementLevel != 0 && !nickname.isEmpty()) {
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a nickname such as "a%2" would have its own %2 replaced by the level.
        badge->setToolTip(QCoreApplication::translate("General", "%1 has reached achievement level %2!")
                              .arg(duzi::utils::displayedText(nickname), core::localNumberText(achievementLevel)));
    } else {
        badge->setToolTip(QString());
    }
}

AddZulItemWidget::AddZulItemWidget(int userId, QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<AddZulItemWidgetPrivate>(this, userId))
{
    // Makes Qt emit customContextMenuRequested on a right click, leaving the menu itself to
    // whoever owns the row.
    setContextMenuPolicy(Qt::CustomContextMenu);
    d->build();
}

AddZulItemWidget::~AddZulItemWidget() = default;

int AddZulItemWidget::userId() const
{
    return d->userId;
}

QString AddZulItemWidget::nickname() const
{
    return d->nickname;
}

void AddZulItemWidget::setNickname(const QString& nickname)
{
    d->nickname = nickname;
    d->nameLabel->setText(nickname);
    setAccessibleName(nickname);
    setAccessibleDescription(nickname);
}

void AddZulItemWidget::setNicknameColor(const QColor& color)
{
    // An invalid colour is ignored and the label keeps the one it has.
    if (color.isValid())
        d->nameLabel->setTextColor(color);
}

void AddZulItemWidget::setAvatar(const QPixmap& pixmap)
{
    d->avatar->setPixmap(pixmap);
}

void AddZulItemWidget::setAchievementLevel(int level)
{
    // Stored first, because updateBadgeToolTip reads it to choose between a text and no tool tip.
    d->achievementLevel = level;
    d->updateBadgeToolTip();
    d->badge->setAchievement(level);
    d->achievementBox->setVisible(level != 0);
    // The badge costs the name 33 units: 177 without it, 144 with it, both before scaling.
    d->nameLabel->setMaximumWidth(helpers::dpiScaledX(level != 0 ? 144 : 177));
}

bool AddZulItemWidget::isZul() const
{
    return d->zul;
}

void AddZulItemWidget::setZul(bool zul)
{
    d->zul = zul;
    d->addButton->setVisible(!zul);
    d->addedIcon->setVisible(zul);
}

// The highlight is 0 for a plain row, 1 under the pointer and 2 while its menu is open. Closing
// the menu goes back to 0 even if the pointer is still over the row; the next enter event lights
// it again.
void AddZulItemWidget::setMenuOpen(bool open)
{
    if (open) {
        d->highlight = 2;
    } else {
        d->highlight = 0;
        d->avatar->show();
        d->moreOptionsButton->hide();
    }
    update();
}

int AddZulItemWidget::highlight() const
{
    return d->highlight;
}

void AddZulItemWidget::enterEvent(QEvent* event)
{
    d->highlight = 1;
    d->avatar->hide();
    d->moreOptionsButton->show();
    update();
    diduda::ListItem::enterEvent(event);
}

void AddZulItemWidget::leaveEvent(QEvent* event)
{
    // Moving into the open menu makes the pointer leave the row. State 2 keeps the row lit and its
    // button visible until setMenuOpen(false) restores both.
    if (d->highlight != 2) {
        d->highlight = 0;
        d->avatar->show();
        d->moreOptionsButton->hide();
    }
    update();
    diduda::ListItem::leaveEvent(event);
}

void AddZulItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit openIMRequested(d->userId);
    diduda::ListItem::mouseDoubleClickEvent(event);
}

void AddZulItemWidget::paintEvent(QPaintEvent* event)
{
    if (d->highlight == 1 || d->highlight == 2) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        // Filled before the base class paints, so whatever that draws lies on top.
        painter.fillRect(rect(), QColor("#EDF9FF"));
    }
    diduda::ListItem::paintEvent(event);
}

void AddZulItemWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; texts set by hand have to be
    // set again then.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    diduda::ListItem::changeEvent(event);
}

} // namespace ui::widgets
