#pragma once

#include "ui/widgets/ImageDropArea.h"

#include <QTimer>

class QVBoxLayout;

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::widgets {

class ImageDropAreaPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImageDropAreaPrivate(ImageDropArea* owner)
        : owner(owner)
    {
    }

    void setTexts();

    diduda::PlainText* title = nullptr;
    diduda::PlainText* subtitle = nullptr;
    QString recipientName;
    // A child of the overlay, found by its object name in tests.
    QTimer* closeTimer = nullptr;
    ImageDropArea* owner;
    QVBoxLayout* layout = nullptr;
    // False where see-through windows show black: the tint is then painted as it looks over white.
    bool translucent = true;
};

} // namespace ui::widgets
