// The main screens as a screen reader meets them, in English, German and Arabic: the sign-in window,
// the main window, the room directory, a room, a conversation and every settings page. Each shown
// window's accessible tree is walked whole; every control a user can act on has a name a person
// reads (not an object name, no role word), in the chosen language and matching the text the
// control shows; every chat line has its text; radios, sliders, headings and links report their
// roles, and the sign-in window reads in the order it shows. Per screen the controls with an
// understandable name are counted and printed.

#include "MainWindowClient.h"
#include "ShownTexts.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/im/Manager.h"
#include "core/languages/Languages.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "diduda/AccessibleFactory.h"
#include "diduda/CheckBox.h"
#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"
#include "sim/core/World.h"
#include "tests/support/TestNames.h"
#include "tests/support/WorldIds.h"
#include "tests/ui/shell/ShellSettings.h"
#include "ui/AccessibilityFactory.h"
#include "ui/Application.h"
#include "ui/auth/AuthPageLoginLoading.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/SpacerBetweenMessageGroupsWidget.h"
#include "ui/helpers/MainViewState.h"
#include "ui/im/ImWidget.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/settings/SettingsCategory.h"
#include "ui/widgets/FixedPointsSlider.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The roles of what a user acts on.
bool userActsOn(QAccessible::Role role)
{
    // Roles outside this list, such as headings and plain text, stay in the walked nodes for
    // checkRoles() but skip the name checks and the counts of look(). ListItem is in it, so a chat
    // line is judged by its name like a button is.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ListItem:
        return true;
    default:
        return false;
    }
}

