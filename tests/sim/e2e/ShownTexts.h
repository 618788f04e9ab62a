#pragma once

// What the windows show, read from their widgets, and what a language's catalogue makes of it:
// each shown text is either one of the catalogue's translations, one of its source texts still in
// English, an English text the catalogue does not know (built outside the translation), or data
// (names, numbers, the service's own texts).

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QVector>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>

namespace e2etest {

struct ShownText
{
    QString text;
    QString where; // class/objectName of the widget
    bool cut = false;
    // The class names of the widget's ancestors, nearest first.
    QStringList ancestors;
};

// One text as a reader sees it: markup, accelerators and runs of white space gone.
inline QString readableText(const QString& raw)
{
    QString text = raw;
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    static const QRegularExpression accelerator(QStringLiteral("&(?=[^&\\s])"));
    text.replace(accelerator, QString());
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text.simplified();
}

inline QString widgetName(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
}

// Wider than its room on one line and neither wrapped nor elided by the widget itself.
inline bool labelCut(const QLabel* label)
{
    if (label->wordWrap() || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return false;
    const QString text = readableText(label->text());
    if (text.contains(QChar(0x2026)) || text.contains(QLatin1Char('\n')))
        return false;
    return QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width() + 1;
}

// Every text shown by the visible widgets of the visible windows.
inline QVector<ShownText> shownTexts()
{
    QVector<ShownText> out;
    const auto add = [&out](const QWidget* w, const QString& raw, bool cut) {
        const QString text = readableText(raw);
        if (text.isEmpty())
            return;
        QStringList ancestors;
        for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
            ancestors << QString::fromLatin1(up->metaObject()->className());
        out.append({ text, widgetName(w), cut, ancestors });
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (!w->isVisible())
                continue;
            if (w->isWindow() && w != window)
                continue;
            if (w->isWindow())
                add(w, w->windowTitle(), false);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                add(w, label->text(), labelCut(label));
            } else if (auto* plain = qobject_cast<diduda::PlainText*>(w)) {
                add(w, plain->text(), plain->isTruncated() && !plain->wordWrap());
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                add(w, button->text(), false);
            } else if (auto* flat = qobject_cast<diduda::FlatButton*>(w)) {
                add(w, flat->text(), false);
            } else if (auto* check = qobject_cast<diduda::CheckBox*>(w)) {
                add(w, check->text(), false);
            } else if (auto* radio = qobject_cast<diduda::RadioButton*>(w)) {
                add(w, radio->text(), false);
            } else if (auto* combo = qobject_cast<diduda::ComboBox*>(w)) {
                add(w, combo->currentText(), false);
            } else if (auto* qcombo = qobject_cast<QComboBox*>(w)) {
                add(w, qcombo->currentText(), false);
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                if (edit->text().isEmpty())
                    add(w, edit->placeholderText(), false);
            } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
                if (rich->document()->isEmpty())
                    add(w, rich->placeholderText(), false);
            } else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(w)) {
                if (plainEdit->document()->isEmpty())
                    add(w, plainEdit->placeholderText(), false);
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    add(w, tabs->tabText(i), false);
            }
        }
    }
    return out;
}

// A language's catalogue read from its Linguist source: for each text of the code, its translation
// (empty while untranslated). Texts gone from the code are left out.
struct Catalogue
{
    struct Entry
    {
        QString context;
        QString source;
        QString comment;
        QString translation;
    };
    QVector<Entry> entries;
    bool read = false;

    static Catalogue fromFile(const QString& path)
    {
        Catalogue catalogue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return catalogue;
        QXmlStreamReader xml(&file);
        Entry entry;
        QString context;
        bool obsolete = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("context")) {
                context.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("comment")) {
                entry.comment = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                entry = {};
                entry.context = context;
                obsolete = false;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                obsolete = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                entry.translation = type == QLatin1String("unfinished") ? QString() : xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !obsolete) {
                catalogue.entries.append(entry);
            }
        }
        catalogue.read = !xml.hasError();
        return catalogue;
    }
};

// A part of a text as it reads, its spaces at the ends kept.
inline QString spacedText(const QString& raw)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString text = raw;
    text.replace(space, QStringLiteral(" "));
    const bool before = text.startsWith(QLatin1Char(' '));
    const bool after = text.endsWith(QLatin1Char(' ')) && text.size() > 1;
    text = readableText(text);
    return (before ? QStringLiteral(" ") : QString()) + text + (after ? QStringLiteral(" ") : QString());
}

// A catalogue text as a pattern over shown texts: a placeholder stands for anything, or for one
// word where it is written against a letter ("%1m": "14m", never "from the sim").
inline QRegularExpression textPattern(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9]|n)"));
    QString pattern = QStringLiteral("^");
    int from = 0;
    const auto joined = [&text](int at) { return at >= 0 && at < text.size() && !text.at(at).isSpace(); };
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(spacedText(text.mid(from, m.capturedStart() - from)));
        const bool word = joined(m.capturedStart() - 1) || joined(m.capturedEnd());
        pattern += word ? QStringLiteral("\\S*") : QStringLiteral(".*");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(spacedText(text.mid(from))) + QStringLiteral("$");
    return QRegularExpression(
        pattern, QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
}

