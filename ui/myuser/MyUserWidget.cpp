/*
 * Builds the header with the user's picture on one side and, beside it, the name with its badges,
 * the status pill and a row of buttons, over a coloured band. Setters pass the owner's data down
 * to the child widgets, and clicks leave as signals, except that the search button is handled here
 * by sliding the search field over the button row. The status pill is put together from two local
 * classes: a label that cuts rich text to its width, and a button around it that adds hover
 * colours, a tool tip and a focus ring. The service tier and the hover state of the button row are
 * kept together, since both decide the subscription picture.
 */
#include "ui/myuser/MyUserWidget.h"
#include "ui/myuser/MyUserWidget_p.h"

#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/SvgImage.h"
#include "ui/widgets/UsernameWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

namespace ui::widgets {

using namespace ui::helpers;

// The status line: rich text (emoji pictures) on one line. Its text stays the whole line; where the
// pill gets less than the line's width it draws the line cut with an ellipsis.
class StatusLineLabel : public QLabel
{
public:
    explicit StatusLineLabel(QWidget* parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::RichText);
    }

    void setLine(const QString& html)
    {
        if (html != text())
            setText(html);
    }
    // Whether the line as shown now is cut.
    bool isCut() const { return cutLine() != nullptr; }

    // A label without word wrap asks for its whole text width as a minimum. Zero lets the layout
    // make it narrower than the line, which is what gives cutLine something to cut; the height
    // stays the label's own.
    QSize minimumSizeHint() const override { return { 0, QLabel::minimumSizeHint().height() }; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const std::unique_ptr<QTextDocument> cut = cutLine();
        if (!cut) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // Centres the cut line as the label does with a whole one: a document 14 high in a label
        // 18 high starts at 2.
        const int top = (height() - qCeil(cut->size().height())) / 2;
        painter.translate(0, top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        // A text document draws with the Text role, while the label's colour is found under its
        // foreground role. Without this copy the line could change colour as soon as it is cut.
        context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        cut->documentLayout()->draw(&painter, context);
    }

private:
    std::unique_ptr<QTextDocument> lineDocument() const
    {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(font());
        // The default margin would count towards the ideal width, and lines that fit the label
        // would be taken as too long.
        document->setDocumentMargin(0);
        document->setHtml(text());
        return document;
    }

    // The line cut after `kept` characters (a picture counts as one), with an ellipsis.
    std::unique_ptr<QTextDocument> cutAfter(int kept) const
    {
        // Starts from a fresh document, because removing the tail destroys it and the search in
        // cutLine tries several lengths. With kept at 0 the ellipsis is left alone.
        auto document = lineDocument();
        QTextCursor cursor(document.get());
        cursor.setPosition(kept);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(QString(QChar(0x2026)));
        return document;
    }

    // The line cut to the width, or null where it fits whole.
    std::unique_ptr<QTextDocument> cutLine() const
    {
        const int room = width();
        auto document = lineDocument();
        // A label with no width yet counts as whole, so before the first layout nothing is
        // reported as cut.
        if (room <= 0 || document->idealWidth() <= room)
            return nullptr;
        // The most characters that fit beside the ellipsis.
        int low = 0;
        // characterCount includes the closing paragraph mark, which is no character of the line,
        // so one is taken off.
        int high = qMax(0, document->characterCount() - 1);
        // Halves the range until it holds one value. With 10 characters of which 6 fit, middle
        // goes 5 (fits), 8 (too long), 7 (too long), 6 (fits), and low ends at 6. The + 1 rounds
        // up: with low 5 and high 6, rounding down would try 5 again and again without end.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (cutAfter(middle)->idealWidth() <= room)
                low = middle;
            else
                high = middle - 1;
        }
        // If not even one character fits beside the ellipsis, low is still 0 and the bare ellipsis
        // is drawn, wider than the label or not.
        return cutAfter(low);
    }
};

