/*
 * Builds a fixed-width card inside the widget and fills it in two stages. The constructor creates
 * the children, wires their clicks to the screen's signals, reads the privacy link and lays
 * everything out; setTexts then writes the translated labels. The setters hand the sender's
 * details straight to the matching child and hide the achievement and flair when they have no
 * value. A language change arrives through changeEvent and runs setTexts again, so the labels have
 * a single source.
 */
#include "ui/im/ConfirmationScreenNewMessagesFromStranger.h"
#include "ui/im/ConfirmationScreenNewMessagesFromStranger_p.h"

#include "core/Core.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/base/StateColors.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::im {

namespace {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

// The framed card holding the screen's content.
class InnerContainer : public QWidget
{
public:
    explicit InnerContainer(QWidget* parent)
        : QWidget(parent)
    {
    }
    ~InnerContainer() override = default;

protected:
    // Draws the border alone, without a fill, so whatever lies behind the card shows through.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal width = helpers::dpiScaledYF(1.0);
        painter.setPen(QPen(QColor(26, 29, 31, 38), width));
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so the path moves in by half the pen width to keep the
        // border from being cut off. With a pen 1 wide and a card 347 wide, the path runs from 0.5
        // to 346.5 and the stroke covers 0 to 347.
        const qreal half = width / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), helpers::dpiScaledXF(12.0),
            helpers::dpiScaledYF(12.0));
        // Ended by hand before the base class runs, because a widget can have one active painter
        // at a time.
        painter.end();
        QWidget::paintEvent(event);
    }
};

// Shared look of the headline, the question and the privacy line. The caller sets the text later,
// through setTexts.
diduda::PlainText* makeStrangerScreenText(QWidget* parent)
{
    auto* text = new diduda::PlainText(parent);
    text->setFixedHeight(dpiScaledY(20));
    text->setTextColor(QColor(26, 29, 31, 153));
    text->setFont(robotoNormalFontPx(dpiScaledY(15)));
    text->setWordWrap(true);
    return text;
}

// Shared look of both buttons: they differ in object name and background colours alone, so a
// change here keeps them alike. The parent owns the returned button.
diduda::FlatButton* makeStrangerScreenButton(
    const QString& objectName, const diduda::StateColors& background, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setObjectName(objectName);
    button->setFixedHeight(dpiScaledY(51));
    QFont font = robotoBoldFontPx(dpiScaledY(19));
    font.setBold(true);
    button->setFont(font);
    button->setTextColors(diduda::StateColors(Qt::white));
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(19, 12, 19, 12)));
    button->setBorderVisible(false);
    button->setBorderRadius(helpers::dpiScaledXF(6.0));
    button->setAnimationDuration(100);
    button->setBackgroundColors(background);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

ConfirmationScreenNewMessagesFromStranger::ConfirmationScreenNewMessagesFromStranger(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ConfirmationScreenNewMessagesFromStrangerPrivate>(this))
{
    // The children are raw pointers in d but belong to their Qt parents: the card to this widget,
    // the rest to the card or to the picture.
    d->card = new InnerContainer(this);
    d->card->setObjectName(QStringLiteral("StrangerScreen_Card"));
    d->card->setFixedWidth(dpiScaledX(347));
    d->card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    d->picture = new widgets::PixmapWidget(d->card);
    d->picture->setFixedSize(helpers::dpiScaledSize(QSize(80, 80)));
    d->name = new widgets::UsernameWidget(d->card);
    d->name->setObjectName(QStringLiteral("StrangerScreen_Name"));
    QFont nameFont = robotoBoldFontPx(dpiScaledY(20));
    nameFont.setBold(true);
    // UsernameWidget takes font and colour together, so the colour it already has, the second half
    // of font(), is passed back unchanged.
    d->name->setFontAndColor(nameFont, d->name->font().second);
    d->achievement = new widgets::AchievementWidget(d->card);
    d->achievement->setObjectName(QStringLiteral("StrangerScreen_Achievement"));
    // Hidden explicitly, so showing the screen does not reveal it; setAchievement decides when it
    // appears.
    d->achievement->hide();
    // A child of the picture and in no layout, so it lies over the picture and has to be placed by
    // hand.
    d->flair = new widgets::FlairWidget(d->picture);
    d->flair->setObjectName(QStringLiteral("StrangerScreen_Flair"));
    const QSize flairSize = helpers::dpiScaledSize(QSize(32, 32));
    d->flair->setFixedSize(flairSize);
    d->flair->setFlairSize(flairSize);
    // Bottom left corner of the picture. At scale 1 the offset is 80 - 32 = 48, so the picture
    // needs its fixed size before this line.
    d->flair->move(0, d->picture->height() - flairSize.height());
    d->flair->hide();
    d->headline = makeStrangerScreenText(d->card);
    d->acceptButton = makeStrangerScreenButton(QStringLiteral("StrangerScreen_Accept"),
        diduda::StateColors(QColor(0, 191, 109), QColor(25, 197, 124), QColor(25, 197, 124), QColor(119, 214, 174)),
        d->card);
    d->blockButton = makeStrangerScreenButton(QStringLiteral("StrangerScreen_Block"),
        diduda::StateColors(QColor(235, 87, 87), QColor(207, 47, 47), QColor(207, 47, 47), QColor(236, 162, 163)),
        d->card);
    d->question = makeStrangerScreenText(d->card);
    d->privacyLinkText = makeStrangerScreenText(d->card);
    d->privacyLinkText->setObjectName(QStringLiteral("StrangerScreen_Privacy"));
    // Only the link markup this screen builds; the sentence itself comes from the translation.
    d->privacyLinkText->setTextFormat(Qt::RichText);

    connect(d->acceptButton, &diduda::BaseButton::clicked, this,
        &ConfirmationScreenNewMessagesFromStranger::acceptButtonClicked);
    connect(d->blockButton, &diduda::BaseButton::clicked, this,
        &ConfirmationScreenNewMessagesFromStranger::blockButtonClicked);
    // linkActivated carries the link's address, but the signal it is joined to takes no argument,
    // so listeners learn of the click and not of the address.
    connect(d->privacyLinkText, &diduda::PlainText::linkActivated, this,
        &ConfirmationScreenNewMessagesFromStranger::privacySettingsClicked);

    // Read before setTexts runs at the end, since setTexts writes the link into the markup. It is
    // read once; a later language change reuses the stored value.
    const core::Core* core = core::Core::instance();
    if (core && core->deepLinkUtils())
        d->privacyLink = core->deepLinkUtils()->privacySettingsLink().toString();

    auto* column = new QVBoxLayout(d->card);
    column->setSpacing(0);
    column->setContentsMargins(helpers::dpiScaledMargins(QMargins(20, 20, 20, 20)));
    column->addWidget(d->picture, 0, Qt::AlignHCenter);
    column->addSpacing(dpiScaledY(16));
    // Equal stretches on both sides centre the name and the achievement as one group. A hidden
    // achievement takes no room in the layout, so the name is then centred alone.
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(dpiScaledX(4));
    nameRow->addStretch();
    nameRow->addWidget(d->name);
    nameRow->addWidget(d->achievement);
    nameRow->addStretch();
    column->addLayout(nameRow);
    column->addSpacing(dpiScaledY(20));
    column->addWidget(d->headline, 0, Qt::AlignHCenter);
    column->addSpacing(dpiScaledY(20));
    column->addWidget(d->acceptButton);
    column->addSpacing(dpiScaledY(10));
    column->addWidget(d->blockButton);
    column->addSpacing(dpiScaledY(19));
    auto* separator = new diduda::Separator(d->card);
    separator->setFixedHeight(dpiScaledY(1));
    separator->setColor(QColor(26, 29, 31, 17));
    column->addWidget(separator);
    column->addSpacing(dpiScaledY(20));
    column->addWidget(d->question, 0, Qt::AlignHCenter);
    column->addWidget(d->privacyLinkText, 0, Qt::AlignHCenter);

    // The outer layout leaves the card at its own size in the middle and gives the spare room to
    // the surroundings.
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->card, 0, Qt::AlignCenter);

    // Comes last, because it writes to the labels and buttons created above and needs the privacy
    // link.
    d->setTexts();
}

