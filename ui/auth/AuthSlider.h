#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthSliderPrivate;

// Shows exactly one page at a time: the panel the loading page slides in and out.
class AuthSlider : public QWidget
{
    Q_OBJECT

public:
    explicit AuthSlider(QWidget* parent = nullptr);
    ~AuthSlider() override;

    // Puts the page in place of the current one; null empties the slider.
    void setWidget(QWidget* widget);
    QWidget* widget() const;

private:
    std::unique_ptr<AuthSliderPrivate> d;
};

} // namespace ui::auth
