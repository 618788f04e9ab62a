#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace ui::video {

class CommonVideoOverlayWidgetPrivate;

// The hover overlay on another member's video: name, window buttons, member actions and an
// options button. Reports clicks only; its creator chose the buttons and answers them.
class CommonVideoOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        bool showRoomName = false;
        bool showAttach = false;
        bool showDetach = false;
        bool showShrink = false;
        bool showExpand = false;
        bool showSendMessage = false;
        bool showRestrict = false;
        bool showUnrestrict = false;
        bool showBounce = false;
        bool showSelectUser = false;
        bool showGift = false;
        bool showNext = false;
        QString userName;
        QString roomName;
    };

    explicit CommonVideoOverlayWidget(const Options& options);
    ~CommonVideoOverlayWidget() override;

    // The centre of the options button, in global coordinates.
    QPoint menuAnchorGlobal() const;

signals:
    void roomNameButtonClicked();
    void shrinkButtonClicked();
    void expandButtonClicked();
    void attachButtonClicked();
    void detachButtonClicked();
    void closeButtonClicked();
    void selectUserButtonClicked();
    void giftButtonClicked();
    void nextButtonClicked();
    void sendMessageButtonClicked();
    void restrictButtonClicked();
    void unrestrictButtonClicked();
    void bounceButtonClicked();
    void optionsButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<CommonVideoOverlayWidgetPrivate> d;
};

} // namespace ui::video
