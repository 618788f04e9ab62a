#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace ui::settings {

class ChatRoomPageControllerPrivate;

// Room behaviour: video window size, webcam and video choices on joining, the feed filter bits
// and the highlight words, saved 3 s after the last edit or when the page closes.
class ChatRoomPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    ChatRoomPageController();
    ~ChatRoomPageController() override;

    QWidget* page() override;
    void reload() override;
    void close() override;
    void activate() override;
    void deactivate() override;

private:
    std::unique_ptr<ChatRoomPageControllerPrivate> d;
};

} // namespace ui::settings
