#pragma once

#include "ui/settings/PageController.h"
#include "ui/settings/SettingsCategory.h"

#include <QObject>
#include <QPointer>

namespace ui::widgets {
class CaptionedPage;
}

namespace ui::settings {

// A category whose page comes with its own feature: the page names the category and keeps no
// settings yet.
class CaptionedPageController : public QObject, public PageController
{
    Q_OBJECT

public:
    explicit CaptionedPageController(SettingsCategory category);
    ~CaptionedPageController() override;

    QWidget* page() override;
    void reload() override {}
    void close() override {}
    void activate() override {}
    void deactivate() override {}

private:
    QPointer<widgets::CaptionedPage> page_;
};

} // namespace ui::settings
