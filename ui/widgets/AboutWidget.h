#pragma once

#include "ui/zez/LayeredWidgetKV.h"

#include <memory>

class QObject;

namespace ui::widgets {

class AboutWidgetPrivate;

// The program's name, version, build date and the licence notices of what it bundles, in a window
// of its own.
class AboutWidget : public ui::zez::LayeredWidgetKV
{
    Q_OBJECT

public:
    AboutWidget();
    ~AboutWidget() override;

    QString versionText() const;
    QString buildDateText() const;
    QString licenceText() const;

    bool showsInOwnWindow(QWidget* host) const override;
    bool handlesKeys() const override;

private:
    std::unique_ptr<AboutWidgetPrivate> d;
};

} // namespace ui::widgets

namespace ui {

// Brings the one About window to the front, or makes it and shows it over the parent's window.
void showAboutWidget(QObject* parent);
// The open About window, if any.
widgets::AboutWidget* aboutWidget();

} // namespace ui
