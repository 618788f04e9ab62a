/*
 * Lays out an error line above two link-like buttons and passes their clicks on as signals,
 * leaving the retry and the dismissal to whoever listens. Texts and fonts are applied by separate
 * helpers: the constructor runs both once the child widgets exist, a language change repeats the
 * first and a new font level the second.
 */
#include "ui/chatlog/LoadErrorWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::chatlog {

class LoadErrorWidgetPrivate
{
public:
    // Needs the three widgets to exist, as does applyFonts.
    void applyTexts()
    {
        text->setText(QCoreApplication::translate("General", "Error loading chat history messages"));
        retryButton->setText(QCoreApplication::translate("General", "RETRY"));
        dismissButton->setText(QCoreApplication::translate("General", "DISMISS"));
    }
    void applyFonts()
    {
        text->setFont(ui::chatlog::chatFont(ui::chatlog::MessageText, fontScale));
        retryButton->setFont(ui::chatlog::chatFont(ui::chatlog::ErrorEmphasis, fontScale));
        dismissButton->setFont(ui::chatlog::chatFont(ui::chatlog::ErrorDetail, fontScale));
    }

    diduda::PlainText* text = nullptr;
    diduda::FlatButton* retryButton = nullptr;
    diduda::FlatButton* dismissButton = nullptr;
    // The level the current fonts were made for; setChatFontSize compares against it, so it has to
    // change together with them.
    FontScale fontScale = defaultFontScale;
};

namespace {

diduda::FlatButton* loadErrorButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setBackgroundVisible(false);
    button->setBorderVisible(false);
    button->setTextColors(diduda::StateColors(colors::link()));
    button->setCursor(Qt::PointingHandCursor);
    button->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(4, 4, 4, 4)));
    // Minimum lets a button grow but not shrink below its size hint, so its word keeps its room.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    return button;
}

} // namespace

LoadErrorWidget::LoadErrorWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LoadErrorWidgetPrivate>())
{
    d->text = new diduda::PlainText(this);
    // Maximum lets the line become narrower than its size hint, where word wrap takes over, but
    // not wider, so it stays centred as a block.
    d->text->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->text->setTextColor(colors::secondaryText());
    d->text->setWordWrap(true);
    d->text->setAlignment(Qt::AlignHCenter);

    d->retryButton = loadErrorButton(this);
    d->dismissButton = loadErrorButton(this);
    connect(d->retryButton, &diduda::BaseButton::clicked, this, &LoadErrorWidget::retryRequested);
    connect(d->dismissButton, &diduda::BaseButton::clicked, this, &LoadErrorWidget::dismissRequested);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(ui::helpers::dpiScaledY(10));
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(16, 20, 10, 30)));
    layout->addWidget(d->text, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(ui::helpers::dpiScaledX(10));
    // This stretch and its twin after the buttons keep the pair centred at whatever width the
    // strip has.
    buttons->addStretch();
    buttons->addWidget(d->retryButton, 0, Qt::AlignVCenter);
    buttons->addWidget(d->dismissButton, 0, Qt::AlignVCenter);
    buttons->addStretch();
    layout->addLayout(buttons);
    setLayout(layout);

    d->applyTexts();
    d->applyFonts();
}

LoadErrorWidget::~LoadErrorWidget() = default;

// Pixel sizes that map to the level already in use change nothing, so repeated calls cost no new
// fonts.
void LoadErrorWidget::setChatFontSize(int pixelSize)
{
    const FontScale scale = ui::chatlog::chatFontSizeLevel(pixelSize);
    if (scale == d->fontScale)
        return;
    d->fontScale = scale;
    d->applyFonts();
}

void LoadErrorWidget::changeEvent(QEvent* event)
{
    // Only the words depend on the language; the fonts stay.
    if (event->type() == QEvent::LanguageChange)
        d->applyTexts();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog
