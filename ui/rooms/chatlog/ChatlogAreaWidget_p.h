/*
 * Declares the private state of the chat log area: pointers to its header, containers, layouts,
 * edit box and panels, beside the methods that size and place them. It is a QObject because Qt can
 * install only a QObject as an event filter.
 */
#pragma once

#include <QObject>

class QGridLayout;
class QVBoxLayout;
class QWidget;

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui::widgets {
class WhisperMenuWidget;
} // namespace ui::widgets

namespace ui::rooms {

class ChatlogAreaWidget;
class PresentationModeDescriptionWidget;

// Also the filter on the edit box and the editing panel.
class ChatlogAreaWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ChatlogAreaWidgetPrivate(ChatlogAreaWidget* q);

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool editBoxShown() const;
    void sizeMainContainer();
    void placeEditBox();
    int editBoxReserve() const;
    void placeSideWidget();
    void placeEditingPanel();
    void retranslate();

    ChatlogAreaWidget* q;
    // This and the pointers below stay null until something assigns them, so an event or a
    // placement call that arrives early has to allow for null.
    QWidget* header = nullptr;
    diduda::FlatButton* hideChatButton = nullptr;
    QWidget* chatContainer = nullptr;
    QGridLayout* chatGrid = nullptr;
    QWidget* mainContainer = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QWidget* editBox = nullptr;
    QWidget* editingPanel = nullptr;
    QWidget* sideWidget = nullptr;
    QWidget* bannerContainer = nullptr;
    PresentationModeDescriptionWidget* presentationBanner = nullptr;
    widgets::WhisperMenuWidget* whisperMenu = nullptr;
};

} // namespace ui::rooms
