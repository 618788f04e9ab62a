#pragma once

#include "domain/BigSpenderTier.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/FontScale.h"
#include "ui/chatlog/SenderRowWidget.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace diduda::animation {
class Animation;
}

namespace ui::chatlog {

// What a sticker row's size depends on.
struct StickerRowData
{
    QString senderName;
    bool grouped = false;
    FontScale fontScale = FontScale(2);
    int width = 0;
    bool actionFailed = false;
};

QSize stickerRowSize(const StickerRowData& data);
// Height of the retry strip under a failed sticker: a chat line, or more where its icon needs it.
int stickerFailureStripHeight(FontScale scale);

class StickerMessageWidgetPrivate;

// A sticker sent to the chat: avatar, name line with the time, the playing sticker; "Get sticker" and
// the menu button while the mouse is over the row; a retry strip under a failed own sticker.
class StickerMessageWidget : public SenderRowWidget
{
    Q_OBJECT

public:
    explicit StickerMessageWidget(QWidget* parent = nullptr);
    ~StickerMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setTime(const QString& text, const QString& toolTip);
    // Null data shows the spinner until the sticker arrives.
    void setSticker(std::shared_ptr<diduda::animation::Animation> data, int frame);
    void setBackgroundStyle(MessageBackgroundStyle style);
    void setAvatarHidden(bool hidden);
    void setGroupedWithPrevious(bool grouped);
    void setActionFailed(bool failed);
    // Whether "Get sticker" is offered under the pointer, asked each time the pointer comes (a
    // pack got meanwhile is no longer offered); offered while unset.
    void setGetStickerOffered(std::function<bool()> offered);
    void setActionFailedText(const QString& text);
    void setSelected(bool selected);
    // The frame the sticker shows now; a later setSticker with it continues from there.
    int stickerFrame() const;

signals:
    void stickerButtonClicked();
    void retryRequested();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class StickerMessageWidgetPrivate;
    std::unique_ptr<StickerMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
