#pragma once

#include "ui/chatlog/FontScale.h"

#include <QObject>
#include <QPixmap>

#include <memory>

namespace ui::chatlog {

class AchievementPixmapControllerPrivate;

// The icon of an achievement level at the chat-log scale, loaded from the achievements manager.
class AchievementPixmapController : public QObject
{
    Q_OBJECT

public:
    explicit AchievementPixmapController(QObject* parent = nullptr);
    ~AchievementPixmapController() override;

    void setAchievement(int achievement);
    void setFontScale(FontScale scale);
    // Null while there is none or it has not arrived.
    QPixmap pixmap() const;

signals:
    void pixmapChanged();

private:
    friend class AchievementPixmapControllerPrivate;
    std::unique_ptr<AchievementPixmapControllerPrivate> d;
};

class FlairPixmapControllerPrivate;

// A flair's picture at the chat-log scale, loaded from the flair manager.
class FlairPixmapController : public QObject
{
    Q_OBJECT

public:
    explicit FlairPixmapController(QObject* parent = nullptr);
    ~FlairPixmapController() override;

    void setFlair(const QString& flair);
    void setFontScale(FontScale scale);
    QPixmap pixmap() const;

signals:
    void pixmapChanged();

private:
    friend class FlairPixmapControllerPrivate;
    std::unique_ptr<FlairPixmapControllerPrivate> d;
};

} // namespace ui::chatlog
