#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

class QMimeData;

namespace diduda {

// Drag-and-drop decisions and data for a List; the list never moves rows itself.
class IListDragDropHandler
{
public:
    virtual ~IListDragDropHandler() = default;

    virtual bool canAcceptFormat(const QString& format) = 0;
    // A new object; the drag takes it over.
    virtual QMimeData* mimeData(const std::vector<int>& indexes) = 0;
    virtual void dropMimeData(int index, const QMimeData* data) = 0;
    virtual QPixmap dragPixmap(const std::vector<int>& indexes) = 0;
};

} // namespace diduda
