#include "ui/widgets/FlutterPageRoute.h"

#include <map>

namespace ui::widgets {

QString flutterPageRoute(int pageKind)
{
    // Built once, on the first call; the initialisation of a local static is thread-safe.
    static const std::map<int, QString> routes = { { 0, QStringLiteral("text_color") },
        { 1, QStringLiteral("gift_store") }, { 2, QStringLiteral("incoming_call") },
        { 3, QStringLiteral("outgoing_call") }, { 4, QStringLiteral("rewards_page") },
        { 5, QStringLiteral("room_password") } };
    const auto it = routes.find(pageKind);
    return it == routes.end() ? QString() : it->second;
}

} // namespace ui::widgets
