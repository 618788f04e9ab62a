#pragma once

#include <QWidget>

#include <memory>

namespace diduda {

class SeparatorPrivate;

// A thin line: its thickness and inset come from the size and contents margins it is given.
class Separator : public QWidget
{
    Q_OBJECT

public:
    explicit Separator(QWidget* parent = nullptr);
    ~Separator() override;

    void setColor(const QColor& color);
    QColor color() const;
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    void setRadius(int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<SeparatorPrivate> d;
};

} // namespace diduda
