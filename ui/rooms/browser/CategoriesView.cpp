/*
 * Shows the column of room categories as a tree whose rows are widgets, made and filled by a
 * delegate from the categories model. A mouse click reported by the tree and a press reported by a
 * row both end in activate, which announces the index and then opens it if it has children. The
 * open category is kept in one persistent index; activate and selectCategory share the method that
 * changes it, so opening one category closes the one before. Row heights are measured on a
 * temporary row of the same class, which keeps size and look in step.
 */
#include "ui/rooms/browser/CategoriesView.h"

#include "core/languages/Languages.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/RoomsTreeView.h"
#include "ui/rooms/models/CategoriesModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

// Arabic subcategory names read better smaller and lighter.
QFont subcategoryNameFont()
{
    // The language is read at each call, so a font taken earlier goes stale when the language
    // changes; CategoryItem::changeEvent asks again for that reason.
    return core::currentLanguage() == 2 ? robotoLightFontPt(8) : robotoNormalFontPt(10);
}

// Invisible left-to-right mark put before each name to fix the base direction of the line.
const QChar kCategoryNameMark(0x200E);

} // namespace

// State of one row. Type and selection are kept apart from the labels because painting depends on
// both together.
class CategoryItemPrivate
{
public:
    diduda::PlainText* name = nullptr;
    diduda::PlainText* count = nullptr;
    QHBoxLayout* layout = nullptr;
    int type = CategoryItem::Subcategory;
    bool selected = false;
    bool hovered = false;
};

CategoryItem::CategoryItem(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CategoryItemPrivate>())
{
    d->name = new diduda::PlainText(this);
    d->name->setTextColor(blackAlpha180());
    d->name->setFont(robotoMediumFontPt(10));
    d->name->setWordWrap(true);
    d->name->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The labels let the mouse through to the row, and the row does not handle presses itself, so
    // a click travels up to the tree, which reports it.
    d->name->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->count = new diduda::PlainText(this);
    d->count->setTextColor(QColor(0, 0, 0, 90));
    d->count->setFont(robotoNormalFontPt(10));
    d->count->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    d->count->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->layout = new QHBoxLayout();
    d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 7, 16, 7)));
    d->layout->setSpacing(0);
    d->layout->addWidget(d->name);
    d->layout->addStretch();
    d->layout->addSpacing(helpers::dpiScaledX(4));
    d->layout->addWidget(d->count);
    setLayout(d->layout);
    setFixedWidth(helpers::dpiScaledX(203));
    setCursor(Qt::PointingHandCursor);
}

CategoryItem::~CategoryItem() = default;

// A row can be reused for the other type, so each branch sets everything the other one changes:
// margins, colour, font, name width and the count's visibility. A property added to one branch
// belongs in both. The fixed name width also decides where a long name wraps, and so how tall the
// row is.
void CategoryItem::setType(int type)
{
    if (type == Category) {
        d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 7, 16, 7)));
        d->name->setTextColor(blackAlpha180());
        d->name->setFont(robotoMediumFontPt(10));
        d->name->setFixedWidth(helpers::dpiScaledX(203));
        d->count->hide();
    } else if (type == Subcategory) {
        d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 7, 16, 7)));
        d->name->setTextColor(blackAlpha166());
        d->name->setFont(subcategoryNameFont());
        d->name->setFixedWidth(helpers::dpiScaledX(155));
        d->count->show();
    }
    d->type = type;
}

int CategoryItem::type() const
{
    return d->type;
}

