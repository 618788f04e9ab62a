#pragma once

#include "ui/chatlog/FontScale.h"
#include "ui/widgets/PixmapWidget.h"

#include <memory>

namespace ui::chatlog {

class AvatarWidgetPrivate;

// The sender's picture in a chat-log row, with side margins that follow the font scale; the row sets
// the picture at the size it wants, the widget never scales it.
class AvatarWidget : public ui::widgets::PixmapWidget
{
    Q_OBJECT

public:
    AvatarWidget(FontScale scale, QWidget* parent = nullptr);
    ~AvatarWidget() override;

    void setFontScale(FontScale scale);
    FontScale fontScale() const;

    static int horizontalMargin(FontScale scale);
    static QSize avatarSize(FontScale scale);

    // The avatar column keeps its width while the picture is still missing, so the row's text does
    // not start left of its group's following rows and jump when the picture comes.
    QSize sizeHint() const override;

signals:
    void clicked();

private:
    std::unique_ptr<AvatarWidgetPrivate> d;
};

} // namespace ui::chatlog
