/*
 * Supplies the shared colours, widths, widgets and layout pieces of the settings pages. The colour
 * and width functions hold no state, and the factories read them once while building a widget. A
 * page body passes through setScrolledPageBody to createPageScrollArea, which then reacts to two
 * things: area resizes set the content's width, and focus changes in the application scroll the
 * focused control into view. Two helper classes carry behaviour of their own, the category button
 * with its background and an event filter that shows a focus ring. Both hang on Qt parents, so
 * callers have nothing to delete separately.
 */
#include "ui/settings/SettingsPageKit.h"

#include "core/utils/EventSpy.h"
#include "diduda/AccessibleNames.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "diduda/animation/Color.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

// A side-panel button: its background jumps to the state's colour, so a checked button stays dark
// while hovered and returns to light at once when unchecked.
class CategoryButton : public diduda::FlatButton
{
public:
    explicit CategoryButton(QWidget* parent)
        : diduda::FlatButton(parent)
        , background(new diduda::animation::Color(QColor(), this))
        , colors(categoryButtonBackgroundColors())
    {
        setFixedSize(helpers::dpiScaledSize(QSize(204, 38)));
        setCursor(Qt::PointingHandCursor);
        setCheckable(true);
        // Each category shows its page: a reader says so rather than "radio button".
        diduda::setAccessibleRole(this, QAccessible::PageTab);
        // The pages are chosen from the keys too.
        setFocusPolicy(Qt::TabFocus);
        setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setContentsMargins(helpers::dpiScaledMargins(QMargins(11, 0, 11, 0)));
        setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
        setBorderVisible(false);
        radius = helpers::dpiScaledXF(4);
        setBorderRadius(radius);
        setTextColors(diduda::StateColors(categoryButtonTextColor()));
        setBackgroundColors(colors);
        setAnimationDuration(0);
        // The bool of toggled arrives as variant 0 or 1, the same indexes under which
        // categoryButtonBackgroundColors stores its two sets. Without this link a checked button
        // would keep the unchecked colours.
        connect(this, &diduda::BaseButton::toggled, this, &diduda::BaseButton::setVariant);
        // The animation object starts with an invalid QColor; this gives the first paint a real
        // colour before any state change has come.
        background->setColor(colors.color(diduda::ButtonState()));
        // The animated colour is a separate object, so its change has to ask the button for a
        // repaint.
        connect(background, &diduda::animation::Color::changed, this, qOverload<>(&QWidget::update));
    }

    void updateState(const diduda::ButtonState& state) override
    {
        // A duration of 0 makes the colour jump. The base class still gets the state afterwards
        // for its own part of the look.
        background->animateTo(colors.color(state), 0);
        diduda::FlatButton::updateState(state);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background->color());
        // The cast drops the fraction, so a scaled radius of 5.6 is drawn as 5.
        const int r = static_cast<int>(radius);
        // One pixel is left free above and below. In a column without spacing two neighbours
        // therefore stand 2 px apart: an unscaled button 38 px high paints 36 px, while the whole
        // 38 px still takes clicks.
        painter.drawRoundedRect(rect().marginsRemoved(QMargins(0, 1, 0, 1)), r, r);
    }

private:
    diduda::animation::Color* background;
    diduda::StateColors colors;
    qreal radius = 4;
};

diduda::PlainText* makeSettingsText(QWidget* parent, const QFont& font, const QColor& color)
{
    auto* text = new diduda::PlainText(parent);
    text->setFont(font);
    text->setTextColor(color);
    return text;
}

// Moves the page so that the focused control stands inside the area with some room around it.
void scrollToFocus(diduda::ScrollArea* area, QWidget* content, QWidget* focused)
{
    // The signal behind this call covers the whole application, so the focused widget may be null,
    // on another page or in another window. An area that is not visible is left where it is.
    if (!focused || !content->isAncestorOf(focused) || !area->isVisible())
        return;
    const int room = helpers::dpiScaledY(24);
    diduda::Scroll* scroll = area->verticalScroll();
    // Measured in the content's coordinates, the same ones the scroll position counts in, so the
    // result does not depend on how far the page is scrolled now.
    const int top = focused->mapTo(content, QPoint(0, 0)).y();
    const int bottom = top + focused->height();
    const int shown = area->height();
    int position = scroll->position();
    // Brings the lower edge into view first. With 600 px shown from position 0 and 24 px of room,
    // a control from 700 to 744 gives 744 + 24 - 600 = 168.
    if (bottom + room > position + shown)
        position = bottom + room - shown;
    // Tested second so that the upper edge wins when both do not fit. A control from 100 to 1000
    // in the same 600 px first gives 424, then 100 - 24 = 76, and its beginning is what stays in
    // sight.
    if (top - room < position)
        position = top - room;
    // The added room can point past either end of the page: a control 10 px from the top asks for
    // -14, which becomes the scroll's minimum.
    position = qBound(scroll->minimum(), position, scroll->maximum());
    if (position != scroll->position())
        scroll->setPosition(position);
}

