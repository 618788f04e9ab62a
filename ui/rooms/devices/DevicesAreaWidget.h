#pragma once

#include "ui/controls/FancySwitcher.h"

#include <QWidget>

#include <memory>

namespace diduda {
class StateIndicator;
}

namespace ui::rooms {

class DevicesAreaWidgetPrivate;
class NoDevicesFoundPlaceholderPrivate;

// A titled list of checkable device entries keyed by id, at most six rows visible.
class DevicesAreaWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DevicesAreaWidget(QWidget* parent = nullptr);
    ~DevicesAreaWidget() override;

    void setTitle(const QString& title);
    QString title() const;
    void addDeviceButton(int id, const QString& text);
    void clearDeviceButtons();
    // Checks the entry and scrolls it into view on the next event-loop pass.
    void checkDeviceButton(int id);

    QList<QWidget*> deviceButtons() const;
    int checkedId() const;
    int scrollPosition() const;
    QWidget* scrollArea() const;

signals:
    void buttonClicked(int buttonId);

private:
    std::unique_ptr<DevicesAreaWidgetPrivate> d;
};

// Shown instead of the list when no device of the kind exists.
class NoDevicesFoundPlaceholder : public QWidget
{
    Q_OBJECT

public:
    explicit NoDevicesFoundPlaceholder(QWidget* parent = nullptr);
    ~NoDevicesFoundPlaceholder() override;

    void setPicture(const QPixmap& picture);
    void setTitle(const QString& title);
    void setDescription(const QString& description);
    void setButtonText(const QString& text);
    QString title() const;
    QString description() const;
    QString buttonText() const;
    QWidget* settingsButton() const;

signals:
    void settingsButtonClicked();

private:
    std::unique_ptr<NoDevicesFoundPlaceholderPrivate> d;
};

using controls::createFancySwitcher;

} // namespace ui::rooms
