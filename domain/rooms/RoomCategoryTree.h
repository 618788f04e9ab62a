#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

#include <vector>

namespace brevont::domain {

// The room directory's categories: top-level categories, each owning its subcategories.
struct RoomCategoryTree
{
    struct Category
    {
        int id = 0;
        // Set for subcategories only.
        int roomCount = 0;
        QString name;
        bool isAdult = false;
        // Not owning: the enclosing category owns its subcategories, so a strong link would be a cycle.
        QWeakPointer<Category> parent;
        // Top-level categories only, in answer order.
        std::vector<QSharedPointer<Category>> subcategories;
    };

    // Top-level categories that are not virtual, in answer order.
    std::vector<QSharedPointer<Category>> categories;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomCategoryTree)