// Shows a ring over its control while the keyboard focus is there, as the library's buttons do.
class KeyFocusRing : public QObject
{
public:
    // The control is also the QObject parent, so the filter lives exactly as long as the widget it
    // watches.
    explicit KeyFocusRing(QWidget* control)
        : QObject(control)
        , control(control)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != control)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            state.focusIn(static_cast<QFocusEvent*>(event)->reason());
            update();
            break;
        case QEvent::FocusOut:
            state.focusOut(static_cast<QFocusEvent*>(event)->reason());
            update();
            break;
        case QEvent::KeyPress:
            // Asked only while no ring shows, so ordinary typing does not redo the frame at each
            // key. This is how a control focused with a click can still get its ring later.
            if (!state.shows()) {
                state.keyPressed();
                update();
            }
            break;
        default:
            break;
        }
        // The filter only observes: returning true would keep focus and key events from the
        // control itself.
        return false;
    }

private:
    void update()
    {
        // Both conditions count, because the state may call back at a moment when the control does
        // not hold the focus.
        if (!control->hasFocus() || !state.shows()) {
            if (frame)
                frame->hide();
            return;
        }
        // Created at the first need, so a control never reached from the keyboard carries no extra
        // widget.
        if (!frame)
            frame = new diduda::FocusFrame(control);
        // The ring is fitted again each time it is shown, since the control may have changed size
        // meanwhile, and raised last so that siblings added later do not cover it.
        frame->ringParent();
        frame->show();
        frame->raise();
    }

    QWidget* control;
    diduda::FocusFrame* frame = nullptr;
    // Declared after control and frame because its callback runs update(), which reads both;
    // members are initialised in the order of declaration.
    diduda::FocusRingState state { [this] { update(); } };
};

} // namespace

void showFocusRingFromKeys(QWidget* control)
{
    // No pointer is kept, as the control owns the object. Call this once for a control: a second
    // call would add a second filter with a frame of its own.
    new KeyFocusRing(control);
}

QColor accentBlue()
{
    return QColor(24, 149, 210);
}

// The first three states share one colour, so only the fourth looks different: its alpha falls
// from 89 to 38, about 35% to 15%.
diduda::StateColors fieldBorderColors()
{
    const QColor normal(26, 29, 31, 89);
    return diduda::StateColors(normal, normal, normal, QColor(26, 29, 31, 38));
}

// The fourth colour equals the one in fieldBorderColors, so in that state the border looks the
// same with or without focus.
diduda::StateColors fieldFocusedBorderColors()
{
    const QColor normal(24, 149, 210);
    return diduda::StateColors(normal, normal, normal, QColor(26, 29, 31, 38));
}

diduda::StateColors fieldTextColors()
{
    const QColor normal(26, 29, 31);
    return diduda::StateColors(normal, normal, normal, QColor(26, 29, 31, 51));
}

// The fourth colour is the one of fieldTextColors, so a placeholder and a typed text are equally
// faint there.
diduda::StateColors fieldPlaceholderColors()
{
    const QColor normal(26, 29, 31, 127);
    return diduda::StateColors(normal, normal, normal, QColor(26, 29, 31, 51));
}

QColor categoryButtonTextColor()
{
    return QColor(26, 29, 31);
}

// Set 0 is for an unchecked button, set 1 for a checked one. The first colour of set 0 equals
// sidePanelBackgroundColor, so an idle button melts into the panel; change the two together. Set 1
// repeats one colour for all four states, which is why hovering does not alter a checked button.
diduda::StateColors categoryButtonBackgroundColors()
{
    diduda::StateColors colors;
    colors.setColors(
        0, QColor(243, 245, 246), QColor(231, 233, 233), QColor(231, 233, 233), QColor(243, 245, 246));
    const QColor checked(207, 208, 209);
    colors.setColors(1, checked, checked, checked, checked);
    return colors;
}

