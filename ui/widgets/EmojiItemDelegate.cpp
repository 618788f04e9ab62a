#include "ui/widgets/EmojiItemDelegate.h"

#include "core/models/EmojiStickerTypes.h"
#include "diduda/CustomToolTipPainter.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PickerItemShared.h"

#include <QCoreApplication>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

class EmojiItemWidget : public QWidget
{
public:
    explicit EmojiItemWidget(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(helpers::dpiScaledSize(QSize(40, 40)));
        setContentsMargins(helpers::dpiScaledMargins(QMargins(7, 7, 7, 7)));
        diduda::CustomToolTipPainter::install(this);
    }

    void setPixmap(const QPixmap& picture)
    {
        pixmap = picture;
        update();
    }

    bool isHovered() const { return hovered; }

protected:
    void enterEvent(QEvent* event) override
    {
        hovered = true;
        update();
        QWidget::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        hovered = false;
        update();
        QWidget::leaveEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        // A recycled cell repaints once shown again.
        setUpdatesEnabled(true);
        QWidget::showEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (hovered)
            picker::paintHighlight(painter, this);
        if (!pixmap.isNull())
            painter.drawPixmap(contentsRect(), pixmap);
        painter.end();
        QWidget::paintEvent(event);
    }

private:
    bool hovered = false;
    QPixmap pixmap;
};

class EmojiTitleItemWidget : public QWidget
{
public:
    explicit EmojiTitleItemWidget(QWidget* parent)
        : QWidget(parent)
        , label(new diduda::PlainText(this))
    {
        const int height = helpers::dpiScaledSize(QSize(100, 28)).height();
        label->setAlignment(Qt::AlignVCenter);
        label->setFixedHeight(height);
        label->setFont(robotoNormalFontPx(helpers::dpiScaledY(20)));
        label->setTextColor(picker::titleColor());
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(height);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 0, 0)));
        layout->setSpacing(0);
        layout->addWidget(label);
    }

    void setText(const QString& text) { label->setText(text.toUpper()); }
    QString text() const { return label->text(); }

protected:
    void showEvent(QShowEvent* event) override
    {
        setUpdatesEnabled(true);
        QWidget::showEvent(event);
    }

private:
    diduda::PlainText* label;
};

} // namespace

class EmojiItemDelegatePrivate : public QObject
{
public:
    QMap<int, QSize> sizes;
};

EmojiItemDelegate::EmojiItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
    , d(std::make_unique<EmojiItemDelegatePrivate>())
{
    d->sizes.insert(core::models::EmojiCategoryTitle, helpers::dpiScaledSize(QSize(100, 28)));
    d->sizes.insert(core::models::EmojiItem, helpers::dpiScaledSize(QSize(40, 40)));
    d->sizes.insert(core::models::ShopItem, QSize(0, 0));
}

EmojiItemDelegate::~EmojiItemDelegate() = default;

QString EmojiItemDelegate::categoryTitle(int category)
{
    const char* source = nullptr;
    switch (category) {
    case core::models::Recent:
        source = QT_TRANSLATE_NOOP("EmojiCategory", "Frequently Used");
        break;
    case core::models::Smile:
        source = QT_TRANSLATE_NOOP("EmojiCategory", "Smileys & People");
        break;
    case core::models::Nature:
        source = QT_TRANSLATE_NOOP("EmojiCategory", "Nature & Activity");
        break;
    case core::models::Symbols:
        source = QT_TRANSLATE_NOOP("EmojiCategory", "Symbols");
        break;
    case core::models::Travel:
        source = QT_TRANSLATE_NOOP("EmojiCategory", "Travel");
        break;
    case core::models::Objects:
        source = QT_TRANSLATE_NOOP("EmojiCategory", "Objects");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("EmojiCategory", source).toUpper();
}

QWidget* EmojiItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    QWidget* widget = nullptr;
    switch (picker::itemKindOf(index)) {
    case core::models::EmojiCategoryTitle:
        widget = new EmojiTitleItemWidget(parent);
        break;
    case core::models::EmojiItem:
        widget = new EmojiItemWidget(parent);
        break;
    default:
        widget = new QWidget(parent);
        break;
    }
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

void EmojiItemDelegate::connectItemWidget(QWidget*, const QModelIndex&) const
{
}

void EmojiItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    picker::disconnectCell(widget, d.get(), this);
}

void EmojiItemDelegate::updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    if (!widget)
        return;
    switch (picker::itemKindOf(index)) {
    case core::models::EmojiCategoryTitle:
        if (auto* title = dynamic_cast<EmojiTitleItemWidget*>(widget))
            title->setText(categoryTitle(index.data(core::models::CategoryTypeRole).toInt()));
        break;
    case core::models::EmojiItem:
        if (auto* cell = dynamic_cast<EmojiItemWidget*>(widget)) {
            cell->setPixmap(index.data(core::models::ImageRole).value<QPixmap>());
            cell->setObjectName(QStringLiteral("EmojiStickerPicker_") + index.data(core::models::ObjectIdRole).toString());
            cell->setToolTip(index.data(core::models::ToolTipRole).toString());
        }
        break;
    default:
        break;
    }
}

void EmojiItemDelegate::setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const
{
}

QSize EmojiItemDelegate::itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return d->sizes.value(picker::itemKindOf(index), QSize());
}

int EmojiItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    return picker::itemKindOf(index);
}

} // namespace ui::widgets
