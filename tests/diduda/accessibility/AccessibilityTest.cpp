/*
 * Checks what assistive tools get from the library's widgets: roles, names, states, actions and
 * text editing. A global environment installs the accessibility factory before the first test, and
 * accessibleOf() then asks Qt for a widget's interface, as a screen reader's request would. Two
 * tables cover roles and the sources of a name; the other tests act through an interface and watch
 * the widget's signals and state, or change the widget and read the interface again. The
 * interfaces are expected to answer from the widget's present state, so one pointer is often kept
 * across changes.
 */
#include "diduda/AccessibleFactory.h"

#include "diduda/AccessibleNames.h"
#include "diduda/BaseButton.h"
#include "diduda/ButtonGroup.h"
#include "diduda/CheckBox.h"
#include "diduda/ClickableLabel.h"
#include "diduda/ComboBox.h"
#include "diduda/ComboBoxItem.h"
#include "diduda/ComboBoxPopup.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using diduda::accessibleFactory;

namespace {

// As at start-up: the library's factory is in place before any widget exists. Widgets ask for
// their interfaces early (a name set in a constructor), and the toolkit keeps the first answer.
class LibraryAccessibilityEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { QAccessible::installFactory(diduda::accessibleFactory); }
};

// Registered during static initialisation, ahead of the test run. The variable exists only to make
// that call happen; GoogleTest takes ownership of the environment.
const auto* const libraryAccessibilityEnvironment
    = ::testing::AddGlobalTestEnvironment(new LibraryAccessibilityEnvironment);

// Qt creates the interface on the first request, caches it and deletes it together with the
// widget. Callers therefore never free it and must not use it after the widget is gone. The result
// is null when no factory answers.
QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Collects the debug lines written while it lives.
class AccessibilityLogCapture
{
public:
    // Takes over Qt's global message handler and starts with an empty list. Messages are only
    // stored, not passed on, until the destructor puts the previous handler back.
    AccessibilityLogCapture()
    {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; });
    }
    ~AccessibilityLogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        // Static because a Qt message handler is a plain function pointer: the lambda can't
        // capture an object, so it needs storage it can reach without one. The lines also stay
        // readable after a capture ends, until the next one clears them.
        static QStringList captured;
        return captured;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

struct AccessibleFactoryCase
{
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // A maker rather than a finished widget: the table is built before the environment installs
    // the factory, and a widget created then could get another interface.
    std::function<QWidget*()> make;
    QAccessible::Role role;
};

class AccessibleFactoryClasses : public ::testing::TestWithParam<AccessibleFactoryCase>
{
};

TEST_P(AccessibleFactoryClasses, AnswerWithTheLibrarysInterface)
{
    std::unique_ptr<QWidget> widget(GetParam().make());
    QAccessibleInterface* iface = accessibleOf(widget.get());
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), GetParam().role);
}

// Qt offers the factory the widget's own class name first and then the names of its base classes,
// until one gets an answer. A subclass without an entry of its own thus ends with the interface of
// its nearest known base.
INSTANTIATE_TEST_SUITE_P(Table, AccessibleFactoryClasses,
    ::testing::Values(
        AccessibleFactoryCase { "BaseButton", [] { return new diduda::BaseButton(); }, QAccessible::Button },
        AccessibleFactoryCase { "FlatButton", [] { return new diduda::FlatButton(QStringLiteral("Join")); },
            QAccessible::Button },
        AccessibleFactoryCase { "IconedButtonEndsAtBaseButton",
            [] { return new diduda::IconedButton(QStringLiteral(":/assets/win/close_button")); },
            QAccessible::Button },
        AccessibleFactoryCase { "CheckBox", [] { return new diduda::CheckBox(); }, QAccessible::CheckBox },
        AccessibleFactoryCase {
            "RadioButton", [] { return new diduda::RadioButton(); }, QAccessible::RadioButton },
        AccessibleFactoryCase { "PlainText", [] { return new diduda::PlainText(QStringLiteral("Hello")); },
            QAccessible::StaticText },
        AccessibleFactoryCase {
            "ClickableLabel", [] { return new diduda::ClickableLabel(); }, QAccessible::Button },
        AccessibleFactoryCase { "ComboBox", [] { return new diduda::ComboBox(); }, QAccessible::ComboBox },
        AccessibleFactoryCase { "ComboBoxItem",
            [] { return new diduda::ComboBoxItem(0, QStringLiteral("a"), QVariant(), QPixmap(), nullptr); },
            QAccessible::Button },
        AccessibleFactoryCase { "ComboBoxLastItem",
            [] { return new diduda::ComboBoxLastItem(0, QStringLiteral("a"), QVariant(), nullptr); },
            QAccessible::Button },
        AccessibleFactoryCase {
            "LineEdit", [] { return new diduda::LineEdit(); }, QAccessible::EditableText }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccessibleFactory, AnswersNothingForOtherClassesAndObjects)
{
    QObject plainObject;
    QLabel label;
    diduda::CheckBox box;
    // The factory is called directly here, past Qt's cache. Each of these calls pairs a class name
    // and an object that give no interface: a library name with a foreign object, a foreign name,
    // or a library widget under another class's name.
    EXPECT_EQ(accessibleFactory(QStringLiteral("diduda::BaseButton"), &plainObject), nullptr);
    EXPECT_EQ(accessibleFactory(QStringLiteral("QLabel"), &label), nullptr);
    EXPECT_EQ(accessibleFactory(QStringLiteral("diduda::ComboBox"), &label), nullptr);
    EXPECT_EQ(accessibleFactory(QStringLiteral("diduda::Switcher"), &box), nullptr);
    QAccessibleInterface* iface = accessibleFactory(QStringLiteral("diduda::CheckBox"), &box);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    // No cache owns an interface obtained straight from the factory. Deletion works by id, so the
    // interface is registered first to get one.
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(iface));
}

