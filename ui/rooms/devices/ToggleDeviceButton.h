#pragma once

#include "diduda/base/StateColors.h"

#include <QWidget>

#include <memory>

namespace ui::rooms {

class ToggleDeviceButtonPrivate;
class ToggleMicButtonPrivate;

// A split button for one of the user's devices: the square left part switches it, the narrow right
// part opens its menu. The owner sets the state once the device has followed a click.
class ToggleDeviceButton : public QWidget
{
    Q_OBJECT

public:
    ToggleDeviceButton(const QString& iconPath, const QString& arrowSvgPath,
        const QString& disabledArrowSvgPath, const diduda::StateColors& colors, QWidget* parent = nullptr);
    ~ToggleDeviceButton() override;

    // 0 on, anything else off.
    void setDeviceState(int state);
    int deviceState() const;
    void setToggleAccessibleName(const QString& name);
    void setMenuAccessibleName(const QString& name);

    QWidget* leftPart() const;
    QWidget* rightPart() const;

signals:
    void clicked();
    void menuClicked();

private:
    std::unique_ptr<ToggleDeviceButtonPrivate> d;
};

// The top panel's microphone split button, whose icon can also show the input level.
class ToggleMicButton : public QWidget
{
    Q_OBJECT

public:
    explicit ToggleMicButton(QWidget* parent = nullptr);
    ~ToggleMicButton() override;

    void setMicOn(bool on);
    void setMicLevel(double level);
    bool isMicOff() const;
    void setToggleAccessibleName(const QString& name);
    void setMenuAccessibleName(const QString& name);

    QWidget* leftPart() const;
    QWidget* rightPart() const;

signals:
    void clicked();
    void menuClicked();

private:
    std::unique_ptr<ToggleMicButtonPrivate> d;
};

ToggleDeviceButton* createTopCameraToggleButton();
ToggleDeviceButton* createTopSpeakerToggleButton();
ToggleMicButton* createTopMicToggleButton();
ToggleDeviceButton* createBottomCameraToggleButton();
ToggleDeviceButton* createBottomMicToggleButton();
ToggleDeviceButton* createBottomSpeakerToggleButton();

// The arrow picture the right part shows now ("normal" or "disabled"), for tests and shots.
QString toggleArrowKind(const QWidget* rightPart);

} // namespace ui::rooms
