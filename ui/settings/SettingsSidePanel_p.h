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
    // The checked page's button, or null.
    diduda::FlatButton* checkedButton() const;
    // The focus the panel gets when the window opens or a page changes under it belongs to the
    // chosen page's button, not to the first one in the Tab order.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The focus asked for while the panel was hidden, given once it shows.
    void takePendingFocus();

    bool focusPending = false;

    SettingsSidePanel* q;
    diduda::FlatButton* backButton = nullptr;
    QWidget* backButtonPlaceholder = nullptr;
    diduda::ButtonGroup* categoryGroup = nullptr;
    QVector<diduda::FlatButton*> categoryButtons;
    diduda::FlatButton* logOutButton = nullptr;
};

} // namespace ui::settings
