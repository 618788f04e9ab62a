#pragma once

#include <QObject>

namespace ui::ads {

// Watches a host window's size and sorts it into an advertisement size class: 1 a banner above
// the content, 2 a narrow and 3 a wide skyscraper beside it; 0 until the host's first resize.
class AdsNotifierComponent : public QObject
{
    Q_OBJECT

public:
    explicit AdsNotifierComponent(QObject* host);

    int adSize() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void adSizeChanged();

private:
    int adSize_ = 0;
};

} // namespace ui::ads
