#pragma once

class QHBoxLayout;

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
    QHBoxLayout* buttonRow = nullptr;
};

} // namespace ui::zez
