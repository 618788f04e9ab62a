#pragma once

#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::video {

class PrivateRoomGalleryViewAreaPrivate;

// A private room's member tiles, all of one 4:3 size, in rows and columns chosen by their number,
// the block centred and a short last row centred under the others.
class PrivateRoomGalleryViewArea : public QWidget
{
    Q_OBJECT

public:
    explicit PrivateRoomGalleryViewArea(QWidget* parent = nullptr);
    ~PrivateRoomGalleryViewArea() override;

    void addWidget(QWidget* widget);
    // The caller keeps the widget; it only loses its parent here.
    void removeWidget(QWidget* widget);
    void removeAllWidgets();
    bool contains(QWidget* widget) const;
    int count() const;

    // Rows and columns for that many tiles.
    static QPair<int, int> gridFor(int count);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<PrivateRoomGalleryViewAreaPrivate> d;
};

// The gallery over a separator line over the room's buttons panel, on white.
class PrivateRoomVideoBarWidget : public QWidget
{
    Q_OBJECT

public:
    PrivateRoomVideoBarWidget(PrivateRoomGalleryViewArea* gallery, QWidget* buttonPanel, QWidget* parent = nullptr);

    PrivateRoomGalleryViewArea* gallery() const { return gallery_; }

private:
    PrivateRoomGalleryViewArea* gallery_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
};

} // namespace ui::video
