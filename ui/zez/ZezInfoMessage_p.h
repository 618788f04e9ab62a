#pragma once

#include <QMargins>

#include <climits>

class QScrollArea;
class QVBoxLayout;
class QWidget;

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
    // Holds the title and the text, in `scroll`.
    QWidget* body = nullptr;
    QScrollArea* scroll = nullptr;
    // The most height the title and text get before they scroll (set as the card is fitted).
    int bodyRoom = INT_MAX;
    int bodyHeightFor(int cardWidth, const QMargins& margins) const;
    diduda::FlatButton* okButton = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    // The Ok button's row, or the rows of the link buttons.
    QVBoxLayout* buttonRows = nullptr;
};

} // namespace ui::zez
