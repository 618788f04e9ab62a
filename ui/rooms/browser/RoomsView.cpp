/*
 * Puts a room table and a spinner page into one stack and switches between them. The delegate
 * draws the table's rows and reports what is clicked in them; the view passes those signals on
 * under the same names, so users of the view need not know the delegate. Model and scroll calls go
 * straight to the table, whichever page is showing.
 */
#include "ui/rooms/browser/RoomsView.h"

#include "diduda/Scroll.h"
#include "diduda/Spinner.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/RoomItemDelegate.h"
#include "ui/rooms/browser/RoomsTableView.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::rooms {

// Plain pointers: the widgets and the delegate are created with the view as parent, and Qt deletes
// them with it.
class RoomsViewPrivate
{
public:
    QStackedWidget* stack = nullptr;
    diduda::Spinner* spinner = nullptr;
    QWidget* spinnerPage = nullptr;
    RoomItemDelegate* delegate = nullptr;
    RoomsTableView* table = nullptr;
};

RoomsView::RoomsView(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomsViewPrivate>())
{
    d->stack = new QStackedWidget(this);
    d->delegate = new RoomItemDelegate(this);
    d->table = new RoomsTableView(this);
    d->table->setObjectName(QStringLiteral("RoomsView_Table"));
    d->table->setItemDelegate(d->delegate);
    d->table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Focus given to the view lands on the table, which handles the keys.
    setFocusProxy(d->table);
    connect(d->delegate, &RoomItemDelegate::roomClicked, this, &RoomsView::roomClicked);
    connect(d->delegate, &RoomItemDelegate::contextMenuRequested, this, &RoomsView::contextMenuRequested);
    connect(d->delegate, &RoomItemDelegate::maximizeClosableListClicked, this,
        &RoomsView::maximizeClosableListClicked);
    connect(d->delegate, &RoomItemDelegate::minimizeClosableListClicked, this,
        &RoomsView::minimizeClosableListClicked);
    connect(d->delegate, &RoomItemDelegate::filterStateChanged, this, &RoomsView::filterStateChanged);
    connect(d->delegate, &RoomItemDelegate::createPublicRoomClicked, this, &RoomsView::createPublicRoomClicked);
    connect(d->delegate, &RoomItemDelegate::createPrivateRoomClicked, this, &RoomsView::createPrivateRoomClicked);
    connect(d->delegate, &RoomItemDelegate::clearAllClicked, this, &RoomsView::clearAllClicked);
    QPalette palette = d->table->palette();
    // Item views paint their background with Base; taking the Window colour lets the table blend
    // into its surroundings.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    d->table->setPalette(palette);

    d->spinner = new diduda::Spinner(Qt::Horizontal, QColor(QStringLiteral("#949494")), Qt::transparent, this);
    d->spinner->setInterval(50);
    d->spinner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->spinnerPage = new QWidget(this);
    d->spinnerPage->setObjectName(QStringLiteral("RoomsView_SpinnerPage"));
    auto* spinnerLayout = new QHBoxLayout(d->spinnerPage);
    spinnerLayout->addWidget(d->spinner, 0, Qt::AlignHCenter);
    d->spinnerPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The order matters: the table becomes page 0 and the spinner page 1, and setLoading and
    // isLoading use these numbers.
    d->stack->addWidget(d->table);
    d->stack->addWidget(d->spinnerPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins()));
    layout->addWidget(d->stack);
    // The view starts as loading and shows the table only after setLoading(false).
    d->stack->setCurrentWidget(d->spinnerPage);
}

RoomsView::~RoomsView() = default;

void RoomsView::setModel(QAbstractItemModel* model)
{
    d->table->setModel(model);
}

void RoomsView::setLoading(bool loading)
{
    d->stack->setCurrentIndex(loading ? 1 : 0);
}

bool RoomsView::isLoading() const
{
    // The current page is the only record of the loading state, so there is no flag to keep in
    // step with it.
    return d->stack->currentIndex() == 1;
}

void RoomsView::scrollToTop()
{
    d->table->setScrollPosition(0);
}

void RoomsView::scrollToRow(const QModelIndex& index)
{
    d->table->scrollToRow(index);
}

RoomsTableView* RoomsView::table() const
{
    return d->table;
}

} // namespace ui::rooms
