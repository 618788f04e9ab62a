/*
 * Keeps the stranger screen's child widgets and the privacy link, which the screen's constructor
 * fills in, and writes their labels through setTexts.
 */
#pragma once

#include "ui/im/ConfirmationScreenNewMessagesFromStranger.h"

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda
namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class PixmapWidget;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::im {

class ConfirmationScreenNewMessagesFromStrangerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ConfirmationScreenNewMessagesFromStrangerPrivate(ConfirmationScreenNewMessagesFromStranger* owner)
        : owner(owner)
    {
    }

    void setTexts();

    ConfirmationScreenNewMessagesFromStranger* owner;
    // The widgets below are owned by their Qt parents, so nothing here deletes them. They are null
    // until the screen's constructor has run.
    QWidget* card = nullptr;
    widgets::PixmapWidget* picture = nullptr;
    widgets::UsernameWidget* name = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    widgets::FlairWidget* flair = nullptr;
    diduda::PlainText* headline = nullptr;
    diduda::FlatButton* acceptButton = nullptr;
    diduda::FlatButton* blockButton = nullptr;
    diduda::PlainText* question = nullptr;
    diduda::PlainText* privacyLinkText = nullptr;
    // Set before the first setTexts, which builds the link from it.
    QString privacyLink;
};

} // namespace ui::im
