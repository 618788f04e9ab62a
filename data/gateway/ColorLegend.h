#pragma once

#include <QString>
#include <QVector>

namespace brevont
{
namespace data
{

// The server's colour legend: named colours the chat protocol refers to by name.
class ColorLegend
{
public:
    struct Entry
    {
        QString first;
        QString second;
        QString color;
    };

    QVector<Entry> entries;
};

} // namespace data
} // namespace brevont