diduda::StateColors whiteColors()
{
    return diduda::StateColors(Qt::white);
}

QColor separatorLineColor()
{
    return QColor(26, 29, 31, 38);
}

QColor lightSeparatorLineColor()
{
    return QColor(26, 29, 31, 17);
}

QColor logOutTextColor()
{
    return QColor(235, 87, 87);
}

QColor pageBackgroundColor()
{
    return Qt::white;
}

QColor descriptionTextColor()
{
    return QColor(26, 29, 31, 165);
}

QColor sidePanelBackgroundColor()
{
    return QColor(243, 245, 246);
}

QColor faintTextColor()
{
    return QColor(26, 29, 31, 63);
}

QColor sectionLabelColor()
{
    return QColor(26, 29, 31, 165);
}

QColor titleTextColor()
{
    return QColor(26, 29, 31);
}

int pageContentMaxWidth()
{
    return helpers::dpiScaledX(876);
}

int pageMinimumWidth()
{
    return helpers::dpiScaledX(675);
}

int sidePanelWidth()
{
    return helpers::dpiScaledX(236);
}

diduda::PlainText* createPageTitle(QWidget* parent)
{
    QFont font = robotoNormalFontPx(helpers::dpiScaledY(18));
    font.setWeight(63);
    diduda::PlainText* title = makeSettingsText(parent, font, titleTextColor());
    diduda::setAccessibleRole(title, QAccessible::Heading);
    return title;
}

diduda::PlainText* createSectionLabel(QWidget* parent)
{
    QFont font = robotoNormalFontPx(helpers::dpiScaledY(14));
    font.setWeight(QFont::Bold);
    return makeSettingsText(parent, font, sectionLabelColor());
}

diduda::PlainText* createDescriptionText(QWidget* parent)
{
    auto* text
        = makeSettingsText(parent, robotoNormalFontPx(helpers::dpiScaledY(16)), descriptionTextColor());
    text->setWordWrap(true);
    return text;
}

// A plain QFrame line is drawn in the palette's WindowText colour, hence the palette. The fixed
// height equals the line width, so the frame takes no room beyond the line itself.
QFrame* createLine(const QColor& color, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(helpers::dpiScaledY(1));
    line->setFixedHeight(helpers::dpiScaledY(1));
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, color);
    line->setPalette(palette);
    return line;
}

QFrame* createSeparatorLine(QWidget* parent)
{
    return createLine(separatorLineColor(), parent);
}

QFrame* createLightSeparatorLine(QWidget* parent)
{
    return createLine(lightSeparatorLineColor(), parent);
}

diduda::ComboBox* createComboBox(QWidget* parent)
{
    return styleComboBox(new diduda::ComboBox(parent));
}

diduda::ComboBox* styleComboBox(diduda::ComboBox* combo)
{
    // The same height as in createLineEdit, so that both kinds of field line up on a page.
    combo->setFixedHeight(helpers::dpiScaledY(44));
    const QFont font = robotoNormalFontPx(helpers::dpiScaledY(16));
    combo->setEditFont(font);
    combo->setFont(font);
    combo->setTextColors(fieldTextColors());
    combo->setTextMargins(helpers::dpiScaledMargins(QMargins(3, 0, 18, 0)));
    combo->setPopupShadowMargins(helpers::dpiScaledMargins(QMargins(5, 4, 5, 6)));
    combo->setCursor(Qt::PointingHandCursor);
    combo->setBackgroundColors(whiteColors(), whiteColors());
    // The first set is for the idle field and the second for the focused one, as createLineEdit
    // sets them with two separate calls.
    combo->setBorderColors(fieldBorderColors(), fieldFocusedBorderColors());
    return combo;
}

