#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class MutedNotificationWidgetPrivate;

// The short message in the middle of the screen when the user's microphone is muted in a room.
// Its controller places, shows and deletes it.
class MutedNotificationWidget : public QWidget
{
    Q_OBJECT

public:
    enum MuteReason : int {
        SelfMuted = 0,
        MutedByAdmin = 1,
    };

    MutedNotificationWidget(QWidget* parent, MuteReason reason);
    ~MutedNotificationWidget() override;

    void setRoomName(const QString& name);
    QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MutedNotificationWidgetPrivate> d;
};

} // namespace ui::rooms
