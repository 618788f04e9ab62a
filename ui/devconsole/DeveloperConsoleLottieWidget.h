#pragma once

#include <QWidget>

#include <memory>

namespace diduda::animation {
class AnimationPlayer;
} // namespace diduda::animation

namespace ui::widgets {

class DeveloperConsoleLottieWidgetPrivate;

// One chosen animation file: its path, numbers and the animation playing in the player.
class StickerItem : public QWidget
{
    Q_OBJECT

public:
    StickerItem(const QString& path, QWidget* parent);

    diduda::animation::AnimationPlayer* player() const { return player_; }

    // Files above this size are not read.
    static qint64 maxFileSize();

private:
    diduda::animation::AnimationPlayer* player_ = nullptr;
};

// The console's animation tab: files chosen or dropped on its button, four cards a row.
class DeveloperConsoleLottieWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeveloperConsoleLottieWidget(QWidget* parent);
    ~DeveloperConsoleLottieWidget() override;

    // Replaces the cards by one card per path.
    void loadFiles(const QStringList& paths);

private:
    friend class DeveloperConsoleLottieWidgetPrivate;
    std::unique_ptr<DeveloperConsoleLottieWidgetPrivate> d;
};

} // namespace ui::widgets
