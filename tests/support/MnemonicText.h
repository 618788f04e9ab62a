#pragma once

#include <QString>

namespace testsupport {

// What the toolkit draws for a menu row, tab or group title: "&&" as "&", and a lone "&" dropped
// (it underlines the next letter and makes that letter a shortcut).
inline QString drawnMnemonicText(const QString& text)
{
    QString drawn;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        drawn += text.at(i);
    }
    return drawn;
}

} // namespace testsupport
