#pragma once

#include <QObject>

namespace diduda {
class ButtonGroup;
class CheckBox;
class PlainText;
class RadioButton;
} // namespace diduda

namespace ui::settings {

class MessagingPage;

class MessagingPagePrivate : public QObject
{
public:
    void retranslate();

    MessagingPage* q = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::CheckBox* openInNewWindowCheckBox = nullptr;
    diduda::PlainText* blurLabel = nullptr;
    diduda::RadioButton* blurAllRadioButton = nullptr;
    diduda::RadioButton* blurNonZulsRadioButton = nullptr;
    diduda::RadioButton* blurNoneRadioButton = nullptr;
    diduda::ButtonGroup* blurGroup = nullptr;
};

} // namespace ui::settings
