#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace ui::rooms {

class PrivateRoomPreJoinScreenPrivate;

// What the user sees before entering a private room: the room, its owner and member count, the
// own avatar or camera preview, three options and Cancel / Join Room. Reads and writes no settings.
class PrivateRoomPreJoinScreen : public QWidget
{
    Q_OBJECT

public:
    struct Data
    {
        QString roomName;
        QString ownerName;
        QString nickname;
        QPixmap avatar;
        bool joinWithVideo = false;
        bool muteMyMic = false;
        bool dontShowAgain = false;
    };

    explicit PrivateRoomPreJoinScreen(QWidget* parent = nullptr);
    ~PrivateRoomPreJoinScreen() override;

    void setData(const Data& data);
    void setUserCount(int count);
    void setJoinWithVideoChecked(bool checked);
    void setJoinWithVideoEnabled(bool enabled);
    void setPreviewVisible(bool visible);
    void showCamIsAlreadySharedMessage(const QString& text);
    void hideCamIsAlreadySharedMessage();
    void setControlsDisabled(bool disabled);
    static QSize avatarSize();

    bool isPreviewShown() const;

signals:
    void joinClicked();
    void backClicked();
    void joinWithVideoClicked(bool checked);
    void muteMyMicClicked(bool checked);
    void dontShowAgainClicked(bool checked);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<PrivateRoomPreJoinScreenPrivate> d;
};

} // namespace ui::rooms
