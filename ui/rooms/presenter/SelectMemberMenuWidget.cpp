#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget_p.h"

#include "core/rooms/IMember.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/gateway/MemberData.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

namespace ui::rooms {

namespace {

// Admins first, then subscribers, then by name.
bool rowComesBefore(const SelectMemberMenuWidgetPrivate::Row& a, const SelectMemberMenuWidgetPrivate::Row& b)
{
    return std::make_tuple(-a.adminRank, -a.subscriptionRank, a.sortName)
        < std::make_tuple(-b.adminRank, -b.subscriptionRank, b.sortName);
}

} // namespace

void SelectMemberMenuWidgetPrivate::updateState()
{
    const bool empty = rows.isEmpty();
    scroll->setVisible(!empty);
    emptyText->setVisible(empty);
    const int rowsHeight = qMin(rows.size(), 6) * menuItemHeight();
    scroll->setFixedHeight(rowsHeight);
    q->adjustSize();
}

SelectMemberMenuWidget::SelectMemberMenuWidget(QWidget* parent)
    : BaseMenuWidget(parent)
    , d(std::make_unique<SelectMemberMenuWidgetPrivate>(this))
{
    d->title = createMenuTitle();
    d->emptyText = new diduda::PlainText;
    d->emptyText->setFont(robotoNormalFontPt(10));
    d->emptyText->setTextColor(QColor(0, 0, 0, 140));
    d->emptyText->setWordWrap(true);
    d->emptyText->setFixedWidth(helpers::dpiScaledX(220));
    auto* rowsHost = new QWidget;
    d->rowsLayout = new QVBoxLayout(rowsHost);
    d->rowsLayout->setContentsMargins(0, 0, 0, 0);
    d->rowsLayout->setSpacing(0);
    d->rowsLayout->addStretch();
    d->scroll = new QScrollArea;
    d->scroll->setWidget(rowsHost);
    d->scroll->setWidgetResizable(true);
    d->scroll->setFrameShape(QFrame::NoFrame);
    d->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->scroll->setMinimumWidth(helpers::dpiScaledX(220));
    menuLayout()->addWidget(d->title);
    menuLayout()->addWidget(d->scroll);
    menuLayout()->addWidget(d->emptyText);
    d->updateState();
}

SelectMemberMenuWidget::~SelectMemberMenuWidget() = default;

void SelectMemberMenuWidget::setTitle(const QString& title)
{
    d->title->setText(title);
}

void SelectMemberMenuWidget::setEmptyText(const QString& text)
{
    d->emptyText->setText(text);
}

void SelectMemberMenuWidget::addMember(const QSharedPointer<core::rooms::IMember>& member)
{
    if (!member)
        return;
    const int uid = member->uid();
    for (const auto& row : qAsConst(d->rows))
        if (row.uid == uid)
            return;
    SelectMemberMenuWidgetPrivate::Row row;
    row.uid = uid;
    row.roomId = member->roomId();
    row.adminRank = static_cast<int>(member->adminLevel());
    row.subscriptionRank = static_cast<int>(member->subscriptionLevel());
    row.sortName = member->displayName().toLower();
    // Display names are other users' text: the button shows them plainly.
    row.button = new diduda::FlatButton(member->displayName());
    row.button->setFixedHeight(menuItemHeight());
    row.button->setFont(robotoNormalFontPt(10));
    row.button->setBorderVisible(false);
    row.button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(10, 0, 10, 0)));
    row.button->setBackgroundColors(diduda::StateColors(QColor(Qt::transparent),
        QColor(QStringLiteral("#EDF9FF")), QColor(QStringLiteral("#DDF1FB")), QColor(Qt::transparent)));
    row.button->setTextColors(diduda::StateColors(QColor(QStringLiteral("#1A1D1F"))));
    row.button->setCursor(Qt::PointingHandCursor);
    connect(row.button, &diduda::BaseButton::clicked, this, [this, uid] { chooseMember(uid); });
    int index = 0;
    while (index < d->rows.size() && rowComesBefore(d->rows.at(index), row))
        ++index;
    d->rows.insert(index, row);
    d->rowsLayout->insertWidget(index, row.button);
    d->updateState();
}

void SelectMemberMenuWidget::removeMember(int userId)
{
    for (int index = 0; index < d->rows.size(); ++index) {
        if (d->rows.at(index).uid == userId) {
            delete d->rows.at(index).button;
            d->rows.removeAt(index);
            break;
        }
    }
    d->updateState();
}

QVector<int> SelectMemberMenuWidget::listedUserIds() const
{
    QVector<int> ids;
    for (const auto& row : d->rows)
        ids << row.uid;
    return ids;
}

bool SelectMemberMenuWidget::isEmptyStateShown() const
{
    return !d->emptyText->isHidden();
}

void SelectMemberMenuWidget::chooseMember(int userId)
{
    for (const auto& row : qAsConst(d->rows)) {
        if (row.uid == userId) {
            emit memberSelected(row.roomId, row.uid);
            close();
            return;
        }
    }
}

} // namespace ui::rooms
