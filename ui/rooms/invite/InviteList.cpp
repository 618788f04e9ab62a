/*
 * Builds the rows of a room's invite list and the panel with a title, a text and a link for when
 * there is nobody to invite. A press on a selectable row first flips that row's checked state,
 * then travels up to the list, which turns the position into an index and emits itemClicked, so a
 * listener finds the row already in its new state. A row's look is derived from three inputs,
 * checked, selectable and hovered; whoever changes one of them recomputes the look and then asks
 * for a repaint. Badges and name colour follow the contact's changed signal instead.
 */
#include "ui/rooms/invite/InviteList.h"

#include "core/IZul.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/base/ButtonState.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

InviteList::InviteList(QWidget* parent)
    : diduda::List(Qt::Vertical, parent)
{
}

void InviteList::mousePressEvent(QMouseEvent* event)
{
    const int index = indexAt(event->pos());
    event->accept();
    // A press beside the rows gives no valid index and is swallowed without a signal.
    if (index >= 0 && index < count())
        emit itemClicked(index);
}

void InviteList::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

namespace itr {

class ItemPrivate : public QObject
{
public:
    Item* q = nullptr;
    // May be null: the row then has an empty nickname and user id 0.
    QSharedPointer<core::IZul> user;
    diduda::MultiStateImageWidget* icon = nullptr;
    diduda::PlainText* nickname = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    widgets::GiftWidget* gift = nullptr;
    widgets::FlairWidget* flair = nullptr;
    // Worked out by applyLook() and read by paintEvent(), so a new value shows only after
    // update().
    QColor background = Qt::transparent;
    bool hovered = false;
    bool checked = false;

    // Runs once from the constructor and again whenever the contact reports a change. An empty
    // flair name, an achievement level of 0 or a gift value of 0 hides that badge.
    void applyUser()
    {
        if (!user)
            return;
        const QString flairName = user->flairIconName();
        flair->setVisible(!flairName.isEmpty());
        flair->setFlair(flairName);
        const int level = user->achievement().value();
        achievement->setVisible(level != 0);
        achievement->setAchievement(level);
        const brevont::domain::Gift recent = user->gift();
        gift->setVisible(recent.value() != 0);
        gift->setGift(recent);
        nickname->setTextColor(user->color().isValid() ? user->color() : QColor(QStringLiteral("#1A1D1F")));
    }

    // The order of the branches is the priority. Checked wins even on a row that can't be
    // selected, and such a row, when unchecked, ignores hover. For example, checked and hovered
    // gives the #dbf0fa background with icon variant 2, while hovered alone gives the same
    // background with variant 1.
    void applyLook()
    {
        static const QColor checkedHover(QStringLiteral("#dbf0fa"));
        static const QColor checkedColor(QStringLiteral("#e2f1f8"));
        int variant = 0;
        if (checked) {
            background = hovered ? checkedHover : checkedColor;
            variant = 2;
        } else if (!q->isSelectable()) {
            background = Qt::transparent;
        } else if (hovered) {
            background = checkedHover;
            variant = 1;
        } else {
            background = Qt::transparent;
        }
        icon->setState(diduda::ButtonState(variant, diduda::base::VisualState::Normal));
    }
};

Item::Item(QSharedPointer<core::IZul> contact, QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<ItemPrivate>())
{
    // Must be set before applyLook(), which asks the row through it whether it is selectable.
    d->q = this;
    d->user = std::move(contact);
    setFixedHeight(dpiScaledY(22));
    d->icon = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/invite_to_room_item_icon"), this);
    d->nickname = new diduda::PlainText(this);
    // Nicknames are other users' text: plain.
    d->nickname->setText(d->user ? d->user->nickname() : QString());
    d->nickname->setFont(robotoNormalFontPt(10));
    // Presses on the name fall through to the row, which does the toggling.
    d->nickname->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->achievement = new widgets::AchievementWidget(this);
    // The gap before this badge is its own margin, not layout spacing, so it disappears together
    // with a hidden badge. The gift does the same.
    d->achievement->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 0, 0)));
    d->gift = new widgets::GiftWidget(2, this);
    d->gift->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 0, 0)));
    d->flair = new widgets::FlairWidget(this);
    d->applyUser();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 0, 8, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->icon);
    layout->addSpacing(dpiScaledX(7));
    layout->addWidget(d->nickname, 0, Qt::AlignVCenter);
    layout->addWidget(d->achievement, 0, Qt::AlignVCenter);
    layout->addWidget(d->gift, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(5));
    layout->addWidget(d->flair, 0, Qt::AlignVCenter);
    layout->addStretch();
    d->applyLook();
    // The private object is the connection's context because it dies before the QObject part of
    // the row does. The contact is shared and may outlive the row; with the row as context, a
    // change arriving during destruction could reach a d that is already gone.
    if (d->user)
        connect(d->user.data(), &brevont::domain::Contact::changed, d.get(), [this] { d->applyUser(); });
}

