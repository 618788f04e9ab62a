#pragma once

#include "ui/myuser/MyUserWidget.h"
#include "ui/style/SkinManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSize>
#include <QString>

namespace diduda {
class IconedButton;
}

namespace ui::widgets {

class AchievementWidget;
class Avatar;
class MyUserStatusButton;
class SvgImage;
class UsernameWidget;

class MyUserWidgetPrivate : public QObject
{
public:
    MyUserWidget* q = nullptr;
    Avatar* avatar = nullptr;
    UsernameWidget* nickname = nullptr;
    AchievementWidget* achievement = nullptr;
    SvgImage* giftIcon = nullptr;
    MyUserStatusButton* statusButton = nullptr;
    QWidget* buttonsRow = nullptr;
    diduda::IconedButton* subscriptionButton = nullptr;
    diduda::IconedButton* settingsButton = nullptr;
    diduda::IconedButton* searchButton = nullptr;
    diduda::IconedButton* addButton = nullptr;
    QWidget* searchEdit = nullptr;
    QString statusIconPath;
    bool hovered = false;
    int serviceTier = 0;
    ui::style::SkinDependentColor* bandColor = nullptr;
    QSize flairSize;

    void retranslateUi();
    void setIconButtonsVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::widgets