// The status pill: the status icon and the status line, which is rich text (emoji pictures).
class MyUserStatusButton : public QWidget
{
public:
    explicit MyUserStatusButton(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("MyUserFull_Status_StatusButton"));
        setAccessibleName(QStringLiteral("Status Button"));
        setCursor(Qt::PointingHandCursor);
        // Makes Qt send HoverEnter and HoverLeave, which event() turns into the hover colours.
        setAttribute(Qt::WA_Hover);
        icon = new diduda::MultiStateImageWidget(QString(), this);
        icon->setFixedSize(dpiScaledSize(QSize(12, 12)));
        text = new StatusLineLabel(this);
        text->setObjectName(QStringLiteral("MyUserFull_Status_StatusText"));
        text->setFont(robotoNormalFontPx(dpiScaledY(12)));
        // Leaves the mouse over the text to the pill, so its click, cursor and tool tip work there
        // as well.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(dpiScaledMargins(QMargins(5, 0, 7, 0)));
        layout->setSpacing(dpiScaledX(5));
        layout->addWidget(icon);
        layout->addWidget(text);
        setMinimumHeight(QFontMetrics(text->font()).height() + dpiScaledY(6));
        // Has to follow the creation of the label, whose style sheet carries the colour.
        setVariant(1);
        // Reached with Tab like the buttons below it; on the band its ring draws light.
        setFocusPolicy(Qt::TabFocus);
        diduda::setFocusRingsOnDarkBackground(this);
    }

    // 0: multi-window colours, 1: docked colours.
    void setVariant(int v)
    {
        variant = v;
        applyColors();
    }

    // The hint the pill gives, and the whole line while it is cut.
    void setHint(const QString& text) { hint = text; updateToolTip(); }
    void setWholeLine(const QString& text) { wholeLine = text; updateToolTip(); }
    // While the line is cut, the tip is rich text with the whole line above the hint, and both are
    // escaped so that a message containing < or & shows as typed. Otherwise the hint goes in as it
    // is. The whole line comes as plain text through setWholeLine, separate from the markup given
    // to the label.
    void updateToolTip()
    {
        setToolTip(text->isCut() && !wholeLine.isEmpty()
                ? QStringLiteral("<p>%1</p><p>%2</p>").arg(wholeLine.toHtmlEscaped(), hint.toHtmlEscaped())
                : hint);
    }

    std::function<void()> onClick;
    diduda::MultiStateImageWidget* icon = nullptr;
    StatusLineLabel* text = nullptr;
    int variant = 1;

protected:
    bool event(QEvent* e) override
    {
        // As the library's buttons: the first key on a focus nobody saw shows the ring first, and
        // the first Return goes on to the window.
        if (e->type() == QEvent::KeyPress && hasFocus() && !ringState.shows()) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space) {
                ringState.keyPressed();
                updateRing();
                e->accept();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ringState.keyPressed();
                updateRing();
                // An ignored key event is offered to the parent widget next, which is how this
                // Return reaches the window.
                e->ignore();
                return false;
            }
        }
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            applyColors(e->type() == QEvent::HoverEnter);
        // The pill's width may have changed since the tip was last set, so whether the line is cut
        // is worked out again just before the tip shows.
        if (e->type() == QEvent::ToolTip)
            updateToolTip();
        return QWidget::event(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The button has to be let go over the pill: a press that is dragged off and released
        // outside does nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->pos()) && onClick)
            onClick();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (onClick)
                onClick();
            return;
        default:
            // The base class ignores keys it has no use for, so they travel on to the parent.
            // Escape pressed on the pill comes to MyUserWidget::keyPressEvent in this way.
            QWidget::keyPressEvent(e);
        }
    }
    void focusInEvent(QFocusEvent* e) override
    {
        ringState.focusIn(e->reason());
        updateRing();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        ringState.focusOut(e->reason());
        updateRing();
        QWidget::focusOutEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        // Without hover nothing is painted and the header's band shows through; the icon and the
        // text are child widgets and paint themselves on top.
        if (!hovered)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(variant == 0 ? "#5E81A6" : "#45AADB"));
        p.drawRoundedRect(rect(), dpiScaledX(9), dpiScaledX(9));
    }

