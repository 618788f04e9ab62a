#pragma once

#include "ui/chatlog/FontScale.h"

#include <QWidget>

#include <memory>

namespace ui::chatlog {

class ThanksGiftBlockPrivate;

// Under a gift from another user: an offer to thank the sender with one of two gifts, each with its
// animation, price and "Send" button; price and button go under the picture when the row is narrow.
class ThanksGiftBlock : public QWidget
{
    Q_OBJECT

public:
    ThanksGiftBlock(int leftGiftId, int rightGiftId, FontScale scale, QWidget* parent = nullptr);
    ~ThanksGiftBlock() override;

    void setUserName(const QString& name);
    void setFontScale(FontScale scale);
    void setSelected(bool selected);

    static QSize calculateSize(const QString& userName, FontScale scale, int width);
    QSize sizeHint() const override;

signals:
    void leftGiftButtonClicked();
    void rightGiftButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ThanksGiftBlockPrivate;
    std::unique_ptr<ThanksGiftBlockPrivate> d;
};

} // namespace ui::chatlog
