#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class UsernameWidgetPopupPrivate;

// The content of the badge pop-up: the name with its badge, a sentence naming the badge and a
// "Learn more" button.
class UsernameWidgetPopup : public QWidget
{
    Q_OBJECT

public:
    // Takes the name widget (made by the caller) as a child.
    UsernameWidgetPopup(const QString& achievementName, QWidget* nameWidget, QWidget* parent = nullptr);
    ~UsernameWidgetPopup() override;

signals:
    void learnMoreClicked();

private:
    std::unique_ptr<UsernameWidgetPopupPrivate> d;
};

} // namespace ui::widgets