TEST(AccessibleButtons, CheckBoxTogglesAndPlainButtonPresses)
{
    diduda::CheckBox box;
    QAccessibleInterface* checkIface = accessibleOf(&box);
    QAccessibleActionInterface* checkActions = checkIface->actionInterface();
    ASSERT_TRUE(checkActions);
    EXPECT_EQ(checkActions->actionNames().value(0), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(checkIface->state().checkable);
    EXPECT_FALSE(checkIface->state().checked);
    QSignalSpy toggled(&box, &diduda::BaseButton::toggled);
    // The action has to go through the button's normal toggle path: one toggled signal, the
    // checked state and the variant all change together, and the interface fetched earlier reports
    // the new state.
    checkActions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.variant(), 1);
    EXPECT_TRUE(checkIface->state().checked);
    EXPECT_TRUE(checkActions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()).isEmpty());

    diduda::BaseButton button;
    QAccessibleInterface* pressIface = accessibleOf(&button);
    EXPECT_EQ(
        pressIface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    QSignalSpy clicked(&button, &diduda::BaseButton::clicked);
    pressIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
    // Sets the pressed look directly, without a mouse event, to show that the interface reads it
    // from the button's state.
    button.setState(diduda::ButtonState(0, diduda::base::VisualState::Pressed));
    EXPECT_TRUE(pressIface->state().pressed);
}

TEST(AccessibleButtons, DisabledButtonOffersNoPressAndIgnoresItButLogs)
{
    diduda::BaseButton button;
    button.setEnabled(false);
    QAccessibleInterface* iface = accessibleOf(&button);
    QSignalSpy clicked(&button, &diduda::BaseButton::clicked);
    // Installed after the interface has been fetched, so that messages from creating it can't be
    // counted.
    AccessibilityLogCapture log;
    // Asked once and kept, because each request writes a log line; calling it again for the second
    // check would break the count of two below.
    const QStringList names = iface->actionInterface()->actionNames();
    EXPECT_FALSE(names.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(names.contains(QAccessibleActionInterface::toggleAction()));
    // The request is logged even though the disabled button ignores it. The quotes in the expected
    // line are those QDebug puts around a QString.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(AccessibilityLogCapture::lines().size(), 2);
    EXPECT_TRUE(AccessibilityLogCapture::lines().value(0).startsWith(QStringLiteral("actionNames")));
    EXPECT_EQ(AccessibilityLogCapture::lines().value(1), QStringLiteral("doAction \"Press\""));
}

// What a reader says for a control: the text a sighted user reads on or beside it, never its
// object name.
struct ReadableNameCase
{
    const char* name;
    // Builds the control inside `window`; the control is the one named.
    std::function<QWidget*(QWidget* window)> make;
    // Expected name in UTF-8; an empty text means that the control has nothing to say.
    const char* said;
};

class ReadableNames : public ::testing::TestWithParam<ReadableNameCase>
{
};

// The window owns the control, so the maker's raw pointer needs no clean-up and the interface
// stays valid until the end of the test.
TEST_P(ReadableNames, SayWhatTheControlShows)
{
    QWidget window;
    QWidget* control = GetParam().make(&window);
    QAccessibleInterface* iface = accessibleOf(control);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(GetParam().said));
    EXPECT_NE(iface->text(QAccessible::Name), control->objectName());
}

