#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class MyStatusMessageWidgetPrivate;

// The custom status section of the status pop-up: the room line while broadcasting, else the
// own message, edited in place with accept and decline.
class MyStatusMessageWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode {
        RoomInfo = 0,
        Status = 1,
        Editing = 2,
    };

    explicit MyStatusMessageWidget(QWidget* parent = nullptr);
    ~MyStatusMessageWidget() override;

    void showRoomInfo();
    void showStatus();
    void startEditing();
    Mode mode() const;

    // Kept back while editing and shown when editing ends.
    void setStatusMessage(const QString& text);
    // The editor's text, emoji as characters.
    QString text() const;
    void setInRoom(bool inRoom);

signals:
    void okClicked(const QString& statusMessage);
    void heightChanged();
    void browseRoomsLinkClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MyStatusMessageWidgetPrivate;
    std::unique_ptr<MyStatusMessageWidgetPrivate> d;
};

} // namespace ui::widgets
