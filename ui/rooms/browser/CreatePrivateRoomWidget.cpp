/*
 * Builds the page for creating a private room: a picture to click, the name and password fields,
 * and the cancel and create buttons. The page leaves validation to its caller: it emits signals
 * for clicks and name edits, and takes the answers through setRoomNameValid(), setPasswordValid(),
 * setCreateEnabled() and setBusy(). RoomFields provides the input widgets, while the page's
 * constructor places them. chooseRoomPicture() stands apart from the page: it asks for a file, has
 * it prepared on a worker thread and delivers the data through a reply.
 */
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"

#include "core/chatlog/ChatImageFiles.h"
#include "core/image/UploadImageFile.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "domain/UploadImage.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/RoomsViewError.h"
#include "ui/style/Presets.h"
#include "ui/widgets/OpenFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>


namespace ui::rooms {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Takes the same size and mask as setPicture(), so swapping the plus sign for a photo changes
// neither the outline nor the place.
QPixmap roomPicturePlaceholder()
{
    const QSize size = CreatePrivateRoomWidgetAvatar::pictureSize();
    return squareMaskedPixmap(cachedSvgPixmap(
        QStringLiteral(":/resources/images/common/plus_avatar.svg"), size, QColor(QStringLiteral("#7077B0"))));
}

// A QLabel draws its text in the WindowText colour. Starting from the label's own palette leaves
// its other colours alone.
void setLabelForeground(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

class CreatePrivateRoomWidgetAvatarPrivate : public QObject
{
public:
    // Needs q and the badge, so the constructor calls it after making both. Picture, badge and the
    // empty flag change together here and in setPicture(), which keeps the pencil for real
    // pictures and off the placeholder.
    void showPlaceholder()
    {
        picture = roomPicturePlaceholder();
        badge->hide();
        empty = true;
        q->update();
    }

    QPixmap picture;
    bool hovered = false;
    bool empty = true;
    QLabel* pencil = nullptr;
    WidgetWithShadow* badge = nullptr;
    CreatePrivateRoomWidgetAvatar* q = nullptr;
};

CreatePrivateRoomWidgetAvatar::CreatePrivateRoomWidgetAvatar(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CreatePrivateRoomWidgetAvatarPrivate>())
{
    d->q = this;
    d->pencil = new QLabel(this);
    d->pencil->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/pencil_shadow.svg"),
        QSize(dpiScaledX(18), dpiScaledY(18)), Qt::transparent));
    d->pencil->setContentsMargins(0, 0, 0, 0);
    d->pencil->setFixedSize(dpiScaledX(18), dpiScaledY(18));
    d->badge = new WidgetWithShadow(this);
    d->badge->addWidget(d->pencil);
    d->badge->setFixedWidth(dpiScaledX(18));
    d->badge->setFixedHeight(dpiScaledY(18) + dpiScaledY(1));
    d->badge->setShadowMargins(QMargins(0, 0, 0, dpiScaledY(1)));
    d->badge->setShadowColor(QColor(0, 0, 0, 18));
    d->badge->setShadowSize(0);
    d->badge->setShadowCornerRadius(12);
    d->badge->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // Leaves just the bottom right corner for the badge: at a scale of 1 the widget is 73 by 74,
    // so 17 by 17 remain.
    layout->setContentsMargins(dpiScaledMargins(QMargins(56, 57, 0, 0)));
    layout->addWidget(d->badge, 0, Qt::AlignCenter);
    d->showPlaceholder();
    // The width scales with Y and the height's 73 with X, as the page was drawn.
    setFixedSize(dpiScaledY(73), dpiScaledX(73) + dpiScaledY(1));
}

CreatePrivateRoomWidgetAvatar::~CreatePrivateRoomWidgetAvatar() = default;

QSize CreatePrivateRoomWidgetAvatar::pictureSize()
{
    return QSize(dpiScaledX(73), dpiScaledY(73));
}

