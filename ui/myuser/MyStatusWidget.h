#pragma once

#include <QWidget>

#include <memory>

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui::widgets {

class MyStatusWidgetPrivate;

// The pop-up under the status button: the four statuses, the room broadcast switch and the custom
// status message.
class MyStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyStatusWidget(QWidget* parent = nullptr);
    ~MyStatusWidget() override;

    // Checks the broadcast switch and shows the room line (on) or the message editor (off).
    void setRoomBroadcast(bool on);
    bool isRoomBroadcastChecked() const;
    void setStatusMessage(const QString& text);
    QString statusMessage() const;
    void setInRoom(bool inRoom);
    bool isInRoom() const;

    static QString statusIconPath(int status);

    // Fits the pop-up to its sections; the width never changes.
    void adjustHeight();

signals:
    void onlineStatusButtonClicked();
    void awayStatusButtonClicked();
    void doNotDisturbStatusButtonClicked();
    void invisibleStatusButtonClicked();
    void roomBroadcastButtonClicked(bool checked);
    void okButtonClicked(const QString& statusMessage);
    void browseRoomsLinkClicked();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    diduda::FlatButton* createStatusButton(int status, const QString& text);

    friend class MyStatusWidgetPrivate;
    std::unique_ptr<MyStatusWidgetPrivate> d;
};

} // namespace ui::widgets
