/*
 * Declares the state and widgets behind the pre-join screen. It is a QObject so that it can be
 * installed as an event filter on the avatar box. The widget pointers do not own anything; they
 * are filled by the screen's constructor.
 */
#pragma once

#include "ui/rooms/prejoin/PrivateRoomPreJoinScreen.h"

class QLabel;
class QVBoxLayout;

namespace diduda {
class CheckBox;
class FlatButton;
class PlainText;
class ScrollArea;
} // namespace diduda

namespace ui::video {
class PreviewBroadcasterViewerWidget;
}

namespace ui::rooms {

class PreJoinAvatarContainer;
class CamIsAlreadySharedMessage;

class PrivateRoomPreJoinScreenPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PrivateRoomPreJoinScreenPrivate(PrivateRoomPreJoinScreen* q)
        : q(q)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate();

    PrivateRoomPreJoinScreen* q;
    // Kept with the count below to rebuild their lines after a change of language.
    QString ownerName;
    int userCount = 0;
    // True while the camera preview replaces the avatar; setPreviewVisible() compares against it
    // to skip repeated requests.
    bool previewShown = false;
    diduda::ScrollArea* scrollArea = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* ownerLine = nullptr;
    diduda::PlainText* userCountLine = nullptr;
    PreJoinAvatarContainer* avatarBox = nullptr;
    QLabel* avatar = nullptr;
    diduda::PlainText* nickname = nullptr;
    video::PreviewBroadcasterViewerWidget* cameraPreview = nullptr;
    diduda::CheckBox* joinWithVideo = nullptr;
    diduda::CheckBox* muteMyMic = nullptr;
    diduda::CheckBox* dontShowAgain = nullptr;
    QWidget* messageBox = nullptr;
    CamIsAlreadySharedMessage* message = nullptr;
    QVBoxLayout* optionsLayout = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    diduda::FlatButton* joinButton = nullptr;
};

} // namespace ui::rooms
