#pragma once

#include <QWidget>

namespace ui::pages {

// The coloured bar over a page: 53 pixels high (scaled), filled with the skin's accent colour
// and following it when the skin changes.
class PageTopBar : public QWidget
{
    Q_OBJECT

public:
    explicit PageTopBar(QWidget* parent = nullptr);
    ~PageTopBar() override;

    QColor color() const;
    void setColor(const QColor& color);

signals:
    void colorChanged(const QColor& color);
};

} // namespace ui::pages
