#pragma once

#include "ui/rooms/webcam/AutoPublishWidget.h"

#include <QMargins>
#include <QPixmap>

#include <memory>

namespace diduda {
class CheckBox;
class FlatButton;
class PlainText;
namespace base {
class DropShadow;
}
} // namespace diduda

namespace ui::rooms {

class AutoPublishWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    AutoPublishWidgetPrivate();
    ~AutoPublishWidgetPrivate() override;

    void retranslate();

    diduda::PlainText* heading = nullptr;
    diduda::PlainText* subheading = nullptr;
    diduda::PlainText* body = nullptr;
    diduda::CheckBox* autoStartOption = nullptr;
    diduda::FlatButton* okButton = nullptr;
    QPixmap headerPicture;
    std::unique_ptr<diduda::base::DropShadow> shadow;
    QMargins shadowMargins;
    // False where translucent windows show black: no shadow and no room for it.
    bool translucent = true;
};

} // namespace ui::rooms
