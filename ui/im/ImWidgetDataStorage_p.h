/*
 * Holds the map from user id to window record; keys are ordered, so UserId must support operator<.
 */
#pragma once

#include "ui/im/ImWidgetDataStorage.h"

#include <QMap>

namespace ui::im {

class ImWidgetDataStoragePrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImWidgetDataStoragePrivate(ImWidgetDataStorage* owner)
        : owner(owner)
    {
    }

    ImWidgetDataStorage* owner;
    QMap<brevont::domain::UserId, ImWidgetData> data;
};

} // namespace ui::im
