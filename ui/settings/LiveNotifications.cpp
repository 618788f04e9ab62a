#include "ui/settings/LiveNotifications.h"

#include "core/Core.h"
#include "core/live/FolloweesListModel.h"
#include "core/live/Manager.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsControls.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace ui::settings::live {

namespace {

int liveRowHeight()
{
    return helpers::dpiScaledY(44);
}

QString liveText(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

} // namespace

class NotificationListItemPrivate
{
public:
    int userId = -1;
    diduda::CheckBox* checkBox = nullptr;
    bool hovered = false;
    QColor normalColor = QColor(243, 245, 246, 255);
    QColor hoverColor = QColor(219, 221, 222, 255);
};

NotificationListItem::NotificationListItem(int userId, const QString& nickname, bool enabled, QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<NotificationListItemPrivate>())
{
    d->userId = userId;
    setFixedHeight(liveRowHeight());
    setCursor(Qt::PointingHandCursor);
    d->checkBox = createSettingsCheckBox();
    d->checkBox->setObjectName(QStringLiteral("Settings_VideoAudio_LiveNotificationItem_%1").arg(nickname));
    // The nickname as plain text: the check box draws its text as it is given.
    d->checkBox->setText(nickname);
    d->checkBox->setChecked(enabled);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 0, 6, 0)));
    layout->addWidget(d->checkBox, 0, Qt::AlignVCenter);
    connect(d->checkBox, &diduda::BaseButton::toggled, this,
        [this](bool checked) { emit notificationChanged(d->userId, checked); });
}

NotificationListItem::~NotificationListItem() = default;

void NotificationListItem::setChecked(bool checked)
{
    d->checkBox->setChecked(checked);
}

bool NotificationListItem::isChecked() const
{
    return d->checkBox->isChecked();
}

void NotificationListItem::mousePressEvent(QMouseEvent* event)
{
    d->checkBox->setChecked(!d->checkBox->isChecked());
    QWidget::mousePressEvent(event);
}

void NotificationListItem::enterEvent(QEvent* event)
{
    d->hovered = true;
    update();
    diduda::ListItem::enterEvent(event);
}

void NotificationListItem::leaveEvent(QEvent* event)
{
    d->hovered = false;
    update();
    diduda::ListItem::leaveEvent(event);
}

void NotificationListItem::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), d->hovered && isEnabled() ? d->hoverColor : d->normalColor);
    }
    QWidget::paintEvent(event);
}

class NotificationListWidgetPrivate
{
public:
    void updateVisibility();
    void updateHeight();

    NotificationListWidget* owner = nullptr;
    diduda::List* list = nullptr;
    diduda::PlainText* emptyText = nullptr;
    bool itemsEnabled = false;
};

void NotificationListWidgetPrivate::updateVisibility()
{
    const bool rows = list->count() > 0;
    list->setVisible(rows);
    emptyText->setVisible(!rows);
}

void NotificationListWidgetPrivate::updateHeight()
{
    const int frame = 2 * helpers::dpiScaledY(1);
    owner->setFixedHeight(qMax(list->count(), 3) * liveRowHeight() + frame);
}

NotificationListWidget::NotificationListWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NotificationListWidgetPrivate>())
{
    d->owner = this;
    d->list = new diduda::List(Qt::Vertical, this);
    d->list->setMinimumHeight(helpers::dpiScaledY(239));
    d->emptyText = createDescriptionText();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(1, 1, 1, 1)));
    layout->setSpacing(0);
    layout->addWidget(d->list);
    layout->addWidget(d->emptyText, 0, Qt::AlignCenter);
    d->emptyText->setText(liveText(QT_TRANSLATE_NOOP("Settings", "You haven't followed any members")));
    d->updateVisibility();
    d->updateHeight();
}

NotificationListWidget::~NotificationListWidget() = default;

void NotificationListWidget::insertItems(int index, const QVector<core::live::Followee>& followees)
{
    QVector<QWidget*> rows;
    for (const core::live::Followee& followee : followees) {
        auto* row = new NotificationListItem(followee.userId, followee.nickname, followee.notificationsEnabled, d->list);
        connect(row, &NotificationListItem::notificationChanged, this, &NotificationListWidget::userNotificationToggled);
        rows.append(row);
    }
    if (index < 0 || index > d->list->count()) {
        qDeleteAll(rows);
        return;
    }
    d->list->insertItems(rows, index);
    d->updateVisibility();
    setItemsEnabled(d->itemsEnabled);
    d->updateHeight();
}

