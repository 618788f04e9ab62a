#include "diduda/AccessibleNames.h"

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace diduda {

namespace {

const char kLabelProperty[] = "diduda_accessibleLabel";
const char kRoleProperty[] = "diduda_accessibleRole";

// The text shown on a label, whichever of the two kinds it is.
QString labelText(const QWidget* widget)
{
    if (auto* plain = qobject_cast<const PlainText*>(widget))
        return plain->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return QString();
}

// The control's own caption, or the placeholder a field shows while it is empty.
QString ownText(const QWidget* control)
{
    if (auto* flat = qobject_cast<const FlatButton*>(control))
        return flat->text();
    if (auto* check = qobject_cast<const CheckBox*>(control))
        return check->text();
    if (auto* radio = qobject_cast<const RadioButton*>(control))
        return radio->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->placeholderText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->placeholderText();
    if (auto* plainEdit = qobject_cast<const QPlainTextEdit*>(control))
        return plainEdit->placeholderText();
    return labelText(control);
}

// The texts shown inside a composite control (a row, a tile), in the order they were added.
QString innerTexts(const QWidget* control)
{
    // A field's or a list's contents are its value, not its name.
    if (qobject_cast<const ComboBox*>(control) || qobject_cast<const QLineEdit*>(control)
        || qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control))
        return QString();
    QStringList texts;
    for (const QWidget* child : control->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(control) || child->isWindow())
            continue;
        const QString text = readableText(labelText(child));
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

QString readableText(const QString& raw)
{
    QString text = raw;
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // An accelerator's mark goes; "&&" and a lone "&" between words are the sign itself.
    static const QRegularExpression accelerator(QStringLiteral("&(?=[^&\\s])"));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x1f"));
    text.remove(accelerator);
    text.replace(QStringLiteral("\x1f"), QStringLiteral("&"));
    return text.simplified();
}

QString readableName(const QWidget* control)
{
    if (!control)
        return QString();
    for (const QString& candidate : { ownText(control), control->toolTip() }) {
        const QString text = readableText(candidate);
        if (!text.isEmpty())
            return text;
    }
    if (auto* label = qvariant_cast<QObject*>(control->property(kLabelProperty))) {
        const QString text = readableText(labelText(static_cast<QWidget*>(label)));
        if (!text.isEmpty())
            return text;
    }
    const QString given = readableText(control->accessibleName());
    if (!given.isEmpty())
        return given;
    return innerTexts(control);
}

QString readableDescription(const QWidget* control, const QString& name)
{
    if (!control)
        return QString();
    const QString given = readableText(control->accessibleDescription());
    if (!given.isEmpty() && given != readableText(control->accessibleName()) && given != name)
        return given;
    const QString tip = readableText(control->toolTip());
    return tip != name ? tip : QString();
}

void setAccessibleLabel(QWidget* control, QWidget* label)
{
    // A guarded pointer: a label gone leaves no name behind rather than a dangling one.
    control->setProperty(kLabelProperty, QVariant::fromValue<QObject*>(label));
    QObject::connect(
        label, &QObject::destroyed, control, [control] { control->setProperty(kLabelProperty, QVariant()); });
}

void setAccessibleRole(QWidget* control, QAccessible::Role role)
{
    control->setProperty(kRoleProperty, int(role));
}

QAccessible::Role declaredRole(const QWidget* control, QAccessible::Role fallback)
{
    const QVariant role = control->property(kRoleProperty);
    return role.isValid() ? QAccessible::Role(role.toInt()) : fallback;
}

} // namespace diduda
