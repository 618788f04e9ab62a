#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace ui::rooms {

class ChatlogAreaWidgetPrivate;

// The chat column of a room window: the chat log with layers over it, the edit box floating at the
// bottom with the microphone button beside it, the optional Hide Chat header, the presentation
// banner, the editing panel and the whisper menu. It only lays them out and passes signals on.
class ChatlogAreaWidget : public QWidget
{
    Q_OBJECT

public:
    // The edit box floats over the area; this is the width it needs whole.
    QSize minimumSizeHint() const override;
    struct WhisperMember
    {
        int userId = 0;
        QString nickname;
        QColor nicknameColor;
    };
    // Given the menu's height, the menu's global top-left point.
    using WhisperMenuPosition = std::function<QPoint(int menuHeight)>;

    ChatlogAreaWidget(QWidget* chatlog, QWidget* giftAnimation, QWidget* editBox, QWidget* sideWidget,
        QWidget* parent = nullptr);
    ~ChatlogAreaWidget() override;

    void showEditBox();
    void hideEditBox();
    void setHideChatButtonVisible(bool visible);
    void setPresentationBannerVisible(bool visible);
    void setEditingPanel(QWidget* panel);
    void addChatLayer(QWidget* layer);
    void setEditBox(QWidget* editBox);
    void setSideWidget(QWidget* sideWidget);
    void showWhisperMenu(
        const std::vector<WhisperMember>& members, bool allAdmins, const WhisperMenuPosition& position);
    CoachPopupAnchor coachPopupAnchor() const;

signals:
    void hideChatlogButtonClicked();
    void whisperMenuPatternChanged(const QString& pattern);
    void whisperMenuUserClicked(int userId);
    void whisperMenuAllAdminsClicked();
    void whisperMenuVisibleChanged(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ChatlogAreaWidgetPrivate;
    std::unique_ptr<ChatlogAreaWidgetPrivate> d;
};

} // namespace ui::rooms
