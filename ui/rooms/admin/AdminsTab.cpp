/*
 * Lets the room's admins be viewed, added, removed and moved between levels. User actions become
 * calls on the admin console object, and its signals bring back the results: a changed list
 * rebuilds the rows, while success or failure of an addition unlocks the nickname field. The area
 * at the top switches between a help text and an error notice, and nearly any further action
 * returns it to the help text. A timer stands in for an answer that does not arrive.
 */
#include "ui/rooms/admin/AdminsTab.h"

#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/base/Presets.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/admin/AdminItem.h"
#include "ui/rooms/admin/NotificationWidget.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms::ac {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Texts are marked with QT_TRANSLATE_NOOP where they are written, since lupdate cannot follow them
// through this helper.
QString adminsTabText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

// Exactly one device pixel high, without scaling by screen density.
diduda::Separator* adminsSeparator(QWidget* parent)
{
    auto* line = new diduda::Separator(parent);
    line->setFixedHeight(1);
    line->setColor(QColor(QStringLiteral("#d8d8d8")));
    line->setBackgroundColor(QColor(QStringLiteral("#d8d8d8")));
    return line;
}

} // namespace

// State and behaviour of the tab. Being a QObject, it also serves as the context of the
// connections, which therefore end when it is destroyed.
class AdminsTabPrivate : public QObject
{
public:
    AdminsTab* q = nullptr;
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole;
    QSharedPointer<core::rooms::Session> session;
    diduda::AnimatedStackedWidget* topStack = nullptr;
    NotificationWidget* errorNotice = nullptr;
    diduda::PlainText* helpText = nullptr;
    diduda::LineEdit* nicknameEdit = nullptr;
    diduda::FlatButton* makeAdminButton = nullptr;
    diduda::List* adminList = nullptr;
    diduda::CheckBox* superAdminsCheckBox = nullptr;
    QHBoxLayout* topRowLayout = nullptr;
    diduda::PlainText* nicknameHeader = nullptr;
    diduda::PlainText* statusHeader = nullptr;
    // A request the server never answers gives the field back (the tab would otherwise wait forever).
    QTimer answerTimer;

