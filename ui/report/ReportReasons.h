#pragma once

#include <QString>
#include <QVector>

namespace ui::report {

struct ReasonItem
{
    QString title;
    QString description;
    int index = -1;
};

// The nine reasons, translated now; the service gets the title as shown.
QVector<ReasonItem> reportReasons();

} // namespace ui::report
