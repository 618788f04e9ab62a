/*
 * Holds the state behind the three presenter widgets, apart from the public header, which only
 * forward-declares these classes. Each private object is a QObject without a parent, owned by its
 * widget through a unique_ptr, and its q points back to that widget. The child widget pointers are
 * plain and start out null.
 */
#pragma once

#include "ui/rooms/presenter/PresenterWidgets.h"

#include <QPointer>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::video {
class VideoViewerWidget;
}

namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class PixmapWidget;
class SvgImage;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::rooms {

class PresenterPlaceholderIcon;

class PresenterInfoWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PresenterInfoWidgetPrivate(PresenterInfoWidget* q)
        : q(q)
    {
    }

    widgets::PixmapWidget* avatar = nullptr;
    widgets::UsernameWidget* name = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    widgets::FlairWidget* flair = nullptr;
    widgets::SvgImage* giftIcon = nullptr;
    diduda::PlainText* subtitle = nullptr;
    PresenterInfoWidget* q;
    int userId = 0;
};

class PresenterVideoWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PresenterVideoWidgetPrivate(PresenterVideoWidget* q)
        : q(q)
    {
    }

    void updateOverlay();
    void closeOverlay();

    PresenterVideoWidget* q;
    // Shared ownership: the viewer stays alive at least as long as it is held here.
    std::shared_ptr<core::video::Viewer> viewer;
    video::VideoViewerWidget* videoViewer = nullptr;
    PresenterVideoWidget::OverlayFactory overlayFactory;
    // Turns null by itself when the overlay widget is deleted, so it has to be checked before each
    // use.
    QPointer<QWidget> overlay;
    QMetaObject::Connection blurConnection;
    bool hovered = false;
};

class PresenterDisconnectedPlaceholderPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PresenterDisconnectedPlaceholderPrivate(PresenterDisconnectedPlaceholder* q)
        : q(q)
    {
    }

    void retranslate();

    PresenterDisconnectedPlaceholder* q;
    PresenterPlaceholderIcon* icon = nullptr;
    diduda::PlainText* message = nullptr;
    diduda::FlatButton* selectButton = nullptr;
};

} // namespace ui::rooms
