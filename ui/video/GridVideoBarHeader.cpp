/*
 * Builds the strip of four buttons and a label for cameras left out, and forwards each button's
 * click as a signal of the header. Texts set by retranslate are renewed on a language change. The
 * webcam button's tooltip comes from outside, so its owner has to renew it when languageChanged is
 * emitted. GridVideoBarHeaderUnit listens to the same four signals and turns each click into a
 * usage record.
 */
#include "ui/video/GridVideoBarHeader.h"

#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace ui::video {

class GridVideoBarHeaderPrivate : public QObject
{
public:
    void retranslate();

    GridVideoBarHeader* q = nullptr;
    diduda::IconedButton* viewAllButton = nullptr;
    diduda::IconedButton* webcamButton = nullptr;
    diduda::IconedButton* settingsButton = nullptr;
    diduda::IconedButton* minimizeButton = nullptr;
    QLabel* leftOut = nullptr;
    int leftOutCount = 0;
};

// Writes the tooltips and the left-out line from the current count, so it serves both a language
// change and a new count. It needs the buttons and the label to exist already.
void GridVideoBarHeaderPrivate::retranslate()
{
    viewAllButton->setToolTip(QCoreApplication::translate("General", "View all members on video"));
    settingsButton->setToolTip(QCoreApplication::translate("General", "Open settings"));
    minimizeButton->setToolTip(QCoreApplication::translate("General", "Hide video area"));
    const QString text = leftOutCount > 0
        ? QCoreApplication::translate("General", "Cameras not shown (no room left on the screen): %1")
              .arg(leftOutCount)
        : QString();
    leftOut->setText(text);
    // A narrow strip cuts the line: the whole of it under the pointer.
    leftOut->setToolTip(text);
    leftOut->setVisible(leftOutCount > 0);
}

GridVideoBarHeader::GridVideoBarHeader(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<GridVideoBarHeaderPrivate>())
{
    d->q = this;
    setFixedHeight(helpers::dpiScaledY(40));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(QStringLiteral("#151515")));
    setPalette(pal);
    setAutoFillBackground(true);
    // One row drives both creation and wiring of a button: `button` is the address of the member
    // that receives the new object, and `signal` is what its click emits. A new button needs a row
    // here and its own place in the layout below.
    struct ButtonRow
    {
        diduda::IconedButton** button;
        const char* icon;
        const char* accessible;
        void (GridVideoBarHeader::*signal)();
    };
    const ButtonRow rows[] = {
        { &d->viewAllButton, "video_bar_grid_button_view_all", "View All Videos",
            &GridVideoBarHeader::viewAllButtonClicked },
        { &d->webcamButton, "video_bar_grid_button_webcam", "Toggle Webcam", &GridVideoBarHeader::webcamButtonClicked },
        { &d->settingsButton, "video_bar_grid_button_settings", "Open Settings",
            &GridVideoBarHeader::settingsButtonClicked },
        { &d->minimizeButton, "video_bar_grid_button_minimize", "Hide Video Area",
            &GridVideoBarHeader::minimizeButtonClicked },
    };
    for (const ButtonRow& row : rows) {
        auto* button = new diduda::IconedButton(
            QStringLiteral(":/resources/images/common/") + QLatin1String(row.icon), this);
        button->setFixedSize(helpers::dpiScaledSize(QSize(30, 30)));
        // The icon is shown at the size of its image, inside a button of fixed size.
        button->setIconSize(button->imageSize());
        button->setAnimationDuration(0);
        if (row.button == &d->webcamButton)
            button->setVariant(0);
        // The accessible name is fixed English text, set once here and untouched by retranslate.
        button->setAccessibleName(QString::fromLatin1(row.accessible));
        button->setAccessibleDescription(QString::fromLatin1(row.accessible));
        // Reached by Tab as by the pointer, ringed when reached so.
        button->setFocusPolicy(Qt::TabFocus);
        *row.button = button;
    }
    d->leftOut = new QLabel(this);
    d->leftOut->setObjectName(QStringLiteral("leftOutCameras"));
    d->leftOut->setStyleSheet(QStringLiteral("color: #B4B4B4;"));
    // Never wider than the strip leaves beside the buttons.
    // Its place kept while hidden: the buttons stay at the right end.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setRetainSizeWhenHidden(true);
    d->leftOut->setSizePolicy(policy);
    d->leftOut->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 0, 3, 0)));
    layout->setSpacing(0);
    // Stretch 1 gives the label the width the buttons leave. At scale 1 the buttons take 4 * 30,
    // the gaps 19 and the margins 11, so a strip 400 pixels wide leaves 250 for the label.
    layout->addWidget(d->leftOut, 1);
    layout->addWidget(d->viewAllButton);
    layout->addSpacing(helpers::dpiScaledX(8));
    layout->addWidget(d->webcamButton);
    layout->addSpacing(helpers::dpiScaledX(8));
    layout->addWidget(d->settingsButton);
    layout->addSpacing(helpers::dpiScaledX(3));
    layout->addWidget(d->minimizeButton);
    // Runs after the label and buttons are created, because it dereferences them. The count is
    // still 0, so the label stays hidden.
    d->retranslate();
    // The member pointers were filled by the loop above, so they are valid to read through the
    // table now.
    for (const ButtonRow& row : rows)
        connect(*row.button, &diduda::BaseButton::clicked, this, row.signal);
}

