#pragma once

#include <QAbstractItemDelegate>
#include <QItemSelection>
#include <QVector>

#include <functional>
#include <memory>

namespace ui::widgets {

class BaseItemDelegatePrivate;

// Base of the list delegates that show every visible item as a real widget. The view asks for a
// widget when an item scrolls in and hands it back when it scrolls out; handed-back widgets wait
// in a per-kind cache (latest first) for the next item of the same kind and are deleted after
// six idle seconds, at most eight seconds after their last use.
class BaseItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // Milliseconds on a steady clock; replaceable so the idle clean-up can be tested without waiting.
    using Clock = std::function<qint64()>;

    explicit BaseItemDelegate(QObject* parent = nullptr);
    ~BaseItemDelegate() override;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // For each index with a live widget inside a dataChanged range.
    void itemDataChanged(const QModelIndex& index, const QVector<int>& roles);
    // Connected to the view's selection model.
    void updateSelection(const QItemSelection& selected, const QItemSelection& deselected);
    // Drops every item widget, live and cached; the selection is kept.
    void clearItemWidgets();

    // The clean-up tick: deletes cached widgets idle for more than six seconds.
    void purgeIdleItemWidgets();

    void setClock(Clock clock);
    int liveItemWidgetCount() const;
    int cachedItemWidgetCount() const;
    bool isCleanupTimerActive() const;

protected:
    virtual QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const = 0;
    virtual void connectItemWidget(QWidget* widget, const QModelIndex& index) const = 0;
    virtual void disconnectItemWidget(QWidget* widget) const = 0;
    // widget may be null: then nothing is to be filled.
    virtual void updateItemWidget(
        QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const = 0;
    virtual void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const = 0;
    virtual QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    virtual int itemWidgetKind(const QModelIndex& index) const = 0;

private:
    friend class BaseItemDelegatePrivate;
    std::unique_ptr<BaseItemDelegatePrivate> d;
};

} // namespace ui::widgets
