/*
 * Shows a pop-up card with a sorted list of members and reports the one picked. addMember() and
 * removeMember() change the rows and then let updatePage() choose between the list and the empty
 * page. A press on a row and chooseMember() both end in onItemClicked(), which emits
 * memberSelected and closes the card. The rows themselves are the record of who is listed, so
 * lookups walk them. The outer layout's margins are used for painting as well, which keeps the
 * drawn card and its contents aligned.
 */
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget_p.h"

#include "core/rooms/IMember.h"
#include "diduda/PlainText.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/presenter/SelectMemberMenuParts.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>

#include <tuple>

namespace ui::rooms {

namespace {

// Higher subscription first, then the higher crown, then the lower-cased name.
bool memberComesBefore(const core::rooms::IMember& a, const core::rooms::IMember& b)
{
    // A later key counts only when the earlier ones are equal: level 2 with crown 0 comes before
    // level 1 with crown 9. Members equal in all three come before neither, so a newcomer lands
    // behind its equals.
    const int levelA = static_cast<int>(a.subscriptionLevel());
    const int levelB = static_cast<int>(b.subscriptionLevel());
    if (levelA != levelB)
        return levelA > levelB;
    if (a.achievement().value() != b.achievement().value())
        return a.achievement().value() > b.achievement().value();
    return a.displayName().toLower() < b.displayName().toLower();
}

} // namespace

// Gives null if the entry is not a member row, so callers check the result before asking for its
// member.
SelectMemberMenuItem* SelectMemberMenuWidgetPrivate::itemAt(int index) const
{
    return qobject_cast<SelectMemberMenuItem*>(list->item(index));
}

void SelectMemberMenuWidgetPrivate::updatePage()
{
    // The choice depends only on the row count, so this has to run after every insertion or
    // removal.
    pages->setCurrentWidget(list->count() > 0 ? listPage : static_cast<QWidget*>(emptyPage));
}

void SelectMemberMenuWidgetPrivate::onItemClicked(int index)
{
    SelectMemberMenuItem* item = itemAt(index);
    // Holding the shared pointer here keeps the member alive while the signal's receivers run,
    // even if one of them removes the row.
    const auto member = item ? item->member() : nullptr;
    if (!member)
        return;
    // The signal goes out before close(), because closing sets off the deletion of the menu.
    emit q->memberSelected(member->roomId(), member->uid());
    q->close();
}

// Shows the line under the title only while the list is scrolled away from 0. At the top it turns
// transparent instead of being hidden, so it keeps its one pixel of height and the list does not
// move.
void SelectMemberMenuWidgetPrivate::onScrollPositionChanged(int value)
{
    QPalette pal = separator->palette();
    pal.setColor(separator->backgroundRole(), value != 0 ? QColor(QStringLiteral("#D9D9D9")) : QColor(Qt::transparent));
    separator->setPalette(pal);
}

SelectMemberMenuWidget::SelectMemberMenuWidget(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , d(std::make_unique<SelectMemberMenuWidgetPrivate>(this))
{
    diduda::base::applyWindowTranslucency(this);
    d->translucent = diduda::base::windowsDrawOwnShadows();
    // Closing the pop-up in any way, including a click outside it, also deletes it. Anyone keeping
    // a pointer to it needs one that notices this.
    setAttribute(Qt::WA_DeleteOnClose);
    // Before scaling, the height adds up with the shadow margins: 242 less 8 at the top of the
    // widget and 4 + 6 around the card leaves 224, which is title 22, separator 1 and list 201.
    // Changing one of these means changing the others.
    setFixedSize(helpers::dpiScaledSize(QSize(211, 242)));
    setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 8, 0, 0)));
    d->shadow.setSize(helpers::dpiScaledX(2));
    d->shadow.setColor(QColor(0, 0, 0, 80));
    d->title = new diduda::PlainText(this);
    d->title->setFixedHeight(helpers::dpiScaledY(22));
    d->title->setFont(robotoNormalFontPt(10));
    d->title->setTextColor(blackAlpha76());
    d->title->setMaximumWidth(helpers::dpiScaledX(180));
    d->separator = new QWidget(this);
    d->separator->setFixedHeight(helpers::dpiScaledY(1));
    d->separator->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->separator->setAutoFillBackground(true);
    // Sets the starting colour by hand, as no scroll signal has arrived yet. The separator must
    // exist by now.
    d->onScrollPositionChanged(0);
    d->list = new SelectMemberMenuList(this);
    d->list->setBackgroundColor(QColor(QStringLiteral("#FFFFFF")));
    d->list->setFixedHeight(helpers::dpiScaledY(201));
    d->list->setSelectionMode(0);
    d->listPage = new QWidget(this);
    d->emptyPage = new SelectMemberMenuEmptyWidget(this);
    d->emptyPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->pages = new QStackedWidget(this);
    d->pages->addWidget(d->listPage);
    d->pages->addWidget(d->emptyPage);
    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 0, 10, 0)));
    titleRow->setSpacing(0);
    titleRow->addWidget(d->title);
    auto* listLayout = new QVBoxLayout(d->listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addLayout(titleRow);
    listLayout->addWidget(d->separator);
    listLayout->addWidget(d->list, 0, Qt::AlignTop);
    auto* outer = new QHBoxLayout(this);
    // With see-through windows the margins leave room for the shadow, more below than above.
    // Otherwise they are one unscaled pixel for the edge.
    auto margins = [](bool seeThrough) {
        return seeThrough ? helpers::dpiScaledMargins(QMargins(5, 4, 5, 6)) : QMargins(1, 1, 1, 1);
    };
    outer->setContentsMargins(margins(d->translucent));
    outer->addWidget(d->pages);
    d->outerLayout = outer;
    // The flag passed in is ignored and the state is asked for again, as in the constructor. The
    // margins helper is captured by value because it is a local that is gone once the constructor
    // returns.
    diduda::base::followWindowTranslucency(this, [this, margins](bool) {
        d->translucent = diduda::base::windowsDrawOwnShadows();
        d->outerLayout->setContentsMargins(margins(d->translucent));
        update();
    });
    // A stacked widget starts on the first page added, which is the list; with no members yet, the
    // empty page has to be chosen explicitly.
    d->pages->setCurrentWidget(d->emptyPage);
    connect(d->list, &diduda::List::itemClicked, d.get(), [this](int index) { d->onItemClicked(index); });
    connect(d->list, &diduda::List::positionChanged, d.get(), [this](int value) { d->onScrollPositionChanged(value); });
}

