#pragma once

#include "diduda/WindowContainerBase.h"

#include <memory>

class QMenu;

namespace diduda {

class WindowContainerPrivate;

// A frameless window with the program's coloured header: an optional window-menu button and
// title picture, and minimise, maximise or restore, and close buttons. A window with a parent
// offers only closing.
class WindowContainer : public WindowContainerBase
{
    Q_OBJECT

public:
    explicit WindowContainer(QWidget* parent = nullptr);
    ~WindowContainer() override;

    void setHeaderColor(const QColor& color);
    // The title picture, `topMargin` below the header's top; hidden for a null picture.
    void setTitlePixmap(const QPixmap& pixmap, int topMargin);
    void setTitleVisible(bool visible);
    // Not owned; the menu button shows exactly while a menu is set.
    void setMenu(QMenu* menu);
    void setMenuButtonVisible(bool visible);
    void setHeaderHeight(int height);
    int headerHeight() const;

    void setMinimizable(bool minimizable) override;
    void setMaximizable(bool maximizable) override;
    void onMaximized() override;
    void onRestored() override;

private:
    std::unique_ptr<WindowContainerPrivate> d;
};

} // namespace diduda
