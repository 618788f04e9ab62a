/*
 * Holds non-owning pointers to the About window's widgets; the constructor fills them in and Qt's
 * parent ownership deletes them.
 */
#pragma once

class QPlainTextEdit;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class AboutWidgetPrivate
{
public:
    diduda::PlainText* name = nullptr;
    diduda::PlainText* version = nullptr;
    diduda::PlainText* buildDate = nullptr;
    QPlainTextEdit* licences = nullptr;
    diduda::FlatButton* closeButton = nullptr;
};

} // namespace ui::widgets
