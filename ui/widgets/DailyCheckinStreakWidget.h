#pragma once

#include "ui/zez/LayeredWidget.h"

#include <QUrl>

#include <memory>

namespace ui::widgets {

class DailyCheckinStreakWidgetPrivate;

// The daily check-in card: the service's check-in page with a close button beside it, laid over
// the main window (or in a window of its own where it does not fit or in multi-window mode).
class DailyCheckinStreakWidget : public ui::zez::LayeredWidget
{
    Q_OBJECT

public:
    // `transparent`: the card and its page let the window show through their empty parts.
    explicit DailyCheckinStreakWidget(bool transparent);
    ~DailyCheckinStreakWidget() override;

    void load(const QUrl& url);

    duzi::base::Reply<bool>* showOver(QWidget* host) override;
    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

signals:
    // The page finished loading.
    void ready();

private:
    std::unique_ptr<DailyCheckinStreakWidgetPrivate> d;
};

} // namespace ui::widgets
