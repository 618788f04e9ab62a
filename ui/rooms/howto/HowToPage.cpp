#include "ui/rooms/howto/HowToPage.h"

#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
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
    movie_->setBackgroundColor(Qt::white);
    // Each frame is made at the screen's pixels and shown one to one.
    connect(movie_, &QMovie::frameChanged, this, [this] {
        QPixmap frame = movie_->currentPixmap();
        frame.setDevicePixelRatio(movieRatio_);
        picture_->setPixmap(frame);
    });
    title_->setMinimumSize(helpers::dpiScaledSize(QSize(40, 29)));
    title_->setMaximumSize(helpers::dpiScaledSize(QSize(450, 58)));
    title_->setFont(robotoLightFontPt(18));
    title_->setTextColor(blackAlpha204());
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    text_->setMinimumSize(helpers::dpiScaledSize(QSize(40, 15)));
    text_->setMaximumSize(helpers::dpiScaledSize(QSize(450, 45)));
    text_->setFont(robotoNormalFontPt(10));
    text_->setTextColor(blackAlpha204());
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture_, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addSpacing(dpiScaledY(23));
    layout->addWidget(title_, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addSpacing(dpiScaledY(16));
    layout->addWidget(text_, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch();
}

void HowToPage::setMovieFileName(const QString& fileName)
{
    fileName_ = fileName;
    loadMovie();
}

void HowToPage::loadMovie()
{
    movieRatio_ = devicePixelRatioF();
    // On a high-density screen the animation drawn at twice the size, where there is one.
    QString file = fileName_;
    const QString sharper = QString(fileName_).replace(QLatin1String(".gif"), QLatin1String("@2x.gif"));
    if (movieRatio_ > 1 && file.endsWith(QLatin1String(".gif")) && QFile::exists(sharper))
        file = sharper;
    movie_->stop();
    movie_->setFileName(file);
    movie_->setScaledSize(picture_->size() * movieRatio_);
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
    if (!fileName_.isEmpty() && devicePixelRatioF() != movieRatio_)
        loadMovie();
    movie_->start();
    QWidget::showEvent(event);
}

void HowToPage::hideEvent(QHideEvent* event)
{
    movie_->stop();
    QWidget::hideEvent(event);
}

namespace {
constexpr int kDots = 4;
constexpr int kDotDiameter = 6;
constexpr int kDotSpacing = 24;
} // namespace

HowToPaginator::HowToPaginator(QWidget* parent)
    : QWidget(parent)
{
    // As large as the dots are painted, so none is cut off on a scaled screen.
    setMinimumSize(dpiScaledX(kDots * kDotDiameter + (kDots - 1) * kDotSpacing), dpiScaledY(kDotDiameter));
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
    // 24 px between the dots: their left edges lie one diameter and one spacing apart.
    const int diameter = dpiScaledX(kDotDiameter);
    const int step = dpiScaledX(kDotDiameter + kDotSpacing);
    for (int page = 0; page < kDots; ++page) {
        painter.setBrush(
            page == current_ ? QColor(QStringLiteral("#31ACFF")) : QColor(QStringLiteral("#BDBDBD")));
        painter.drawEllipse(QRect(page * step, 0, diameter, dpiScaledY(kDotDiameter)));
    }
}

} // namespace ui::rooms
