#pragma once

// A loaded language stand-in for widget tests: every text comes back changed, so a test sees which
// texts a widget re-applies on a language change, how it copes with long texts, and how it lays out
// a right-to-left language. Placeholders (%1 ...) and markup tags pass unchanged.

#include <QString>
#include <QTranslator>

namespace testsupport {

class PseudoTranslator : public QTranslator
{
public:
    enum Mode {
        // "[Text ~~~~~~]": about half as long again.
        Long,
        // Latin letters become Hebrew ones, so the text reads right to left.
        RightToLeft,
    };

    explicit PseudoTranslator(Mode mode)
        : mode_(mode)
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // Qt reads the language's direction from this text.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return mode_ == RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
        return pseudo(mode_, QString::fromUtf8(sourceText));
    }

    static QString pseudo(Mode mode, const QString& text)
    {
        if (text.isEmpty())
            return text;
        if (mode == Long)
            return QLatin1Char('[') + text + QLatin1Char(' ') + QString(text.size() / 2 + 2, QLatin1Char('~'))
                + QLatin1Char(']');
        QString out;
        out.reserve(text.size());
        bool inTag = false;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('<'))
                inTag = true;
            if (inTag || c.unicode() > 0x7f || !c.isLetter()) {
                out += c;
                if (c == QLatin1Char('>'))
                    inTag = false;
                if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit())
                    out += text.at(++i);
                continue;
            }
            // Alef (U+05D0) to Tav (U+05EA): 27 letters for 26.
            out += QChar(0x05D0 + (c.toLower().unicode() - 'a'));
        }
        return out;
    }

private:
    Mode mode_;
};

} // namespace testsupport
