#pragma once

#include <QWidget>

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::rooms {

// A red pill with a white rim showing the number of unread messages ("99+" above 99).
class UnreadCount : public QWidget
{
    Q_OBJECT

public:
    explicit UnreadCount(QWidget* parent = nullptr);

    int count() const { return count_; }
    void setCount(int count);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_ = 0;
    diduda::PlainText* label_ = nullptr;
};

// The same pill with "@": someone mentioned the user.
class UnreadMention : public QWidget
{
    Q_OBJECT

public:
    explicit UnreadMention(QWidget* parent = nullptr);

    bool mention() const { return mention_; }
    void setMention(bool mention);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool mention_ = false;
    diduda::PlainText* label_ = nullptr;
};

} // namespace ui::rooms
