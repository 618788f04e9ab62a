#pragma once

#include "domain/BigSpenderTier.h"
#include "ui/chatlog/FontScale.h"

#include <QWidget>

#include <memory>

namespace ui::chatlog {

class UsernameWidgetPrivate;

// The sender line of a chat-log row: the name, then achievement badge, flair, gift picture and admin
// icon, each shown only when the row gives it a value, then any trailing parts of the row (its time).
class UsernameWidget : public QWidget
{
    Q_OBJECT

public:
    // fontKind is the chat font element of the name.
    UsernameWidget(int fontKind, FontScale scale, QWidget* parent = nullptr);
    ~UsernameWidget() override;

    void setUsername(const QString& text);
    void setBigSpenderTier(brevont::domain::BigSpenderTier tier);
    // Keeps the name's font.
    void setColor(const QColor& color);
    void setAchievement(int achievement);
    void setFlair(const QString& flair);
    void setGiftIconVisible(bool visible);
    void setAdminLevel(int level);
    void setFontScale(FontScale scale);
    void clearSelection();
    // Appends a part of the row at the end of the line, vertically centred.
    void addTrailingWidget(QWidget* widget);

    // The line's height at a scale; rows add it up for their own height.
    static int lineHeight(FontScale scale);

private:
    friend class UsernameWidgetPrivate;
    std::unique_ptr<UsernameWidgetPrivate> d;
};

} // namespace ui::chatlog