private:
    void applyColors(bool hover = false)
    {
        hovered = hover;
        const QString color = hover ? QStringLiteral("#ffffff") : (variant == 0 ? "#B4DDF0" : "#BECCDB");
        text->setStyleSheet(QStringLiteral("color: %1;").arg(color));
        update();
    }

    void updateRing()
    {
        if (!hasFocus() || !ringState.shows()) {
            if (ring)
                ring->hide();
            return;
        }
        // Made the first time a ring is due and kept afterwards, hidden while not needed. As a
        // child of the pill it is deleted with it.
        if (!ring)
            ring = new diduda::FocusFrame(this);
        ring->setRadius(dpiScaledX(9));
        ring->ringParent();
        ring->show();
        ring->raise();
    }

    bool hovered = false;
    QString hint;
    QString wholeLine;
    diduda::FocusFrame* ring = nullptr;
    diduda::FocusRingState ringState { [this] { updateRing(); } };
};

namespace {

// A box layout keeps its left margin on the left whatever the direction: the picture's margin
// goes to the side it leads from.
void applyMirroredMargins(QLayout* layout, const QWidget* owner)
{
    layout->setContentsMargins(
        dpiScaledMargins(owner->isRightToLeft() ? QMargins(0, 2, 9, 0) : QMargins(9, 2, 0, 0)));
}

diduda::IconedButton* headerButton(
    const QString& icon, const char* name, const char* accessible, int iconSize, QWidget* parent)
{
    auto* b = new diduda::IconedButton(icon, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(dpiScaledSize(QSize(24, 24)));
    b->setIconSize(dpiScaledSize(QSize(iconSize, iconSize)));
    b->setAnimationDuration(100);
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(QString::fromLatin1(accessible));
    b->setAccessibleDescription(QString::fromLatin1(accessible));
    // Settings, search and the others are reached with Tab as well.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

void MyUserWidgetPrivate::retranslateUi()
{
    // Goes through setHint, not setToolTip: the pill puts its tip together itself and would
    // overwrite one set from outside.
    statusButton->setHint(QCoreApplication::translate("General", "Change status or set a custom message"));
    subscriptionButton->setToolTip(QCoreApplication::translate("General", "Upgrade your account"));
    settingsButton->setToolTip(QCoreApplication::translate("General", "Change your settings"));
    addButton->setToolTip(QCoreApplication::translate("General", "Add Zul"));
    searchButton->setToolTip(
        QCoreApplication::translate("General", "Search your Zul List or find new Zuls and chat rooms"));
    avatar->setToolTip(QCoreApplication::translate(
        "General", "View/edit your account information or add a display picture"));
}

// The buttons are hidden one by one and the row stays, so the column keeps its height and nothing
// above it moves.
void MyUserWidgetPrivate::setIconButtonsVisible(bool visible)
{
    for (QWidget* b : { static_cast<QWidget*>(subscriptionButton), static_cast<QWidget*>(settingsButton),
             static_cast<QWidget*>(searchButton), static_cast<QWidget*>(addButton) })
        b->setVisible(visible);
}

bool MyUserWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The whole row reacts, not just the subscription button. For tier 3, entering shows variant 0
    // and leaving brings back 3. Variant 1, used for tier 0, has no hover picture, so the row is
    // left alone then. If the tier drops to 0 during a hover, the variant is still 0, so the leave
    // event gets through and sets 1.
    if (watched == buttonsRow && subscriptionButton && subscriptionButton->variant() != 1
        && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        hovered = event->type() == QEvent::Enter;
        subscriptionButton->setVariant(MyUserWidget::subscriptionVariant(serviceTier, hovered));
    }
    return false;
}

MyUserWidget::MyUserWidget(QWidget* searchEdit, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MyUserWidgetPrivate>())
{
    d->q = this;
    setObjectName(QStringLiteral("MyUserWidget"));
    d->flairSize = dpiScaledSize(QSize(32, 32));
    // The coloured band takes 53 and the button row 40, which makes 93. The search field slides in
    // at 53 as well, so these numbers have to change together.
    setFixedHeight(dpiScaledY(93));
    d->searchEdit = searchEdit;
    // The field may be null, and the header then has no search. Otherwise this widget becomes its
    // parent and with that its owner. The explicit hide keeps it from appearing when the header is
    // first shown.
    if (searchEdit) {
        searchEdit->setParent(this);
        searchEdit->setFixedSize(dpiScaledSize(QSize(245, 39)));
        searchEdit->hide();
    }

    d->avatar = new Avatar(this);
    d->avatar->setObjectName(QStringLiteral("MyUserFull_Avatar"));
    d->avatar->setPictureGeometry(dpiScaledSize(QSize(80, 80)), d->flairSize, dpiScaledPoint(QPoint(-1, 55)));
    connect(d->avatar, &Avatar::mouseLeftButtonClicked, this, &MyUserWidget::avatarClicked);

    d->achievement = new AchievementWidget(this);
    d->achievement->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    d->achievement->hide();
    d->giftIcon = new SvgImage(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"),
        dpiScaledSize(QSize(14, 15)), this);
    d->giftIcon->setObjectName(QStringLiteral("MyUserFull_GiftIcon"));
    d->giftIcon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    d->giftIcon->hide();

    d->nickname = createPlainUsernameWidget(this);
    d->nickname->setFontAndColor(robotoNormalFontPt(13), Qt::white);
    d->nickname->setTextHeight(dpiScaledY(20));
    d->nickname->setObjectName(QStringLiteral("tst_myuserwidget_nickname"));
    // A long nickname gives way to the badges beside it, cut, whole in its tool tip.
    d->nickname->setMinimumWidth(dpiScaledX(24));
    connect(d->nickname, &UsernameWidget::clicked, this, &MyUserWidget::usernameClicked);

    d->statusButton = new MyUserStatusButton(this);
    d->statusButton->onClick = [this] { emit statusButtonClicked(); };

    d->buttonsRow = new QWidget(this);
    d->buttonsRow->setFixedHeight(dpiScaledY(40));
    d->subscriptionButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/user_subscription_level"), d->buttonsRow);
    d->subscriptionButton->setObjectName(QStringLiteral("MyUserFull_SubscriptionButton"));
    d->subscriptionButton->setFixedSize(dpiScaledSize(QSize(71, 21)));
    d->subscriptionButton->setIconSize(dpiScaledSize(QSize(71, 21)));
    d->subscriptionButton->setAnimationDuration(40);
    d->subscriptionButton->setCursor(Qt::PointingHandCursor);
    d->subscriptionButton->setAccessibleName(QStringLiteral("Subscription Button"));
    d->subscriptionButton->setAccessibleDescription(QStringLiteral("Subscription Button"));
    // The picture for tier 0, shown until setServiceTier brings the real one.
    d->subscriptionButton->setVariant(1);
    d->subscriptionButton->setFocusPolicy(Qt::TabFocus);
    connect(d->subscriptionButton, &diduda::IconedButton::clicked, this,
        &MyUserWidget::subscriptionButtonClicked);
    d->settingsButton = headerButton(QStringLiteral(":/resources/images/common/settings_button_top"),
        "MyUserFull_SettingsButton", "Settings Button", 18, d->buttonsRow);
    connect(d->settingsButton, &diduda::IconedButton::clicked, this, &MyUserWidget::settingsButtonClicked);
    d->searchButton = headerButton(QStringLiteral(":/resources/images/common/search-icon"),
        "MyUserFull_SearchButton", "Search Button", 16, d->buttonsRow);
    connect(d->searchButton, &diduda::IconedButton::clicked, this, [this] { showSearchEdit(); });
    d->addButton = headerButton(QStringLiteral(":/resources/images/common/add_zul_icon"),
        "MyUserFull_AddZulButton", "Add Zuls Button", 16, d->buttonsRow);
    connect(d->addButton, &diduda::IconedButton::clicked, this, &MyUserWidget::addZulButtonClicked);

    d->buttonsRow->installEventFilter(d.get());

    auto* achievementBox = new QHBoxLayout;
    achievementBox->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 3)));
    achievementBox->setSpacing(0);
    achievementBox->addWidget(d->achievement, 0, Qt::AlignBottom);
    auto* giftBox = new QHBoxLayout;
    giftBox->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 5)));
    giftBox->setSpacing(0);
    giftBox->addWidget(d->giftIcon, 0, Qt::AlignBottom);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(dpiScaledMargins(QMargins(7, 0, 10, 0)));
    nameRow->setSpacing(dpiScaledX(5));
    nameRow->addWidget(d->nickname);
    nameRow->addLayout(achievementBox);
    nameRow->addLayout(giftBox);
    // Takes up the spare width, so the badges stay right beside a short name and are not spread
    // over the row.
    nameRow->addStretch();
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(dpiScaledMargins(QMargins(3, 0, 11, 0)));
    statusRow->setSpacing(0);
    statusRow->addWidget(d->statusButton);
    statusRow->addStretch();
    auto* buttons = new QHBoxLayout(d->buttonsRow);
    buttons->setContentsMargins(dpiScaledMargins(QMargins(3, 1, 4, 0)));
    buttons->setSpacing(0);
    buttons->addWidget(d->subscriptionButton);
    buttons->addStretch();
    buttons->addWidget(d->settingsButton);
    buttons->addSpacing(dpiScaledX(1));
    buttons->addWidget(d->searchButton);
    buttons->addSpacing(dpiScaledX(1));
    buttons->addWidget(d->addButton);
    buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    right->setSpacing(0);
    right->addLayout(nameRow);
    right->addSpacing(dpiScaledY(2));
    right->addLayout(statusRow);
    right->addStretch();
    right->addWidget(d->buttonsRow);
    auto* layout = new QHBoxLayout(this);
    applyMirroredMargins(layout, this);
    layout->setSpacing(0);
    layout->addWidget(d->avatar, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(right);

    d->retranslateUi();
    // Belongs to the private object and not to the widget. Its signal repaints the band when the
    // skin's accent colour changes.
    d->bandColor = new ui::style::SkinDependentColor(ui::style::SkinDependentColor::Accent, d.get());
    connect(d->bandColor, &ui::style::SkinDependentColor::changed, this, [this] { update(); });
}

