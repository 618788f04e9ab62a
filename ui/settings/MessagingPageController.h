#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace ui::settings {

class MessagingPageControllerPrivate;

// Shows and stores the double-click-to-detach choice and the chat-log image blur policy.
class MessagingPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    MessagingPageController();
    ~MessagingPageController() override;

    QWidget* page() override;
    void reload() override;
    void close() override;
    void activate() override;
    void deactivate() override;

private:
    std::unique_ptr<MessagingPageControllerPrivate> d;
};

} // namespace ui::settings
