/*
 * Builds a fixed-width panel with a header and two rule rows, each an icon beside a wrapping
 * label, and paints a rounded background behind them. The constructor creates the labels without
 * text and gives both icons the same picture. The panel does not judge a rule itself: texts and
 * later pictures come in through the setters, which pass them straight to the child widgets.
 */
#include "ui/auth/RulesWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

const char* const kRuleOpenIcon = ":/resources/images/common/login_circle_check.svg";

// The width is given unscaled and then fixed, so a long or translated text wraps and needs more
// height instead of widening the panel.
diduda::PlainText* ruleText(QWidget* parent, const QFont& font, int width)
{
    auto* text = new diduda::PlainText(parent);
    text->setFont(font);
    text->setTextColor(Qt::white);
    text->setWordWrap(true);
    text->setFixedWidth(ui::helpers::dpiScaledX(width));
    return text;
}

// The returned layout has no parent until addLayout takes it over. The trailing stretch absorbs
// spare width, so icon and label stay together at the leading edge.
QHBoxLayout* ruleRow(ui::widgets::SvgImage* icon, diduda::PlainText* label)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addSpacing(ui::helpers::dpiScaledX(6));
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addStretch();
    return row;
}

} // namespace

RulesWidget::RulesWidget(QWidget* parent)
    : QWidget(parent)
{
    using namespace ui::helpers;
    // The rule texts are sized by the horizontal factor, as the panel's width is.
    header_ = ruleText(this, robotoMediumFontPx(dpiScaledX(13)), 280);
    header_->setObjectName(QStringLiteral("NicknameRules_Header"));
    const QSize iconSize = dpiScaledSize(QSize(18, 18));
    lengthIcon_ = new ui::widgets::SvgImage(QString::fromLatin1(kRuleOpenIcon), iconSize, this);
    lengthIcon_->setObjectName(QStringLiteral("NicknameRules_LengthIcon"));
    charactersIcon_ = new ui::widgets::SvgImage(QString::fromLatin1(kRuleOpenIcon), iconSize, this);
    charactersIcon_->setObjectName(QStringLiteral("NicknameRules_CharactersIcon"));
    lengthLabel_ = ruleText(this, robotoNormalFontPx(dpiScaledX(13)), 260);
    lengthLabel_->setObjectName(QStringLiteral("NicknameRules_Length"));
    charactersLabel_ = ruleText(this, robotoNormalFontPx(dpiScaledX(13)), 260);
    charactersLabel_->setObjectName(QStringLiteral("NicknameRules_Characters"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(10, 10, 10, 10)));
    layout->setSpacing(0);
    layout->addWidget(header_, 0, Qt::AlignLeft);
    layout->addSpacing(dpiScaledY(6));
    layout->addLayout(ruleRow(lengthIcon_, lengthLabel_));
    layout->addSpacing(dpiScaledY(2));
    layout->addLayout(ruleRow(charactersIcon_, charactersLabel_));
    setFixedWidth(dpiScaledX(302));
}

void RulesWidget::setLengthIcon(const QString& path)
{
    lengthIcon_->setSource(path);
}

void RulesWidget::setCharactersIcon(const QString& path)
{
    charactersIcon_->setSource(path);
}

void RulesWidget::setTexts(
    const QString& headerText, const QString& lengthRule, const QString& charactersRule)
{
    header_->setText(headerText);
    lengthLabel_->setText(lengthRule);
    charactersLabel_->setText(charactersRule);
}

void RulesWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blackAlpha64());
    // AbsoluteSize makes 3 a radius in logical units; the relative mode would read it as a
    // percentage of the panel's size.
    painter.drawRoundedRect(rect(), 3, 3, Qt::AbsoluteSize);
}

} // namespace ui::auth
