/*
 * Declares three pages that AdminConsoleWidget places in its stack. They share ownership of the
 * session, and their child widgets are plain pointers freed through Qt's parent relation.
 */
#pragma once

#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace brevont::domain {
class RoomAdminConsole;
}

namespace core::rooms {
class Session;
}

namespace diduda {
class CheckBox;
class FlatButton;
class PlainText;
}

namespace ui::rooms::ac {

// The "General" page: the room's upgrade offer.
class GeneralTab : public QWidget
{
    Q_OBJECT

public:
    GeneralTab(std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole,
        QSharedPointer<core::rooms::Session> session, QWidget* parent = nullptr);

signals:
    // AdminConsoleWidget forwards this as its own signal of the same name.
    void upgradeNowRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    // May be null; the room name is then shown as empty.
    QSharedPointer<core::rooms::Session> session_;
    diduda::PlainText* title_;
    diduda::PlainText* text_;
    diduda::FlatButton* upgrade_;
};

// The "Room Mode" page: standard or presentation mode.
class RoomModeTab : public QWidget
{
    Q_OBJECT

public:
    RoomModeTab(std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole,
        QSharedPointer<core::rooms::Session> session, QWidget* parent = nullptr);

    // The box belongs to the page, so the pointer is valid only while the page lives.
    diduda::CheckBox* presentationBox() const { return presentation_; }

private:
    // Held for the click handler, which uses it without a null check.
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole_;
    QSharedPointer<core::rooms::Session> session_;
    diduda::CheckBox* presentation_;
};

// The "YouTube" page: an empty page whose layout receives the playlist view.
class YouTubeTab : public QWidget
{
    Q_OBJECT

public:
    explicit YouTubeTab(QSharedPointer<core::rooms::Session> session, QWidget* parent = nullptr);

    void showPlaylist();

private:
    QSharedPointer<core::rooms::Session> session_;
};

} // namespace ui::rooms::ac
