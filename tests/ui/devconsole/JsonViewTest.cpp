// The console's JSON tree model and JSON pages: rows and keys as read, which cells edit, what
// comes back out (each value as the type it was read as), and what "Apply changes" hands on.

#include "ui/devconsole/DeveloperConsoleJsonViewWidget.h"
#include "ui/devconsole/QJsonModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QPlainTextEdit>
#include <QTreeView>

namespace {

// Covers the tree model behind the console's JSON pages and the pages themselves. Text is parsed
// into rows, one per array element or object key, with the key in column 0 and the value in column
// 1, and toJson() turns the rows back into text. A page takes a document through setJson() and
// shows it as text and as a tree; on an editable page "Apply changes" parses the text and emits
// edited() for an object. JsonViewHost finds the page's parts by type, name or button text.
TEST(QJsonModelTest, RowsFollowTheDocumentWithSortedKeysAndOnlyScalarValuesEdit)
{
    QJsonModel model;
    ASSERT_TRUE(model.loadJson(R"([{"b": 1, "a": {"inner": [true, null]}}, "two"])"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "0");
    EXPECT_EQ(model.index(1, 0).data().toString(), "1");
    EXPECT_EQ(model.index(1, 1).data().toString(), "two");
    // The path walked here is row 0, then "a", then "inner", whose two children are true and null;
    // "a" comes before "b" although the text has it second.
    const QModelIndex object = model.index(0, 0);
    ASSERT_EQ(model.rowCount(object), 2);
    EXPECT_EQ(model.index(0, 0, object).data().toString(), "a");
    EXPECT_EQ(model.index(1, 0, object).data().toString(), "b");
    const QModelIndex nested = model.index(0, 0, object);
    EXPECT_EQ(model.parent(nested), object);
    EXPECT_EQ(model.parent(object), QModelIndex());
    const QModelIndex inner = model.index(0, 0, nested);
    EXPECT_EQ(inner.data().toString(), "inner");
    EXPECT_EQ(model.parent(model.index(1, 0, inner)).row(), 0);
    // Children hang from column 0 only, so the value cell of a row that holds an object reports
    // none.
    EXPECT_EQ(model.rowCount(model.index(0, 1)), 0);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "key");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "value");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole), QVariant(QString()));

    struct Row
    {
        QModelIndex cell;
        bool editable;
    } rows[] = {
        { model.index(1, 1), true }, // string
        { model.index(1, 1, object), true }, // number
        { model.index(0, 1, inner), true }, // bool
        { model.index(1, 1, inner), true }, // null
        { model.index(0, 1, object), false }, // object
        { model.index(0, 1, nested), false }, // array
        { model.index(1, 0), false }, // key
    };
    for (const Row& row : rows)
        EXPECT_EQ(bool(model.flags(row.cell) & Qt::ItemIsEditable), row.editable) << row.cell.data().toString().toStdString();
    // Keys cannot be renamed, and a write under a role other than the default Qt::EditRole is
    // refused even for an editable cell.
    EXPECT_FALSE(model.setData(model.index(1, 0), "renamed"));
    EXPECT_FALSE(model.setData(model.index(1, 1), "x", Qt::DisplayRole));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(1, 1), "three"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.index(1, 1).data(Qt::EditRole).toString(), "three");
}

TEST(QJsonModelTest, InvalidTextKeepsTheTreeAndWritingBackKeepsEveryType)
{
    QJsonModel model;
    // "t" holds a string that looks like a number and must not come back as one; "s" needs a
    // quote, a backslash and a control character escaped on the way out.
    const QByteArray text = R"({"n": 1, "x": 2.5, "t": "1", "f": false, "z": null, "e": {}, "l": [], "s": "a\"b\\c\u0001"})";
    ASSERT_TRUE(model.loadJson(text));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    EXPECT_FALSE(model.loadJson("{oops"));
    // A failed parse must leave the rows alone, so no reset may be signalled and all eight keys
    // are still there.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.rowCount(), 8);

    const QByteArray written = model.toJson();
    // Compared as parsed documents, since layout and key order may differ from the input; the
    // lines below pin the four-space indent and the final newline.
    EXPECT_EQ(QJsonDocument::fromJson(written), QJsonDocument::fromJson(text));
    EXPECT_TRUE(written.contains("\n    \"n\": 1,\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("\"z\": null")) << written.toStdString();
    EXPECT_TRUE(written.endsWith("}\n"));

    // An edited number stays a number; an array root comes back as an array.
    model.setData(model.index(3, 1), "7");
    // The sorted keys are e, f, l, n, s, t, x, z, so row 3 is "n"; the text "7" written there has
    // to come out as the number 7.
    EXPECT_EQ(QJsonDocument::fromJson(model.toJson()).object().value("n"), QJsonValue(7));
    ASSERT_TRUE(model.loadJson("[1, \"b\"]"));
    EXPECT_EQ(QJsonDocument::fromJson(model.toJson()).array(), QJsonDocument::fromJson("[1, \"b\"]").array());
}

class JsonViewHost
{
public:
    ui::widgets::DeveloperConsoleJsonViewWidget page;
    QPushButton* button(const char* text) const
    {
        for (auto* b : page.findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String(text))
                return b;
        }
        return nullptr;
    }
    QPlainTextEdit* text() const { return page.findChild<QPlainTextEdit*>("jsonText"); }
    // 0 is the text and 1 the tree.
    int shown() const { return page.findChild<QStackedWidget*>()->currentIndex(); }
};