// An object name or a class name read out: "BaseButton131", "Settings_General_LanguageComboBox",
// "ui::rooms::RoomWidget".
bool readsAsAnId(const QString& name)
{
    // At least one underscore with letters or digits after it, and no space anywhere:
    // "Settings_General_LanguageComboBox" matches, "Log out" does not. The pattern is static, so
    // it is compiled once for the many names of a walk.
    static const QRegularExpression underscored(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+$"));
    // Two capitalised parts that end in digits: in "BaseButton131" the pieces are "Base", "Button"
    // and "131". A caption such as "Room 12" has a space and passes.
    static const QRegularExpression numbered(QStringLiteral("^[A-Z][a-z]+[A-Z][A-Za-z]*\\d+$"));
    // Two or more humps written together, as in "RoomWidget". A single word such as "Settings" has
    // one hump and passes, and so does "OK", which has no small letter after its first capital.
    static const QRegularExpression camel(QStringLiteral("^[A-Z][a-z]+(?:[A-Z][a-z0-9]+)+$"));
    // The three patterns are anchored and must fit the whole name, while "::" is a sign of a class
    // name wherever it stands.
    return underscored.match(name).hasMatch() || numbered.match(name).hasMatch()
        || camel.match(name).hasMatch() || name.contains(QStringLiteral("::"));
}

// A role said twice: the reader says the role itself.
bool carriesRoleWord(const QString& name)
{
    // Two forms count: a role in brackets anywhere, as in "Save (button)", and a bare role word at
    // the very end, as in "Save button". "Button size" passes because the word is not last, and
    // "Copy link" passes because "link", "tab" and "header" count in brackets only. The words are
    // English, whatever the language of the run.
    static const QRegularExpression role(
        QStringLiteral("\\((?:button|link|hyperlink|check ?box|tab|header|text box|combo box)\\)"
                       "|\\b(?:button|check ?box|hyperlink|dropdown|text box|combo box)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return role.match(name).hasMatch();
}

// The text the control itself shows, as a reader would say it.
QString ownShownText(const QWidget* w)
{
    // The first cast that fits decides, so the diduda types are asked before the general Qt ones.
    // A widget of none of these types leaves `raw` empty; look() compares a name with the shown
    // text only where there is such text.
    QString raw;
    if (auto* flat = qobject_cast<const diduda::FlatButton*>(w))
        raw = flat->text();
    else if (auto* check = qobject_cast<const diduda::CheckBox*>(w))
        raw = check->text();
    else if (auto* radio = qobject_cast<const diduda::RadioButton*>(w))
        raw = radio->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        raw = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(w))
        raw = label->text();
    return e2etest::readableText(raw);
}

// A snapshot of one node at the time of the walk. The strings are copies, but `iface` and `widget`
// are borrowed and not owned, so a node must not be used after the screen it came from has
// changed.
struct AccessibleNode
{
    QAccessibleInterface* iface = nullptr;
    // Null when no QWidget stands behind the node, as with a link inside a label's text. The
    // checks that follow test for it before they use it.
    QWidget* widget = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QString shown;
    QRect rect;
    int depth = 0;
};

// Every shown node under `root`, in the tree's order.
void walkAccessibleTree(
    QAccessibleInterface* root, int depth, QVector<AccessibleNode>* into, QSet<QAccessibleInterface*>* seen)
{
    // `seen` keeps a subtree from being walked twice and ends a cycle. The depth limit also bounds
    // trees that hand out a new interface on each request, which `seen` cannot recognise. The root
    // itself is only marked here; adding it to the result is up to the caller.
    if (!root || seen->contains(root) || depth > 64)
        return;
    seen->insert(root);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // Leaving a child out leaves out its whole subtree, since the descent happens at the end
        // of this loop's body.
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        AccessibleNode node;
        node.iface = child;
        node.widget = qobject_cast<QWidget*>(child->object());
        // The widget is asked as well as the accessible state, so an interface that does not
        // report itself invisible cannot bring a hidden widget into the result.
        if (node.widget && !node.widget->isVisible())
            continue;
        node.role = child->role();
        // The name goes through the same readableText() as the shown text in ownShownText(), so
        // that look() can compare the two.
        node.name = e2etest::readableText(child->text(QAccessible::Name));
        node.value = child->text(QAccessible::Value);
        node.shown = node.widget ? ownShownText(node.widget) : QString();
        node.rect = child->rect();
        node.depth = depth;
        into->append(node);
        walkAccessibleTree(child, depth + 1, into, seen);
    }
}

QString describeAccessibleNode(const AccessibleNode& n)
{
    const QString widget = n.widget ? e2etest::widgetName(n.widget) : QStringLiteral("(no widget)");
    // The four texts are filled in by one arg() call, so a "%1" inside a name is printed as it is
    // and not replaced by the next argument. The role is in hexadecimal, as Qt's header lists it:
    // a button reads 0x2b.
    return QStringLiteral("%1 role 0x%2 name \"%3\" shown \"%4\"")
        .arg(widget, QString::number(n.role, 16), n.name, n.shown);
}

// One look() at one screen. `understandable` grows only for controls already counted in `all`, so
// it never exceeds it.
struct NamedControlCount
{
    QString screen;
    int understandable = 0;
    int all = 0;
};

// What the test says in the room: the user's own words in every language.
const QString kSaidLine = QStringLiteral("hello all");

// One row of the parameterised test: `label` names the row and its printed counts, `language` is
// the id the settings store and the catalogue is looked up by.
struct AccessibleLanguage
{
    const char* label;
    int language;
};

// Runs the client once per language. look() is the centre: it takes the nodes from shownNodes(),
// judges each control's name with judge_, hands all nodes to checkRoles() and keeps the result in
// counts_ for the printout at the end. Faults are reported without ending the test, so one run
// shows the faults of all the screens it reaches.
class AccessibleTreeEndToEnd : public e2etest::MainWindowClient,
                               public ::testing::WithParamInterface<AccessibleLanguage>
{
protected:
    // As start-up does, before any widget asks for its interface (the toolkit keeps the first).
    static void SetUpTestSuite()
    {
        // Qt asks the factory installed last first, so ui::accessibilityFactory decides before
        // diduda's. Swapping the two lines would change which one answers for a class both know.
        QAccessible::installFactory(diduda::accessibleFactory);
        QAccessible::installFactory(ui::accessibilityFactory);
    }
    static void TearDownTestSuite()
    {
        // The factories are registered for the whole process, so they are taken out again for the
        // suites that run after this one.
        QAccessible::removeFactory(ui::accessibilityFactory);
        QAccessible::removeFactory(diduda::accessibleFactory);
    }

    void SetUp() override
    {
        MainWindowClient::SetUp();
        // A fatal failure in the base class only returns from its own SetUp(), so it has to be
        // asked for here before its members are used.
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(makeRouterAndMe());
        rooms_ = std::make_shared<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr),
            e2etest::roomManagerServices(media_, me_.get()));
        makeWebAndDirectory();
        makeContacts();
        // The manager is given raw pointers to the contacts, the user and the state, so those must
        // exist by now. TearDown() keeps the reverse order and drops im_ before zuls_.
        im_ = std::make_shared<core::im::Manager>(zuls_.get(), me_.get(), state_.get(), nullptr, nullptr,
            nullptr, nullptr, recents_, unread_, gateway_);
        // The language must be stored before openMainWindow() is handed the repository. The test's
        // first assertion checks that the client took it up.
        settingsRepository_.storedLanguage = GetParam().language;
        languageOfTheRun_ = false;
        openMainWindow(mainWindowServices(&settingsRepository_));

        const QString languages = QStringLiteral(BREVONT_LANGUAGES_DIR);
        const auto catalogueOf = [&](int language) {
            // Only the last suffix is cut from the language file's name and ".ts" put in its
            // place, so the catalogue is found by the same base name the program uses for that
            // language.
            const QString name = QFileInfo(core::languageFilePath(language)).completeBaseName();
            return e2etest::Catalogue::fromFile(QDir(languages).filePath(name + QStringLiteral(".ts")));
        };
        const e2etest::Catalogue catalogue = catalogueOf(GetParam().language);
        // The German catalogue is read in every run, the English one included, and given to the
        // judge as its sources. In the German run both catalogues come from the same file.
        const e2etest::Catalogue sources = catalogueOf(core::German);
        ASSERT_TRUE(catalogue.read && sources.read);
        judge_ = std::make_unique<e2etest::TextJudge>(catalogue, sources, worldTexts());
    }

    void TearDown() override
    {
        // app_ can be null when SetUp() ended early. The language is put back while the
        // application still exists; the reset of core's language at the end covers the case where
        // it does not.
        if (app_)
            app_->setLanguage(core::English);
        quitAsTheProgramDoes();
        closeMainWindow();
        judge_.reset();
        im_.reset();
        zuls_.reset();
        recents_.reset();
        rooms_.reset();
        MainWindowClient::TearDown();
        core::setCurrentLanguage(core::English);
    }

    // The users' and the service's own texts, which read as they are written in every language.
    QStringList worldTexts()
    {
        // Texts listed here are data and not translations. Without them the judge would have no
        // way to know that a nickname or a room topic may stay as it is in German or Arabic.
        QStringList data { QStringLiteral("Brevont KV"), QStringLiteral("Brevont"),
            QStringLiteral("Credit(s)"), kSaidLine };
        // The language names are written in their own language in every run, so all of them count
        // as data.
        for (int language : core::supportedLanguages())
            data << core::languageNativeName(language);
        const sim::World& world = sim().world();
        for (const sim::WorldUser& user : world.users())
            data << user.nickname << user.email << user.statusMessage << user.serviceTierName
                 << user.bot.roomLines;
        for (const sim::WorldRoom& room : world.rooms()) {
            data << room.name << room.topic;
            for (const sim::WorldLine& line : room.history)
                data << line.text;
        }
        for (const sim::WorldCategory& category : world.categories()) {
            data << category.name;
            for (const sim::WorldSubcategory& sub : category.subcategories)
                data << sub.name;
        }
        // Only alice's conversations are needed, because she is the user who signs in.
        for (const sim::WorldConversation& conversation : world.conversationsOf(world::alice)) {
            for (const sim::WorldLine& line : conversation.messages)
                data << line.text;
        }
        return data;
    }

    // Whether a name reads in the chosen language: no text of the catalogue left in English and none
    // built outside it.
    bool inLanguage(const QString& name) const
    {
        // The catalogue's source texts are English, so in this run a name left in English is no
        // fault.
        if (GetParam().language == core::English)
            return true;
        // The counts are new for each name, so what they hold afterwards speaks of this name
        // alone.
        e2etest::TextCounts counts;
        judge_->judge({ e2etest::ShownText { name, QString(), false, {} } }, &counts);
        return counts.leftInEnglish.isEmpty() && counts.outsideCatalogue.isEmpty();
    }

    // The shown windows' nodes.
    static QVector<AccessibleNode> shownNodes()
    {
        QVector<AccessibleNode> nodes;
        // The set is shared by all windows, so a subtree that can be reached from two of them is
        // walked once.
        QSet<QAccessibleInterface*> seen;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
            if (!root)
                continue;
            // walkAccessibleTree() adds children only, so the window's own node is added here. It
            // has no shown text, which leaves the comparison of name and text out for it.
            AccessibleNode top;
            top.iface = root;
            top.widget = window;
            top.role = root->role();
            top.name = root->text(QAccessible::Name);
            nodes.append(top);
            walkAccessibleTree(root, 1, &nodes, &seen);
        }
        return nodes;
    }

    // Walks the screen's trees, fails each fault found there and counts its named controls.
    QVector<AccessibleNode> look(const QString& screen)
    {
        // Lets the events already queued run first, so the tree is read after pending changes to
        // the screen.
        QCoreApplication::processEvents();
        const QVector<AccessibleNode> nodes = shownNodes();
        NamedControlCount count { screen };
        for (const AccessibleNode& n : nodes) {
            if (!userActsOn(n.role))
                continue;
            ++count.all;
            QStringList faults;
            if (n.name.isEmpty())
                faults << QStringLiteral("no name");
            else if (readsAsAnId(n.name) || (n.widget && n.name == n.widget->objectName()))
                faults << QStringLiteral("an id for a name");
            if (carriesRoleWord(n.name))
                faults << QStringLiteral("a role word in its name");
            // The name may say more than the control shows: "+ Add" is a good name for a button
            // that shows "Add". The other way round, a name that lacks the shown text is a fault.
            if (!n.shown.isEmpty() && !n.name.contains(n.shown, Qt::CaseInsensitive))
                faults << QStringLiteral("a name other than its text");
            // A link reads as a part of its text, which the catalogue holds whole.
            const bool link = n.role == QAccessible::Link && !n.widget && n.iface->parent();
            // Only a link without a widget of its own is judged by its parent's text. For other
            // controls `sentence` is the name itself.
            const QString sentence = link ? n.iface->parent()->text(QAccessible::Name) : n.name;
            if (link && !sentence.contains(n.name))
                faults << QStringLiteral("a link not in its text");
            // An empty name is already noted as "no name" and is not reported a second time as a
            // language fault.
            if (!n.name.isEmpty() && !inLanguage(sentence))
                faults << QStringLiteral("a name not in the language");
            if (faults.isEmpty())
                ++count.understandable;
            else
                ADD_FAILURE() << qPrintable(screen) << ": " << qPrintable(describeAccessibleNode(n)) << ": "
                              << qPrintable(faults.join(QStringLiteral(", ")));
        }
        // Gets all nodes, also those the loop above skipped, because it looks for widgets whose
        // role may be wrong and so may not count as a control.
        checkRoles(screen, nodes);
        counts_.append(count);
        return nodes;
    }

    // The roles as the controls work.
    static void checkRoles(const QString& screen, const QVector<AccessibleNode>& nodes)
    {
        QSet<QWidget*> inTree;
        for (const AccessibleNode& n : nodes) {
            if (n.widget)
                inTree.insert(n.widget);
            if (qobject_cast<diduda::RadioButton*>(n.widget))
                EXPECT_EQ(n.role, QAccessible::RadioButton)
                    << qPrintable(screen) << ": " << qPrintable(describeAccessibleNode(n));
            // A slider needs a value besides its role, or a reader could not say where it stands.
            if (qobject_cast<ui::widgets::FixedPointsSlider*>(n.widget)) {
                EXPECT_EQ(n.role, QAccessible::Slider)
                    << qPrintable(screen) << ": " << qPrintable(describeAccessibleNode(n));
                EXPECT_FALSE(n.value.isEmpty())
                    << qPrintable(screen) << ": " << qPrintable(describeAccessibleNode(n));
            }
            // Every line of a chat log reads with its text.
            for (QWidget* up = n.widget ? n.widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
                // Only direct children of the log's viewport are lines. A widget deeper inside a
                // line climbs past the log without a match and is not checked. The loop does not
                // start for nodes without a widget.
                auto* log = qobject_cast<ui::chatlog::ChatlogView*>(up);
                if (!log || n.widget->parentWidget() != log->viewport())
                    continue;
                EXPECT_TRUE(n.role == QAccessible::ListItem
                    || qobject_cast<ui::chatlog::SpacerBetweenMessageGroupsWidget*>(n.widget))
                    << qPrintable(screen)
                    << ": a chat line that is no list item: " << qPrintable(describeAccessibleNode(n));
                // The spacer between message groups is the one child allowed not to be a list
                // item. It has no text to ask for.
                if (n.role != QAccessible::ListItem)
                    break;
                // Either the name or the description is enough for this check; it fails only when
                // both are empty.
                EXPECT_FALSE(n.name.isEmpty() && n.iface->text(QAccessible::Description).isEmpty())
                    << qPrintable(screen)
                    << ": a chat line without text: " << qPrintable(describeAccessibleNode(n));
                break;
            }
        }
        // Nothing shown that a user works is left out of the tree.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            // This pass starts from the widgets and not from the tree. The loop above can judge
            // only nodes the walk met, so a visible slider absent from the tree would go unnoticed
            // there.
            for (auto* slider : window->findChildren<ui::widgets::FixedPointsSlider*>()) {
                if (slider->isVisible())
                    EXPECT_TRUE(inTree.contains(slider))
                        << qPrintable(screen) << ": a slider missing from the tree";
            }
        }
    }

    // The nodes of the chat logs' lines.
    static int chatLines(const QVector<AccessibleNode>& nodes)
    {
        int lines = 0;
        for (const AccessibleNode& n : nodes) {
            QWidget* viewport = n.widget ? n.widget->parentWidget() : nullptr;
            auto* log
                = viewport ? qobject_cast<ui::chatlog::ChatlogView*>(viewport->parentWidget()) : nullptr;
            // The comparison adds 1 or 0. Only direct children of the viewport count, spacers
            // included, since the role is not asked.
            lines += log && log->viewport() == viewport;
        }
        return lines;
    }

    QVector<NamedControlCount> counts_;
    std::unique_ptr<e2etest::TextJudge> judge_;
    // Its address goes to the main window's services, so it has to outlive the window. As a member
    // it does: TearDown() closes the window before the fixture is destroyed.
    shelltest::ShellSettings settingsRepository_;
};