// Together the rows fix an order of sources. A control's own text or its linked label wins over a
// name given in code, which is used when nothing readable is shown; a tool tip, a placeholder or
// the texts of child widgets can supply the name as well.
INSTANTIATE_TEST_SUITE_P(Table, ReadableNames,
    ::testing::Values(ReadableNameCase { "ObjectNameIsNeverSaid",
                          [](QWidget* w) { return new diduda::BaseButton(w); }, "" },
        ReadableNameCase { "OwnTextBeforeAGivenName",
            [](QWidget* w) {
                auto* button = new diduda::FlatButton(QStringLiteral("Log In"), w);
                // Both texts are set on purpose: a reader must say what is on the button, so the
                // given name has to lose.
                button->setAccessibleName(QStringLiteral("Login (Button)"));
                return button;
            },
            "Log In" },
        ReadableNameCase { "MarkupAndAmpersandRead",
            [](QWidget* w) {
                // Tags are dropped and entities decoded, so the markup reads as plain words with a
                // single ampersand.
                return new diduda::FlatButton(QStringLiteral("Video &amp; Audio <b>now</b>"), w);
            },
            "Video & Audio now" },
        ReadableNameCase { "IconButtonByItsToolTip",
            [](QWidget* w) {
                auto* button = new diduda::IconedButton(QStringLiteral(":/assets/win/close_button"), w);
                button->setToolTip(QStringLiteral("Change your settings"));
                return button;
            },
            "Change your settings" },
        ReadableNameCase { "FieldByTheLabelAboveIt",
            [](QWidget* w) {
                auto* box = new diduda::ComboBox(w);
                auto* caption = new diduda::PlainText(QStringLiteral("LANGUAGE"), w);
                // Links the two explicitly. The name given on the next line must not replace the
                // caption's text.
                diduda::setAccessibleLabel(box, caption);
                box->setAccessibleName(QStringLiteral("Language Combo Box"));
                return box;
            },
            "LANGUAGE" },
        ReadableNameCase { "GivenNameWhenNothingShows",
            [](QWidget* w) {
                auto* button = new diduda::BaseButton(w);
                button->setAccessibleName(QStringLiteral("Minimize"));
                return button;
            },
            "Minimize" },
        ReadableNameCase { "EditByItsPlaceholder",
            [](QWidget* w) {
                auto* edit = new diduda::LineEdit(w);
                edit->setPlaceholderText(QStringLiteral("Password"));
                return edit;
            },
            "Password" },
        ReadableNameCase { "CompositeByTheTextsInside",
            [](QWidget* w) {
                auto* row = new diduda::BaseButton(w);
                // The row has no text of its own, so the texts of its children are joined with a
                // comma and a space.
                new diduda::PlainText(QStringLiteral("alice"), row);
                new diduda::PlainText(QStringLiteral("Online"), row);
                return row;
            },
            "alice, Online" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableNamesFollow, TheLabelsLanguageAndTheLabelGone)
{
    QWidget window;
    auto* box = new diduda::ComboBox(&window);
    auto* caption = new diduda::PlainText(QStringLiteral("LANGUAGE"), &window);
    diduda::setAccessibleLabel(box, caption);
    QAccessibleInterface* iface = accessibleOf(box);
    // The name is taken from the label at each request, not copied when the link is made, so a
    // change of language shows through the same interface.
    caption->setText(QStringLiteral("SPRACHE"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("SPRACHE"));
    // The link must not keep a dangling pointer: once the label is deleted, the box falls back to
    // its other sources, has none, and gives an empty name.
    delete caption;
    EXPECT_EQ(iface->text(QAccessible::Name), QString());
}

// One class, three roles. A checkable button in a group acts as one choice among several and is a
// radio button; a role set explicitly wins; a checkable button on its own is a check box.
TEST(AccessibleButtons, RolesAsTheyWork)
{
    QWidget window;
    diduda::ButtonGroup group(&window);
    auto* exclusive = new diduda::FlatButton(QStringLiteral("Small"), &window);
    exclusive->setCheckable(true);
    group.addButton(exclusive, 0);
    EXPECT_EQ(accessibleOf(exclusive)->role(), QAccessible::RadioButton);
    auto* page = new diduda::FlatButton(QStringLiteral("General"), &window);
    page->setCheckable(true);
    diduda::setAccessibleRole(page, QAccessible::PageTab);
    EXPECT_EQ(accessibleOf(page)->role(), QAccessible::PageTab);
    auto* toggle = new diduda::FlatButton(QStringLiteral("Mute"), &window);
    toggle->setCheckable(true);
    EXPECT_EQ(accessibleOf(toggle)->role(), QAccessible::CheckBox);
}

TEST(AccessibleTexts, LinksAreChildrenAPressActivates)
{
    diduda::PlainText text;
    text.setTextFormat(Qt::RichText);
    // The first link holds nested bold markup, to show that a link's name is its whole text
    // without tags.
    text.setText(QStringLiteral("Accept our <a href=\"show_privacy\">Privacy <b>Policy</b></a> and "
                                "<a href=\"show_terms\">Terms</a>."));
    QAccessibleInterface* iface = accessibleOf(&text);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Accept our Privacy Policy and Terms."));
    // Fatal on a mismatch, because the code below asks for children 0 and 1. Only links become
    // children; the text around them belongs to the parent's name.
    ASSERT_EQ(iface->childCount(), 2);
    QAccessibleInterface* terms = iface->child(1);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->role(), QAccessible::Link);
    EXPECT_EQ(terms->text(QAccessible::Name), QStringLiteral("Terms"));
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("Privacy Policy"));
    EXPECT_EQ(iface->indexOfChild(terms), 1);
    QSignalSpy activated(&text, &diduda::PlainText::linkActivated);
    // Pressing a link child emits the signal of the text widget that contains it, with the link's
    // href and not its visible words.
    terms->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("show_terms"));

    // Set after the interface was created, so the role can't be fixed at creation.
    diduda::setAccessibleRole(&text, QAccessible::Heading);
    EXPECT_EQ(iface->role(), QAccessible::Heading);
}

