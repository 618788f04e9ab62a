#pragma once

class QWidget;

namespace ui::widgets {

class UsernameWidget;

// A user-name widget that shows the big-spender badge pop-up on hover.
UsernameWidget* createUsernameWidget(QWidget* parent);
// A user-name widget without the pop-up.
UsernameWidget* createPlainUsernameWidget(QWidget* parent);

} // namespace ui::widgets