// Every lookup of the program's translation while it is installed, answered by the catalogues
// installed before it.
class LookupRecorder : public QTranslator
{
public:
    LookupRecorder() { QCoreApplication::installTranslator(this); }
    ~LookupRecorder() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (source && *source)
            lookups.insert({ QString::fromUtf8(context ? context : ""), QString::fromUtf8(source),
                QString::fromUtf8(disambiguation ? disambiguation : "") });
        return QString();
    }

    struct Lookup
    {
        QString context;
        QString source;
        QString disambiguation;
        bool operator==(const Lookup& o) const
        {
            return context == o.context && source == o.source && disambiguation == o.disambiguation;
        }
    };
    mutable QSet<Lookup> lookups;
};

inline uint qHash(const LookupRecorder::Lookup& l, uint seed = 0)
{
    return ::qHash(l.context, seed) ^ ::qHash(l.source, seed + 1);
}

struct TextCounts
{
    QStringList translated;
    // Source texts of the catalogue shown as they are: untranslated there, or never looked up again.
    QStringList leftInEnglish;
    // English texts the catalogue does not hold: built without the translation.
    QStringList outsideCatalogue;
    QStringList cut;
    // Cut inside a control whose size is fixed whatever its text: the text must be chosen to fit.
    QStringList cutInFixedSize;
};

class TextJudge
{
public:
    // Controls whose size does not follow their text, by class name.
    void setFixedSizeControls(QStringList classes) { fixedSize_ = std::move(classes); }

    // `catalogue`: the language's; `sources`: one holding every text of the code (the source
    // language's own holds only plural forms). `data`: texts that are the service's or the users'
    // own (names, addresses, room names, lines).
    TextJudge(const Catalogue& catalogue, const Catalogue& sources, const QStringList& data)
    {
        // A translation may read like its source ("Online" in German): it is still the language's.
        for (const Catalogue::Entry& e : catalogue.entries) {
            if (!e.translation.isEmpty())
                addPattern(translations_, e.translation);
        }
        for (const Catalogue::Entry& e : sources.entries)
            addPattern(sources_, e.source);
        for (const QString& d : data) {
            const QString readable = readableText(d);
            if (readable.size() >= 2)
                data_ << readable;
        }
        data_.removeDuplicates();
        // Longer texts first, so a name inside a line goes with its line.
        std::sort(data_.begin(), data_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    void judge(const QVector<ShownText>& texts, TextCounts* counts) const
    {
        for (const ShownText& shown : texts) {
            const QString line = shown.text + QStringLiteral("  [") + shown.where + QLatin1Char(']');
            QStringList* kind = nullptr;
            // A number with a unit ("12px") is the unit's text.
            static const QRegularExpression digits(QStringLiteral("\\d+"), QRegularExpression::UseUnicodePropertiesOption);
            const QString unit = QString(shown.text).remove(digits).trimmed();
            const bool numbered = unit != shown.text && !unit.isEmpty();
            // The service's own text (a name, a status) is no text of ours, whatever it happens to
            // look like in the catalogue ("I %1" is Swedish for "In %1").
            if (withoutData(shown.text).trimmed().isEmpty())
                continue;
            if (matches(translations_, shown.text) || (numbered && matches(translations_, unit)))
                kind = &counts->translated;
            else if (!looksEnglish(withoutData(shown.text)))
                continue;
            else if (matches(sources_, shown.text) || (numbered && matches(sources_, unit)))
                kind = &counts->leftInEnglish;
            else if (looksEnglish(withoutData(shown.text)))
                kind = &counts->outsideCatalogue;
            if (!kind)
                continue;
            *kind << line;
            // Only the program's own texts: a user's long name or line fades out by design.
            if (!shown.cut)
                continue;
            bool fixed = false;
            for (const QString& c : fixedSize_)
                fixed = fixed || shown.ancestors.contains(c);
            (fixed ? counts->cutInFixedSize : counts->cut) << line;
        }
    }

private:
    struct Pattern
    {
        QString exact;
        QRegularExpression re;
        bool hasPlaceholder = false;
    };

    static void addPattern(QVector<Pattern>& into, const QString& text)
    {
        static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9]|n)"));
        const QString readable = readableText(text);
        if (readable.isEmpty())
            return;
        Pattern p;
        p.exact = readable;
        p.hasPlaceholder = placeholder.match(text).hasMatch();
        // A text that is nothing but a placeholder says nothing about the language.
        if (p.hasPlaceholder && readableText(QString(text).remove(placeholder)).isEmpty())
            return;
        if (p.hasPlaceholder)
            p.re = textPattern(text);
        into.append(p);
    }

    static bool matches(const QVector<Pattern>& patterns, const QString& text)
    {
        for (const Pattern& p : patterns) {
            // Some texts are shown upper-cased from their translation.
            if (p.hasPlaceholder ? p.re.match(text).hasMatch() : p.exact.compare(text, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // Two letters or more of the Latin alphabet in a row, outside an address.
    static bool looksEnglish(const QString& text)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        static const QRegularExpression address(QStringLiteral("^(?:https?://|www\\.)\\S+$|^\\S+@\\S+$"));
        return word.match(text).hasMatch() && !address.match(text).hasMatch();
    }

    // The text with the users' and the service's own texts taken out.
    QString withoutData(QString text) const
    {
        for (const QString& d : data_)
            text.replace(d, QStringLiteral(" "), Qt::CaseInsensitive);
        return text;
    }

    QVector<Pattern> translations_;
    QVector<Pattern> sources_;
    QStringList data_;
    QStringList fixedSize_;
};

} // namespace e2etest