void NotificationListWidget::removeItem(int index)
{
    d->list->removeItem(index);
    if (d->list->count() == 0)
        d->updateVisibility();
    d->updateHeight();
}

void NotificationListWidget::updateItem(int index, const core::live::Followee& followee)
{
    if (auto* row = qobject_cast<NotificationListItem*>(d->list->item(index)))
        row->setChecked(followee.notificationsEnabled);
}

void NotificationListWidget::clear()
{
    d->list->clear();
    d->updateVisibility();
    d->updateHeight();
}

void NotificationListWidget::setItemsEnabled(bool enabled)
{
    d->itemsEnabled = enabled;
    for (int i = 0; i < d->list->count(); ++i)
        d->list->item(i)->setEnabled(enabled);
}

int NotificationListWidget::count() const
{
    return d->list->count();
}

void NotificationListWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(QStringLiteral("#FCFCFC")));
        painter.setPen(QColor(26, 29, 31, 17));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(0, 0, 1, 1))));
    }
    QWidget::paintEvent(event);
}

void NotificationListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->emptyText->setText(liveText(QT_TRANSLATE_NOOP("Settings", "You haven't followed any members")));
    QWidget::changeEvent(event);
}

class NotificationWidgetPrivate
{
public:
    void retranslate();

    diduda::PlainText* titleLabel = nullptr;
    diduda::CheckBox* notifyAllCheckBox = nullptr;
    diduda::PlainText* zulsLabel = nullptr;
    diduda::FlatButton* selectButton = nullptr;
    NotificationListWidget* listWidget = nullptr;
};

void NotificationWidgetPrivate::retranslate()
{
    titleLabel->setText(liveText(QT_TRANSLATE_NOOP("Settings", "LIVE NOTIFICATIONS")));
    notifyAllCheckBox->setText(liveText(QT_TRANSLATE_NOOP("Settings", "Notify me when my Zuls are LIVE")));
    zulsLabel->setText(liveText(QT_TRANSLATE_NOOP("Settings", "ZULS LIVE NOTIFICATIONS")));
    selectButton->setText(liveText(QT_TRANSLATE_NOOP("Settings", "DESELECT ALL ZULS")));
}

NotificationWidget::NotificationWidget(NotificationListWidget* list, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NotificationWidgetPrivate>())
{
    d->listWidget = list;
    d->titleLabel = createSectionLabel();
    d->notifyAllCheckBox = createSettingsCheckBox();
    d->notifyAllCheckBox->setObjectName(QStringLiteral("Settings_VideoAudio_LiveNotifyAboutAll"));
    d->zulsLabel = createSectionLabel();
    d->selectButton = new diduda::FlatButton(this);
    d->selectButton->setObjectName(QStringLiteral("Settings_VideoAudio_LiveSelectDeselectAll"));
    d->selectButton->setAnimationDuration(100);
    d->selectButton->setBorderVisible(false);
    d->selectButton->setBackgroundVisible(false);
    d->selectButton->setTextColors(diduda::StateColors(QColor(90, 185, 251, 255)));
    d->selectButton->setContentsMargins(QMargins());
    d->selectButton->setTextContentsMargins(QMargins());
    d->selectButton->setCursor(Qt::PointingHandCursor);
    d->selectButton->setFocusPolicy(Qt::TabFocus);
    QFont font = robotoNormalFontPx(helpers::dpiScaledY(14));
    font.setWeight(75);
    d->selectButton->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->titleLabel);
    layout->addSpacing(helpers::dpiScaledY(32));
    layout->addWidget(d->notifyAllCheckBox);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(createLightSeparatorLine());
    layout->addSpacing(helpers::dpiScaledY(42));
    auto* zulsRow = new QHBoxLayout();
    zulsRow->setContentsMargins(0, 0, 0, 0);
    zulsRow->addWidget(d->zulsLabel);
    zulsRow->addStretch();
    zulsRow->addWidget(d->selectButton);
    layout->addLayout(zulsRow);
    layout->addSpacing(helpers::dpiScaledY(30));
    if (list)
        layout->addWidget(list);
    d->retranslate();

    connect(d->notifyAllCheckBox, &diduda::BaseButton::clicked, this, &NotificationWidget::notifyAllCheckboxClicked);
    connect(d->selectButton, &diduda::BaseButton::clicked, this, [this] {
        d->selectButton->hide();
        if (d->selectButton->text() == liveText(QT_TRANSLATE_NOOP("Settings", "SELECT ALL ZULS"))) {
            d->selectButton->setText(liveText(QT_TRANSLATE_NOOP("Settings", "DESELECT ALL ZULS")));
            d->selectButton->show();
            emit selectAllButtonClicked();
        } else {
            d->selectButton->setText(liveText(QT_TRANSLATE_NOOP("Settings", "SELECT ALL ZULS")));
            d->selectButton->show();
            emit deselectAllButtonClicked();
        }
    });
}