TEST(AccessibleLabels, AClickableLabelPresses)
{
    diduda::ClickableLabel label;
    // The label shows no text, so the tool tip is its only source of a name.
    label.setToolTip(QStringLiteral("Forgot password?"));
    QAccessibleInterface* labelIface = accessibleOf(&label);
    EXPECT_EQ(labelIface->text(QAccessible::Name), QStringLiteral("Forgot password?"));
    QSignalSpy clicked(&label, &diduda::ClickableLabel::clicked);
    labelIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

TEST(AccessibleComboBox, OpensOnPressReportsThePopupAndChoosesItems)
{
    QWidget host;
    auto* box = new diduda::ComboBox(&host);
    box->resize(150, 28);
    box->addItem(QStringLiteral("English"));
    box->addItem(QStringLiteral("Deutsch"));
    // Shown first, so that the popup belongs to a visible box when it opens.
    host.show();
    QAccessibleInterface* iface = accessibleOf(box);
    // hasPopup means that the popup is open now, not that the box could open one; it is false
    // again after an item is chosen.
    EXPECT_FALSE(iface->state().hasPopup);
    // Only the first two actions and their order are fixed, so others may follow them.
    EXPECT_EQ(iface->actionInterface()->actionNames().mid(0, 2),
        QStringList(
            { QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction() }));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(box->isPopupVisible());
    EXPECT_TRUE(iface->state().hasPopup);

    // The popup is looked up among the box's children after it has opened; its content widget is
    // the list that holds the item rows.
    auto* list = qobject_cast<diduda::List*>(box->findChild<diduda::ComboBoxPopup*>()->widget());
    QWidget* row = list->item(1);
    QAccessibleInterface* itemIface = accessibleOf(row);
    EXPECT_EQ(itemIface->text(QAccessible::Value), QStringLiteral("Deutsch"));
    QStringList log;
    QObject::connect(box, &diduda::ComboBox::currentIndexChanged,
        [&](int i) { log << QStringLiteral("current(%1)").arg(i); });
    // Adds " open" when the popup is still visible as the signal arrives. The expected log has no
    // such suffix, so it proves two orders at once: the index changes before activated is emitted,
    // and the popup is closed by then.
    QObject::connect(box, &diduda::ComboBox::activated, [&](int i) {
        log << QStringLiteral("activated(%1)%2").arg(i).arg(box->isPopupVisible() ? " open" : "");
    });
    itemIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log, QStringList({ "current(1)", "activated(1)" }));
    EXPECT_FALSE(iface->state().hasPopup);
}

class AccessibleLineEditTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, which is why the tests use the
    // three pointers without checking them.
    void SetUp() override
    {
        edit_.setText(QStringLiteral("hello world"));
        iface_ = accessibleOf(&edit_);
        ASSERT_TRUE(iface_);
        text_ = iface_->textInterface();
        editable_ = iface_->editableTextInterface();
        ASSERT_TRUE(text_);
        ASSERT_TRUE(editable_);
    }

    // Created anew for each test along with the fixture, and so after the factory is in place. The
    // interface pointers below depend on it and are not owned.
    diduda::LineEdit edit_;
    QAccessibleInterface* iface_ = nullptr;
    QAccessibleTextInterface* text_ = nullptr;
    QAccessibleEditableTextInterface* editable_ = nullptr;
};