GridVideoBarHeader::~GridVideoBarHeader() = default;

void GridVideoBarHeader::setWebcamButtonVariant(int variant)
{
    d->webcamButton->setVariant(variant);
}

void GridVideoBarHeader::setWebcamButtonEnabled(bool enabled)
{
    d->webcamButton->setEnabled(enabled);
}

void GridVideoBarHeader::setWebcamButtonToolTip(const QString& toolTip)
{
    d->webcamButton->setToolTip(toolTip);
}

void GridVideoBarHeader::setViewAllButtonVisible(bool visible)
{
    d->viewAllButton->setVisible(visible);
}

void GridVideoBarHeader::setLeftOutCount(int count)
{
    // A negative count is treated as none, which hides the line.
    d->leftOutCount = qMax(0, count);
    d->retranslate();
}

QString GridVideoBarHeader::leftOutText() const
{
    // Visibility is judged relative to the header, so the text is also reported while the header
    // itself is not on screen.
    return d->leftOut->isVisibleTo(this) ? d->leftOut->text() : QString();
}

QWidget* GridVideoBarHeader::viewAllButton() const
{
    return d->viewAllButton;
}

QWidget* GridVideoBarHeader::webcamButton() const
{
    return d->webcamButton;
}

QWidget* GridVideoBarHeader::settingsButton() const
{
    return d->settingsButton;
}

QWidget* GridVideoBarHeader::minimizeButton() const
{
    return d->minimizeButton;
}

void GridVideoBarHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        // Emitted after the header's own texts are renewed, so a receiver can set the webcam
        // tooltip in the new language.
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::video

namespace ui::qos {

// Connects each click signal to a lambda that builds a fresh record. The records share one summary
// and differ in the first detail, the word paired with the signal in the table.
GridVideoBarHeaderUnit::GridVideoBarHeaderUnit(ui::video::GridVideoBarHeader* header)
{
    using Header = ui::video::GridVideoBarHeader;
    const std::pair<void (Header::*)(), const char*> words[] = {
        { &Header::viewAllButtonClicked, "view_all_videos" },
        { &Header::webcamButtonClicked, "toggle_webcam" },
        { &Header::settingsButtonClicked, "open_settings" },
        { &Header::minimizeButtonClicked, "minimize" },
    };
    for (const auto& [signal, word] : words) {
        // The lambda keeps its own copy of the word, since the loop variables are gone by the time
        // a click arrives.
        const QString detail = QString::fromLatin1(word);
        connect(header, signal, this, [this, detail] {
            core::qos::LogMsgData record(4, 11, 0, 16);
            record.summary = QStringLiteral("grid_video_bar_header_button_clicked");
            record.details[0] = detail;
            emit message(record);
        });
    }
}

} // namespace ui::qos
