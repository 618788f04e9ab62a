#include "ui/rooms/howto/HowToPage.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

HowToPage::HowToPage(QWidget* parent)
    : QWidget(parent)
    , picture_(new QLabel(this))
    , movie_(new QMovie(this))
    , title_(new diduda::PlainText(this))
    , text_(new diduda::PlainText(this))
{
    setFixedSize(helpers::dpiScaledSize(QSize(450, 350)));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    picture_->setFixedSize(helpers::dpiScaledSize(QSize(365, 227)));
    picture_->setScaledContents(true);
    picture_->setMovie(movie_);
    title_->setFont(robotoMediumFontPt(14));
    title_->setTextColor(QColor(QStringLiteral("#1A1D1F")));
    title_->setAlignment(Qt::AlignHCenter);
    text_->setFont(robotoNormalFontPt(11));
    text_->setTextColor(QColor(0, 0, 0, 140));
    text_->setAlignment(Qt::AlignHCenter);
    text_->setWordWrap(true);
    text_->setFixedWidth(dpiScaledX(400));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, dpiScaledY(20), 0, 0);
    layout->setSpacing(dpiScaledY(10));
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(8));
    layout->addWidget(title_, 0, Qt::AlignHCenter);
    layout->addWidget(text_, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void HowToPage::setMovieFileName(const QString& fileName)
{
    movie_->stop();
    movie_->setFileName(fileName);
    if (isVisible())
        movie_->start();
    else
        movie_->jumpToFrame(0);
}

void HowToPage::setTitle(const QString& title)
{
    title_->setText(title);
}

void HowToPage::setDescription(const QString& text)
{
    text_->setText(text);
}

QMovie* HowToPage::movie() const
{
    return movie_;
}

void HowToPage::showEvent(QShowEvent* event)
{
    movie_->start();
    QWidget::showEvent(event);
}

void HowToPage::hideEvent(QHideEvent* event)
{
    movie_->stop();
    QWidget::hideEvent(event);
}

HowToPaginator::HowToPaginator(QWidget* parent)
    : QWidget(parent)
{
}

void HowToPaginator::setCurrentIndex(int page)
{
    // Only the four dots there are.
    if (page == current_ || page < 0 || page > 3)
        return;
    current_ = page;
    update();
}

int HowToPaginator::currentIndex() const
{
    return current_;
}

void HowToPaginator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int diameter = dpiScaledX(6);
    for (int page = 0; page < 4; ++page) {
        painter.setBrush(
            page == current_ ? QColor(QStringLiteral("#31ACFF")) : QColor(QStringLiteral("#BDBDBD")));
        painter.drawEllipse(
            QRect(page * dpiScaledX(24) + dpiScaledX(9), (height() - diameter) / 2, diameter, diameter));
    }
}

} // namespace ui::rooms
