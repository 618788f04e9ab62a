#pragma once

class QWidget;

namespace diduda {
class CheckBox;
class RadioButton;
} // namespace diduda

namespace ui::settings {

// A text row with a sliding switch at its right end; the pages set the object name and the text.
diduda::CheckBox* createSettingsCheckBox(QWidget* parent = nullptr);
// A full-width radio row whose rounded background follows hover, press and check.
diduda::RadioButton* createSettingsRadioButton(QWidget* parent = nullptr);

} // namespace ui::settings
