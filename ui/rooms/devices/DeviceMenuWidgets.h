#pragma once

#include "ui/rooms/menus/BaseMenuWidget.h"

#include <QPair>
#include <QVector>

#include <memory>

namespace ui::rooms {

class DevicesAreaWidget;
class NoDevicesFoundPlaceholder;
class CameraMenuWidgetPrivate;
class SpeakerMenuWidgetPrivate;

// The cameras, by name, with the selected one checked and the video settings entry.
class CameraMenuWidget : public BaseMenuWidget
{
    Q_OBJECT

public:
    explicit CameraMenuWidget(QWidget* parent = nullptr);
    ~CameraMenuWidget() override;

    void setDevices(const QStringList& names);
    // The first camera of that name is checked; an unknown name checks nothing.
    void setSelectedDevice(const QString& name);

    DevicesAreaWidget* devicesArea() const;
    QWidget* container() const;
    QWidget* settingsButton() const;
    NoDevicesFoundPlaceholder* placeholder() const;

signals:
    void deviceSelected(QString deviceName);
    void videoSettingsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<CameraMenuWidgetPrivate> d;
};

// The speakers, by id, with the selected one checked and the audio settings entry.
class SpeakerMenuWidget : public BaseMenuWidget
{
    Q_OBJECT

public:
    explicit SpeakerMenuWidget(QWidget* parent = nullptr);
    ~SpeakerMenuWidget() override;

    void setDevices(const QVector<QPair<int, QString>>& devices);
    void setSelectedDevice(int id);

    DevicesAreaWidget* devicesArea() const;
    QWidget* container() const;
    QWidget* settingsButton() const;
    NoDevicesFoundPlaceholder* placeholder() const;

signals:
    void deviceSelected(int deviceId);
    void audioSettingsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SpeakerMenuWidgetPrivate> d;
};

} // namespace ui::rooms
