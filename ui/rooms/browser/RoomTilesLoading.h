#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class RoomTilesLoadingPrivate;

// The row at the end of a room list while its next chunk is on its way: a small ring spinner over
// "Loading rooms".
class RoomTilesLoading : public QWidget
{
    Q_OBJECT

public:
    explicit RoomTilesLoading(QWidget* parent = nullptr);
    ~RoomTilesLoading() override;

    // The row's size in the room table (only the height is used).
    static QSize tileSize();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomTilesLoadingPrivate> d;
};

} // namespace ui::rooms