void CreatePrivateRoomWidgetAvatar::setPicture(const QPixmap& picture)
{
    // Stretched to the target size whatever its shape: at a scale of 1, 146 by 73 is squeezed to
    // half its width, so a caller that wants no distortion passes a square picture. Scaling once
    // here leaves paintEvent() with a plain draw.
    d->picture = squareMaskedPixmap(picture.scaled(pictureSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    d->badge->show();
    d->empty = false;
    update();
}

void CreatePrivateRoomWidgetAvatar::reset()
{
    d->showPlaceholder();
}

bool CreatePrivateRoomWidgetAvatar::isEmpty() const
{
    return d->empty;
}

bool CreatePrivateRoomWidgetAvatar::isHovered() const
{
    return d->hovered;
}

void CreatePrivateRoomWidgetAvatar::enterEvent(QEvent* event)
{
    d->hovered = true;
    // A real picture looks the same with and without the mouse, so its repaint is saved. The flag
    // is set in both cases, as isHovered() reports it.
    if (d->empty)
        update();
    QWidget::enterEvent(event);
}

void CreatePrivateRoomWidgetAvatar::leaveEvent(QEvent* event)
{
    d->hovered = false;
    if (d->empty)
        update();
    QWidget::leaveEvent(event);
}

void CreatePrivateRoomWidgetAvatar::mousePressEvent(QMouseEvent* event)
{
    // Reported on the press, not on the release. The base class ignores the event, so the press
    // also goes on to the parent widget.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void CreatePrivateRoomWidgetAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the placeholder dims under the mouse.
    if (d->empty && d->hovered)
        painter.setOpacity(0.8);
    // At a scale of 1 the picture takes the top 73 rows, and the one extra row of the widget's
    // height stays free below it.
    painter.drawPixmap(QRect(QPoint(0, 0), pictureSize()), d->picture);
}

class CreatePrivateRoomWidgetPrivate : public QObject
{
public:
    // Uses the widgets without null checks, so the constructor calls it after the last one is
    // made. photoChosen keeps "Change photo" in place through a language switch once a picture has
    // been set.
    void retranslate()
    {
        title->setText(QCoreApplication::translate("RoomsBrowser", "Create a private room"));
        roomNameCaption->setText(QCoreApplication::translate("RoomsBrowser", "Room Name"));
        fields->requirePasswordCheckBox()->setText(QCoreApplication::translate("RoomsBrowser", "Require a password"));
        hint->setText(QCoreApplication::translate(
            "RoomsBrowser", "Only people who know the password can join your chat room."));
        fields->passwordEdit()->setPlaceholderText(QCoreApplication::translate("RoomsBrowser", "Password"));
        createButton->setText(QCoreApplication::translate("RoomsBrowser", "Create Room"));
        cancelButton->setText(QCoreApplication::translate("General", "Cancel"));
        pictureCaption->setText(photoChosen ? QCoreApplication::translate("RoomsBrowser", "Change photo")
                                            : QCoreApplication::translate("RoomsBrowser", "Choose photo"));
    }

    QLabel* pictureFrame = nullptr;
    CreatePrivateRoomWidgetAvatar* avatar = nullptr;
    QLabel* pictureCaption = nullptr;
    QVBoxLayout* pictureLayout = nullptr;
    QLabel* title = nullptr;
    QLabel* roomNameCaption = nullptr;
    QLabel* hint = nullptr;
    RoomFields* fields = nullptr;
    QHBoxLayout* buttons = nullptr;
    diduda::FlatButton* createButton = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    bool photoChosen = false;
    CreatePrivateRoomWidget* q = nullptr;
};

CreatePrivateRoomWidget::CreatePrivateRoomWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<CreatePrivateRoomWidgetPrivate>())
{
    d->q = this;
    d->pictureFrame = new QLabel(this);
    // The object name ties the style sheet below to this one label. The caption is a QLabel inside
    // the frame too, and a rule for plain QLabel would give it the same border and background.
    d->pictureFrame->setObjectName(QStringLiteral("Container"));
    d->pictureFrame->setFixedSize(dpiScaledX(125), dpiScaledY(130));
    d->pictureFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->pictureFrame->setStyleSheet(QStringLiteral(
        "QLabel#Container {background: #F8F8F8;border: 1px solid rgba(0, 0, 0, 0.15);border-radius: 3px;}"));

    d->pictureCaption = new QLabel(this);
    d->pictureCaption->setFont(robotoNormalFontPt(10));
    d->pictureCaption->setStyleSheet(QStringLiteral("font-weight: 300;"));
    setLabelForeground(d->pictureCaption, QColor(0, 0, 0, 204));

    d->avatar = new CreatePrivateRoomWidgetAvatar(this);
    d->avatar->setCursor(Qt::PointingHandCursor);
    connect(d->avatar, &CreatePrivateRoomWidgetAvatar::clicked, this, &CreatePrivateRoomWidget::changeAvatarClicked);

    d->title = new QLabel(this);
    QFont titleFont = robotoBoldFontPt(18);
    titleFont.setBold(true);
    d->title->setFont(titleFont);
    setLabelForeground(d->title, Qt::black);
    d->roomNameCaption = new QLabel(this);
    d->roomNameCaption->setFont(robotoNormalFontPt(11));
    setLabelForeground(d->roomNameCaption, Qt::black);
    d->hint = new QLabel(this);
    d->hint->setFont(robotoNormalFontPt(9));
    setLabelForeground(d->hint, QColor(0, 0, 0, 51));

    d->cancelButton = new diduda::FlatButton(this);
    d->cancelButton->setBorderVisible(true);
    d->cancelButton->setBackgroundVisible(true);
    // Half the height gives fully round ends: 37 / 2.0 = 18.5, where an integer division would
    // drop the half.
    d->cancelButton->setBorderRadius(dpiScaledY(37) / 2.0);
    d->cancelButton->setAnimationDuration(0);
    d->cancelButton->setFont(robotoNormalFontPt(11));
    d->cancelButton->setFixedSize(dpiScaledX(130), dpiScaledY(37));
    d->cancelButton->setBackgroundColors(style::outlinedButtonBackgroundColors());
    d->cancelButton->setTextColors(style::outlinedButtonTextColors());
    d->cancelButton->setBorderColors(style::outlinedButtonBorderColors());
    d->cancelButton->setAccessibleName(QStringLiteral("Cancel"));
    d->cancelButton->setAccessibleDescription(QStringLiteral("Cancel"));
    connect(d->cancelButton, &diduda::BaseButton::clicked, this, &CreatePrivateRoomWidget::abortClicked);

    d->createButton = new diduda::FlatButton(this);
    // Stays off until the caller turns it on with setCreateEnabled(), as the page doesn't judge
    // its own fields.
    d->createButton->setEnabled(false);
    d->createButton->setBorderRadius(dpiScaledY(37) / 2.0);
    d->createButton->setBackgroundColors(style::greenButtonBackgroundColors());
    d->createButton->setTextColors(style::greenButtonTextColors());
    d->createButton->setFont(robotoNormalFontPt(11));
    d->createButton->setFixedSize(dpiScaledX(219), dpiScaledY(37));
    d->createButton->setBorderVisible(false);
    d->createButton->setAccessibleName(QStringLiteral("Create Room"));
    d->createButton->setAccessibleDescription(QStringLiteral("Create Room"));
    // The fields don't exist yet at this point. The lambda looks them up at the click, so the
    // signal carries what they hold then.
    connect(d->createButton, &diduda::BaseButton::clicked, this, [this] { emit createRoomClicked(d->fields->data()); });

    d->fields = new RoomFields(this);
    // The hint is about the password, so it is faint (alpha 51 of 255, a fifth) while none is
    // required and solid black once the box is ticked. It was given the faint colour above to fit
    // an unticked box.
    connect(d->fields->requirePasswordCheckBox(), &diduda::BaseButton::toggled, this,
        [this](bool on) { setLabelForeground(d->hint, on ? QColor(Qt::black) : QColor(0, 0, 0, 51)); });
    connect(d->fields, &RoomFields::roomNameEdited, this, &CreatePrivateRoomWidget::roomNameEdited);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(dpiScaledMargins(QMargins(124, 25, 124, 0)));
    grid->setVerticalSpacing(dpiScaledY(26));
    grid->setHorizontalSpacing(dpiScaledX(37));
    // The title shares grid column 1 with the fields, so it lines up with them, while the picture
    // frame stands to their left from row 1 down.
    grid->addWidget(d->title, 0, 1, Qt::AlignLeft);
    grid->addWidget(d->pictureFrame, 1, 0, Qt::AlignHCenter | Qt::AlignTop);

    // Giving the frame its own layout moves the avatar and the caption out of the page and into
    // the frame, so they are placed within its fixed size and not by the grid.
    d->pictureLayout = new QVBoxLayout(d->pictureFrame);
    d->pictureLayout->addWidget(d->avatar, 0, Qt::AlignCenter);
    d->pictureLayout->addWidget(d->pictureCaption, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(d->roomNameCaption);
    column->addSpacing(dpiScaledY(17));
    column->addWidget(d->fields->roomNameEdit());
    column->addSpacing(dpiScaledY(2));
    column->addWidget(d->fields->roomNameErrorLabel());
    column->addSpacing(dpiScaledY(16));
    column->addWidget(d->fields->requirePasswordCheckBox(), 0, Qt::AlignLeft);
    column->addSpacing(dpiScaledY(17));
    auto* passwordBlock = new QVBoxLayout();
    passwordBlock->setContentsMargins(0, 0, 0, 0);
    passwordBlock->setSpacing(dpiScaledY(2));
    passwordBlock->addWidget(d->fields->passwordEdit());
    passwordBlock->addWidget(d->fields->passwordErrorLabel());
    column->addLayout(passwordBlock);
    column->addSpacing(dpiScaledY(10));
    d->hint->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 0, 0)));
    column->addWidget(d->hint);
    d->buttons = new QHBoxLayout();
    d->buttons->setSpacing(dpiScaledX(13));
    d->buttons->setContentsMargins(dpiScaledMargins(QMargins(45, 44, 0, 0)));
    d->buttons->addWidget(d->cancelButton);
    d->buttons->addWidget(d->createButton);
    d->buttons->addStretch();
    column->addLayout(d->buttons);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    grid->addLayout(column, 1, 1, Qt::Alignment(0x85));

    d->retranslate();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#f2f2f2")));
    setPalette(palette);
    // A plain child widget doesn't fill itself with its palette's Window colour unless this is on.
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Create a private room"));
    setAccessibleDescription(QStringLiteral("Create a private room"));
}

