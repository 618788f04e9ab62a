#pragma once

#include <QObject>
#include <QPointer>

namespace diduda {
class ButtonGroup;
class CheckBox;
class ComboBox;
class PlainText;
class RadioButton;
} // namespace diduda

namespace ui::settings {

class GeneralPage;

class GeneralPagePrivate : public QObject
{
public:
    void retranslate();

    GeneralPage* q = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::CheckBox* startWithSystemCheckBox = nullptr;
    diduda::CheckBox* autoAwayCheckBox = nullptr;
    diduda::CheckBox* autoLoginCheckBox = nullptr;
    // Why automatic log-in is off where it cannot happen; hidden while it is a choice.
    diduda::PlainText* autoLoginReason = nullptr;
    QPointer<QWidget> twoStepVerificationSection;
    diduda::PlainText* languageLabel = nullptr;
    diduda::ComboBox* languageComboBox = nullptr;
    diduda::PlainText* micHotkeyLabel = nullptr;
    diduda::ComboBox* micHotkeyComboBox = nullptr;
    diduda::PlainText* defaultStatusLabel = nullptr;
    diduda::ComboBox* defaultStatusComboBox = nullptr;
    diduda::PlainText* startPageLabel = nullptr;
    diduda::RadioButton* featuredRadioButton = nullptr;
    diduda::RadioButton* allRoomsRadioButton = nullptr;
    diduda::RadioButton* myRoomsRadioButton = nullptr;
    diduda::RadioButton* homeRadioButton = nullptr;
    diduda::ButtonGroup* startPageGroup = nullptr;
};

} // namespace ui::settings
