#include "ui/rooms/invite/InviteList.h"

#include "core/IZul.h"
#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/base/ButtonState.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"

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
    QSharedPointer<core::IZul> user;
    diduda::MultiStateImageWidget* icon = nullptr;
    diduda::PlainText* nickname = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    widgets::GiftWidget* gift = nullptr;
    widgets::FlairWidget* flair = nullptr;
    QColor background = Qt::transparent;
    bool hovered = false;
    bool checked = false;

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
    d->q = this;
    d->user = std::move(contact);
    setFixedHeight(dpiScaledY(22));
    d->icon = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/invite_to_room_item_icon"), this);
    d->nickname = new diduda::PlainText(this);
    // Nicknames are other users' text: plain.
    d->nickname->setText(d->user ? d->user->nickname() : QString());
    d->nickname->setFont(robotoNormalFontPt(10));
    d->nickname->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->achievement = new widgets::AchievementWidget(this);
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
    if (d->user)
        connect(d->user.data(), &brevont::domain::Contact::changed, d.get(), [this] { d->applyUser(); });
}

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
    diduda::ListItem::setSelectable(selectable);
    setCursor(selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    d->applyLook();
    update();
}

void Item::mousePressEvent(QMouseEvent* event)
{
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
    , text_(new diduda::PlainText(this))
    , button_(new diduda::FlatButton(this))
{
    text_->setFont(robotoNormalFontPt(11));
    text_->setTextColor(QColor(0, 0, 0, 140));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter);
    text_->setFixedWidth(dpiScaledX(300));
    button_->setFixedSize(helpers::dpiScaledSize(QSize(140, 37)));
    button_->setFont(robotoNormalFontPt(11));
    button_->setBorderRadius(helpers::dpiScaledXF(18));
    button_->setContentAlignment(Qt::AlignCenter);
    button_->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#59BAFF")), QColor(QStringLiteral("#71C5FF")),
            QColor(QStringLiteral("#51B0F2")), QColor(QStringLiteral("#98D5F1"))));
    button_->setBorderVisible(false);
    button_->setTextColors(diduda::StateColors(Qt::white));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledY(18));
    layout->addStretch();
    layout->addWidget(text_, 0, Qt::AlignHCenter);
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
    connect(button_, &diduda::BaseButton::clicked, this, [this] { emit addZulsClicked(); });
}

void RoomInviteEmptyWidget::retranslate()
{
    text_->setText(QCoreApplication::translate("General", "None of your zuls can be invited right now."));
    button_->setText(QCoreApplication::translate("General", "Add zuls"));
}

void RoomInviteEmptyWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
