#pragma once

// Clicking the links that other people's lines show, for the end-to-end tests of what such links
// may do.

#include "data/deeplinks/DeepLinkHandlerImpl.h"
#include "diduda/PlainText.h"
#include "tests/support/LogCapture.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace e2etest {

// The real handler, but a quit is only counted: the test program must go on.
class QuitCountingHandler : public brevont::data::DeepLinkHandlerImpl
{
public:
    QuitCountingHandler(core::SessionState* session, core::MyUserInfo* me, core::Router* router, int* quits)
        : DeepLinkHandlerImpl(session, me, router)
        , quits_(quits)
    {
    }
    void exitApplication() override { ++*quits_; }

private:
    int* quits_;
};

// The shown chat-log text holding `text`, in any window.
inline QTextBrowser* shownChatLine(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QTextBrowser* line : window->findChildren<QTextBrowser*>()) {
            if (line->isVisible() && line->document()->toPlainText().contains(text))
                return line;
        }
    }
    return nullptr;
}

// Clicks the middle of the line's link to `href`; false when the line has none.
inline bool clickChatLink(QTextBrowser* line, const QString& href)
{
    QTextDocument* document = line->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || QUrl(fragment.charFormat().anchorHref()) != QUrl(href))
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            QTest::mouseClick(line->viewport(), Qt::LeftButton, {}, line->cursorRect(cursor).center());
            return true;
        }
    }
    return false;
}

// The pop-ups in sight that say a link cannot be opened.
inline QList<QWidget*> refusedLinkWordWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (auto* label : window->findChildren<diduda::PlainText*>()) {
            if (label->isVisible() && label->text() == QLatin1String("This link cannot be opened from here."))
                windows << window;
        }
    }
    return windows;
}

inline int shownRefusedLinkWords()
{
    return refusedLinkWordWindows().size();
}

// Takes down the word an earlier click left, which would otherwise stay a few seconds.
inline void dismissRefusedLinkWords()
{
    for (QWidget* window : refusedLinkWordWindows())
        window->hide();
}

// The line holding `lineText` shows a link to `href`; a click on it reaches the executor, which
// refuses it.
inline void expectRefusedLinkClick(const QString& lineText, const QString& href, int waitMs)
{
    QTextBrowser* line = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (line = shownChatLine(lineText)) != nullptr; }, waitMs))
        << qPrintable(lineText);
    testsupport::LogCapture log;
    ASSERT_TRUE(clickChatLink(line, href)) << "the line shows the link: " << qPrintable(line->toHtml());
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QtWarningMsg, QStringLiteral("refused")); }, waitMs))
        << "the click reached the executor: " << qPrintable(log.text());
}

} // namespace e2etest
