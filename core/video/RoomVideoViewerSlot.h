#pragma once

#include <QObject>

#include <memory>

namespace core::video {

class Viewer;

// A place that shows one camera of a room: another member's (kind 0) or the own one (kind 1).
// Empty while it holds no viewer.
class RoomVideoViewerSlot : public QObject
{
    Q_OBJECT

public:
    explicit RoomVideoViewerSlot(int kind);
    ~RoomVideoViewerSlot() override;

    int kind() const;
    bool isEmpty() const;
    std::shared_ptr<Viewer> viewer() const;
    void setViewer(std::shared_ptr<Viewer> viewer);
    void clear();

signals:
    void changed();

private:
    const int kind_;
    std::shared_ptr<Viewer> viewer_;
};

} // namespace core::video
