#pragma once

#include "diduda/ListItem.h"

#include <memory>

namespace ui::widgets {

class AddZulItemWidgetPrivate;

// One row of the find-contacts results: picture, nickname and crown of a found user, with "Add"
// (or a check for a Zul), "Profile", and a more-options arrow in place of the picture on hover.
class AddZulItemWidget : public diduda::ListItem
{
    Q_OBJECT

public:
    AddZulItemWidget(int userId, QWidget* parent = nullptr);
    ~AddZulItemWidget() override;

    int userId() const;
    QString nickname() const;
    void setNickname(const QString& nickname);
    // An invalid colour keeps the current one.
    void setNicknameColor(const QColor& color);
    void setAvatar(const QPixmap& pixmap);
    void setAchievementLevel(int level);
    bool isZul() const;
    void setZul(bool zul);
    // While the row's menu is open it stays highlighted with the arrow shown.
    void setMenuOpen(bool open);
    // 0 normal, 1 hovered, 2 menu open.
    int highlight() const;

signals:
    void vButtonClicked(int userId, QPoint pointFromParent);
    void addZulButtonClicked(int userId);
    void viewProfileClicked(int userId);
    void openIMRequested(int userId);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AddZulItemWidgetPrivate> d;
};

} // namespace ui::widgets
