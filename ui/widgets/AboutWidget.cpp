/*
 * Builds the About window and keeps track of the one that is open. The constructor fills the
 * labels and the licence box once, and the text getters read back from those widgets, so they
 * return what is displayed. The two functions in namespace ui share a static QPointer:
 * showAboutWidget raises a live, unfinished window or replaces it, and aboutWidget hides a
 * finished one from callers.
 */
#include "ui/widgets/AboutWidget.h"
#include "ui/widgets/AboutWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/zez/BoxLook.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#ifndef BREVONT_BUILD_DATE
// Lets the file compile when the build passes no date. The macro must expand to a string literal,
// because QStringLiteral takes nothing else.
#define BREVONT_BUILD_DATE ""
#endif

namespace ui::widgets {

namespace {

// A missing resource yields a sentence to show in place of the notices, so the window still opens.
QString bundledLicenceNotices()
{
    QFile file(QStringLiteral(":/resources/about/licences.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("About", "The licence notices are missing from this build.");
    // The README wraps its paragraphs; here each notice is one paragraph.
    QString text = QString::fromUtf8(file.readAll()).trimmed();
    // Joins wrapped lines: "- Font A", a newline and "  by B" become "- Font A by B". Lines
    // starting in the first column stay separate, which the next replacement relies on to find the
    // notices.
    text.replace(QRegularExpression(QStringLiteral("\n[ \t]+")), QStringLiteral(" "));
    // Puts a blank line before each notice that starts a line; the first has no newline ahead of
    // it after trimmed() and stays at the top.
    text.replace(QStringLiteral("\n- "), QStringLiteral("\n\n- "));
    // Its names of packages and files are marked as code there; plain text here.
    text.remove(QLatin1Char('`'));
    return text;
}

// Returned by reference so showAboutWidget can store a new window in it. The QPointer clears
// itself when the window is destroyed, so it doesn't dangle.
QPointer<AboutWidget>& theAboutWidget()
{
    static QPointer<AboutWidget> widget;
    return widget;
}

} // namespace

AboutWidget::AboutWidget()
    : d(std::make_unique<AboutWidgetPrivate>())
{
    setObjectName(QStringLiteral("AboutWidget"));
    setWindowTitle(QCoreApplication::translate("About", "About Brevont"));
    setFixedSize(dpiScaledSize(QSize(520, 460)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(30, 24, 30, 20)));
    layout->setSpacing(dpiScaledY(6));

    d->name = ui::zez::boxlook::titleLabel(this);
    d->name->setObjectName(QStringLiteral("AboutWidget_Name"));
    d->name->setFont(robotoLightFontPt(20));
    d->name->setText(QStringLiteral("Brevont KV"));
    d->version = ui::zez::boxlook::bodyLabel(this);
    d->version->setObjectName(QStringLiteral("AboutWidget_Version"));
    d->version->setText(
        QCoreApplication::translate("About", "Version %1").arg(QCoreApplication::applicationVersion()));
    d->buildDate = ui::zez::boxlook::bodyLabel(this);
    d->buildDate->setObjectName(QStringLiteral("AboutWidget_BuildDate"));
    d->buildDate->setText(
        QCoreApplication::translate("About", "Built on %1").arg(QStringLiteral(BREVONT_BUILD_DATE)));
    d->licences = new QPlainTextEdit(this);
    d->licences->setObjectName(QStringLiteral("AboutWidget_Licences"));
    d->licences->setReadOnly(true);
    d->licences->setFont(robotoNormalFontPt(9));
    // Set as plain text, so angle brackets in the notices aren't read as markup.
    d->licences->setPlainText(bundledLicenceNotices());
    d->licences->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 1px solid #e0e0e0; color: #4c4c4c; }"));
    d->closeButton = ui::zez::boxlook::button(QCoreApplication::translate("General", "Close"), this);
    d->closeButton->setObjectName(QStringLiteral("AboutWidget_CloseButton"));
    connect(d->closeButton, &diduda::FlatButton::clicked, this, &AboutWidget::accept);

    layout->addWidget(d->name);
    layout->addWidget(d->version);
    layout->addWidget(d->buildDate);
    layout->addSpacing(dpiScaledY(10));
    auto* heading = ui::zez::boxlook::bodyLabel(this);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading->setText(QCoreApplication::translate("About", "Licences of bundled assets"));
    layout->addWidget(heading);
    // The only stretch factor in the column, so the notices take the height the other rows leave.
    layout->addWidget(d->licences, 1);
    layout->addSpacing(dpiScaledY(10));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d->closeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// Defined here because unique_ptr needs the complete AboutWidgetPrivate, which the public header
// only declares.
AboutWidget::~AboutWidget() = default;

QString AboutWidget::versionText() const
{
    return d->version->text();
}

QString AboutWidget::buildDateText() const
{
    return d->buildDate->text();
}

QString AboutWidget::licenceText() const
{
    return d->licences->toPlainText();
}

bool AboutWidget::showsInOwnWindow(QWidget*) const
{
    return true;
}

bool AboutWidget::handlesKeys() const
{
    return true;
}

} // namespace ui::widgets

namespace ui {

void showAboutWidget(QObject* parent)
{
    QPointer<widgets::AboutWidget>& widget = widgets::theAboutWidget();
    // A finished window can still exist for a while; it counts as closed, and a new one takes its
    // place.
    if (widget && !widget->isFinished()) {
        widget->show();
        widget->raise();
        widget->activateWindow();
        return;
    }
    widget = new widgets::AboutWidget;
    // The cast gives null when the parent is null or not a widget, so showOver must cope with a
    // null host.
    widget->showOver(qobject_cast<QWidget*>(parent));
}

widgets::AboutWidget* aboutWidget()
{
    widgets::AboutWidget* widget = widgets::theAboutWidget();
    return widget && !widget->isFinished() ? widget : nullptr;
}

} // namespace ui
