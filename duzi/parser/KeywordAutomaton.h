#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duzi::parser {

class KeywordAutomatonPrivate;

// Boundary tests of the whole-word filter. Characters are UTF-16 code units.
bool isNotLetter(const char16_t& c);
bool isWordSeparator(const char16_t& c);

// Finds many literal keywords in one pass over UTF-16 text (Aho-Corasick). Positions count UTF-16
// code units, end inclusive. Keywords are compiled lazily at the next search after any change that
// affects matching (a new keyword, a change of case folding).
class KeywordAutomaton
{
public:
    struct Keyword
    {
        int kind = 0;
        unsigned int number = 0;
        // Views the automaton's own copy of the text.
        std::u16string_view text;
    };

    // keyword views the automaton's own copy: valid as long as the automaton lives.
    struct Hit
    {
        unsigned int start = 0;
        unsigned int end = 0;
        std::u16string_view keyword;
        unsigned int number = 0;
        int kind = 0;
    };

    using BoundaryTest = std::function<bool(const char16_t&)>;

    struct Config
    {
        bool allowOverlaps = true;
        bool wholeWordsOnly = false;
        bool caseInsensitive = false;
        BoundaryTest isBoundary = isNotLetter;
    };

    KeywordAutomaton();
    ~KeywordAutomaton();
    KeywordAutomaton(const KeywordAutomaton&) = delete;
    KeywordAutomaton& operator=(const KeywordAutomaton&) = delete;

    const Config& config() const;
    void setAllowOverlaps(bool allow);
    void setWholeWordsOnly(bool wholeWords);
    // With folding on, A-Z of the text and of the keywords compare as a-z.
    void setCaseInsensitive(bool caseInsensitive);
    void setBoundaryTest(BoundaryTest isBoundary);

    // An empty keyword is ignored; the same keyword inserted again is a second entry.
    void insert(const std::u16string& keyword, int kind);
    bool contains(const std::u16string& keyword, int kind) const;
    std::size_t keywordCount() const;

    std::vector<Hit> search(const std::u16string& text);
    std::vector<Hit> search(const char16_t* text, std::size_t length);
    // The same into a vector the caller keeps, so repeated searches reuse its memory.
    void search(const char16_t* text, std::size_t length, std::vector<Hit>& hits);

    // Number of states of the compiled automaton (0 before the first search).
    std::size_t nodeCount() const;

private:
    std::unique_ptr<KeywordAutomatonPrivate> d;
};

// Removes overlapping hits: the longer hit wins, of two of equal length the later start; hits with
// identical spans never remove each other. The result is sorted by start (stable).
void removeOverlaps(std::vector<KeywordAutomaton::Hit>& hits);

} // namespace duzi::parser
