/*
 * Holds the child widgets of the confirmation card; they are null until its constructor creates
 * them, and the card owns them as their Qt parent.
 */
#pragma once

class QLayout;

namespace diduda {
class CheckBox;
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::zez {

class ConfirmationMessageBoxPrivate
{
public:
    diduda::PlainText* title = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::PlainText* points = nullptr;
    diduda::PlainText* note = nullptr;
    diduda::CheckBox* checkBox = nullptr;
    diduda::FlatButton* acceptButton = nullptr;
    diduda::FlatButton* rejectButton = nullptr;
};

} // namespace ui::zez