diduda::LineEdit* createLineEdit(QWidget* parent)
{
    auto* edit = new diduda::LineEdit(parent);
    edit->setFixedHeight(helpers::dpiScaledY(44));
    edit->setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
    edit->setTextColors(fieldTextColors());
    edit->setTextMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 0)));
    edit->setBorderRadius(helpers::dpiScaledX(3));
    edit->setPlaceholderColors(fieldPlaceholderColors());
    edit->setBorderColors(fieldBorderColors());
    edit->setFocusedBorderColors(fieldFocusedBorderColors());
    edit->setBackgroundColors(whiteColors());
    edit->setFocusedBackgroundColors(whiteColors());
    QPalette palette = edit->palette();
    // Both selection colours are partly transparent: the highlight has alpha 153, or 60%, so the
    // white field shows through it.
    palette.setColor(QPalette::Highlight, QColor(0, 161, 255, 153));
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 180));
    edit->setPalette(palette);
    showFocusRingFromKeys(edit);
    return edit;
}

// The area comes back without a parent; the caller has to put it into a layout, as
// setScrolledPageBody does, or own it otherwise.
diduda::ScrollArea* createPageScrollArea(QWidget* body)
{
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(40, 90, 40, 85)));
    layout->setSpacing(0);
    // The layout has no widget yet. Setting it on the content below makes the body a child of the
    // content.
    layout->addWidget(body);
    auto* content = new QWidget();
    content->setLayout(layout);
    content->setMinimumWidth(pageMinimumWidth());
    auto* area = new diduda::ScrollArea();
    area->setWheelStepFactor(0.4f);
    // A click or the wheel may still focus the area (its keys scroll); Tab goes to the controls only.
    area->setFocusPolicy(Qt::FocusPolicy(Qt::WheelFocus & ~Qt::TabFocus));
    area->setWidget(content);
    // With the area as context object Qt drops the connection when the area is deleted, so the
    // lambda never runs with dead pointers, although the application object outlives the page.
    QObject::connect(qApp, &QApplication::focusChanged, area,
        [area, content](QWidget*, QWidget* now) { scrollToFocus(area, content, now); });
    // At each resize the content gets the smaller of the two widths. Unscaled, an area of 800 px
    // gives 800 and one of 1200 gives 876. A fixed width sets minimum and maximum together, so it
    // also replaces the minimum given above.
    auto* spy = new brevont::utils::EventSpy(area, QEvent::Resize, area);
    QObject::connect(
        spy, &brevont::utils::EventSpy::received, area,
        [area, content] { content->setFixedWidth(qMin(pageContentMaxWidth(), area->width())); },
        Qt::DirectConnection);
    return area;
}

QVBoxLayout* createLabelBox(QWidget* label)
{
    auto* box = new QVBoxLayout();
    box->setContentsMargins(helpers::dpiScaledMargins(QMargins(3, 0, 0, 0)));
    box->setSpacing(0);
    box->addWidget(label);
    return box;
}

// Both halves have stretch 1 around a 24 px gap. A body 796 px wide (876 less the two page margins
// of 40) leaves 772, so the field gets 386. The empty half keeps the field aligned with a
// two-column line.
QHBoxLayout* createHalfWidthLine(QWidget* field)
{
    auto* line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(field, 1);
    line->addSpacing(helpers::dpiScaledX(24));
    line->addStretch(1);
    return line;
}

// Nothing is added after the line, so the gap before the next row is up to the caller. The line
// gets its parent from the layout.
void addSwitchRow(QVBoxLayout* layout, QWidget* row)
{
    layout->addWidget(row);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(createLightSeparatorLine());
}

void setScrolledPageBody(QWidget* page, QWidget* body)
{
    // This installs the layout on the page. Qt accepts one layout per widget, so the page must
    // come without any, and this is called once for it.
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(createPageScrollArea(body));
}

diduda::FlatButton* createCategoryButton(QWidget* parent)
{
    return new CategoryButton(parent);
}

// The duration is set to 0 just for the change and then put back, so a later click by the user
// slides as before. Restoring the value read first keeps a duration set elsewhere.
void setCheckedAtOnce(diduda::CheckBox* checkBox, bool checked)
{
    const int duration = checkBox->animationDuration();
    checkBox->setAnimationDuration(0);
    checkBox->setChecked(checked);
    checkBox->setAnimationDuration(duration);
}

void setEnabledAtOnce(diduda::CheckBox* checkBox, bool enabled)
{
    const int duration = checkBox->animationDuration();
    checkBox->setAnimationDuration(0);
    checkBox->setEnabled(enabled);
    checkBox->setAnimationDuration(duration);
}

} // namespace ui::settings