CreatePrivateRoomWidget::~CreatePrivateRoomWidget() = default;

void CreatePrivateRoomWidget::setRoomName(const QString& name)
{
    d->fields->roomNameEdit()->setText(name);
}

void CreatePrivateRoomWidget::setRoomNameValid(bool valid, const QString& message)
{
    d->fields->setRoomNameValid(valid, message);
}

void CreatePrivateRoomWidget::setPasswordValid(bool valid, const QString& message)
{
    d->fields->setPasswordValid(valid, message);
}

void CreatePrivateRoomWidget::setCreateEnabled(bool enabled)
{
    d->createButton->setEnabled(enabled);
}

void CreatePrivateRoomWidget::setBusy(bool busy)
{
    d->fields->setBusy(busy);
    d->cancelButton->setEnabled(!busy);
    // The create button goes off with the rest but doesn't come back on: after setBusy(false) it
    // stays disabled until setCreateEnabled() is called, so the caller has to decide then whether
    // the input is good enough.
    if (busy)
        d->createButton->setEnabled(false);
}

void CreatePrivateRoomWidget::resetFields()
{
    // The fields are cleared first, so the button ends up disabled even if a reaction to the
    // clearing enables it. The picture and its caption stay as they are.
    d->fields->clear();
    d->createButton->setEnabled(false);
}

