#pragma once

#include "domain/BigSpenderTier.h"
#include "ui/chatlog/FontScale.h"

#include <QMargins>
#include <QWidget>

class QColor;
class QPainter;
class QPixmap;
namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::chatlog {

class AvatarWidget;
class UsernameWidget;
enum class MessageBackgroundStyle : qint32;

// A chat row with a sender line (text, image, sticker and deleted rows): the sender's name line
// and picture take the sender's details through these setters, the same for every such row.
class SenderRowWidget : public QWidget
{
public:
    using QWidget::QWidget;

    void setUsername(const QString& name);
    void setUsernameColor(const QColor& color);
    void setAchievement(int achievement);
    void setGiftBadgeVisible(bool visible);
    void setBigSpenderTier(brevont::domain::BigSpenderTier tier);
    void setFlair(const QString& flair);
    void setAdminLevel(int level);
    void setAvatar(const QPixmap& avatar);

protected:
    // The row's constructor hands over its parts once it has made them.
    void setSenderParts(UsernameWidget* name, AvatarWidget* avatar);
    // The row's background: selection, else its style; the hover tint over it; and the
    // highlight mark at the top right of a highlighted row that starts a group.
    void paintRowBackground(QPainter& painter, bool selected, MessageBackgroundStyle style, bool hovered,
        bool grouped, const QPixmap& highlightIcon);

private:
    UsernameWidget* senderName_ = nullptr;
    AvatarWidget* senderAvatar_ = nullptr;
};

// The margins of a sender row's main layout: past the picture column when grouped with the row
// above, 16 px from the edge when the row shows no picture.
QMargins senderRowMargins(
    bool avatarHidden, bool grouped, FontScale scale, Qt::LayoutDirection direction = Qt::LeftToRight);

// The time label of a sender row in the given chat font element, in the secondary text colour.
diduda::PlainText* createSenderTimeLabel(int fontElement, FontScale scale, QWidget* parent);

} // namespace ui::chatlog