SelectMemberMenuWidget::~SelectMemberMenuWidget() = default;

void SelectMemberMenuWidget::setTitle(const QString& title)
{
    d->title->setText(title);
}

void SelectMemberMenuWidget::setEmptyText(const QString& text)
{
    d->emptyPage->text()->setText(text);
}

void SelectMemberMenuWidget::addMember(const QSharedPointer<core::rooms::IMember>& member)
{
    if (!member)
        return;
    // The whole list is looked at: a member listed below the insertion point is not added again.
    for (int index = 0; index < d->list->count(); ++index) {
        const auto listed = d->itemAt(index) ? d->itemAt(index)->member() : nullptr;
        if (listed && listed->uid() == member->uid())
            return;
    }
    // Finds the first row the new member comes before. With "anna" and "carl" listed and levels
    // and crowns equal, "Bob" compares as "bob" and gets index 1; if there is no such row, the
    // index ends at count() and the member goes last.
    int index = 0;
    while (index < d->list->count()) {
        const auto listed = d->itemAt(index) ? d->itemAt(index)->member() : nullptr;
        if (listed && memberComesBefore(*member, *listed))
            break;
        ++index;
    }
    d->list->insertItem(new SelectMemberMenuItem(member, this), index);
    d->updatePage();
}

void SelectMemberMenuWidget::removeMember(int userId)
{
    for (int index = 0; index < d->list->count(); ++index) {
        const auto listed = d->itemAt(index) ? d->itemAt(index)->member() : nullptr;
        if (listed && listed->uid() == userId) {
            d->list->removeItem(index);
            // One row per user id is all addMember() allows, so the search can stop here, before
            // the shifted indexes matter.
            break;
        }
    }
    d->updatePage();
}

QVector<int> SelectMemberMenuWidget::listedUserIds() const
{
    QVector<int> ids;
    for (int index = 0; index < d->list->count(); ++index) {
        if (const auto listed = d->itemAt(index) ? d->itemAt(index)->member() : nullptr)
            ids << listed->uid();
    }
    return ids;
}

bool SelectMemberMenuWidget::isEmptyStateShown() const
{
    return d->pages->currentWidget() == d->emptyPage;
}

void SelectMemberMenuWidget::chooseMember(int userId)
{
    const QVector<int> ids = listedUserIds();
    // A position in this list is also a row index, since addMember() lets no null member in and so
    // no row is skipped. An id that is not listed gives -1 and nothing happens.
    const int index = ids.indexOf(userId);
    if (index >= 0)
        d->onItemClicked(index);
}

void SelectMemberMenuWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = rect();
    const QMargins margins = d->outerLayout->contentsMargins();
    // Only the layout's margins are taken off, not the widget's own 8 pixels at the top, so that
    // strip is painted as part of the white card.
    const QRect inner = r.marginsRemoved(margins);
    if (!d->translucent) {
        // Filling everything with the edge colour and then the inside with white leaves the
        // one-pixel frame.
        painter.fillRect(r, diduda::base::opaqueWindowEdgeColor());
        painter.fillRect(inner, Qt::white);
        painter.end();
        QWidget::paintEvent(event);
        return;
    }
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Clear mode wipes the pixels to full transparency; in the normal mode a transparent fill
    // would change nothing. The old mode must come back before the next drawing, or that would
    // erase too.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(r, Qt::transparent);
    painter.setCompositionMode(mode);
    QPainterPath ring;
    // Points inside the inner rectangle lie in both rectangles and so count as outside. That
    // leaves a ring as the clip, and the shadow is drawn around the card but not beneath it.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(r);
    ring.addRect(inner);
    painter.setClipPath(ring, Qt::ReplaceClip);
    d->shadow.paint(&painter, r);
    // Replaces the ring; intersecting with it would leave nothing to paint.
    painter.setClipRect(inner, Qt::ReplaceClip);
    painter.fillRect(inner, Qt::white);
    // Ended by hand because a widget can have only one active painter, and the base class may open
    // its own.
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::rooms
