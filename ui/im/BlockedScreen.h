#pragma once

#include <QWidget>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::im {

// Shown instead of the conversation while the user has blocked the peer; offers to unblock.
class BlockedScreen : public QWidget
{
    Q_OBJECT

public:
    explicit BlockedScreen(QWidget* parent = nullptr);
    ~BlockedScreen() override;

signals:
    void unblockButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    diduda::PlainText* title_;
    diduda::PlainText* subtitle_;
    diduda::FlatButton* unblock_;
};

} // namespace ui::im