TEST_F(AccessibleLineEditTest, PasswordIsReportedAndMasked)
{
    EXPECT_TRUE(iface_->state().editable);
    EXPECT_TRUE(iface_->state().selectableText);
    EXPECT_FALSE(iface_->state().passwordEdit);
    // Masking must hold for every way to read the content: the value and a text range both have to
    // match the displayed characters, never the stored "hello world".
    edit_.setEchoMode(QLineEdit::Password);
    EXPECT_TRUE(iface_->state().passwordEdit);
    EXPECT_EQ(iface_->text(QAccessible::Value), edit_.displayText());
    EXPECT_NE(iface_->text(QAccessible::Value), QStringLiteral("hello world"));
    EXPECT_EQ(text_->text(0, 3), edit_.displayText().left(3));
    edit_.setReadOnly(true);
    EXPECT_TRUE(iface_->state().readOnly);
}

TEST_F(AccessibleLineEditTest, EditsReportTheWholeTextAsTyped)
{
    // QLineEdit emits textEdited for user edits but not for setText(). Edits made through the
    // interface must count as typing, so that code listening for user input notices them.
    QSignalSpy edited(&edit_, &QLineEdit::textEdited);
    editable_->insertText(5, QStringLiteral(","));
    editable_->deleteText(0, 1);
    // End offsets are exclusive: 0 to 4 of "ello, world" is "ello", which leaves "J, world".
    editable_->replaceText(0, 4, QStringLiteral("J"));
    iface_->setText(QAccessible::Value, QStringLiteral("set"));
    ASSERT_EQ(edited.count(), 4);
    EXPECT_EQ(edited.at(0).at(0).toString(), QStringLiteral("hello, world"));
    EXPECT_EQ(edited.at(1).at(0).toString(), QStringLiteral("ello, world"));
    EXPECT_EQ(edited.at(2).at(0).toString(), QStringLiteral("J, world"));
    EXPECT_EQ(edited.at(3).at(0).toString(), QStringLiteral("set"));
    EXPECT_EQ(edit_.text(), QStringLiteral("set"));
}

TEST_F(AccessibleLineEditTest, OffsetMinusTwoIsTheCursorAndRangesAreChecked)
{
    // In "hello world" offset 6 is the "w", the start of the second word, so the character and the
    // word found at the cursor can both be predicted.
    edit_.setCursorPosition(6);
    // Start from a value no valid answer has, so that the checks show the calls really write them.
    int start = -1;
    int end = -1;
    EXPECT_EQ(text_->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QStringLiteral("w"));
    EXPECT_EQ(start, 6);
    EXPECT_EQ(text_->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("world"));
    // A range whose start lies after its end gives an empty text; the offsets are not swapped.
    EXPECT_EQ(text_->text(4, 2), QString());
    EXPECT_EQ(text_->characterCount(), 11);
    EXPECT_EQ(text_->characterRect(3), QRect());

    // Selects offsets 2 up to but not including 5, which are the three letters "llo".
    text_->setSelection(0, 2, 5);
    text_->selection(0, &start, &end);
    EXPECT_EQ(edit_.selectedText(), QStringLiteral("llo"));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
    // A line edit has one selection, number 0. Any other index must overwrite both outputs with 0
    // rather than leave the 2 and 5 of the call before.
    text_->selection(1, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    text_->removeSelection(0);
    EXPECT_FALSE(edit_.hasSelectedText());

    // Scrolling to a range is done by moving the cursor to its start.
    text_->scrollToSubstring(1, 4);
    EXPECT_EQ(edit_.cursorPosition(), 1);
    // There are no text attributes to report, so the answer is empty and both ends collapse onto
    // the offset asked for.
    EXPECT_EQ(text_->attributes(3, &start, &end), QString());
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 3);
}

TEST_F(AccessibleLineEditTest, NamedByThePlaceholderDescribedApart)
{
    edit_.setPlaceholderText(QStringLiteral("Nickname"));
    EXPECT_EQ(iface_->text(QAccessible::Name), QStringLiteral("Nickname"));
    // The placeholder already serves as the name, so it is not repeated as a description; that
    // stays empty until one is set explicitly.
    EXPECT_EQ(iface_->text(QAccessible::Description), QString());
    edit_.setAccessibleDescription(QStringLiteral("Your nickname"));
    EXPECT_EQ(iface_->text(QAccessible::Description), QStringLiteral("Your nickname"));
}

} // namespace
