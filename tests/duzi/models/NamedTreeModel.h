/*
 * Supplies the concrete two-level model that the model tests drive, with helpers that build its
 * rows and read them back. group() makes a heap-allocated header with its children, which a model
 * takes over through its insert calls. The model's own methods then change the tree, each inside
 * the Qt notifications for that kind of change. rowsOf() turns the outcome into text that can be
 * compared, while ModelTesterGuard reports what Qt's model checker logged in the meantime.
 */
#pragma once

#include "duzi/models/TreeItem.h"
#include "duzi/models/TwoLevelTreeModel.h"
#include "tests/support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace testmodels {

struct NamedItem : duzi::models::TreeItem
{
    explicit NamedItem(QString n, int* destroyed = nullptr)
        : name(std::move(n))
        , destroyedCounter(destroyed)
    {
    }
    ~NamedItem() override
    {
        if (destroyedCounter)
            ++*destroyedCounter;
    }
    QString name;
    // Not owned and may be null; the counter has to outlive the item.
    int* destroyedCounter;
};

inline NamedItem* group(const QString& name, const QStringList& items)
{
    auto* g = new NamedItem(name);
    for (const QString& item : items)
        g->appendChild(new NamedItem(item));
    return g;
}

// The smallest derived model: a name per row, plus the layout operations a sorting model would do.
class NamedTreeModel : public duzi::models::TwoLevelTreeModel
{
public:
    using TwoLevelTreeModel::TwoLevelTreeModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The cast is unchecked, so every item put into this model must be a NamedItem.
        auto* item = static_cast<NamedItem*>(itemFromIndex(index));
        return item ? QVariant(item->name) : QVariant();
    }

    NamedItem* groupAt(int row) const { return static_cast<NamedItem*>(root()->child(row)); }
    NamedItem* itemAt(int groupRow, int row) const
    {
        // The group row must exist because its result is dereferenced; an item row outside the
        // group gives null.
        return static_cast<NamedItem*>(groupAt(groupRow)->child(row));
    }

    void rename(NamedItem* item, const QString& name)
    {
        // The name changes before the signal, so a listener that reads the row while handling it
        // gets the new text.
        item->name = name;
        const QModelIndex index = indexOf(item);
        emit dataChanged(index, index, { Qt::DisplayRole });
    }

    // Reverses the groups and the items of every group as one layout change.
    void reverseAll()
    {
        relayout([](duzi::models::TreeItem*) { return false; });
    }

    // A layout change that also drops the items `drop` selects.
    template <typename Drop> void relayout(Drop drop)
    {
        emit layoutAboutToBeChanged();
        // Read after the announcement because listeners such as selection models create persistent
        // indexes while handling it; an earlier read would miss those.
        QModelIndexList before = persistentIndexList();
        // Items are remembered by pointer, since the rows in the old indexes stop matching once
        // the lists are reordered.
        QVector<duzi::models::TreeItem*> items;
        for (const QModelIndex& index : qAsConst(before))
            items.append(itemFromIndex(index));

        std::reverse(root()->children.begin(), root()->children.end());
        for (duzi::models::TreeItem* g : qAsConst(root()->children)) {
            QVector<duzi::models::TreeItem*> kept;
            for (duzi::models::TreeItem* item : qAsConst(g->children)) {
                if (drop(item)) {
                    items.replace(items.indexOf(item), nullptr);
                    delete item;
                } else {
                    // Prepending reverses the group: a1, a2 becomes a2, a1.
                    kept.prepend(item);
                }
            }
            g->children = kept;
        }
        QModelIndexList after;
        for (duzi::models::TreeItem* item : qAsConst(items))
            after.append(item ? indexOf(item) : QModelIndex());
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    // Groups never move in the real models; this checks that the list would still follow.
    bool moveGroup(int from, int to)
    {
        // Qt refuses a destination of from or from + 1, which would leave the group where it is.
        if (!beginMoveRows({}, from, from, {}, to))
            return false;
        duzi::models::TreeItem* g = root()->children.takeAt(from);
        // `to` counts rows as they were before the move. For moveGroup(0, 3), taking out row 0
        // shifts the others up by one, so the group goes in at 2.
        root()->children.insert(to > from ? to - 1 : to, g);
        endMoveRows();
        return true;
    }

    void clearAll()
    {
        beginResetModel();
        clear();
        endResetModel();
    }

    using TwoLevelTreeModel::root;
};

inline QStringList rowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    // Walks top-level rows only: the whole content of the flat proxy, but just the groups of a
    // tree model.
    for (int r = 0; r < model.rowCount(); ++r)
        rows << model.index(r, 0).data().toString();
    return rows;
}

// Turns every complaint of QAbstractItemModelTester made while it lives into a test failure.
class ModelTesterGuard
{
public:
    // Reads the log on destruction, so a guard has to be declared before the tester it listens to.
    ~ModelTesterGuard()
    {
        for (const testsupport::LogCapture::Record& r : log_.records()) {
            if (r.category == "qt.modeltest" && r.type != QtDebugMsg)
                ADD_FAILURE() << "model tester: " << r.message.toStdString();
        }
    }

private:
    testsupport::LogCapture log_;
};

} // namespace testmodels
