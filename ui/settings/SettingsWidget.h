#pragma once

#include "ui/settings/SettingsCategory.h"

#include <QPair>
#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::settings {

class SettingsSidePanel;
class SettingsWidgetPrivate;

// The settings body: the side panel beside an animated stack of the pages, centred on wide
// windows with the panel's grey reaching the left edge and the pages' white the right one.
class SettingsWidget : public QWidget
{
    Q_OBJECT

public:
    SettingsWidget(SettingsSidePanel* sidePanel, QWidget* parent = nullptr);
    ~SettingsWidget() override;

    // The body neither creates nor deletes pages; the stack adopts them.
    void addPages(const QVector<QPair<SettingsCategory, QWidget*>>& pages);
    // Animated while the body is visible, at once otherwise.
    void setCurrentPage(SettingsCategory category);
    QWidget* currentPage() const;

signals:
    void languageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SettingsWidgetPrivate> d;
};

} // namespace ui::settings
