#pragma once

#include <QWidget>

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::widgets {
class SvgImage;
} // namespace ui::widgets

namespace ui::auth {

// The nickname rules under the sign-up nickname box, each with an open or ticked circle.
class RulesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RulesWidget(QWidget* parent = nullptr);

    void setLengthIcon(const QString& path);
    void setCharactersIcon(const QString& path);
    void setTexts(const QString& header, const QString& lengthRule, const QString& charactersRule);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    diduda::PlainText* header_ = nullptr;
    diduda::PlainText* lengthLabel_ = nullptr;
    diduda::PlainText* charactersLabel_ = nullptr;
    ui::widgets::SvgImage* lengthIcon_ = nullptr;
    ui::widgets::SvgImage* charactersIcon_ = nullptr;
};

} // namespace ui::auth
