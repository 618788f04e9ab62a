/*
 * Escapes chat text and then parses the result, keeping the entity kind from turning it back into
 * markup; the overload taking kinds borrows the factory's shared parser.
 */
#include "duzi/parser/RenderHtml.h"

#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"

namespace duzi::parser {

QString renderHtml(Parser& parser, const QString& plainText, const ParseOptions& options)
{
    const QString escaped = plainText.toHtmlEscaped();
    // The options can bring entity words to a parser built without that kind, so both are checked.
    if (!parser.kinds().count(HtmlEntity) && !options.words.contains(HtmlEntity))
        return parser.parse(escaped, options)->render();
    // Decoding entities here would undo the escaping.
    ParseOptions safe = options;
    safe.replacers[HtmlEntity] = NothingReplacer();
    return parser.parse(escaped, safe)->render();
}

QString renderHtml(const QString& plainText, const std::set<int>& kinds, const ParseOptions& options)
{
    ParserFactory* factory = parserFactory();
    // Without a factory the text comes back escaped, with no entries applied.
    if (!factory)
        return plainText.toHtmlEscaped();
    std::set<int> htmlKinds = kinds;
    htmlKinds.erase(HtmlEntity);
    return renderHtml(*factory->parser(htmlKinds), plainText, options);
}

} // namespace duzi::parser
