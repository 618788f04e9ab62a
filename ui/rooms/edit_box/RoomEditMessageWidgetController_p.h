/*
 * Holds the state behind RoomEditMessageWidgetController: the room session, its environment, the
 * widget with its helpers, and the flags for editing a message. The controller owns this object
 * through a unique_ptr, so it lives exactly as long as the controller does.
 */
#pragma once

#include "domain/chatlog/Mention.h"
#include "ui/rooms/edit_box/MentionEditorController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

#include <optional>

namespace brevont::domain {
struct Mention;
} // namespace brevont::domain
namespace ui::widgets {
class MessageEditFontSettingsObserver;
} // namespace ui::widgets

namespace ui::rooms {

class RoomEditMessageWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    RoomEditMessageWidgetControllerPrivate(RoomEditMessageWidgetController* q,
        QSharedPointer<core::rooms::Session> session,
        RoomEditMessageWidgetController::Environment environment);
    ~RoomEditMessageWidgetControllerPrivate() override;

    // The owner, which deletes this object in its own destructor.
    RoomEditMessageWidgetController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    // A child of the widget: gone with it.
    QPointer<ui::MentionEditorController> mentionEditor;
    ui::EmojiStickerPopupController* pickerController = nullptr;
    ui::widgets::MessageEditFontSettingsObserver* fontObserver = nullptr;
    // The chat-log area takes the widget and may destroy it first; the pointer then turns null, so
    // test it before use.
    QPointer<RoomEditMessageWidget> widget;
    QTimer refreshTimer;
    QVector<brevont::domain::ExtractedMention> mentionRanges;
    bool built = false;
    bool editingMessage = false;
    int maxMentions = 0;
    QColor textColor;
    // No value is a state of its own, distinct from holding an invalid QColor.
    std::optional<QColor> editedMessageColor;
    // Kept by value, but the raw pointers in it are borrowed and must stay valid while they are
    // used here.
    RoomEditMessageWidgetController::Environment environment;

    void buildWidget();
    void applyFont();
    void send();
    void updateTextColor();
    void repaintMentions();
    void onTextChanged();
    void refreshMentions();
    void insertMention(const brevont::domain::Mention& mention);
    void updateInput();
    void watchOwnMember();
    void onFullyJoined();
};

} // namespace ui::rooms
