#pragma once

#include "ui/widgets/BaseItemDelegate.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace ui::rooms {

class RoomsTreeView;
class CategoriesViewPrivate;
class CategoryItemPrivate;

// One row of the categories column: a category, or a subcategory with its room count.
class CategoryItem : public QWidget
{
    Q_OBJECT

public:
    enum Type { Category = 0, Subcategory = 1 };

    explicit CategoryItem(QWidget* parent = nullptr);
    ~CategoryItem() override;

    void setType(int type);
    int type() const;
    void setName(const QString& name);
    QString shownName() const;
    void setRoomCount(int count);
    void setSelected(bool selected);
    bool isSelected() const;
    // The size a row with this name and type needs.
    static QSize sizeHintFor(const QString& name, int type);

signals:
    // Pressed through an assistive technology; mouse clicks go to the tree.
    void triggered();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CategoryItemPrivate> d;
};

// Makes, recycles and fills the category rows; all rows share one pool.
class CategoryItemDelegate : public widgets::BaseItemDelegate
{
    Q_OBJECT

public:
    explicit CategoryItemDelegate(QObject* parent = nullptr);

signals:
    void indexTriggered(QModelIndex index);

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;
};

// The titled column of room categories on the All Rooms page; one category is open at a time.
class CategoriesView : public QWidget
{
    Q_OBJECT

public:
    explicit CategoriesView(QWidget* parent = nullptr);
    ~CategoriesView() override;

    void setModel(QAbstractItemModel* model);
    // Opens the category when it has subcategories and marks the subcategory; emits nothing.
    void selectCategory(const QModelIndex& category, const QModelIndex& subcategory);
    RoomsTreeView* tree() const;
    QModelIndex expandedCategory() const;

signals:
    void categoryClicked(QModelIndex index);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CategoriesViewPrivate> d;
};

} // namespace ui::rooms