MyUserWidget::~MyUserWidget() = default;

void MyUserWidget::setNickname(const QString& nickname)
{
    d->nickname->setUsername(nickname);
}

void MyUserWidget::setBigSpenderTier(brevont::domain::BigSpenderTier tier)
{
    d->nickname->setBigSpenderTier(tier);
}

// Zero stands for no achievement and hides the badge.
void MyUserWidget::setAchievement(int achievement)
{
    d->achievement->setAchievement(achievement);
    d->achievement->setVisible(achievement != 0);
}

void MyUserWidget::setGiftIconVisible(bool visible)
{
    d->giftIcon->setVisible(visible);
}

void MyUserWidget::setAvatarPixmap(const QPixmap& pixmap)
{
    d->avatar->setPixmap(pixmap);
}

void MyUserWidget::setFlairPixmap(const QPixmap& pixmap)
{
    d->avatar->setOverlayPixmap(pixmap);
}

QSize MyUserWidget::avatarSize() const
{
    return dpiScaledSize(QSize(80, 80));
}

QSize MyUserWidget::flairSize() const
{
    return d->flairSize;
}

void MyUserWidget::setStatus(
    const QString& statusLineHtml, int status, bool roomBroadcast, bool multiWindowMode)
{
    d->statusButton->text->setLine(statusLineHtml);
    // Comes after the new line is set, because a tip with the whole line depends on whether that
    // line is cut.
    d->statusButton->updateToolTip();
    const QString icon = statusIconPath(status, roomBroadcast);
    // The image is set again when the path changes, not on each status update. An unknown status
    // gives an empty path, and the icon is then hidden.
    if (icon != d->statusIconPath) {
        d->statusIconPath = icon;
        d->statusButton->icon->setImage(icon);
        d->statusButton->icon->setVisible(!icon.isEmpty());
    }
    d->statusButton->setVariant(multiWindowMode ? 0 : 1);
}

