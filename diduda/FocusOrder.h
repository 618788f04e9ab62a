#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace diduda {

// Tab goes through `root`'s panels in the order `panels` names them, the reading order of their
// places, each panel's own stops staying in their order. Qt keeps a window's stops in the order
// the widgets were made or moved into it, so lists filled later, pages swapped in and views a web
// engine adds land at the chain's end: the order is put back before each Tab and Shift+Tab inside
// the window, the deepest roots first, so that an outer root moves an inner one's ordered panels
// as one piece. Null panels are skipped. Held while `root` lives.
void keepFocusOrder(QWidget* root, std::function<QList<QWidget*>()> panels);

} // namespace diduda
