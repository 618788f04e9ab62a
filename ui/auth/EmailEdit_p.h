#pragma once

#include "ui/auth/EmailEdit.h"

#include <QObject>

namespace diduda {
class LineEdit;
} // namespace diduda

namespace ui::widgets {
class SvgImage;
} // namespace ui::widgets

namespace ui::auth {

class EmailEditPrivate : public QObject
{
public:
    explicit EmailEditPrivate(EmailEdit* q);

    void retranslate();

    diduda::LineEdit* lineEdit = nullptr;
    ui::widgets::SvgImage* validMark = nullptr;
    EmailEdit* q = nullptr;
};

} // namespace ui::auth
