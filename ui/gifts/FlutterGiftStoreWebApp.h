#pragma once

#include "ui/gifts/GiftStorePages.h"

namespace ui::gifts {

// The web application store over the embedded web application's screen of that route ("gift_store");
// null for a route the application does not have. The start-up installs it as the store's maker.
GiftStoreWebApp* createFlutterGiftStoreWebApp(const QString& pageKind, QWidget* parent);

} // namespace ui::gifts
