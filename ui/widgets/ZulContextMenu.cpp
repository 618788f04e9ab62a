#include "ui/widgets/ZulContextMenu.h"

#include "ui/im/ImWidgetManager.h"

namespace ui::widgets {

class ZulContextMenuPrivate
{
public:
    QPointer<ImWidgetManager> imWidgetManager;
};

ZulContextMenu::ZulContextMenu()
    : d(std::make_unique<ZulContextMenuPrivate>())
{
    setObjectName(QStringLiteral("ZulContextMenu"));
}

ZulContextMenu::~ZulContextMenu() = default;

void ZulContextMenu::setImWidgetManager(QPointer<ImWidgetManager> manager)
{
    d->imWidgetManager = std::move(manager);
}

QPointer<ImWidgetManager> ZulContextMenu::imWidgetManager() const
{
    return d->imWidgetManager;
}

void ZulContextMenu::retranslate()
{
    // The items are built per showing from the current language; nothing is kept translated.
}

} // namespace ui::widgets