// The shown text is trimmed and marked, while the accessible name stays as given, so a screen
// reader gets no extra character. Direction is taken from the bare name, since the mark in front
// would make it count as left-to-right.
void CategoryItem::setName(const QString& name)
{
    d->name->setText(kCategoryNameMark + name.trimmed());
    d->name->setLayoutDirection(name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    setAccessibleName(name);
    setAccessibleDescription(name);
}

QString CategoryItem::shownName() const
{
    return d->name->text();
}

void CategoryItem::setRoomCount(int count)
{
    d->count->setText(core::localNumberText(count));
}

void CategoryItem::setSelected(bool selected)
{
    d->selected = selected;
    update();
}

bool CategoryItem::isSelected() const
{
    return d->selected;
}

// Builds a complete row, asks for its size and destroys it on return. Nothing has to be computed
// by hand, but each call costs a widget with its layout, and it must run on the GUI thread.
QSize CategoryItem::sizeHintFor(const QString& name, int type)
{
    CategoryItem item;
    item.setType(type);
    item.setName(name);
    return item.sizeHint();
}

void CategoryItem::enterEvent(QEvent* event)
{
    d->hovered = true;
    update();
    QWidget::enterEvent(event);
}

void CategoryItem::leaveEvent(QEvent* event)
{
    d->hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void CategoryItem::paintEvent(QPaintEvent* event)
{
    // A selected category is not tinted unless the pointer is over it; a selected subcategory
    // always is. Opacity is 90 for a selected row and 39 for one that is only hovered, so hovering
    // does not change a selected subcategory.
    if ((d->selected && d->type == Subcategory) || d->hovered) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(129, 213, 255, d->selected ? 90 : 39));
        painter.drawRect(rect());
    }
    QWidget::paintEvent(event);
}

void CategoryItem::changeEvent(QEvent* event)
{
    // Only subcategory names have a font that depends on the language; category rows keep theirs.
    if (event->type() == QEvent::LanguageChange && d->type == Subcategory)
        d->name->setFont(subcategoryNameFont());
}

CategoryItemDelegate::CategoryItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
{
}

QWidget* CategoryItemDelegate::createItemWidget(const QModelIndex&, QWidget* parent) const
{
    return new CategoryItem(parent);
}

void CategoryItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    auto* item = qobject_cast<CategoryItem*>(widget);
    if (!item)
        return;
    auto* self = const_cast<CategoryItemDelegate*>(this);
    // A plain QModelIndex may go stale when rows are inserted or removed. The persistent one
    // follows its row, and becomes invalid if the row goes away.
    const QPersistentModelIndex persistent(index);
    // The delegate is passed as the context object, which lets disconnectItemWidget find this
    // connection and ends it when the delegate is destroyed. The const_cast above is needed
    // because the signal is not const.
    connect(item, &CategoryItem::triggered, self, [self, persistent] { emit self->indexTriggered(persistent); });
}

// Without this a reused row would keep its old connection and report the former index along with
// the new one.
void CategoryItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    if (widget)
        widget->disconnect(this);
}

// Refills the whole row whatever roles changed, so nothing of its previous use remains. The count
// is set for categories too, where its label is hidden.
void CategoryItemDelegate::updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    auto* item = qobject_cast<CategoryItem*>(widget);
    if (!item)
        return;
    item->setType(index.data(models::IsSubcategoryRole).toBool() ? CategoryItem::Subcategory : CategoryItem::Category);
    item->setName(index.data(models::CategoryNameRole).toString());
    item->setRoomCount(index.data(models::RoomCountRole).toInt());
}

void CategoryItemDelegate::setItemWidgetSelected(QWidget* widget, const QModelIndex&, bool selected) const
{
    if (auto* item = qobject_cast<CategoryItem*>(widget))
        item->setSelected(selected);
}

// Must read the same name and type roles as updateItemWidget, or the space reserved would not fit
// the row put there.
QSize CategoryItemDelegate::itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return CategoryItem::sizeHintFor(index.data(models::CategoryNameRole).toString(),
        index.data(models::IsSubcategoryRole).toBool() ? CategoryItem::Subcategory : CategoryItem::Category);
}

int CategoryItemDelegate::itemWidgetKind(const QModelIndex&) const
{
    return 0;
}

class CategoriesViewPrivate
{
public:
    explicit CategoriesViewPrivate(CategoriesView* q)
        : q(q)
    {
    }

    QPersistentModelIndex expanded;
    RoomsTreeView* tree = nullptr;
    diduda::PlainText* title = nullptr;
    CategoryItemDelegate* delegate = nullptr;
    QAbstractItemModel* model = nullptr;
    CategoriesView* q;
    QHBoxLayout* titleRow = nullptr;
    QVBoxLayout* column = nullptr;

    void retranslate() { title->setText(QCoreApplication::translate("General", "Categories").toUpper()); }

