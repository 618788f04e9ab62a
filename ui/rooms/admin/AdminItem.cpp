/*
 * Implements one row of the admin list and the width of its status column. The level given at
 * construction decides the status text and the label of the action button, which names the level a
 * click leads to. Hovering shows that button and tints the row. The row changes nothing itself:
 * its clicks go out as signals, and AdminsTab turns them into requests.
 */
#include "ui/rooms/admin/AdminItem.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::rooms::ac {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Shares the "AdminConsole" translation context with the other pages of the console.
QString adminText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

// Levels as the server reports them: 1 admin, 2 (or 4) super-admin; staff and owner are "None".
bool isSuperAdminLevel(int level)
{
    return level == 2;
}

} // namespace

// Measured in the font that status_ uses, and the two must stay the same or the width no longer
// fits the text. If "Super-Admin" measures 70 pixels and "Admin" 36, the result is 70. It depends
// on the current language, so AdminsTab asks again after a language change.
int adminStatusColumnWidth()
{
    const QFontMetrics metrics(robotoNormalFontPt(10));
    return std::max(metrics.horizontalAdvance(adminText(QT_TRANSLATE_NOOP("AdminConsole", "Super-Admin"))), metrics.horizontalAdvance(adminText(QT_TRANSLATE_NOOP("AdminConsole", "Admin"))));
}

// The level is fixed for the row's lifetime; AdminsTab shows a new level by building new rows.
AdminItem::AdminItem(const QString& nickname, int uid, int level, QWidget* parent)
    : diduda::ListItem(parent)
    , uid_(uid)
    , level_(level)
    , remove_(new diduda::IconedButton(QStringLiteral(":/resources/images/admin_console/close_bounced_button"), this))
    , nickname_(new diduda::PlainText(nickname, this))
    , status_(new diduda::PlainText(this))
    , action_(new diduda::FlatButton(this))
{
    setFixedHeight(dpiScaledY(30));
    setSelectable(false);
    remove_->setFixedSize(dpiScaledSize(QSize(20, 20)));
    remove_->setAccessibleName(QStringLiteral("Remove from Admins"));
    // Nicknames come from users, so they are shown literally and never parsed as rich text.
    nickname_->setTextFormat(Qt::PlainText);
    nickname_->setFixedWidth(dpiScaledX(180));
    nickname_->setFont(robotoNormalFontPt(10));
    nickname_->setTextColor(blackAlpha180());
    nickname_->setAccessibleName(QStringLiteral("Admin Username"));
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(robotoNormalFontPt(10));
    status_->setTextColor(blackAlpha127());
    status_->setAccessibleName(QStringLiteral("Admin Status"));
    action_->setFixedHeight(dpiScaledY(21));
    action_->setContentsMargins(dpiScaledMargins(QMargins(8, 0, 8, 0)));
    action_->setFont(robotoNormalFontPt(8));
    action_->setBackgroundColors(ui::style::secondaryButtonBackgroundColors());
    action_->setTextColors(ui::style::secondaryButtonTextColors());
    action_->setBorderColors(ui::style::secondaryButtonBorderColors());
    action_->setBorderRadius(dpiScaledY(10));
    action_->setAccessibleName(QStringLiteral("Change Admin Level"));
    // Hidden until the pointer enters the row.
    action_->hide();

    auto* layout = new QHBoxLayout(this);
    // Left margin 6, button 20 and gap 4 put the nickname at 30. With its width of 180 and the gap
    // of 25, the status starts at 235. The column titles in AdminsTab use the same 30, 180 and 25,
    // so change both together.
    layout->setContentsMargins(dpiScaledMargins(QMargins(6, 0, 20, 0)));
    layout->setSpacing(0);
    layout->addWidget(remove_, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(4));
    layout->addWidget(nickname_, 0, Qt::AlignVCenter);
    layout->addSpacing(dpiScaledX(25));
    layout->addWidget(status_, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(action_, 0, Qt::AlignVCenter);
    refreshTexts();

    connect(remove_, &diduda::BaseButton::clicked, this, &AdminItem::removeButtonClicked);
    connect(action_, &diduda::BaseButton::clicked, this, &AdminItem::actionButtonClicked);
}

int AdminItem::uid() const
{
    return uid_;
}

bool AdminItem::isSuperAdmin() const
{
    return isSuperAdminLevel(level_);
}

// Also translates the row's texts again, which is what AdminsTab relies on after a language
// change.
void AdminItem::setStatusWidth(int width)
{
    status_->setFixedWidth(width);
    refreshTexts();
}

QString AdminItem::statusText() const
{
    return status_->text();
}

QString AdminItem::actionText() const
{
    return action_->text();
}

// Tests the button's own hidden flag. isVisible() would also be false whenever the row or its
// window is not on screen.
bool AdminItem::isActionVisible() const
{
    return !action_->isHidden();
}

// The status names the present level and the action names the other one: level 1 gives "Admin"
// with the action "Super-Admin", level 2 gives "Super-Admin" with the action "Admin".
void AdminItem::refreshTexts()
{
    status_->setText(level_ == 1 ? adminText(QT_TRANSLATE_NOOP("AdminConsole", "Admin")) : isSuperAdminLevel(level_) ? adminText(QT_TRANSLATE_NOOP("AdminConsole", "Super-Admin")) : adminText(QT_TRANSLATE_NOOP("AdminConsole", "None")));
    action_->setText(level_ == 1 ? adminText(QT_TRANSLATE_NOOP("AdminConsole", "Super-Admin")) : adminText(QT_TRANSLATE_NOOP("AdminConsole", "Admin")));
}

// The flag is for paintEvent, so update() is needed to repaint the row in the hover colour.
void AdminItem::enterEvent(QEvent* event)
{
    hovered_ = true;
    action_->show();
    update();
    diduda::ListItem::enterEvent(event);
}

void AdminItem::leaveEvent(QEvent* event)
{
    hovered_ = false;
    action_->hide();
    update();
    diduda::ListItem::leaveEvent(event);
}

// Fills the whole row itself. The colour without hover is the same as the list background set in
// AdminsTab, so idle rows blend into the list.
void AdminItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), hovered_ ? QColor(QStringLiteral("#e2f1f8")) : QColor(QStringLiteral("#f7f7f7")));
}

} // namespace ui::rooms::ac
