/*
 * Builds the parts of the member picker: the list that turns a press into a click signal, the row
 * for one member and the page for an empty list. A row creates and lays out its widgets once in
 * its constructor; refresh() then fills them from the member and runs again on each of the
 * member's three change signals. The name text is set only in the constructor. The private objects
 * are QObject children of their widgets, so Qt deletes them together and the destructors have
 * nothing to do.
 */
#include "ui/rooms/presenter/SelectMemberMenuParts.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/rooms/IMember.h"
#include "diduda/CustomToolTipPainter.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/SvgImage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace ui::rooms {

SelectMemberMenuList::SelectMemberMenuList(QWidget* parent)
    : diduda::List(Qt::Vertical, parent)
{
}

void SelectMemberMenuList::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so the list's own press handling does not run; accepting the
    // event also keeps it from travelling on to the parent widget.
    event->accept();
    const int index = indexAt(event->pos());
    // An index equal to count() is turned away just like a negative one: with three rows, 0 to 2
    // are reported and 3 is not.
    if (index >= 0 && index != count())
        emit itemClicked(index);
}

class SelectMemberMenuItemPrivate : public QObject
{
public:
    explicit SelectMemberMenuItemPrivate(SelectMemberMenuItem* item)
        : QObject(item)
        , q(item)
    {
    }

    void refresh();
    void updateNameToolTip();
    // The name's tip waits for the width the row gives the name.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends the resize event after the new geometry is in place, so width() already gives
        // the new value here. The event is passed on afterwards, so the label still handles it.
        if (watched == nameText && event->type() == QEvent::Resize)
            updateNameToolTip();
        return QObject::eventFilter(watched, event);
    }

    SelectMemberMenuItem* q;
    QSharedPointer<core::rooms::IMember> member;
    widgets::Avatar* avatar = nullptr;
    diduda::PlainText* nameText = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    widgets::GiftWidget* giftWidget = nullptr;
    widgets::FlairWidget* flairWidget = nullptr;
    QWidget* flairContainer = nullptr;
    QLabel* adminLevelIcon = nullptr;
    // Transparent until the first hover, so the list's own background shows through; leaveEvent()
    // later sets an opaque white.
    QColor background = Qt::transparent;
    bool hovered = false;
};

// Reads everything but the name text afresh from the member, so the same function serves the first
// fill and each later change. The member and all child widgets must be set before it is called.
void SelectMemberMenuItemPrivate::refresh()
{
    const int adminLevel = static_cast<int>(member->adminLevel());
    flairContainer->setVisible(!member->flairIconName().isEmpty());
    achievementWidget->setVisible(member->achievement().value() != 0);
    giftWidget->setVisible(member->gift().value() != 0);
    adminLevelIcon->setVisible(adminLevel != 0);
    nameText->setTextColor(member->nameColor());
    flairWidget->setFlair(member->flairIconName());
    achievementWidget->setAchievement(member->achievement().value());
    giftWidget->setGift(member->gift());
    auto* core = core::Core::instance();
    // Without a core or a repository the avatar keeps what it had; a null picture from the
    // repository clears it.
    if (const auto pictures = core ? core->userProfilePictureRepository() : nullptr) {
        const auto picture
            = pictures->profilePicture(member->uid(), member->displayName(), helpers::dpiScaledSize(QSize(24, 24)));
        avatar->setPixmap(picture.pixmap.isNull() ? QPixmap() : circularPixmap(picture.pixmap));
    }
    const QPixmap adminPixmap = helpers::adminLevelIcon(adminLevel);
    if (!adminPixmap.isNull())
        adminLevelIcon->setPixmap(adminPixmap);
    // This has the last word on the badge: a level other than 0 for which there is no icon ends up
    // hidden, whatever was set above.
    adminLevelIcon->setVisible(!adminPixmap.isNull());
    // The row's parts draw their tool tips as plain text: the nickname goes in as it is shown, in
    // its own isolate, so neither markup nor an override in it changes the words around it.
    const QString nickname = member->nickname();
    const QString shownName = duzi::utils::displayedText(nickname);
    // The level is read back from the widget, so setAchievement() above has to come first. Both
    // values go into one arg() call, which replaces the markers in a single pass: a nickname
    // containing "%2" stays as it is, where chained calls would put the level into it.
    achievementWidget->setToolTip(achievementWidget->achievement() != 0 && !nickname.isEmpty()
            ? QCoreApplication::translate("General", "%1 has reached achievement level %2!")
                  .arg(shownName, core::localNumberText(achievementWidget->achievement()))
            : QString());
    // Reads the gift back from the widget too, so it relies on setGift() above. An empty string
    // removes a tip left from an earlier gift.
    giftWidget->setToolTip(giftWidget->gift().value() != 0 && !nickname.isEmpty()
            ? QCoreApplication::translate("General", "%1 received Virtual Gift recently!").arg(shownName)
            : QString());
    adminLevelIcon->setToolTip(helpers::adminLevelDescription(adminLevel));
    updateNameToolTip();
}