    // Sets the texts owned by the tab itself, so all these widgets must exist before the first
    // call. Rows translate their own texts through AdminItem::setStatusWidth().
    void retranslate()
    {
        helpText->setText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Get help running your chat room by asking trusted friends to become room admin!")));
        errorNotice->setText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Nickname not found, please check spelling and try again")));
        nicknameEdit->setPlaceholderText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Type Nickname Here")));
        makeAdminButton->setText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Make Admin")));
        superAdminsCheckBox->setText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Allow Super-Admins to manage admins")));
        nicknameHeader->setText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Nickname")));
        statusHeader->setText(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Status")));
    }

    // Fits the top row to the page on show. The help text gets margins of 10 and 14 and its
    // wrapped height; the notice gets no margins and a fixed 52. A help text 28 high thus takes 10
    // + 28 + 14 = 52, the same as the notice. Call it after switching pages, because it looks at
    // the current one.
    void updateTopRow()
    {
        if (topStack->currentWidget() == helpText) {
            topRowLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 10, 0, 14)));
            topStack->setFixedHeight(helpText->heightForWidth(helpText->width()));
        } else {
            topRowLayout->setContentsMargins(QMargins());
            topStack->setFixedHeight(dpiScaledY(52));
        }
    }

    // Dismisses an error notice. It may be called at any time: when the help text is already
    // showing, no new transition is started and only the row's size is worked out again.
    void showHelpText()
    {
        if (topStack->currentWidget() != helpText)
            topStack->setCurrentWidget(helpText);
        updateTopRow();
    }

    // Serves both the button and the Return key. Disabling both inputs keeps the user from sending
    // a second request while one is pending; onSucceeded() or onFailed() opens the field again.
    void requestMakeAdmin()
    {
        const QString nickname = nicknameEdit->text();
        makeAdminButton->setEnabled(false);
        nicknameEdit->setEnabled(false);
        // Started before the request is sent. If the answer came during the call itself, its
        // handler could stop the timer; started afterwards, the timer would go on to report an
        // error for a finished request.
        answerTimer.start();
        adminConsole->makeAdmin(nickname);
    }

    // Prepares the field for the next nickname.
    void onSucceeded()
    {
        answerTimer.stop();
        // Has to come before setFocus(), because a disabled widget cannot take the focus.
        nicknameEdit->setEnabled(true);
        // Emptying a filled field emits textChanged, whose handler disables the Make Admin button
        // and returns the top area to the help text.
        nicknameEdit->clear();
        nicknameEdit->setFocus();
    }

    // Reached from the console's failure signal and from the timeout. The nickname stays in the
    // field so that it can be corrected.
    void onFailed(const QString& error)
    {
        answerTimer.stop();
        // An empty error falls back to the "not found" text; anything else is shown as it came,
        // such as the "Unknown error" passed by the timeout.
        errorNotice->setText(error.isEmpty() ? adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Nickname not found, please check spelling and try again")) : error);
        topStack->setCurrentWidget(errorNotice);
        // The field is enabled but not focused: a focus-in event would make eventFilter() replace
        // the notice with the help text at once.
        nicknameEdit->setEnabled(true);
        // Comes after the switch to the notice, so the row takes the notice's fixed height.
        updateTopRow();
    }

    // Discards the rows and creates them again from the console's current list, so a row never has
    // to be updated to a new level or nickname. The column width is measured once and shared,
    // which keeps the status texts aligned.
    void rebuildList()
    {
        adminList->clear();
        const int statusWidth = adminStatusColumnWidth();
        for (const auto& admin : adminConsole->admins()) {
            auto* row = new AdminItem(admin.nickname, admin.userId, admin.level, adminList);
            row->setStatusWidth(statusWidth);
            adminList->addItem(row);
            // Copied because the lambdas below run long after the loop's reference to the admin
            // has gone.
            const int uid = admin.userId;
            connect(row, &AdminItem::removeButtonClicked, this, [this, uid] {
                adminConsole->removeAdmin(uid);
                showHelpText();
            });
            // Capturing the row is sound here because it is also the sender: the lambda can run
            // only while the row exists. A row of level 2 asks for a demotion, one of level 1 for
            // a promotion. The row itself is left as it is; new levels appear when changedAdmins
            // rebuilds the list.
            connect(row, &AdminItem::actionButtonClicked, this, [this, row, uid] {
                if (row->isSuperAdmin())
                    adminConsole->demoteSuperAdmin(uid);
                else
                    adminConsole->promoteToSuperAdmin(uid);
                showHelpText();
            });
        }
        // Done once after the loop instead of once per row.
        adminList->updateLayout();
    }
};

