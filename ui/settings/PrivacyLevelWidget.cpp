/*
 * Shows and edits a privacy level from 0 to 3: a self-drawn slider, and beside it a card that
 * spells out what the level means. Mouse and key input ends up in the slider's private object,
 * which stores the level, moves the handle and then emits privacyLevelChanged; the enclosing
 * widget routes that signal to the card and outwards. A level set by code takes a silent path, so
 * slider and card are then told one by one. Handle, ticks, labels and fill all get their height
 * from one table of stops.
 */
#include "ui/settings/PrivacyLevelWidget.h"

#include "diduda/FocusFrame.h"
#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

struct LevelPoint
{
    int level;
    double height;
    QString label;
};

// Used both to measure the labels in relabel and to draw them in paintEvent; if the two fonts
// differed, the fixed width could cut a label off.
QFont privacyLabelFont()
{
    QFont font = robotoNormalFontPx(helpers::dpiScaledY(11));
    font.setWeight(QFont::Bold);
    return font;
}

// The slider's knob: a white bar with a thin border and a soft shadow around it.
class SliderHandle : public QWidget
{
public:
    explicit SliderHandle(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(helpers::dpiScaledX(32), helpers::dpiScaledY(15));
        setCursor(Qt::SizeVerCursor);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        shadow.setCornerRadius(helpers::dpiScaledY(1));
        shadow.setColor(QColor(0, 0, 0, 102));
        shadow.setSize(2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRect body = rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(4, 2, 4, 4)));
        const qreal rx = helpers::dpiScaledXF(1);
        const qreal ry = helpers::dpiScaledYF(1);
        painter.setBrush(QColor(QStringLiteral("#D7D8D9")));
        painter.drawRoundedRect(body, rx, ry);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(body.marginsRemoved(QMargins(1, 1, 1, 1)), rx, ry);
        QPainterPath around;
        // With the odd-even rule the area inside both rectangles counts as outside, so the clip
        // keeps the shadow off the bar already painted.
        around.setFillRule(Qt::OddEvenFill);
        around.addRect(rect());
        around.addRect(body);
        painter.setClipPath(around);
        shadow.paint(&painter, rect());
    }

private:
    diduda::base::DropShadow shadow;
};

struct PrivacyRowText
{
    const char* question;
    int onlyZulsFrom; // the lowest level that answers "Only Zuls"
};

// Paired by index with PrivacyLevelInfoPrivate::rows, so both need the same length, four. At level
// 2, for example, IM stays "Anyone" as 2 < 3, while Invite, File Transfer and Call answer "Only
// Zuls".
const PrivacyRowText kPrivacyRows[] = {
    { QT_TRANSLATE_NOOP("Settings", "Who can IM me"), 3 },
    { QT_TRANSLATE_NOOP("Settings", "Who can Invite me"), 2 },
    { QT_TRANSLATE_NOOP("Settings", "Who can File Transfer me"), 1 },
    { QT_TRANSLATE_NOOP("Settings", "Who can Call me"), 2 },
};

} // namespace

class PrivacyLevelSliderPrivate : public QObject
{
public:
    void placeHandle();
    int handleY(const LevelPoint& point) const;
    void chooseAt(int y);
    void relabel();
    const LevelPoint* current() const;
    // Moves the level by `steps` stops (up is higher), as the arrow keys do.
    void step(int steps);
    void showRing();

    PrivacyLevelSlider* q = nullptr;
    QVector<LevelPoint> points;
    SliderHandle* handle = nullptr;
    int level = 0;
    QColor trackColor = QColor(221, 221, 222);
    QColor fillColor = QColor(24, 149, 210);
    double cornerRadius = 4;
    QColor tickColor = QColor(197, 198, 199);
    diduda::FocusFrame* ring = nullptr;
    std::unique_ptr<diduda::FocusRingState> ringState;
};

// Treats the level as an index, which works because the stops are numbered 0 to 3 without gaps.
// Clamping lands a large step on an end stop: End at level 2 asks for 2 + 4 = 6 and gets 3. A step
// that changes nothing emits nothing.
void PrivacyLevelSliderPrivate::step(int steps)
{
    const int next = qBound(0, level + steps, points.size() - 1);
    if (next == level)
        return;
    level = next;
    placeHandle();
    emit q->privacyLevelChanged(static_cast<brevont::domain::PrivacyLevel>(level));
}

