#pragma once

#include <QColor>
#include <QString>
#include <QVector>

namespace brevont::data {

// The server's colour legend: named colours the chat protocol refers to by name.
class ColorLegend
{
public:
    struct Entry
    {
        QString first;
        QString second;
        // "(r,g,b,a)" in decimal.
        QString color;
    };

    // The legend the server sent last, in its order.
    void replace(QVector<Entry> newEntries);
    // The colour of the first entry whose first or second text is the name; black when no
    // entry has it or its colour text is not four numbers.
    QColor color(const QString& name) const;

    QVector<Entry> entries;
};

} // namespace brevont::data
