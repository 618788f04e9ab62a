/*
 * Shows one centred, wrapping caption, with the label itself as the only store of the text, so
 * setCaption() and caption() go straight to it.
 */
#include "ui/widgets/CaptionedPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui::widgets {

CaptionedPage::CaptionedPage(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(this))
{
    setObjectName(objectName);
    // Derived from the page's name, so "Home" gives "Home_Caption" and each can be found or styled
    // separately.
    caption_->setObjectName(objectName + QStringLiteral("_Caption"));
    // Captions may carry names chosen by other users.
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(16);
    caption_->setFont(font);
    caption_->setStyleSheet(QStringLiteral("color: #666666;"));
    // Installs itself on the page, which then owns it and keeps the caption sized to the page.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    setCaption(caption);
}

CaptionedPage::~CaptionedPage() = default;

void CaptionedPage::setCaption(const QString& caption)
{
    caption_->setText(caption);
}

QString CaptionedPage::caption() const
{
    return caption_->text();
}

} // namespace ui::widgets
