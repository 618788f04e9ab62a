#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace ui::settings {

class AppearancePage;
class AppearancePageControllerPrivate;

// Window mode, contact list layout, the chat log's avatars, font size and group spacing (stored
// once per 500 ms of slider steps), incoming messages in black, and the own text colour chosen
// on the web application's "text_color" page.
class AppearancePageController : public QObject, public PageController
{
    Q_OBJECT

public:
    AppearancePageController();
    ~AppearancePageController() override;

    QWidget* page() override;
    AppearancePage* appearancePage() const;
    void reload() override;
    void close() override {}
    void activate() override {}
    void deactivate() override {}

signals:
    // After the user changed the window mode and it was stored.
    void multiWindowModeChanged();

private:
    std::unique_ptr<AppearancePageControllerPrivate> d;
};

} // namespace ui::settings
