#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class AchievementWidgetPrivate;

// The crown of an achievement level beside a user's or a room's name; empty for level 0.
class AchievementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AchievementWidget(QWidget* parent = nullptr);
    ~AchievementWidget() override;

    int achievement() const;
    void setAchievement(int level);
    int imageHeight() const;
    void setImageHeight(int height);
    bool isEmpty() const;

signals:
    void achievementImageChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class AchievementWidgetPrivate;
    std::unique_ptr<AchievementWidgetPrivate> d;
};

} // namespace ui::widgets
