#pragma once

#include <QWidget>
#include <memory>

namespace diduda {

class PaginatorDotPrivate;

// One dot of a page indicator. Its size level is animated.
class PaginatorDot : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius)

public:
    // Levels: 0 hidden, 1 small, 2 medium, 3 normal, 4 the current page.
    explicit PaginatorDot(int level, QWidget* parent = nullptr);
    ~PaginatorDot() override;

    void setLevel(int level);
    void reset();
    int level() const;

    qreal radius() const;
    void setRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PaginatorDotPrivate;
    std::unique_ptr<PaginatorDotPrivate> d;
};

} // namespace diduda
