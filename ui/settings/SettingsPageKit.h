#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace diduda {
class CheckBox;
class ComboBox;
class LineEdit;
class FlatButton;
class PlainText;
class ScrollArea;
} // namespace diduda

namespace ui::settings {

// The one look of every settings page and of the side panel.
QColor accentBlue();
diduda::StateColors fieldBorderColors();
diduda::StateColors fieldFocusedBorderColors();
diduda::StateColors fieldTextColors();
diduda::StateColors fieldPlaceholderColors();
QColor categoryButtonTextColor();
diduda::StateColors categoryButtonBackgroundColors();
diduda::StateColors whiteColors();
QColor separatorLineColor();
QColor lightSeparatorLineColor();
QColor logOutTextColor();
QColor pageBackgroundColor();
QColor descriptionTextColor();
QColor sidePanelBackgroundColor();
QColor faintTextColor();
QColor sectionLabelColor();
QColor titleTextColor();

// Widths, already scaled for the screen.
int pageContentMaxWidth();
int pageMinimumWidth();
int sidePanelWidth();

diduda::PlainText* createPageTitle(QWidget* parent = nullptr);
diduda::PlainText* createSectionLabel(QWidget* parent = nullptr);
diduda::PlainText* createDescriptionText(QWidget* parent = nullptr);
QFrame* createLine(const QColor& color, QWidget* parent = nullptr);
QFrame* createSeparatorLine(QWidget* parent = nullptr);
QFrame* createLightSeparatorLine(QWidget* parent = nullptr);
diduda::ComboBox* createComboBox(QWidget* parent = nullptr);
// Gives `combo` the look of createComboBox; returns it.
diduda::ComboBox* styleComboBox(diduda::ComboBox* combo);
diduda::LineEdit* createLineEdit(QWidget* parent = nullptr);
// Scrolls `body` inside margins; the content is as wide as the area, never wider than
// pageContentMaxWidth(). The area is no Tab stop of its own and scrolls to the control the
// keyboard focus moves to, so a page walked with Tab keeps the focused row in sight.
diduda::ScrollArea* createPageScrollArea(QWidget* body);
// The pages' layout pieces: a section label 3 px in from the field below it; a field over the
// left half of the line; a switch row (the switch, 24 px, a light line).
QVBoxLayout* createLabelBox(QWidget* label);
QHBoxLayout* createHalfWidthLine(QWidget* field);
void addSwitchRow(QVBoxLayout* layout, QWidget* row);
// The page shows `body` scrolled, through createPageScrollArea.
void setScrolledPageBody(QWidget* page, QWidget* body);

// A ring around `control` while it has the keyboard focus, shown and hidden by the rules of the
// library's buttons (a Tab or a key shows it, a click does not), for the controls that draw none.
void showFocusRingFromKeys(QWidget* control);

// A checkable flat button of the side panel's look.
diduda::FlatButton* createCategoryButton(QWidget* parent = nullptr);

// For values the page controllers pass in: the switch jumps instead of sliding.
void setCheckedAtOnce(diduda::CheckBox* checkBox, bool checked);
void setEnabledAtOnce(diduda::CheckBox* checkBox, bool enabled);

} // namespace ui::settings
