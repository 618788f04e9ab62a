#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace duzi::parser {
struct EntryPart;
} // namespace duzi::parser

namespace core::helpers {

class WordHighlighterPrivate;

// The user's words to stand out in room chat: kept in the settings, found in texts as whole words
// without regard to case. GUI thread only.
class WordHighlighter : public QObject
{
    Q_OBJECT

public:
    struct HighlightResult
    {
        // The first found word as the text writes it; empty when none was found.
        QString word;
        QVector<std::shared_ptr<duzi::parser::EntryPart>> parts;
    };

    // The repository is not owned.
    explicit WordHighlighter(brevont::domain::SettingsRepository* settings);
    ~WordHighlighter() override;

    HighlightResult highlight(const QString& text);
    QStringList words() const;
    void setWords(const QStringList& words);

private:
    std::unique_ptr<WordHighlighterPrivate> d;
};

} // namespace core::helpers
