#pragma once

#include "diduda/ListItem.h"

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
}

namespace ui::rooms::ac {

// The wider of the translated "Super-Admin" and "Admin" in the status font.
int adminStatusColumnWidth();

// One admin row: remove button, nickname, status and, while hovered, the level change.
class AdminItem : public diduda::ListItem
{
    Q_OBJECT

public:
    AdminItem(const QString& nickname, int uid, int level, QWidget* parent = nullptr);

    int uid() const;
    bool isSuperAdmin() const;
    void setStatusWidth(int width);
    QString statusText() const;
    QString actionText() const;
    bool isActionVisible() const;

signals:
    void removeButtonClicked();
    void actionButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshTexts();

    int uid_;
    int level_;
    bool hovered_ = false;
    diduda::IconedButton* remove_;
    diduda::PlainText* nickname_;
    diduda::PlainText* status_;
    diduda::FlatButton* action_;
};

} // namespace ui::rooms::ac