// Defined here because ItemPrivate is complete only in this source file, and the unique_ptr needs
// the full type to delete it.
Item::~Item() = default;

int Item::userId() const
{
    return d->user ? d->user->userId() : 0;
}

QString Item::nickname() const
{
    return d->user ? d->user->nickname() : QString();
}

bool Item::isChecked() const
{
    return d->checked;
}

void Item::setChecked(bool checked)
{
    if (d->checked == checked)
        return;
    d->checked = checked;
    d->applyLook();
    update();
}

// Highlighting and checking share one flag, so removing the highlight also unchecks the row. There
// is no early return for an equal value, as the base class has to be told in either case.
void Item::setHighlighted(bool highlighted)
{
    d->checked = highlighted;
    d->applyLook();
    update();
    diduda::ListItem::setHighlighted(highlighted);
}

void Item::setSelectable(bool selectable)
{
    if (isSelectable() == selectable)
        return;
    // The base class stores the flag that applyLook() reads back, so this comes before the look is
    // recomputed.
    diduda::ListItem::setSelectable(selectable);
    setCursor(selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    d->applyLook();
    update();
}

void Item::mousePressEvent(QMouseEvent* event)
{
    // Stays accepted for a row that can't be selected, so the list never hears of that press and
    // emits nothing.
    event->accept();
    if (!isSelectable())
        return;
    d->checked = !d->checked;
    d->applyLook();
    update();
    // On to the list, which reports the changed row.
    event->ignore();
}

void Item::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

// QWidget's default handler would call mousePressEvent() and toggle a second time. Swallowed here,
// a double click on an unchecked row leaves it checked, with one itemClicked from the first press.
void Item::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void Item::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->applyLook();
    update();
    diduda::ListItem::enterEvent(event);
}

void Item::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->applyLook();
    update();
    diduda::ListItem::leaveEvent(event);
}

void Item::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), d->background);
}

} // namespace itr

RoomInviteEmptyWidget::RoomInviteEmptyWidget(QWidget* parent)
    : QWidget(parent)
    , image_(new widgets::SvgImage(QStringLiteral(":/resources/images/common/invite_zuls_to_room_empty_state.svg"),
          helpers::dpiScaledSize(QSize(74, 73)), this))
    , title_(new diduda::PlainText(this))
    , body_(new diduda::PlainText(this))
{
    QFont titleFont = robotoBoldFontPx(dpiScaledY(19));
    titleFont.setWeight(75);
    title_->setFont(titleFont);
    title_->setFixedWidth(dpiScaledX(303));
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    QFont bodyFont = robotoLightFontPx(dpiScaledY(16));
    bodyFont.setWeight(50);
    body_->setFont(bodyFont);
    body_->setTextColor(blackAlpha153());
    body_->setMaximumWidth(dpiScaledX(304));
    body_->setWordWrap(true);
    body_->setAlignment(Qt::AlignCenter);
    body_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Our own translated text with one link in it, so rich text here.
    body_->setTextFormat(Qt::RichText);
    body_->setClickable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledY(14));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(image_, 0, Qt::AlignHCenter);
    layout->addWidget(title_, 0, Qt::AlignHCenter);
    layout->addWidget(body_, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
    // The link's address is ignored: about:blank is there just to make the text a link, and
    // activating it becomes the signal.
    connect(body_, &diduda::PlainText::linkActivated, this, [this] { emit addZulsClicked(); });
}

void RoomInviteEmptyWidget::retranslate()
{
    title_->setText(QCoreApplication::translate("General", "You don't have any Zuls to invite right now"));
    QString body = QCoreApplication::translate("General",
        "Your friend's privacy settings may prevent them being invited to this room, or they may already be in "
        "the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite "
        "your friends to Brevont so they can join the fun!");
    // Translators mark the link with braces: "{add a zul}" becomes an anchor around "add a zul".
    // Only the first brace of each kind is replaced, and a translation without braces is shown
    // with no link. The inserted tag must not contain a closing brace itself, since the search for
    // that one runs afterwards over the changed text.
    const int open = body.indexOf(QLatin1Char('{'));
    if (open >= 0)
        body.replace(open, 1,
            QStringLiteral("<a href='about:blank' style=\"color:#5FB7F7; text-decoration:none;\">"));
    const int close = body.indexOf(QLatin1Char('}'));
    if (close >= 0)
        body.replace(close, 1, QStringLiteral("</a>"));
    body_->setText(body);
}

void RoomInviteEmptyWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