// The screens build on one another: signing in opens the main window, and the room and the
// conversation are opened inside it. A failed ASSERT therefore ends the run, and the counts are
// then not printed.
TEST_P(AccessibleTreeEndToEnd, EveryControlHasANameInTheLanguageAndItsRole)
{
    ASSERT_EQ(core::currentLanguage(), GetParam().language);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return app_->currentWindow() && app_->currentWindow()->isVisible(); }, kWaitMs));
    // The configuration is the local file's: ready at once, and the loading page gives way to the
    // page a user signs in on.
    router_->bootstrapObserver()->setBootstrapped();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            // The window is fetched again on each poll. Two things must hold: the loading page is
            // gone and a button is visible, so a moment in which neither page is shown does not
            // end the wait.
            QWidget* window = app_->currentWindow();
            auto* loading = window->findChild<ui::auth::AuthPageLoginLoading*>();
            if (loading && loading->isVisible())
                return false;
            for (auto* button : window->findChildren<diduda::FlatButton*>()) {
                if (button->isVisible())
                    return true;
            }
            return false;
        },
        kWaitMs));
    {
        // The page's title is its heading; the links of its notice are links.
        const QVector<AccessibleNode> signIn = look(QStringLiteral("sign-in"));
        const auto withRole = [&signIn](QAccessible::Role role) {
            return std::count_if(
                signIn.begin(), signIn.end(), [role](const AccessibleNode& n) { return n.role == role; });
        };
        EXPECT_GE(withRole(QAccessible::Heading), 1);
        EXPECT_EQ(withRole(QAccessible::Link), 2) << "the privacy policy and the terms";
    }

    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    // A fixed size keeps what is shown from depending on the size the window opened with.
    app_->mainWindow()->resize(1200, 900);
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    look(QStringLiteral("main"));

    auto* allRooms = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomsBrowser_AllRoomsTab"));
    ASSERT_TRUE(allRooms);
    QTest::mouseClick(allRooms, Qt::LeftButton, {}, allRooms->rect().center());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The categories may arrive after the click, so the wait goes on until at least one is
            // visible.
            for (auto* category : app_->mainWindow()->findChildren<ui::rooms::CategoryItem*>()) {
                if (category->isVisible())
                    return true;
            }
            return false;
        },
        kWaitMs));
    look(QStringLiteral("room directory"));

    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The room must be the current one, fully joined and with its member list complete.
            // Reading the tree earlier could miss controls or members still to come.
            const auto session = rooms_->findSession(lounge);
            return main_->mainViewStateController()->isCurrentRoom(lounge) && session
                && session->isFullyJoined() && session->isMemberListCompleted();
        },
        kWaitMs));
    // A line said in the room is on screen before the log is read.
    ui::rooms::RoomEditMessageWidget* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Edit boxes that are hidden or still disabled are passed over, because typing into
            // one of them would send nothing.
            for (auto* b : app_->mainWindow()->findChildren<ui::rooms::RoomEditMessageWidget*>()) {
                if (b->isVisible() && b->editField()->isEnabled())
                    box = b;
            }
            return box != nullptr;
        },
        kWaitMs));
    box->editField()->setFocus();
    // The line is one of worldTexts(), so it is not taken for an untranslated text when the log is
    // read in German or Arabic.
    QTest::keyClicks(box->editField(), kSaidLine);
    QTest::keyClick(box->editField(), Qt::Key_Return);
    const auto linesShown = [this] {
        for (auto* log : app_->mainWindow()->findChildren<ui::chatlog::ChatlogView*>()) {
            if (log->isVisible() && !log->visibleIndexes().isEmpty())
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(linesShown, kWaitMs));
    // Without this check a log with no lines would pass, since checkRoles() tests only the lines
    // it meets.
    EXPECT_GT(chatLines(look(QStringLiteral("room"))), 0);

    ASSERT_NO_FATAL_FAILURE(openShownConversation(world::echobot));
    look(QStringLiteral("conversation"));
    // Each settings page is looked at as its own screen, so a fault names the page, as in
    // "settings 3".
    ASSERT_NO_FATAL_FAILURE(walkSettingsPages([&](int page) { look(QStringLiteral("settings %1").arg(page)); }));

    for (const NamedControlCount& c : counts_) {
        // With 12 controls of which one has a fault, the line says "11 of 12". It is printed when
        // checks have failed too, since those failures do not end the test.
        std::printf("ACCESSIBLE %s %s: %d of %d controls with an understandable name\n", GetParam().label,
            qPrintable(c.screen), c.understandable, c.all);
    }
}

// Each row gets a client and a SetUp() of its own, while the accessible factories are installed
// once for all three.
INSTANTIATE_TEST_SUITE_P(Languages, AccessibleTreeEndToEnd,
    ::testing::Values(AccessibleLanguage { "English", core::English },
        AccessibleLanguage { "German", core::German }, AccessibleLanguage { "Arabic", core::Arabic }),
    testsupport::rowNamedBy(&AccessibleLanguage::label));

} // namespace
