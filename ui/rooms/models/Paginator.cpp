/*
 * Walks a list of room ids in chunks by keeping only a position. The caller takes nextChunk(),
 * fetches the details and calls advance() once they have come, so a failed chunk can be asked for
 * again. The loading flag is a note for the caller and blocks nothing here.
 */
#include "ui/rooms/models/Paginator.h"

#include "core/Core.h"
#include "core/router/Router.h"

#include <QDebug>

#include <algorithm>

namespace ui::rooms::models {

namespace {

constexpr int kDefaultPaginatorChunkSize = 25;

int paginatorChunkSizeSetting()
{
    auto* core = core::Core::instance();
    auto* router = core ? core->router() : nullptr;
    return router ? router->roomsBrowserPaginatorChunkSize() : kDefaultPaginatorChunkSize;
}

} // namespace

Paginator::Paginator(QObject* parent)
    : Paginator(paginatorChunkSizeSetting(), parent)
{
}

Paginator::Paginator(int chunkSize, QObject* parent)
    : QObject(parent)
    // Below 1 a chunk would never move the position on (or move it back).
    , chunkSize_(chunkSize < 1 ? kDefaultPaginatorChunkSize : chunkSize)
{
}

void Paginator::setRoomIds(const std::vector<brevont::domain::RoomId>& ids)
{
    ids_ = ids;
    position_ = 0;
    // The cast to int comes before the subtraction, so an empty list logs -1 instead of a wrapped
    // unsigned value.
    qDebug() << "paginator log: roomsIds last index is" << int(ids_.size()) - 1 << "chunk size is" << chunkSize_;
}

bool Paginator::hasMore() const
{
    return position_ < int(ids_.size());
}

// With 60 ids and a chunk size of 25 the ends are 25, 50 and 60.
int Paginator::chunkEnd() const
{
    return std::min(position_ + chunkSize_, int(ids_.size()));
}

// Leaves the position alone, and is empty once the position has reached the end.
std::vector<brevont::domain::RoomId> Paginator::nextChunk() const
{
    return std::vector<brevont::domain::RoomId>(ids_.begin() + position_, ids_.begin() + chunkEnd());
}

int Paginator::advance()
{
    position_ = chunkEnd();
    return position_;
}

void Paginator::setLoading(bool loading)
{
    if (loading)
        qDebug() << "paginator log: loading started. Chunk first index" << position_ << "chunk last index"
                 << chunkEnd() - 1;
    else
        qDebug() << "paginator log: loading finished.";
    loading_ = loading;
}

bool Paginator::isLoading() const
{
    return loading_;
}

} // namespace ui::rooms::models
