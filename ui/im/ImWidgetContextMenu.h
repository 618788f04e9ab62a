#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class QWidget;

namespace ui::im {

class ImWidgetContextMenuPrivate;

// The menu behind a conversation window's menu button. Its creator decides what it offers at each
// showing; a chosen entry comes back as one signal.
class ImWidgetContextMenu : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // The peer, for "Block %1", "Unblock %1" and "Report %1".
        QString displayName;
        bool attachVisible = false;
        bool detachVisible = false;
        bool detachEnabled = false;
        bool addToZulListVisible = false;
        bool removeFromZulListVisible = false;
        bool clearHistoryEnabled = false;
        bool blockVisible = false;
        bool unblockVisible = false;
        bool reportVisible = false;
        bool muteVisible = false;
        bool unmuteVisible = false;
    };

    explicit ImWidgetContextMenu(QObject* parent = nullptr);
    ~ImWidgetContextMenu() override;

    // Runs the menu with its top-right corner at the point; returns when it has closed.
    void show(const Options& options, const QPoint& globalTopRightPosition, QWidget* parent);
    // The texts without the peer's name, again in the current language.
    void retranslate();

signals:
    void attachImActionTriggered();
    void detachImActionTriggered();
    void addToZulListActionTriggered();
    void removeFromZulListActionTriggered();
    void clearMessagesActionTriggered();
    void blockUserActionTriggered();
    void unblockUserActionTriggered();
    void reportActionTriggered();
    void muteNotificationsActionTriggered();
    void unmuteNotificationsActionTriggered();

private:
    std::unique_ptr<ImWidgetContextMenuPrivate> d;
};

} // namespace ui::im
