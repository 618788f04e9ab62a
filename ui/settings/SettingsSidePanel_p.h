#pragma once

#include <QObject>
#include <QVector>

class QWidget;

namespace diduda {
class ButtonGroup;
class FlatButton;
} // namespace diduda

namespace ui::settings {

class SettingsSidePanel;

class SettingsSidePanelPrivate : public QObject
{
public:
    explicit SettingsSidePanelPrivate(SettingsSidePanel* q)
        : q(q)
    {
    }

    void retranslate();

    SettingsSidePanel* q;
    diduda::FlatButton* backButton = nullptr;
    QWidget* backButtonPlaceholder = nullptr;
    diduda::ButtonGroup* categoryGroup = nullptr;
    QVector<diduda::FlatButton*> categoryButtons;
    diduda::FlatButton* logOutButton = nullptr;
};

} // namespace ui::settings
