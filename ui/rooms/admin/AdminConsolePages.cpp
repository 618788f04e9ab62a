/*
 * Builds three pages of the room admin console. Each page is given the room's session, reads its
 * starting state from it and tolerates a null one. The upgrade page passes its button click on as
 * a signal, while the mode page sends commands to the admin console object and follows the
 * session's own change signal for what it shows. The playlist page starts as an empty frame that
 * its window fills later.
 */
#include "ui/rooms/admin/AdminConsolePages.h"

#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/youtube/YouTubeManager.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::rooms::ac {

using helpers::dpiScaledMargins;
using helpers::dpiScaledY;

namespace {

// Looks texts up in the "AdminConsole" context. Literals passed here are wrapped in
// QT_TRANSLATE_NOOP with that same context, because lupdate cannot see a string through this
// helper; with a differing context the lookup would fall back to the source text.
QString pagesText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

// A child widget does not paint its own palette background unless autoFillBackground is on, so
// both steps are needed. Without them the window's grey would show through the page.
void whitePage(QWidget* page)
{
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    page->setPalette(p);
}

// Plain text format matters here: GeneralTab puts the room name into this label, and a name
// containing tags must appear literally instead of being rendered as rich text.
diduda::PlainText* pageTitle(QWidget* parent)
{
    auto* title = new diduda::PlainText(parent);
    title->setTextFormat(Qt::PlainText);
    title->setFont(robotoNormalFontPt(12));
    title->setTextColor(blackAlpha180());
    return title;
}

// Word wrap lets the long translated sentences grow downwards within the page's fixed width.
diduda::PlainText* pageText(QWidget* parent)
{
    auto* text = new diduda::PlainText(parent);
    text->setTextFormat(Qt::PlainText);
    text->setFont(robotoLightFontPt(11));
    text->setTextColor(blackAlpha180());
    text->setWordWrap(true);
    return text;
}

} // namespace

// The child widgets are created in the initializer list, so retranslate() can fill them once the
// layout stands. A click on the button goes straight out as upgradeNowRequested; the page itself
// starts no upgrade.
GeneralTab::GeneralTab(std::shared_ptr<brevont::domain::RoomAdminConsole>,
    QSharedPointer<core::rooms::Session> session, QWidget* parent)
    : QWidget(parent)
    , session_(std::move(session))
    , title_(pageTitle(this))
    , text_(pageText(this))
    , upgrade_(new diduda::FlatButton(this))
{
    setObjectName(QStringLiteral("AdminConsole_GeneralPage"));
    whitePage(this);
    title_->setObjectName(QStringLiteral("GeneralTab_Title"));
    upgrade_->setObjectName(QStringLiteral("GeneralTab_Upgrade"));
    upgrade_->setFixedHeight(dpiScaledY(32));
    upgrade_->setContentsMargins(dpiScaledMargins(QMargins(16, 0, 16, 0)));
    upgrade_->setFont(robotoMediumFontPt(10));
    upgrade_->setBackgroundColors(ui::style::primaryButtonBackgroundColors());
    upgrade_->setTextColors(ui::style::primaryButtonTextColors());
    upgrade_->setBorderColors(ui::style::primaryButtonBorderColors());
    // Half of the 32 height set above, which gives the button fully round ends; change the two
    // together.
    upgrade_->setBorderRadius(dpiScaledY(16));
    upgrade_->setAccessibleName(QStringLiteral("Upgrade Now"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(30, 24, 30, 24)));
    layout->setSpacing(dpiScaledY(12));
    layout->addWidget(title_);
    layout->addWidget(text_);
    layout->addWidget(upgrade_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    retranslate();
    connect(upgrade_, &diduda::BaseButton::clicked, this, &GeneralTab::upgradeNowRequested);
}

// Run by the constructor and again on each language change. The room name is read afresh each
// time, and stays empty when the session or its info is missing.
void GeneralTab::retranslate()
{
    const QString name = session_ && session_->info() ? session_->info()->name() : QString();
    title_->setText(name);
    text_->setText(pagesText(QT_TRANSLATE_NOOP("AdminConsole", "Upgrade your room to unlock more admin features, more members and a room of your own design.")));
    upgrade_->setText(pagesText(QT_TRANSLATE_NOOP("AdminConsole", "Upgrade Now")));
}

void GeneralTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The box is tied to the room in both directions: a click sends a command to the admin console,
// and the session's signal sets the box to the mode actually in force.
RoomModeTab::RoomModeTab(std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole,
    QSharedPointer<core::rooms::Session> session, QWidget* parent)
    : QWidget(parent)
    , adminConsole_(std::move(adminConsole))
    , session_(std::move(session))
    , presentation_(new diduda::CheckBox(this))
{
    setObjectName(QStringLiteral("AdminConsole_RoomModePage"));
    whitePage(this);
    auto* title = pageTitle(this);
    title->setText(pagesText(QT_TRANSLATE_NOOP("AdminConsole", "Room Mode")));
    auto* text = pageText(this);
    text->setText(pagesText(QT_TRANSLATE_NOOP("AdminConsole", "In presentation mode one presenter holds the microphone and the main video; "
                            "the members watch and chat.")));
    presentation_->setObjectName(QStringLiteral("RoomModeTab_Presentation"));
    presentation_->setText(pagesText(QT_TRANSLATE_NOOP("AdminConsole", "Presentation Mode")));
    presentation_->setFont(robotoLightFontPt(11));
    presentation_->setTextColor(blackAlpha180());
    presentation_->setChecked(session_ && session_->isPresentationMode());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(30, 24, 30, 24)));
    layout->setSpacing(dpiScaledY(12));
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addWidget(presentation_);
    layout->addStretch(1);
    // Connected to clicked, which in Qt's button model is not emitted by setChecked(). That keeps
    // the session update below from being sent back as a new command. The handler reads the state
    // after the click: checked means enable.
    connect(presentation_, &diduda::BaseButton::clicked, this, [this] {
        if (presentation_->isChecked())
            adminConsole_->enablePresentationMode();
        else
            adminConsole_->disablePresentationMode();
    });
    // The session has the last word on the mode, so a change made elsewhere also reaches the box.
    // With the page as context, the connection ends when the page is destroyed.
    if (session_)
        connect(session_.data(), &core::rooms::Session::presentationModeChanged, this,
            [this] { presentation_->setChecked(session_->isPresentationMode()); });
}

// The layout must exist and stay empty here: AdminConsoleWidget::setYoutubePlaylistWidget() adds
// the playlist view only while the layout's count is 0. Zero margins let that view cover the whole
// page.
YouTubeTab::YouTubeTab(QSharedPointer<core::rooms::Session> session, QWidget* parent)
    : QWidget(parent)
    , session_(std::move(session))
{
    setObjectName(QStringLiteral("AdminConsole_YouTubePage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// Called on every click on the YouTube tab. It does nothing when there is no session or the
// session has no YouTube manager.
void YouTubeTab::showPlaylist()
{
    if (session_ && session_->youTubeManager())
        session_->youTubeManager()->showPlaylist();
}

} // namespace ui::rooms::ac
