#pragma once

#include <QColor>
#include <QSize>

class QLabel;
class QWidget;

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
} // namespace diduda

// The pieces the message-cast and update banners share: the teal strip of the main window and the
// green card of multi-window mode.
namespace ui::widgets::banner {

QColor stripColor();
QColor cardColor();

// The banner picture, rendered once at its scaled size.
QLabel* makeIcon(const char* path, QSize size, QWidget* parent);
// The close button, its icon at the image's own size.
diduda::IconedButton* makeCloseButton(const char* path, QSize size, QWidget* parent);
// White text; it wraps on the cards only.
diduda::PlainText* makeText(bool wrap, QWidget* parent);

enum class ButtonColors {
    OnStrip,
    OnCard,
};
// A rounded text button; `capWidth` false leaves it as wide as its text asks.
diduda::FlatButton* makeTextButton(ButtonColors colors, bool capWidth, QWidget* parent);

} // namespace ui::widgets::banner