void CreatePrivateRoomWidget::setPicture(const QPixmap& picture)
{
    d->avatar->setPicture(picture);
    // retranslate() reads this flag; without it the caption would fall back to "Choose photo" at
    // the next language change.
    d->photoChosen = true;
    d->pictureCaption->setText(QCoreApplication::translate("RoomsBrowser", "Change photo"));
}

// This getter and those below give access to child widgets that the page still owns; callers may
// connect to them or change them but must not delete them.
RoomFields* CreatePrivateRoomWidget::fields() const
{
    return d->fields;
}

CreatePrivateRoomWidgetAvatar* CreatePrivateRoomWidget::avatar() const
{
    return d->avatar;
}

diduda::FlatButton* CreatePrivateRoomWidget::createButton() const
{
    return d->createButton;
}

diduda::FlatButton* CreatePrivateRoomWidget::cancelButton() const
{
    return d->cancelButton;
}

QLabel* CreatePrivateRoomWidget::hintLabel() const
{
    return d->hint;
}

QLabel* CreatePrivateRoomWidget::pictureCaption() const
{
    return d->pictureCaption;
}

void CreatePrivateRoomWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

void CreatePrivateRoomWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->fields->updateErrorLabels();
}

// The returned reply carries a value when a picture was chosen and could be prepared. It finishes
// without one when no file was chosen, the file gave no data or the parent went away first, so
// callers have to test hasValue() before reading the value.
duzi::base::Reply<brevont::domain::UploadImage>* chooseRoomPicture(QWidget* parent)
{
    auto* result = new duzi::base::Reply<brevont::domain::UploadImage>();
    auto* chosen = widgets::getOpenFileNameAsync(parent, QCoreApplication::translate("RoomsBrowser", "Choose photo"),
        core::chatlog::imageDirectory(), core::chatlog::imageFileDialogFilter());
    // Without the parent nobody waits for the picture; the result still completes.
    QObject* context = parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(result);
    chosen->subscribe(context, [result](duzi::base::Reply<QString>* reply) {
        if (reply->hasValue()) {
            const QFileInfo file(reply->value());
            // Remembered before the file is read, so the folder is kept even if the picture turns
            // out to be unreadable.
            core::chatlog::setImageDirectory(file.absoluteDir().absolutePath());
            // Read on a worker thread: the window keeps answering while a large photo is prepared.
            core::image::prepareUploadImage(file.absoluteFilePath())
                ->subscribe(result, [result](duzi::base::Reply<brevont::domain::UploadImage>* prepared) {
                    // An unreadable file is no choice: the earlier picture stays.
                    if (!prepared->value().data.isEmpty())
                        result->setValue(prepared->value());
                    result->finishLater();
                });
            // Leaves the result unfinished, because the inner handler finishes it when the worker
            // is done. Falling through would finish it without a value before the picture arrives.
            return;
        }
        // No file was chosen: whoever waits is released with an empty answer.
        result->finishLater();
    });
    // A parent gone before the answer: the result fails rather than waiting for ever.
    if (parent)
        QObject::connect(parent, &QObject::destroyed, result, [result] { result->finishLater(); });
    return result;
}

} // namespace ui::rooms
