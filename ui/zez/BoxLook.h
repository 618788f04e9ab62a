#pragma once

#include <QString>

class QWidget;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

// The look shared by the message cards of the layer: a white card 400 wide, a light title, wrapped
// body text, a filled blue button for the answer the card asks for and outlined ones for the others.
namespace ui::zez::boxlook {

constexpr int kCardWidth = 400;

// The card's main layout with its margins and spacing.
QVBoxLayout* cardLayout(QWidget* card);
diduda::PlainText* titleLabel(QWidget* parent);
diduda::PlainText* bodyLabel(QWidget* parent);
diduda::FlatButton* button(const QString& text, QWidget* parent);
diduda::FlatButton* secondaryButton(const QString& text, QWidget* parent);

} // namespace ui::zez::boxlook
