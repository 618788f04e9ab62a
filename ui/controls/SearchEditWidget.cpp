#include "ui/controls/SearchEditWidget.h"

#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/base/Presets.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/SearchEditWidget_p.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QTimer>

namespace ui::controls {

using namespace ui::helpers;

SearchEditWidgetPrivate::SearchEditWidgetPrivate(SearchEditWidget* q)
    : q(q)
{
}

SearchEditWidget::SearchEditWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SearchEditWidgetPrivate>(this))
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(backgroundRole(), QColor(255, 255, 255, 242));
    setPalette(background);

    d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cross-icon"), this);
    d->closeButton->setObjectName(QStringLiteral("searchCloseButton"));
    d->closeButton->setFixedSize(dpiScaledSize(QSize(20, 20)));
    d->closeButton->setIconSize(d->closeButton->imageSize());
    d->closeButton->setAnimationDuration(100);
    connect(d->closeButton, &diduda::IconedButton::clicked, this, &SearchEditWidget::closed);

    d->searchIcon
        = new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/common/search-icon"), this);
    d->searchIcon->setObjectName(QStringLiteral("searchIcon"));
    d->searchIcon->setFixedSize(dpiScaledSize(QSize(16, 16)));

    d->edit = new diduda::LineEdit(this);
    d->edit->setObjectName(QStringLiteral("searchInput"));
    d->edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->edit->setBorderVisible(false);
    d->edit->setFont(robotoNormalFontPx(dpiScaledY(13)));
    d->edit->setTextColors(diduda::StateColors(QColor(0, 0, 0, 180)));
    d->edit->setPlaceholderColors(diduda::StateColors(QColor(0, 0, 0, 127)));
    d->edit->setBackgroundColors(diduda::StateColors(Qt::transparent));
    d->edit->setFocusedBackgroundColors(diduda::StateColors(Qt::transparent));
    d->edit->setFixedHeight(dpiScaledY(21));
    // The edit's usual five pixels above and below would leave 11 of the 21 for a 13 pixel line and
    // cut off its descenders: the line takes the whole height here.
    const QMargins textMargins = d->edit->textMargins();
    d->edit->setTextMargins(textMargins.left(), 0, textMargins.right(), 0);
    QPalette editPalette = d->edit->palette();
    editPalette.setColor(QPalette::Highlight, diduda::selectionHighlightColor());
    editPalette.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 180));
    d->edit->setPalette(editPalette);
    // textChanged, not textEdited: the owner hears about clear() too.
    connect(d->edit, &QLineEdit::textChanged, this, &SearchEditWidget::textEdited);
    connect(d->edit, &QLineEdit::returnPressed, this, &SearchEditWidget::enterKeyPressed);

    updateAccessibleNames();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(9, 2, 5, 0)));
    layout->setSpacing(dpiScaledX(1));
    layout->addWidget(d->searchIcon);
    layout->addWidget(d->edit);
    layout->addWidget(d->closeButton);

    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(this);
}

SearchEditWidget::~SearchEditWidget()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
}

void SearchEditWidget::setAccessiblePrefix(const QString& prefix)
{
    d->accessiblePrefix = prefix;
    updateAccessibleNames();
}

void SearchEditWidget::setMaxLength(int length)
{
    d->edit->setMaxLength(length);
}

int SearchEditWidget::maxLength() const
{
    return d->edit->maxLength();
}

QString SearchEditWidget::text() const
{
    return d->edit->text();
}

void SearchEditWidget::clear()
{
    d->edit->clear();
}

QLineEdit* SearchEditWidget::lineEdit() const
{
    return d->edit;
}

void SearchEditWidget::showEvent(QShowEvent* event)
{
    d->edit->setFocus();
    QWidget::showEvent(event);
}

void SearchEditWidget::hideEvent(QHideEvent* event)
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::send(new core::events::FocusUpdate(1));
    d->edit->clearFocus();
    QWidget::hideEvent(event);
}

void SearchEditWidget::customEvent(QEvent* event)
{
    if (event->type() != core::events::FocusUpdate::kType)
        return;
    if (static_cast<core::events::FocusUpdate*>(event)->value() != 0)
        return;
    QTimer::singleShot(0, this, [this] { d->edit->setFocus(); });
}

void SearchEditWidget::updateAccessibleNames()
{
    const QString closeName = d->accessiblePrefix + QStringLiteral(" Search Close Button");
    d->closeButton->setAccessibleName(closeName);
    d->closeButton->setAccessibleDescription(closeName);
    const QString editName = d->accessiblePrefix + QStringLiteral(" Search Input Field");
    d->edit->setAccessibleName(editName);
    d->edit->setAccessibleDescription(editName);
}

} // namespace ui::controls
