#pragma once

#include "core/qos/IQosUnit.h"

#include <QWidget>

#include <memory>

namespace ui::video {

class GridVideoBarHeaderPrivate;

// The strip above a room's webcam grid: view all, own webcam, settings and hide, at its right end.
class GridVideoBarHeader : public QWidget
{
    Q_OBJECT

public:
    explicit GridVideoBarHeader(QWidget* parent = nullptr);
    ~GridVideoBarHeader() override;

    void setWebcamButtonVariant(int variant);
    void setWebcamButtonEnabled(bool enabled);
    void setWebcamButtonToolTip(const QString& toolTip);
    void setViewAllButtonVisible(bool visible);
    // How many of the room's cameras found no place on the screen; none hides the line.
    void setLeftOutCount(int count);
    QString leftOutText() const;

    QWidget* viewAllButton() const;
    QWidget* webcamButton() const;
    QWidget* settingsButton() const;
    QWidget* minimizeButton() const;

signals:
    void viewAllButtonClicked();
    void webcamButtonClicked();
    void settingsButtonClicked();
    void minimizeButtonClicked();
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<GridVideoBarHeaderPrivate> d;
};

} // namespace ui::video

namespace ui::qos {

// One usage record per click of a grid header button.
class GridVideoBarHeaderUnit : public core::qos::IQosUnit
{
    Q_OBJECT

public:
    explicit GridVideoBarHeaderUnit(ui::video::GridVideoBarHeader* header);
};

} // namespace ui::qos