ConfirmationScreenNewMessagesFromStranger::~ConfirmationScreenNewMessagesFromStranger() = default;

// Looks up each translation anew on every call, so it can be repeated whenever the language
// changes. It touches texts alone and leaves the sender's details as they are.
void ConfirmationScreenNewMessagesFromStrangerPrivate::setTexts()
{
    headline->setText(QCoreApplication::translate("InstantMessage", "Has sent you a message"));
    acceptButton->setText(QCoreApplication::translate("InstantMessage", "Accept"));
    blockButton->setText(QCoreApplication::translate("InstantMessage", "Block member"));
    question->setText(QCoreApplication::translate("InstantMessage", "Want to see less messages?"));
    // The braces mark the words that become the link, so a translation can put them anywhere in
    // its sentence. In "Change your privacy settings {here}", the opening brace turns into the
    // start of the link and the closing one into its end, which leaves "here" clickable.
    QString sentence = QCoreApplication::translate("InstantMessage", "Change your privacy settings {here}");
    sentence.replace(QLatin1Char('{'),
        QStringLiteral("<a href='%1' style=\"color:#1895D2;font-weight:bold\">").arg(privacyLink.toHtmlEscaped()));
    sentence.replace(QLatin1Char('}'), QStringLiteral("</a>"));
    privacyLinkText->setText(sentence);
}

void ConfirmationScreenNewMessagesFromStranger::setDisplayName(const QString& name)
{
    d->name->setUsername(name);
}

void ConfirmationScreenNewMessagesFromStranger::setDisplayNameColor(const QColor& color)
{
    // The reverse of what the constructor does: the font is kept and the colour replaced.
    d->name->setFontAndColor(d->name->font().first, color);
}

void ConfirmationScreenNewMessagesFromStranger::setBigSpenderLevel(int level)
{
    d->name->setBigSpenderTier(brevont::domain::BigSpenderTier(level));
}

void ConfirmationScreenNewMessagesFromStranger::setAchievement(int level)
{
    d->achievement->setAchievement(level);
    // The widget is given the level first, so it already holds the new value when it becomes
    // visible.
    d->achievement->setVisible(level != 0);
}

void ConfirmationScreenNewMessagesFromStranger::setFlair(const QString& flair)
{
    d->flair->setFlair(flair);
    d->flair->setVisible(!flair.isEmpty());
}

void ConfirmationScreenNewMessagesFromStranger::setProfilePicture(const QPixmap& picture)
{
    d->picture->setPixmap(picture);
}

void ConfirmationScreenNewMessagesFromStranger::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed; without this the labels
    // would stay in the previous language.
    if (event->type() == QEvent::LanguageChange)
        d->setTexts();
    QWidget::changeEvent(event);
}

} // namespace ui::im
