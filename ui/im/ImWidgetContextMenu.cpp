/*
 * Keeps one set of menu entries for the lifetime of the object and a new menu for each showing.
 * The constructor makes the entries and connects each one to a signal of ImWidgetContextMenu.
 * show() picks entries by its options, fills in the peer's name where needed, runs the menu until
 * it closes and deletes it; the entries stay, as their parent is this object and not the menu.
 * retranslate() renews the fixed texts, while those with a name are set anew in show().
 */
#include "ui/im/ImWidgetContextMenu.h"

#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

namespace ui::im {

class ImWidgetContextMenuPrivate
{
public:
    explicit ImWidgetContextMenuPrivate(ImWidgetContextMenu* owner)
        : owner(owner)
    {
    }

    ImWidgetContextMenu* owner;
    diduda::menu::TextAction* attach = nullptr;
    diduda::menu::TextAction* detach = nullptr;
    diduda::menu::TextAction* addToZulList = nullptr;
    diduda::menu::TextAction* removeFromZulList = nullptr;
    diduda::menu::TextAction* clearHistory = nullptr;
    diduda::menu::TextAction* block = nullptr;
    diduda::menu::TextAction* unblock = nullptr;
    diduda::menu::TextAction* report = nullptr;
    diduda::menu::TextAction* mute = nullptr;
    diduda::menu::TextAction* unmute = nullptr;
    // Every entry that the constructor makes, so that show() can reset them all without naming
    // each.
    QVector<diduda::menu::TextAction*> actions;
};

namespace {

// Looks the text up at run time. The callers wrap their literals in QT_TRANSLATE_NOOP because the
// translation tools collect literals and could not find them through this function's variables.
QString imMenuText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

ImWidgetContextMenu::ImWidgetContextMenu(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ImWidgetContextMenuPrivate>(this))
{
    const QMargins withIcon = helpers::dpiScaledMargins(QMargins(10, 5, 20, 5));
    // Entries without an icon start further right, by 24 scaled pixels: at scale 1 the left margin
    // is 10 + 24 = 34 instead of 10, with the other three sides equal.
    const QMargins withoutIcon = withIcon + QMargins(helpers::dpiScaledX(24), 0, 0, 0);
    using M = ImWidgetContextMenu;
    // Makes one entry, with the icon constructor and the narrow margin only when an icon is given,
    // and forwards its triggered signal to the given member signal. Appending to actions here is
    // what lets show() clear its highlight later.
    const auto make = [this, withIcon, withoutIcon](const QString& text, const QString& icon,
                          const QString& accessible, void (M::*signal)()) {
        auto* action = icon.isEmpty() ? new diduda::menu::TextAction(text, this)
                                      : new diduda::menu::TextAction(text, icon, this);
        action->setContentsMargins(icon.isEmpty() ? withoutIcon : withIcon);
        if (!accessible.isEmpty())
            action->setAccessibleText(accessible);
        connect(action, &QAction::triggered, this, signal);
        d->actions.append(action);
        return action;
    };
    const QString common = QStringLiteral(":/resources/images/common/");
    d->attach = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Attach IM")), common + QStringLiteral("menu_im_attach"),
        QStringLiteral("Attach IM Window"), &M::attachImActionTriggered);
    d->detach = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Detach an IM")), common + QStringLiteral("menu_im_detach"),
        QStringLiteral("Detach IM Window"), &M::detachImActionTriggered);
    d->addToZulList = make(imMenuText("General", QT_TRANSLATE_NOOP("General", "Add to Zul List")), QString(), QStringLiteral("Add to Zul List"),
        &M::addToZulListActionTriggered);
    d->removeFromZulList = make(imMenuText("General", QT_TRANSLATE_NOOP("General", "Remove from Zul List")), QString(),
        QStringLiteral("Remove from Zul List"), &M::removeFromZulListActionTriggered);
    d->clearHistory = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Clear history")),
        common + QStringLiteral("menu_im_clear_history"), QStringLiteral("Clear History"),
        &M::clearMessagesActionTriggered);
    // The text still holds a bare %1 at this point. show() replaces it before adding the entry,
    // and the same goes for unblock and report.
    d->block = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Block %1")), QString(), QStringLiteral("Block User"),
        &M::blockUserActionTriggered);
    d->unblock = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Unblock %1")), QString(), QStringLiteral("Unblock User"),
        &M::unblockUserActionTriggered);
    d->report = make(imMenuText("General", QT_TRANSLATE_NOOP("General", "Report %1")), common + QStringLiteral("menu_report"),
        QStringLiteral("Report User"), &M::reportActionTriggered);
    d->mute = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Mute notifications for this IM")),
        common + QStringLiteral("menu_im_disable_history"), QString(), &M::muteNotificationsActionTriggered);
    d->unmute = make(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Unmute notifications for this IM")),
        common + QStringLiteral("menu_im_disable_history"), QString(), &M::unmuteNotificationsActionTriggered);
}