void MyUserWidget::setStatusLineText(const QString& text)
{
    d->statusButton->setWholeLine(text);
}

void MyUserWidget::setServiceTier(int tier)
{
    // Remembered because the event filter needs it to bring back the right picture when the mouse
    // leaves the row.
    d->serviceTier = tier;
    d->subscriptionButton->setVariant(subscriptionVariant(tier, d->hovered));
}

// The pill is a direct child of this widget, so its geometry can be mapped from here. The point
// lies 10 left of the pill and 4 below it, before scaling. MyStatusWidget shifts itself by its
// margins when shown, so its card and not its shadow would start at this point.
QPoint MyUserWidget::statusPopupPosition() const
{
    const QRect button = d->statusButton->geometry();
    return mapToGlobal(QPoint(button.x() - dpiScaledX(10), button.y() + button.height() + dpiScaledY(4)));
}

void MyUserWidget::showSearchEdit()
{
    if (!d->searchEdit)
        return;
    const QSize size = d->searchEdit->size();
    auto* slide = new QPropertyAnimation(d->searchEdit, "geometry", d->searchEdit);
    slide->setDuration(120);
    slide->setStartValue(QRect(QPoint(dpiScaledX(245), dpiScaledY(53)), size));
    slide->setEndValue(QRect(QPoint(0, dpiScaledY(53)), size));
    // Put at the start position before it is shown; otherwise it would flash up at its last place
    // before the animation moves it.
    d->searchEdit->setGeometry(slide->startValue().toRect());
    d->searchEdit->show();
    d->searchEdit->raise();
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    d->setIconButtonsVisible(false);
}