TEST(DeveloperConsoleJsonViewTest, ReadOnlyPagesSwitchAndCopyTheTextWhicheverViewShows)
{
    JsonViewHost host;
    host.page.show();
    host.page.setJson(QJsonObject {});
    EXPECT_EQ(host.text()->toPlainText().simplified(), "{ }");
    EXPECT_EQ(host.page.findChild<QTreeView*>()->model()->rowCount(), 0);
    EXPECT_TRUE(host.button("Switch view")->isVisible());
    EXPECT_FALSE(host.button("Apply changes")->isVisible());
    host.page.setJson(QJsonObject { { "client", QJsonObject { { "a", 1 } } } });
    QTest::mouseClick(host.button("Switch view"), Qt::LeftButton);
    EXPECT_EQ(host.shown(), 1);
    QTest::mouseClick(host.button("Copy to clipboard"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), host.text()->toPlainText());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\"client\""));
    QTest::mouseClick(host.button("Switch view"), Qt::LeftButton);
    EXPECT_EQ(host.shown(), 0);
}

// A sign-out reloads every page with what it already shows: nothing is rebuilt then, while typed
// edits not applied still give way to the document.
TEST(DeveloperConsoleJsonViewTest, TheSameDocumentAgainRebuildsNothingUnlessTheTextWasEdited)
{
    JsonViewHost host;
    host.page.setEditable(true);
    host.page.show();
    const QJsonObject document { { "client", QJsonObject { { "a", 1 } } } };
    host.page.setJson(document);
    const QString shown = host.text()->toPlainText();
    // Both spies start after the first setJson(), so they count just what later calls cause, and
    // they are not cleared: the tree's resets add up to 1 and then 2.
    QSignalSpy textChanged(host.text(), &QPlainTextEdit::textChanged);
    QSignalSpy treeReset(host.page.findChild<QTreeView*>()->model(), &QAbstractItemModel::modelReset);
    host.page.setJson(document);
    EXPECT_EQ(textChanged.count(), 0);
    EXPECT_EQ(treeReset.count(), 0);

    host.text()->setFocus();
    QTest::keyClicks(host.text(), "typed");
    // Makes sure the typing arrived; without an edit the next setJson() would change nothing and
    // prove nothing.
    ASSERT_NE(host.text()->toPlainText(), shown);
    host.page.setJson(document);
    EXPECT_EQ(host.text()->toPlainText(), shown);
    EXPECT_EQ(treeReset.count(), 1);

    host.page.setJson(QJsonObject { { "client", QJsonObject { { "a", 2 } } } });
    EXPECT_TRUE(host.text()->toPlainText().contains("2"));
    EXPECT_EQ(treeReset.count(), 2);
}

TEST(DeveloperConsoleJsonViewTest, ApplyHandsOnOnlyAnObjectAndKeepsTextThatDoesNotParse)
{
    JsonViewHost host;
    host.page.setEditable(true);
    host.page.show();
    EXPECT_FALSE(host.button("Switch view")->isVisible());
    EXPECT_TRUE(host.button("Apply changes")->isVisible());
    QSignalSpy edited(&host.page, &ui::widgets::DeveloperConsoleJsonViewWidget::edited);
    auto* error = host.page.findChild<QLabel*>("jsonError");

    // A trailing comma does not parse, an array parses but is no object, and empty text is refused
    // too, while an empty object counts as a document to apply.
    struct Row
    {
        const char* text;
        bool emitted;
    } rows[] = {
        { R"({"client": {"a": 1},})", false },
        { "[1, 2]", false },
        { "", false },
        { "{}", true },
        { R"({"client": {"qt_log_file": "x"}})", true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        edited.clear();
        host.text()->setPlainText(QString::fromUtf8(row.text));
        QTest::mouseClick(host.button("Apply changes"), Qt::LeftButton);
        EXPECT_EQ(edited.count(), row.emitted ? 1 : 0);
        // The row "{}" follows a refused one, so this also checks that a successful apply hides
        // the error again.
        EXPECT_EQ(error->isVisible(), !row.emitted);
        EXPECT_EQ(host.text()->toPlainText(), QString::fromUtf8(row.text));
        if (row.emitted) {
            EXPECT_EQ(edited.at(0).at(0).toJsonObject(), QJsonDocument::fromJson(row.text).object());
        }
    }
}

} // namespace

namespace {

TEST(DeveloperConsoleJsonViewTest, TheKeyColumnShowsWholeKeysOfTheTopRowsAndOfEveryOpenedObject)
{
    JsonViewHost host;
    host.page.resize(740, 400);
    host.page.show();
    const QString topKey = QStringLiteral("achievements_json_url_of_the_service");
    const QString innerKey = QStringLiteral("attribution_dev_key_for_the_desktop_client_installs");
    // "client" sorts after the long top key and is row 1. Its inner key is the longest text and
    // stays out of sight until the row is expanded.
    host.page.setJson(QJsonObject { { topKey, 1 }, { "client", QJsonObject { { innerKey, 2 } } } });
    auto* tree = host.page.findChild<QTreeView*>();
    QTest::mouseClick(host.button("Switch view"), Qt::LeftButton);
    const QFontMetrics metrics(tree->font());
    EXPECT_GE(tree->columnWidth(0), metrics.horizontalAdvance(topKey));
    // The inner key is still collapsed and must not widen the column yet.
    EXPECT_LT(tree->columnWidth(0), metrics.horizontalAdvance(innerKey));

    const QModelIndex client = tree->model()->index(1, 0);
    ASSERT_EQ(client.data().toString(), "client");
    tree->expand(client);
    // A nested key starts one indentation step further in, so the column needs that much on top of
    // the text.
    EXPECT_GE(tree->columnWidth(0), tree->indentation() + metrics.horizontalAdvance(innerKey));
}

} // namespace
