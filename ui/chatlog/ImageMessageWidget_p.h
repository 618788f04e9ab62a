/*
 * Keeps the state and child widgets of an image row out of its public header: sources that include
 * it reach them through get, while other code sees an incomplete type.
 */
#pragma once

#include "ui/chatlog/ImageMessageWidget.h"

#include <QObject>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::chatlog {

class AvatarWidget;
class UsernameWidget;

class ImageMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImageMessageWidgetPrivate(ImageMessageWidget* q);

    static ImageMessageWidgetPrivate* get(ImageMessageWidget* row) { return row->d.get(); }

    void applyMargins();
    void updateAvatarVisibility();
    void updateMenuButton();
    void onImageClicked();

    int localId = -1;
    FontScale fontScale = defaultFontScale;
    bool avatarHidden = false;
    bool grouped = false;
    bool selected = false;
    bool hovered = false;
    bool imageLoaded = false;
    AvatarWidget* avatar = nullptr;
    UsernameWidget* username = nullptr;
    ImageWidget* imageWidget = nullptr;
    diduda::FlatButton* menuButton = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    QHBoxLayout* root = nullptr;
    QVBoxLayout* column = nullptr;
    // Back pointer, not owned: the row holds this object in its unique_ptr, so deletion runs from
    // the row to here.
    ImageMessageWidget* q;
};

} // namespace ui::chatlog
