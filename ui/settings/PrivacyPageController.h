#pragma once

#include "ui/settings/PageController.h"

#include <QObject>

#include <memory>

namespace ui::settings {

class PrivacyPageControllerPrivate;

// The own privacy level (on the server, sent 1.5 s after the last change), the going-live
// master switch, and the blocked members.
class PrivacyPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    PrivacyPageController();
    ~PrivacyPageController() override;

    QWidget* page() override;
    void reload() override;
    void close() override {}
    void activate() override {}
    void deactivate() override {}

private:
    std::unique_ptr<PrivacyPageControllerPrivate> d;
};

} // namespace ui::settings