// Creates the widgets, then the layout, then the connections, and fills in the console's current
// state last. The admin console must not be null, as it is used without a check; the session may
// be.
AdminsTab::AdminsTab(std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole,
    QSharedPointer<core::rooms::Session> session, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AdminsTabPrivate>())
{
    d->q = this;
    d->adminConsole = std::move(adminConsole);
    d->session = std::move(session);
    setContentsMargins(0, 0, 0, 0);
    // One timeout per request; 30 seconds is the default wait, which setMakeAdminTimeout() can
    // change.
    d->answerTimer.setSingleShot(true);
    d->answerTimer.setInterval(std::chrono::seconds(30));

    d->helpText = new diduda::PlainText(this);
    d->helpText->setTextFormat(Qt::PlainText);
    d->helpText->setFont(robotoLightFontPt(11));
    d->helpText->setTextColor(blackAlpha180());
    d->helpText->setWordWrap(true);
    d->helpText->setAlignment(Qt::AlignTop);
    // Its resize events drive updateTopRow(), because the height of wrapped text depends on the
    // width the layout gives it.
    d->helpText->installEventFilter(this);
    d->errorNotice = new NotificationWidget(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Nickname not found, please check spelling and try again")));
    d->errorNotice->setObjectName(QStringLiteral("AdminsTab_Notice"));
    d->topStack = new diduda::AnimatedStackedWidget(this);
    d->topStack->setTransitionType(diduda::AnimatedStackedWidget::CrossFade);
    d->topStack->setDuration(200);
    d->topStack->addWidget(d->helpText);
    d->topStack->addWidget(d->errorNotice);
    d->topStack->setCurrentWidget(d->helpText);
    // A provisional height: the label's real width is not known yet. The first resize seen by
    // eventFilter() replaces it with the measured one.
    d->topStack->setFixedHeight(dpiScaledY(52));

    d->nicknameEdit = new diduda::LineEdit(this);
    d->nicknameEdit->setObjectName(QStringLiteral("AdminsTab_Nickname"));
    d->nicknameEdit->setFixedHeight(dpiScaledY(36));
    d->nicknameEdit->setFont(robotoNormalFontPx(dpiScaledY(13)));
    d->nicknameEdit->setTextColors(diduda::translucentBlackColors());
    d->nicknameEdit->setPlaceholderColors(diduda::inputPlaceholderColors());
    d->nicknameEdit->setBorderColors(diduda::inputBorderColors());
    d->nicknameEdit->setFocusedBorderColors(diduda::inputFocusedBorderColors());
    d->nicknameEdit->setBackgroundColors(diduda::fieldBackgroundColors());
    d->nicknameEdit->setFocusedBackgroundColors(diduda::inputFocusedBackgroundColors());
    // The Tab key does not stop at this field. It gets the focus from a click, or from setFocus()
    // after a successful addition.
    d->nicknameEdit->setFocusPolicy(Qt::ClickFocus);
    d->nicknameEdit->setMaxLength(core::Router::nicknameMaxLength());
    QPalette editPalette = d->nicknameEdit->palette();
    editPalette.setColor(QPalette::Highlight, diduda::selectionHighlightColor());
    editPalette.setColor(QPalette::HighlightedText, blackAlpha180());
    d->nicknameEdit->setPalette(editPalette);
    d->nicknameEdit->setAccessibleName(QStringLiteral("Username to Make Admin"));
    d->nicknameEdit->setAccessibleDescription(QStringLiteral("Username to Make Admin"));
    // Lets eventFilter() see the field gaining the focus, which dismisses an old error.
    d->nicknameEdit->installEventFilter(this);

    d->makeAdminButton = new diduda::FlatButton(this);
    d->makeAdminButton->setObjectName(QStringLiteral("AdminsTab_MakeAdmin"));
    d->makeAdminButton->setFixedHeight(dpiScaledY(23));
    d->makeAdminButton->setContentsMargins(dpiScaledMargins(QMargins(5, 0, 5, 0)));
    d->makeAdminButton->setBackgroundColors(ui::style::secondaryButtonBackgroundColors());
    d->makeAdminButton->setTextColors(ui::style::secondaryButtonTextColors());
    d->makeAdminButton->setBorderColors(ui::style::secondaryButtonBorderColors());
    d->makeAdminButton->setAnimationDuration(100);
    // Half its height, so it stays a pill on any screen.
    d->makeAdminButton->setBorderRadius(dpiScaledY(23) / 2);
    d->makeAdminButton->setFont(robotoNormalFontPt(8));
    // The field starts empty; the textChanged handler enables the button with the first character.
    d->makeAdminButton->setEnabled(false);
    d->makeAdminButton->setAccessibleName(QStringLiteral("Make Admin"));
    d->makeAdminButton->setAccessibleDescription(QStringLiteral("Make Admin"));

    d->adminList = new diduda::List(Qt::Vertical, this);
    d->adminList->setObjectName(QStringLiteral("AdminsTab_List"));
    d->adminList->setSelectionMode(2);
    d->adminList->setBackgroundColor(QColor(QStringLiteral("#f7f7f7")));

    d->superAdminsCheckBox = new diduda::CheckBox(this);
    d->superAdminsCheckBox->setObjectName(QStringLiteral("AdminsTab_SuperAdmins"));
    d->superAdminsCheckBox->setFixedHeight(dpiScaledY(38));
    d->superAdminsCheckBox->setFont(robotoLightFontPt(11));
    d->superAdminsCheckBox->setTextColor(blackAlpha180());
    d->superAdminsCheckBox->setIndicatorAlignment(Qt::AlignVCenter);
    d->superAdminsCheckBox->setTextAlignment(Qt::AlignVCenter);
    d->superAdminsCheckBox->setTextContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    d->superAdminsCheckBox->setWordWrap(true);
    // Locked by default; the ownership check at the end of this constructor may open it.
    d->superAdminsCheckBox->setEnabled(false);

    d->nicknameHeader = new diduda::PlainText(this);
    d->nicknameHeader->setFixedWidth(dpiScaledX(180));
    d->statusHeader = new diduda::PlainText(this);
    d->statusHeader->setFixedWidth(dpiScaledX(170));
    for (diduda::PlainText* title : { d->nicknameHeader, d->statusHeader }) {
        title->setFont(robotoLightFontPt(9));
        title->setTextColor(blackAlpha127());
    }
    // Placed after the last of the seven widgets that retranslate() writes to.
    d->retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(dpiScaledY(9));
    d->topRowLayout = new QHBoxLayout;
    d->topRowLayout->setSpacing(0);
    d->topRowLayout->addSpacing(dpiScaledX(30));
    d->topRowLayout->addWidget(d->topStack);
    d->topRowLayout->addSpacing(dpiScaledX(30));
    layout->addLayout(d->topRowLayout);
    layout->addSpacing(dpiScaledY(4));
    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(0);
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->addSpacing(dpiScaledX(30));
    // The stretch of 1 gives the field all the width that the button and the gaps leave over.
    editRow->addWidget(d->nicknameEdit, 1);
    editRow->addSpacing(dpiScaledX(13));
    editRow->addWidget(d->makeAdminButton, 0, Qt::AlignVCenter);
    editRow->addSpacing(dpiScaledX(30));
    layout->addLayout(editRow);
    layout->addSpacing(dpiScaledY(36));
    auto* titles = new QHBoxLayout;
    titles->setSpacing(0);
    titles->setContentsMargins(0, 0, 0, 0);
    // These gaps and the header width mirror the columns of AdminItem: the nickname at 30 and the
    // status at 30 + 180 + 25 = 235.
    titles->addSpacing(dpiScaledX(30));
    titles->addWidget(d->nicknameHeader);
    titles->addSpacing(dpiScaledX(25));
    titles->addWidget(d->statusHeader);
    titles->addStretch(1);
    layout->addLayout(titles);
    layout->addSpacing(dpiScaledY(6));
    layout->addWidget(adminsSeparator(this));
    // The list alone stretches vertically, so it takes the remaining height and the checkbox row
    // stays at the bottom.
    layout->addWidget(d->adminList, 1);
    layout->addWidget(adminsSeparator(this));
    layout->addSpacing(dpiScaledY(13));
    auto* boxRow = new QHBoxLayout;
    boxRow->setSpacing(0);
    boxRow->setContentsMargins(dpiScaledMargins(QMargins(30, 0, 30, 0)));
    boxRow->addWidget(d->superAdminsCheckBox);
    boxRow->addStretch(1);
    layout->addLayout(boxRow);
    layout->addSpacing(dpiScaledY(13));

    auto* console = d->adminConsole.get();
    // The console is shared and can outlive the tab. With d as context, these connections end when
    // d is destroyed, which happens before the QWidget base deletes the child widgets, so no late
    // signal reaches a freed d.
    connect(console, &brevont::domain::RoomAdminConsole::changedAdmins, d.get(), [this] { d->rebuildList(); });
    connect(console, &brevont::domain::RoomAdminConsole::makeAdminSucceeded, d.get(), [this] { d->onSucceeded(); });
    connect(console, &brevont::domain::RoomAdminConsole::makeAdminFailed, d.get(),
        [this](const QString& error) { d->onFailed(error); });
    // Brings the box in line with the setting held by the console, including changes made
    // elsewhere.
    connect(console, &brevont::domain::RoomAdminConsole::superAdminsAllowedToManageAdminsChanged, this,
        [this] { d->superAdminsCheckBox->setChecked(d->adminConsole->superAdminsAllowedToManageAdmins()); });
    // Sends the user's choice only; clicked, unlike a toggle signal, does not answer the
    // setChecked() calls made by the code.
    connect(d->superAdminsCheckBox, &diduda::BaseButton::clicked, this,
        [this] { d->adminConsole->setSuperAdminsAllowedToManageAdmins(d->superAdminsCheckBox->isChecked()); });
    // Any edit counts as a new attempt: the button follows whether there is text, and an earlier
    // error gives way to the help text.
    connect(d->nicknameEdit, &QLineEdit::textChanged, d.get(), [this](const QString& text) {
        d->makeAdminButton->setEnabled(!text.isEmpty());
        d->showHelpText();
    });
    connect(d->nicknameEdit, &QLineEdit::returnPressed, d.get(), [this] { d->requestMakeAdmin(); });
    connect(d->makeAdminButton, &diduda::BaseButton::clicked, d.get(), [this] { d->requestMakeAdmin(); });
    // Treats a missing answer like a refusal, so the field opens again and the notice tells the
    // user.
    connect(&d->answerTimer, &QTimer::timeout, d.get(), [this] { d->onFailed(adminsTabText(QT_TRANSLATE_NOOP("AdminConsole", "Unknown error"))); });

    // Stays 0 when the session or its info is missing, meaning that no owner is known.
    int ownerId = 0;
    if (d->session && d->session->info())
        ownerId = d->session->info()->ownerUserId();
    // Only the room's owner may change this setting. The test against 0 matters: with an unknown
    // owner and an own id of 0, comparing the two alone would enable the box.
    d->superAdminsCheckBox->setEnabled(d->session && ownerId != 0 && ownerId == d->session->ownUserId());
    // The signals connected above cover later changes only, so the present setting and list are
    // read here.
    d->superAdminsCheckBox->setChecked(d->adminConsole->superAdminsAllowedToManageAdmins());
    d->rebuildList();
}

// The private class is complete only in this file, which its unique_ptr needs for deletion.
AdminsTab::~AdminsTab() = default;

// Applies to later requests. If a request is pending, QTimer restarts with the new interval, so
// the wait begins again.
void AdminsTab::setMakeAdminTimeout(std::chrono::milliseconds timeout)
{
    d->answerTimer.setInterval(timeout);
}

// Leaving the tab or switching to another window dismisses an error, so it is not still there on
// return. Qt passes WindowDeactivate on to the child widgets of a window, which is how it arrives
// here.
bool AdminsTab::event(QEvent* event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
        d->showHelpText();
    return QWidget::event(event);
}

// Only observes: both cases go on to the base class, so the field and the label still handle their
// events.
bool AdminsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->nicknameEdit && event->type() == QEvent::FocusIn)
        d->showHelpText();
    else if (watched == d->helpText && event->type() == QEvent::Resize)
        d->updateTopRow();
    return QWidget::eventFilter(watched, event);
}

// Paints the white page itself, over the grey that the console window uses as its background.
void AdminsTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#FFFFFF")));
}

// Translates the tab first, then each row.
void AdminsTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        // The new help text may wrap into a different number of lines, so its height is measured
        // again.
        d->updateTopRow();
        // Translated status names differ in length, so the column is measured anew. Setting the
        // width also makes each row translate its own texts, which spares rebuilding the list.
        const int width = adminStatusColumnWidth();
        for (int i = 0; i < d->adminList->count(); ++i) {
            if (auto* row = qobject_cast<AdminItem*>(d->adminList->item(i)))
                row->setStatusWidth(width);
        }
    }
    QWidget::changeEvent(event);
}

} // namespace ui::rooms::ac
