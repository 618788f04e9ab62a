#pragma once

#include "diduda/ListItem.h"
#include "diduda/Popup.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace ui::widgets {

class WhisperMenuWidget;
class WhisperMenuWidgetPrivate;

// One row of the whisper menu: a nickname in its colour. The row draws the name itself: a menu
// over a large room holds thousands of rows, and a label widget per row costs a text layout each.
class NicknameItem : public diduda::ListItem
{
public:
    NicknameItem(const QString& nickname, const QColor& color, int userId, WhisperMenuWidget* menu);

    // Rows are reused between openings of the menu.
    void reset(const QString& nickname, const QColor& color, int userId);
    void setHighlighted(bool highlighted) override;
    bool isHighlighted() const { return highlighted_; }
    int userId() const { return userId_; }
    QString nickname() const;

protected:
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString nickname_;
    QColor color_;
    WhisperMenuWidget* menu_ = nullptr;
    bool highlighted_ = false;
    int userId_ = 0;
};

// The pop-up of a room's members to whisper to. While open it takes the keyboard: typed text
// filters the rows by their beginning, the arrows and Tab move the highlight, Return picks.
class WhisperMenuWidget : public diduda::Popup
{
    Q_OBJECT

public:
    // The user id of the "All Admins" row.
    static constexpr int allAdminsUserId = -99;

    struct Item
    {
        QString nickname;
        QColor color;
        int userId = 0;
    };

    explicit WhisperMenuWidget(QWidget* parent = nullptr);
    ~WhisperMenuWidget() override;

    void setItems(const std::vector<Item>& items, bool allAdmins);
    void retranslate();

    QString pattern() const;
    // The highlighted row's index, -1 when none.
    int currentIndex() const;
    QWidget* contentWidget() const;

    // Keys typed while the menu is open arrive here: the content widget holds the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void userClicked(int userId);
    void allAdminsClicked();
    void patternChanged(const QString& textPattern);

private:
    friend class NicknameItem;
    friend class WhisperMenuWidgetPrivate;
    std::unique_ptr<WhisperMenuWidgetPrivate> d;
};

} // namespace ui::widgets