// Makes the ring match the focus state; called after key and focus events and as the callback
// given to FocusRingState. The frame is created only when it is first to be shown.
void PrivacyLevelSliderPrivate::showRing()
{
    const bool shown = ringState && ringState->shows() && q->hasFocus();
    if (!ring) {
        if (!shown)
            return;
        ring = new diduda::FocusFrame(q);
    }
    ring->setVisible(shown);
    if (shown)
        ring->raise();
}

// Gives the handle's top edge for a stop. At scale 1 the span is 206 + 2 - 15 = 193, so the stops
// sit at y = 193, 129, 65 and 0. The extra 2 lets the handle's shadow margin overhang the bottom,
// which keeps the bar about centred on the lowest tick.
int PrivacyLevelSliderPrivate::handleY(const LevelPoint& point) const
{
    const int span = q->height() + helpers::dpiScaledY(2) - handle->height();
    return int(span - span * point.height);
}

// Searches by level instead of indexing, so a level without a stop gives null and callers have to
// test for it.
const LevelPoint* PrivacyLevelSliderPrivate::current() const
{
    for (const LevelPoint& point : points) {
        if (point.level == level)
            return &point;
    }
    return nullptr;
}

void PrivacyLevelSliderPrivate::placeHandle()
{
    // A level outside the four stops leaves the handle where it was and the track empty.
    if (const LevelPoint* point = current())
        handle->move(0, handleY(*point));
    q->update();
}

// Picks the stop whose handle top edge is nearest to y. At scale 1, y = 100 is 29 from level 1
// (129) and 35 from level 2 (65), so level 1 wins; on a tie the strict < keeps the lower level.
// During a drag, moves that stay nearest to the same stop return early, so a signal goes out only
// when the level changes.
void PrivacyLevelSliderPrivate::chooseAt(int y)
{
    const LevelPoint* nearest = nullptr;
    int best = 0;
    for (const LevelPoint& point : points) {
        const int distance = qAbs(handleY(point) - y);
        if (!nearest || distance < best) {
            nearest = &point;
            best = distance;
        }
    }
    if (!nearest || nearest->level == level)
        return;
    level = nearest->level;
    placeHandle();
    emit q->privacyLevelChanged(static_cast<brevont::domain::PrivacyLevel>(level));
}

// Fetches the labels in the current language and fits the width to the longest: labels start at
// 43, so 46 leaves 3 to its right.
void PrivacyLevelSliderPrivate::relabel()
{
    // Indexed by level. QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens
    // below at run time, so a language change can repeat it.
    const char* const texts[] = { QT_TRANSLATE_NOOP("Settings", "Open"), QT_TRANSLATE_NOOP("Settings", "Low"),
        QT_TRANSLATE_NOOP("Settings", "Medium"), QT_TRANSLATE_NOOP("Settings", "High") };
    const QFontMetrics metrics(privacyLabelFont());
    int widest = 0;
    for (LevelPoint& point : points) {
        point.label = point.level >= 0 && point.level < 4 ? QCoreApplication::translate("Settings", texts[point.level])
                                                          : QString();
        widest = qMax(widest, metrics.boundingRect(point.label).width());
    }
    q->setFixedWidth(helpers::dpiScaledX(46) + widest);
}

PrivacyLevelSlider::PrivacyLevelSlider(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PrivacyLevelSliderPrivate>())
{
    d->q = this;
    d->cornerRadius = helpers::dpiScaledXF(4);
    setFixedHeight(helpers::dpiScaledY(206));
    setMinimumWidth(helpers::dpiScaledX(86));
    d->handle = new SliderHandle(this);
    d->points = { { 0, 0.0, QString() }, { 1, 0.33, QString() }, { 2, 0.66, QString() }, { 3, 1.0, QString() } };
    d->relabel();
    d->placeHandle();
    // Reached by Tab and moved by the arrow keys, ringed when reached so.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Privacy level"));
    d->ringState = std::make_unique<diduda::FocusRingState>([this] { d->showRing(); });
}

PrivacyLevelSlider::~PrivacyLevelSlider() = default;

