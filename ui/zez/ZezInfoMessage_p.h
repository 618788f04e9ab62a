#pragma once

class QVBoxLayout;

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::zez {

class ZezInfoMessagePrivate
{
public:
    diduda::PlainText* title = nullptr;
    diduda::PlainText* text = nullptr;
    diduda::FlatButton* okButton = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    // The Ok button's row, or the rows of the link buttons.
    QVBoxLayout* buttonRows = nullptr;
};

} // namespace ui::zez
