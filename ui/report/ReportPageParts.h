#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>

class QLabel;
class QWidget;

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::zez {
class LayeredWidget;
} // namespace ui::zez

// The pieces the report pages share.
namespace ui::report {

// A pill button 37 px high: the primary colours, or the outlined ones.
diduda::FlatButton* makeReportButton(QWidget* parent, bool primary, const QMargins& textMargins);
// The cross in a page's top-right corner, which rejects the page.
diduda::IconedButton* makeReportCloseButton(zez::LayeredWidget* page);
// A word-wrapped, left-aligned text that never reads its text as markup.
diduda::PlainText* makeReportText(QWidget* parent, const QFont& font, const QColor& color);
// A word-wrapped label with one link in it (the link colour blue, the rest `textColor`).
QLabel* makeReportLinkLabel(QWidget* parent, int fixedWidth, const QColor& textColor);

} // namespace ui::report
