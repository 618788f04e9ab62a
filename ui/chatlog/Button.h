#pragma once

#include "diduda/FlatButton.h"
#include "ui/chatlog/FontScale.h"

#include <memory>

namespace ui::chatlog {

class ButtonPrivate;

// Small rounded action button of gift, sticker and system rows: font, radius, height and width follow
// the chat font scale and its own text.
class Button : public diduda::FlatButton
{
    Q_OBJECT

public:
    Button(int fontKind, FontScale scale, QWidget* parent = nullptr);
    ~Button() override;

    void setText(const QString& text) override;
    void setFontScale(FontScale scale);
    // 0 or less: no limit. Lowers the maximum width at once; the width follows on the next fit.
    void setWidthLimit(int limit);

    static QSize sizeForText(const QString& text, int widthLimit, int fontKind, FontScale scale);

private:
    friend class ButtonPrivate;
    std::unique_ptr<ButtonPrivate> d;
};

} // namespace ui::chatlog
