#pragma once

#include "ui/widgets/BaseItemDelegate.h"

namespace ui::widgets {

class EmojiItemDelegatePrivate;

// The emoji grid's widgets: an upper-case title per category and a 40 x 40 cell per emoji that
// lights up under the mouse and names the emoji in its tool tip.
class EmojiItemDelegate : public BaseItemDelegate
{
    Q_OBJECT

public:
    explicit EmojiItemDelegate(QObject* parent = nullptr);
    ~EmojiItemDelegate() override;

    // The shown title of a category: its upper-cased translation, empty outside 0 to 5.
    static QString categoryTitle(int category);

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;

private:
    std::unique_ptr<EmojiItemDelegatePrivate> d;
};

} // namespace ui::widgets
