#pragma once

#include <QString>

namespace ui::widgets {

// The embedded web application's route of a page kind: 0 "text_color", 1 "gift_store",
// 2 "incoming_call", 3 "outgoing_call", 4 "rewards_page", 5 "room_password"; empty for others.
QString flutterPageRoute(int pageKind);

} // namespace ui::widgets
