#pragma once

#include <QWidget>

#include <memory>

class QMimeData;

namespace ui::widgets {

class ImageDropAreaPrivate;

// The veil over a conversation window while a picture is dragged onto it. Closes (and goes) on a
// drop, on a click, and one second after the drag leaves it or after it opens without one.
class ImageDropArea : public QWidget
{
    Q_OBJECT

public:
    // `parent`'s size at construction sets the panel's margins.
    ImageDropArea(const QString& recipientName, QWidget* parent);
    ~ImageDropArea() override;

signals:
    // The data lives only while this is emitted.
    void dropped(const QMimeData* mimeData);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ImageDropAreaPrivate> d;
};

} // namespace ui::widgets