NotificationWidget::~NotificationWidget() = default;

void NotificationWidget::setNotifyAllChecked(bool checked)
{
    setCheckedAtOnce(d->notifyAllCheckBox, checked);
}

void NotificationWidget::setSelectButtonVisible(bool visible)
{
    d->selectButton->setVisible(visible);
}

void NotificationWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

class NotificationWidgetControllerPrivate : public QObject
{
public:
    void applySelectButtonRule();

    QPointer<NotificationWidget> notificationWidget;
    QPointer<NotificationListWidget> listWidget;
    QPointer<core::live::Manager> liveManager;
    core::live::FolloweesListModel* model = nullptr;
};

void NotificationWidgetControllerPrivate::applySelectButtonRule()
{
    if (!notificationWidget)
        return;
    notificationWidget->setSelectButtonVisible(
        liveManager && liveManager->receiveNotificationsSwitch() && model && !model->items().isEmpty());
}

NotificationWidgetController::NotificationWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<NotificationWidgetControllerPrivate>())
{
    auto* core = core::Core::instance();
    d->liveManager = core ? core->liveManager() : nullptr;
    d->listWidget = new NotificationListWidget();
    d->notificationWidget = new NotificationWidget(d->listWidget);
    NotificationListWidget* list = d->listWidget;
    NotificationWidget* section = d->notificationWidget;
    core::live::Manager* live = d->liveManager;
    if (!live) {
        d->applySelectButtonRule();
        return;
    }
    connect(list, &NotificationListWidget::userNotificationToggled, live, &core::live::Manager::setFolloweeNotification);
    connect(section, &NotificationWidget::notifyAllCheckboxClicked, live,
        &core::live::Manager::setReceiveNotificationsSwitch);
    connect(section, &NotificationWidget::selectAllButtonClicked, live,
        [live] { live->setAllFolloweesNotifications(true); });
    connect(section, &NotificationWidget::deselectAllButtonClicked, live,
        [live] { live->setAllFolloweesNotifications(false); });
    // The widgets are the receivers: once the page deleted them nothing writes into them.
    connect(live, &core::live::Manager::receiveNotificationsSwitchChanged, section, [this](bool enabled) {
        d->notificationWidget->setNotifyAllChecked(enabled);
        if (d->listWidget)
            d->listWidget->setItemsEnabled(enabled);
        d->applySelectButtonRule();
    });
    d->model = new core::live::FolloweesListModel(live, this);
    using Model = core::live::FolloweesListModel;
    connect(d->model, &Model::itemsInserted, list, [this](int index, const QVector<core::live::Followee>& added) {
        d->listWidget->insertItems(index, added);
        d->applySelectButtonRule();
    });
    connect(d->model, &Model::itemRemoved, list, [this](int index) {
        d->listWidget->removeItem(index);
        d->applySelectButtonRule();
    });
    connect(d->model, &Model::itemChanged, list,
        [this](int index, const core::live::Followee& followee) { d->listWidget->updateItem(index, followee); });
    connect(d->model, &Model::cleared, list, [this] {
        d->listWidget->clear();
        d->applySelectButtonRule();
    });
    d->model->load();
    const bool flag = live->receiveNotificationsSwitch();
    list->setItemsEnabled(flag);
    section->setNotifyAllChecked(flag);
    d->applySelectButtonRule();
}

NotificationWidgetController::~NotificationWidgetController() = default;

NotificationWidget* NotificationWidgetController::widget() const
{
    return d->notificationWidget;
}

} // namespace ui::settings::live
