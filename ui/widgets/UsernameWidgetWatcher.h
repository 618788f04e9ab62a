#pragma once

#include <QObject>

#include <memory>

namespace diduda {
class Popup;
}

namespace ui::widgets {

class UsernameWidget;
class UsernameWidgetWatcherPrivate;

// Adds the badge pop-up to a big spender's name: it opens when the pointer rests on the name for
// a second and closes shortly after the pointer left both the name and the pop-up. Lives as the
// watched widget's child.
class UsernameWidgetWatcher : public QObject
{
    Q_OBJECT

public:
    UsernameWidgetWatcher(UsernameWidget* watched, QWidget* anchor);
    ~UsernameWidgetWatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void showBadgePopup();
    void hideBadgePopup();
    // The open pop-up, or none.
    diduda::Popup* badgePopup() const;

private:
    std::unique_ptr<UsernameWidgetWatcherPrivate> d;
};

} // namespace ui::widgets