// Gives the name a tip only when it does not fit. A name 120 pixels wide in an 80 pixel label gets
// one, while a name exactly as wide as its label does not; the empty string then clears an older
// tip.
void SelectMemberMenuItemPrivate::updateNameToolTip()
{
    const QString nickname = member->nickname();
    const bool cut = QFontMetrics(nameText->font()).horizontalAdvance(nickname) > nameText->width();
    nameText->setToolTip(!nickname.isEmpty() && cut ? duzi::utils::displayedText(nickname) : QString());
}

SelectMemberMenuItem::SelectMemberMenuItem(QSharedPointer<core::rooms::IMember> member, QWidget* parent)
    : diduda::ListItem(parent)
    , d(new SelectMemberMenuItemPrivate(this))
{
    d->member = std::move(member);
    setFixedHeight(helpers::dpiScaledY(36));
    d->avatar = new widgets::Avatar(this);
    d->avatar->setSizes(helpers::dpiScaledSize(QSize(24, 24)), QSize());
    d->avatar->setFixedSize(helpers::dpiScaledSize(QSize(24, 24)));
    d->nameText = new diduda::PlainText(this);
    d->nameText->setFont(robotoNormalFontPt(10));
    d->nameText->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->nameText->setText(d->member->nickname());
    d->achievementWidget = new widgets::AchievementWidget(this);
    d->achievementWidget->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 0, 0, 0)));
    d->achievementWidget->hide();
    d->giftWidget = new widgets::GiftWidget(2, this);
    d->giftWidget->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 0, 0, 0)));
    d->giftWidget->hide();
    // The flair sits in a container that carries its left margin, so hiding the container removes
    // the gap along with the icon.
    d->flairContainer = new QWidget(this);
    auto* flairLayout = new QHBoxLayout(d->flairContainer);
    flairLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 0, 0, 0)));
    flairLayout->setSpacing(0);
    d->flairWidget = new widgets::FlairWidget(d->flairContainer);
    flairLayout->addWidget(d->flairWidget);
    d->adminLevelIcon = new QLabel(this);
    d->adminLevelIcon->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    diduda::CustomToolTipPainter::install(d->adminLevelIcon);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(7, 0, 8, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->avatar, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addSpacing(helpers::dpiScaledX(4));
    // The casts give all entries the type QWidget*, which the braced list needs to have a single
    // element type. The order here is the order on screen.
    for (QWidget* part : { static_cast<QWidget*>(d->nameText), static_cast<QWidget*>(d->achievementWidget),
             d->flairContainer, static_cast<QWidget*>(d->giftWidget) })
        layout->addWidget(part, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addSpacing(helpers::dpiScaledX(4));
    layout->addWidget(d->adminLevelIcon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Takes up the remaining width, which keeps the parts packed to the left.
    layout->addStretch();
    d->refresh();
    // refresh() has already worked out the first tip; from here on each resize of the name does it
    // again.
    d->nameText->installEventFilter(d);
    // The private object is the receiver, so these connections end with the row even if the member
    // lives on. Colour, picture and admin level are read again on the same signals.
    for (auto change : { &core::rooms::IMember::flairIconChanged, &core::rooms::IMember::achievementChanged,
             &core::rooms::IMember::giftIdChanged })
        connect(d->member.data(), change, d, [this] { d->refresh(); });
}

SelectMemberMenuItem::~SelectMemberMenuItem() = default;

QSharedPointer<core::rooms::IMember> SelectMemberMenuItem::member() const
{
    return d->member;
}

void SelectMemberMenuItem::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->background = QColor(QStringLiteral("#E4F2F9"));
    update();
    diduda::ListItem::enterEvent(event);
}

void SelectMemberMenuItem::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->background = QColor(QStringLiteral("#FFFFFF"));
    update();
    diduda::ListItem::leaveEvent(event);
}

// Paints only the background and does not call the base class; the child widgets draw themselves
// on top.
void SelectMemberMenuItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->background);
}

class SelectMemberMenuEmptyWidgetPrivate : public QObject
{
public:
    using QObject::QObject;

    widgets::SvgImage* icon = nullptr;
    diduda::PlainText* text = nullptr;
};

// The stretches above and below centre the icon and text as a group, and the 6 pixel bottom margin
// lifts it slightly. The text is left blank here; the menu fills it in through text().
SelectMemberMenuEmptyWidget::SelectMemberMenuEmptyWidget(QWidget* parent)
    : QWidget(parent)
    , d(new SelectMemberMenuEmptyWidgetPrivate(this))
{
    d->icon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/select_user_empty_list_icon.svg"),
        helpers::dpiScaledSize(QSize(17, 12)), this);
    d->text = new diduda::PlainText(this);
    d->text->setMinimumHeight(helpers::dpiScaledY(26));
    d->text->setFont(robotoNormalFontPt(10));
    d->text->setTextColor(QColor(131, 159, 168, 153));
    d->text->setWordWrap(true);
    d->text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(35, 0, 35, 6)));
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(d->icon, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(12));
    layout->addWidget(d->text, 0, Qt::AlignHCenter);
    layout->addStretch();
}

SelectMemberMenuEmptyWidget::~SelectMemberMenuEmptyWidget() = default;

diduda::PlainText* SelectMemberMenuEmptyWidget::text() const
{
    return d->text;
}

} // namespace ui::rooms