ImWidgetContextMenu::~ImWidgetContextMenu() = default;

// Leaves out block, unblock and report, whose texts show() translates each time it offers them.
void ImWidgetContextMenu::retranslate()
{
    d->attach->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Attach IM")));
    d->detach->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Detach an IM")));
    d->addToZulList->setText(imMenuText("General", QT_TRANSLATE_NOOP("General", "Add to Zul List")));
    d->removeFromZulList->setText(imMenuText("General", QT_TRANSLATE_NOOP("General", "Remove from Zul List")));
    d->clearHistory->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Clear history")));
    d->mute->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Mute notifications for this IM")));
    d->unmute->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Unmute notifications for this IM")));
}

void ImWidgetContextMenu::show(const Options& options, const QPoint& globalTopRightPosition, QWidget* parent)
{
    // The entries are shared by every showing: none may keep the last one's highlight.
    for (diduda::menu::TextAction* action : qAsConst(d->actions))
        action->hoverLeave();
    // The menu is a child of the given widget, which may be destroyed while exec() is running and
    // take the menu with it. The guarded pointer is then null, and the delete at the end does
    // nothing.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(parent);
    if (options.attachVisible)
        menu->addAction(d->attach);
    if (options.detachVisible)
        menu->addAction(d->detach);
    d->detach->setEnabled(options.detachEnabled);
    // A separator goes in only when an entry stands above it, so the menu does not begin with one.
    if (options.attachVisible || options.detachVisible)
        menu->addSeparator();
    if (options.addToZulListVisible)
        menu->addAction(d->addToZulList);
    if (options.removeFromZulListVisible)
        menu->addAction(d->removeFromZulList);
    // Offered at each showing; the options only decide whether it can be chosen.
    menu->addAction(d->clearHistory);
    d->clearHistory->setEnabled(options.clearHistoryEnabled);
    // Prepared once for the three texts below. Each is built from the translated pattern and not
    // from the entry's present text, where an earlier showing has already replaced %1 with another
    // name.
    const QString name
        = diduda::menu::TextAction::literalText(duzi::utils::displayedLine(options.displayName));
    if (options.blockVisible) {
        d->block->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Block %1")).arg(name));
        menu->addAction(d->block);
    }
    if (options.unblockVisible) {
        d->unblock->setText(imMenuText("InstantMessage", QT_TRANSLATE_NOOP("InstantMessage", "Unblock %1")).arg(name));
        menu->addAction(d->unblock);
    }
    if (options.reportVisible) {
        d->report->setText(imMenuText("General", QT_TRANSLATE_NOOP("General", "Report %1")).arg(name));
        menu->addAction(d->report);
    }
    if (options.muteVisible || options.unmuteVisible)
        menu->addSeparator();
    if (options.muteVisible)
        menu->addAction(d->mute);
    if (options.unmuteVisible)
        menu->addAction(d->unmute);
    // The menu is placed by its left edge, so its width is taken off the given right-hand x. With
    // x = 800, a widest entry of 200 and a left margin of 4, it opens at 596. The width depends on
    // the entries, hence the calculation after the last one is added.
    const QPoint position(
        globalTopRightPosition.x() - menu->maxActionWidth() - menu->contentsMargins().left(), globalTopRightPosition.y());
    menu->exec(position);
    delete menu.data();
}

} // namespace ui::im