void PrivacyLevelSlider::keyPressEvent(QKeyEvent* event)
{
    d->ringState->keyPressed();
    d->showRing();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        d->step(1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Left:
        d->step(-1);
        return;
    case Qt::Key_End:
        d->step(d->points.size());
        return;
    case Qt::Key_Home:
        d->step(-d->points.size());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PrivacyLevelSlider::focusInEvent(QFocusEvent* event)
{
    d->ringState->focusIn(event->reason());
    d->showRing();
    QWidget::focusInEvent(event);
}

void PrivacyLevelSlider::focusOutEvent(QFocusEvent* event)
{
    d->ringState->focusOut(event->reason());
    d->showRing();
    QWidget::focusOutEvent(event);
}

// Emits nothing, because PrivacyPageController takes the signal for a user's choice and would send
// a level it has just loaded back to the server.
void PrivacyLevelSlider::setPrivacyLevel(brevont::domain::PrivacyLevel level)
{
    if (static_cast<int>(level) == d->level)
        return;
    d->level = static_cast<int>(level);
    d->placeHandle();
}

brevont::domain::PrivacyLevel PrivacyLevelSlider::privacyLevel() const
{
    return static_cast<brevont::domain::PrivacyLevel>(d->level);
}

// The handle has no mouse handling of its own, so Qt passes a press on it up to the slider with
// the position translated; handle and track both lead here.
void PrivacyLevelSlider::mousePressEvent(QMouseEvent* event)
{
    d->chooseAt(event->pos().y());
    QWidget::mousePressEvent(event);
}

void PrivacyLevelSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        d->chooseAt(event->pos().y());
    QWidget::mouseMoveEvent(event);
}

void PrivacyLevelSlider::paintEvent(QPaintEvent* event)
{
    const int h = height();
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(privacyLabelFont());
        painter.setPen(QColor(26, 29, 31, 127));
        for (const LevelPoint& point : qAsConst(d->points)) {
            // At scale 1 this is 198 - 192 * height, so the ticks start at y = 198, 134, 71 and 6,
            // each behind the middle of the bar when the handle rests there.
            const int tickY = int(h - helpers::dpiScaledY(8) - (h - helpers::dpiScaledY(6) - helpers::dpiScaledY(8)) * point.height);
            painter.fillRect(QRect(helpers::dpiScaledX(4), tickY, helpers::dpiScaledX(24), helpers::dpiScaledY(2)), d->tickColor);
            const int labelY = int(h - helpers::dpiScaledY(3) - (h - helpers::dpiScaledY(11) - helpers::dpiScaledY(3)) * point.height);
            painter.drawText(QPoint(helpers::dpiScaledX(43), labelY), point.label);
        }
    }
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF track(helpers::dpiScaledX(12), helpers::dpiScaledY(2), helpers::dpiScaledX(8), h - helpers::dpiScaledY(4));
        painter.setBrush(d->trackColor);
        painter.drawRoundedRect(track, d->cornerRadius, d->cornerRadius);
        if (const LevelPoint* point = d->current()) {
            QRectF fill = track;
            // The fill grows from the bottom by moving only its top edge. For level 1 at scale 1
            // that is 2 + (202 - 202 * 0.33) = 137.34, beneath the handle's bar at 131 to 140, so
            // the seam is hidden. Level 0 gives a height of 0.
            fill.setTop(track.top() + (track.height() - track.height() * point->height));
            painter.setBrush(d->fillColor);
            painter.drawRoundedRect(fill, d->cornerRadius, d->cornerRadius);
        }
    }
    QWidget::paintEvent(event);
}

void PrivacyLevelSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->placeHandle();
}

void PrivacyLevelSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->relabel();
        update();
    }
    QWidget::changeEvent(event);
}

class PrivacyLevelInfoPrivate : public QObject
{
public:
    struct Row
    {
        diduda::PlainText* question = nullptr;
        widgets::SvgImage* icon = nullptr;
        diduda::PlainText* answer = nullptr;
    };

    void refresh();

    Row rows[4];
    int level = 0;
};

