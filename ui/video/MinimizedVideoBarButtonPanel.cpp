/*
 * Builds a fixed-width strip holding a single icon button and passes that button's click on as the
 * panel's own signal. The look is applied once, in the constructor, to both the background and the
 * button. After that only a language change touches the panel, by setting the tooltip text again.
 */
#include "ui/video/MinimizedVideoBarButtonPanel.h"

#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::video {

struct MinimizedVideoBarButtonPanelPrivate
{
    void retranslate() { restoreButton->setToolTip(QCoreApplication::translate("General", "Show video area")); }

    MinimizedVideoBarButtonPanel* q = nullptr;
    diduda::IconedButton* restoreButton = nullptr;
};

MinimizedVideoBarButtonPanel::MinimizedVideoBarButtonPanel(int look, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MinimizedVideoBarButtonPanelPrivate>())
{
    d->q = this;
    const bool dark = look == 1;
    setFixedWidth(helpers::dpiScaledX(40));
    d->restoreButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/video_bar_minimized_button_restore"), this);
    d->restoreButton->setFixedSize(helpers::dpiScaledSize(QSize(30, 30)));
    // The icon is drawn at the size of its image and is not stretched to the 30 x 30 button.
    d->restoreButton->setIconSize(d->restoreButton->imageSize());
    d->restoreButton->setAnimationDuration(0);
    d->restoreButton->setAccessibleName(QStringLiteral("Show Video Area"));
    d->restoreButton->setAccessibleDescription(QStringLiteral("Show Video Area"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 5, 0, 0)));
    box->setSpacing(0);
    box->addWidget(d->restoreButton, 0, Qt::AlignHCenter);
    box->addStretch();
    // Needs restoreButton to exist already, since it writes to it without a check.
    d->retranslate();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, dark ? QColor(QStringLiteral("#1D1D1D")) : QColor(Qt::white));
    setPalette(pal);
    // Without this a plain child widget does not paint the Window colour set just above.
    setAutoFillBackground(true);
    d->restoreButton->setVariant(dark ? 1 : 0);
    connect(d->restoreButton, &diduda::IconedButton::clicked, this,
        &MinimizedVideoBarButtonPanel::restoreButtonClicked);
}

// Defined here because unique_ptr can only destroy the private struct where its type is complete.
MinimizedVideoBarButtonPanel::~MinimizedVideoBarButtonPanel() = default;

diduda::IconedButton* MinimizedVideoBarButtonPanel::restoreButton() const
{
    return d->restoreButton;
}

void MinimizedVideoBarButtonPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::video