void MyUserWidget::hideSearchEdit()
{
    // Done ahead of the checks, so the buttons come back even without a search field or with one
    // that is already hidden.
    d->setIconButtonsVisible(true);
    // isHidden is true for a field hidden by its own call. One that is open inside a hidden window
    // is not isHidden but not isVisible either, and goes on to the next check.
    if (!d->searchEdit || d->searchEdit->isHidden())
        return;
    // A header off screen (the window already hidden at sign-out) has nothing to animate.
    if (!d->searchEdit->isVisible()) {
        d->searchEdit->clearFocus();
        d->searchEdit->hide();
        return;
    }
    const QRect from = d->searchEdit->geometry();
    QRect to = from;
    // Moves the left edge and leaves the right one: in a header 245 wide, a field from 0 to 244
    // gets its left edge at 245, a rectangle with no width. The fixed size set in the constructor
    // still holds, so the field slides out to the right instead of shrinking.
    to.setLeft(from.left() + width());
    auto* slide = new QPropertyAnimation(d->searchEdit, "geometry", d->searchEdit);
    slide->setDuration(80);
    slide->setStartValue(from);
    slide->setEndValue(to);
    QWidget* edit = d->searchEdit;
    connect(slide, &QPropertyAnimation::finished, this, [this, edit] {
        // Hiding a widget that has the focus makes Qt pass it to the next one in the tab order.
        // Clearing it first leaves the focus with nobody.
        edit->clearFocus();
        edit->hide();
        repaint();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Hover wins over the tier. Tiers 2 to 5 are their own variant; tier 0 takes variant 1, so tier 1
// has to use 6. An unknown tier looks like tier 0, and having variant 1 it gets no hover picture
// from the event filter.
int MyUserWidget::subscriptionVariant(int serviceTier, bool hovered)
{
    if (hovered)
        return 0;
    switch (serviceTier) {
    case 0:
        return 1;
    case 1:
        return 6;
    case 2:
    case 3:
    case 4:
    case 5:
        return serviceTier;
    default:
        return 1;
    }
}

// Broadcasting a room hides the status behind the room icon. Statuses 0 and 4 share one icon, and
// an unknown status gives an empty path, which setStatus takes as a reason to hide the icon.
QString MyUserWidget::statusIconPath(int status, bool roomBroadcast)
{
    const QString base = QStringLiteral(":/resources/images/common/");
    if (roomBroadcast)
        return base + QStringLiteral("status_room_3");
    switch (status) {
    case 0:
    case 4:
        return base + QStringLiteral("ico_invisible");
    case 1:
        return base + QStringLiteral("ico_online");
    case 2:
        return base + QStringLiteral("ico_away");
    case 3:
        return base + QStringLiteral("ico_dnd");
    default:
        return QString();
    }
}

void MyUserWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 0, width(), dpiScaledY(53)), d->bandColor->color());
}

void MyUserWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit escapeKeyPressed();
    // The key is passed on after the signal too, so a parent can still act on Escape.
    QWidget::keyPressEvent(event);
}

void MyUserWidget::changeEvent(QEvent* event)
{
    // The direction can change before the constructor has set a layout, hence the check.
    if (event->type() == QEvent::LayoutDirectionChange && layout())
        applyMirroredMargins(layout(), this);
    if (event->type() == QEvent::LanguageChange) {
        d->retranslateUi();
        // Names and status lines come in through the setters and cannot be renewed here, so the
        // change is announced once the widget's own texts are done.
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