// A row answers "Only Zuls" once the level reaches its threshold. Texts are looked up anew on each
// run, so the same method serves a change of level and a change of language.
void PrivacyLevelInfoPrivate::refresh()
{
    for (int i = 0; i < 4; ++i) {
        const bool onlyZuls = level >= kPrivacyRows[i].onlyZulsFrom;
        rows[i].question->setText(QCoreApplication::translate("Settings", kPrivacyRows[i].question));
        rows[i].answer->setText(onlyZuls ? QCoreApplication::translate("Settings", "Only Zuls")
                                         : QCoreApplication::translate("Settings", "Anyone"));
        rows[i].icon->setSource(onlyZuls ? QStringLiteral(":/resources/images/common/privacy_level_only_zuls_icon.svg")
                                         : QStringLiteral(":/resources/images/common/privacy_level_anyone_icon.svg"));
    }
}

PrivacyLevelInfo::PrivacyLevelInfo(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PrivacyLevelInfoPrivate>())
{
    setFixedHeight(helpers::dpiScaledY(206));
    setMinimumWidth(helpers::dpiScaledX(430));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 16, 16, 16)));
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        PrivacyLevelInfoPrivate::Row& row = d->rows[i];
        row.question = createDescriptionText();
        row.question->setObjectName(QStringLiteral("Settings_Privacy_Question%1").arg(i));
        row.icon = new widgets::SvgImage(QString(), helpers::dpiScaledSize(QSize(18, 18)));
        row.answer = createDescriptionText();
        row.answer->setObjectName(QStringLiteral("Settings_Privacy_Answer%1").arg(i));
        row.answer->setTextColor(QColor(26, 29, 31));
        row.answer->setWordWrap(false);
        auto* line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(helpers::dpiScaledX(8));
        line->addWidget(row.question);
        line->addStretch();
        line->addWidget(row.icon);
        line->addWidget(row.answer);
        if (i > 0)
            layout->addStretch();
        layout->addLayout(line);
    }
    // This first run has to be explicit: setPrivacyLevel with 0 on a new card returns early, since
    // `level` already is 0.
    d->refresh();
}

PrivacyLevelInfo::~PrivacyLevelInfo() = default;

void PrivacyLevelInfo::setPrivacyLevel(brevont::domain::PrivacyLevel level)
{
    if (static_cast<int>(level) == d->level)
        return;
    d->level = static_cast<int>(level);
    d->refresh();
}

void PrivacyLevelInfo::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(228, 230, 231));
        painter.setBrush(QColor(243, 245, 246));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), helpers::dpiScaledXF(5), helpers::dpiScaledYF(5));
    }
    QWidget::paintEvent(event);
}

void PrivacyLevelInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->refresh();
    QWidget::changeEvent(event);
}

class PrivacyLevelWidgetPrivate : public QObject
{
public:
    PrivacyLevelSlider* slider = nullptr;
    PrivacyLevelInfo* info = nullptr;
};

PrivacyLevelWidget::PrivacyLevelWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PrivacyLevelWidgetPrivate>())
{
    setFixedHeight(helpers::dpiScaledY(206));
    d->slider = new PrivacyLevelSlider(this);
    d->slider->setObjectName(QStringLiteral("Settings_Privacy_LevelSlider"));
    d->info = new PrivacyLevelInfo(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(helpers::dpiScaledX(48));
    layout->addWidget(d->slider);
    layout->addWidget(d->info);
    layout->addStretch();
    // Qt runs slots in the order of connecting, so the card already shows the new level when
    // outside listeners hear of it.
    connect(d->slider, &PrivacyLevelSlider::privacyLevelChanged, d->info, &PrivacyLevelInfo::setPrivacyLevel);
    connect(d->slider, &PrivacyLevelSlider::privacyLevelChanged, this, &PrivacyLevelWidget::privacyLevelChanged);
}

PrivacyLevelWidget::~PrivacyLevelWidget() = default;

// Both are told directly because the slider's setter emits nothing that would carry the level to
// the card.
void PrivacyLevelWidget::setPrivacyLevel(brevont::domain::PrivacyLevel level)
{
    d->slider->setPrivacyLevel(level);
    d->info->setPrivacyLevel(level);
}

brevont::domain::PrivacyLevel PrivacyLevelWidget::privacyLevel() const
{
    return d->slider->privacyLevel();
}

} // namespace ui::settings
