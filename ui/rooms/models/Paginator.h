#pragma once

#include "domain/RoomId.h"

#include <QObject>

#include <vector>

namespace ui::rooms::models {

// The cursor over one list of room ids whose details are fetched a chunk at a time.
class Paginator : public QObject
{
    Q_OBJECT

public:
    // The chunk size is the configured one, read now; below 1 it is the compiled-in 25.
    explicit Paginator(QObject* parent = nullptr);
    Paginator(int chunkSize, QObject* parent);

    void setRoomIds(const std::vector<brevont::domain::RoomId>& ids);
    bool hasMore() const;
    // The end (not included) of the next chunk.
    int chunkEnd() const;
    std::vector<brevont::domain::RoomId> nextChunk() const;
    // Moves past the next chunk; the new position.
    int advance();
    void setLoading(bool loading);
    bool isLoading() const;
    int chunkSize() const { return chunkSize_; }
    int position() const { return position_; }

private:
    std::vector<brevont::domain::RoomId> ids_;
    int chunkSize_ = 25;
    int position_ = 0;
    bool loading_ = false;
};

} // namespace ui::rooms::models