    // Layouts keep a margin on the side it was given: under right to left the leading one is right.
    void placeMargins()
    {
        const auto lead = [this](const QMargins& m) {
            return q->layoutDirection() == Qt::RightToLeft ? QMargins(m.right(), m.top(), m.left(), m.bottom()) : m;
        };
        titleRow->setContentsMargins(lead(helpers::dpiScaledMargins(QMargins(8, 0, 0, 0))));
        // From right to left, (11, 19, 0, 0) becomes (0, 19, 11, 0): the 11 moves to the right
        // edge, top and bottom stay.
        column->setContentsMargins(lead(helpers::dpiScaledMargins(QMargins(11, 19, 0, 0))));
    }

    // Without a model, or for a row without children, the open category stays open, which is why
    // clicking a subcategory does not fold its parent. An invalid index counts the top-level rows
    // instead, so with a filled model it closes the open category and leaves none remembered.
    void expandCategory(const QModelIndex& index)
    {
        if (index == expanded)
            return;
        if (!model || model->rowCount(index) == 0)
            return;
        tree->collapse(expanded);
        tree->expand(index);
        expanded = index;
    }

    // A click on the open category does nothing: no signal, no folding. Otherwise the signal goes
    // first, and if a listener answers with selectCategory for the same category, the
    // expandCategory call after it finds it open and returns.
    void activate(const QModelIndex& index)
    {
        if (index == expanded)
            return;
        emit q->categoryClicked(index);
        expandCategory(index);
    }
};

CategoriesView::CategoriesView(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CategoriesViewPrivate>(this))
{
    d->delegate = new CategoryItemDelegate(this);
    connect(d->delegate, &CategoryItemDelegate::indexTriggered, this,
        [this](const QModelIndex& index) { d->activate(index); });
    d->tree = new RoomsTreeView(this);
    d->tree->setItemDelegate(d->delegate);
    d->tree->reset();
    d->tree->setAccessibleName(QStringLiteral("Room Categories"));
    d->tree->setAccessibleDescription(QStringLiteral("Room Categories"));
    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("CategoriesView_Title"));
    QFont titleFont = robotoBoldFontPt(11);
    titleFont.setBold(true);
    d->title->setFont(titleFont);
    d->title->setTextColor(QColor(QStringLiteral("#787878")));
    connect(d->tree, &RoomsTreeView::clicked, this, [this](const QModelIndex& index) { d->activate(index); });

    setContentsMargins(0, 0, 0, 0);
    setFixedWidth(helpers::dpiScaledX(230));
    // The tree's 219 and the column's leading margin of 11 make up the 230 of the whole view;
    // change them together.
    d->tree->setFixedWidth(helpers::dpiScaledX(219));
    d->tree->setContentsMargins(0, 0, 0, 0);
    d->tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    d->titleRow = new QHBoxLayout();
    d->titleRow->setSpacing(0);
    d->titleRow->addWidget(d->title);
    d->column = new QVBoxLayout(this);
    d->column->setSpacing(0);
    d->column->addLayout(d->titleRow);
    d->column->addSpacing(helpers::dpiScaledY(11));
    d->column->addWidget(d->tree);
    // Needs titleRow and column, so it cannot move up before the layouts are made.
    d->placeMargins();
    d->retranslate();
}

CategoriesView::~CategoriesView() = default;

void CategoriesView::setModel(QAbstractItemModel* model)
{
    d->model = model;
    d->tree->setModel(model);
}

// The selection is changed through the selection model, not through activate, so categoryClicked
// stays silent. ClearAndSelect drops the earlier mark, and an invalid subcategory leaves nothing
// marked. Before setModel there may be no selection model, hence the check.
void CategoriesView::selectCategory(const QModelIndex& category, const QModelIndex& subcategory)
{
    if (d->model && d->model->rowCount(category) > 0)
        d->expandCategory(category);
    if (d->tree->selectionModel())
        d->tree->selectionModel()->select(subcategory, QItemSelectionModel::ClearAndSelect);
}

RoomsTreeView* CategoriesView::tree() const
{
    return d->tree;
}

// Invalid until a category has been opened, and again once the model removes that row.
QModelIndex CategoriesView::expandedCategory() const
{
    return d->expanded;
}

void CategoriesView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        d->placeMargins();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
