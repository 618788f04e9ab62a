/*
 * Builds a scrollable page of developer controls and binds them to the developer repository. The
 * private class creates the controls first, then places them in titled groups, and connects them
 * last, if there is a repository. User input goes straight to repository setters, except that a
 * change of endpoint set passes through a deferred call. In the other direction, the repository's
 * change signals run refresh, which reads the values again and writes them into the controls. That
 * write must not look like user input, so the connections rely on signals that setters of a
 * control do not emit, or block them.
 */
#include "ui/devconsole/DeveloperConsoleToolsWidget.h"

#include "core/Core.h"
#include "core/router/RouterEnvironment.h"
#include "core/utils/DeferredCall.h"
#include "domain/developer/DeveloperRepository.h"
#include "ui/devconsole/GroupBoxTitleStyle.h"
#include "ui/devconsole/KeyValueText.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ChatTextColors.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {
// Applies to the title, since the selector names the group box type.
const QString kToolsGroupStyle = QStringLiteral("QGroupBox { font-weight: bold; } ");
// Fixed when the embedded web application was built.
const QString kWebAppBuild = QStringLiteral("7dd4b86e55bd901e8cfa1b2b68c1b262e3e8d58d");
// Handed to endpointDebouncer, through which a click on an endpoint set travels.
constexpr int kEndpointSwitchDelayMs = 500;
// How long the "Applied!" note stays visible after a number is accepted.
constexpr int kAppliedShownMs = 3000;

// Returns a group without a parent; it gets one when the layout it is added to is installed on a
// widget, so a caller has to place it.
QGroupBox* toolsGroup(const QString& title)
{
    auto* group = new QGroupBox(title);
    keepWholeGroupBoxTitle(group);
    group->setStyleSheet(kToolsGroupStyle);
    return group;
}
} // namespace

// Holds plain pointers to the controls, which belong to the Qt parent tree and not to this object.
// As a QObject it is the context of the lambda connections, so these end with it.
class DeveloperConsoleToolsWidgetPrivate : public QObject
{
public:
    using Repository = brevont::domain::developer::DeveloperRepository;

    DeveloperConsoleToolsWidget* owner = nullptr;
    KeyValueText* appVersionRow = nullptr;
    KeyValueText* engineVersionRow = nullptr;
    KeyValueText* webAppVersionRow = nullptr;
    KeyValueText* commandLineRow = nullptr;
    KeyValueText* userIdRow = nullptr;
    KeyValueText* loginKeyRow = nullptr;
    KeyValueText* userAgentRow = nullptr;
    KeyValueText* portRow = nullptr;
    KeyValueText* qtVersionRow = nullptr;
    KeyValueText* urlRow = nullptr;
    KeyValueText* parameterizedUrlRow = nullptr;
    QPushButton* removeSettingsButton = nullptr;
    QPushButton* removeCacheButton = nullptr;
    QPushButton* liveLogsButton = nullptr;
    QPushButton* webAppButton = nullptr;
    // The field and its note are created together by numberField; the note is hidden except just
    // after an accepted edit.
    QLineEdit* chatlogLimitField = nullptr;
    QLabel* chatlogLimitApplied = nullptr;
    QCheckBox* simulateSendErrorCheckBox = nullptr;
    QCheckBox* simulateLoadErrorCheckBox = nullptr;
    QCheckBox* coloredTextCheckBox = nullptr;
    QComboBox* textColorBox = nullptr;
    QCheckBox* incomingInBlackCheckBox = nullptr;
    QCheckBox* randomizeAchievementsCheckBox = nullptr;
    QCheckBox* randomizeProCheckBox = nullptr;
    QCheckBox* randomizeRoyalCheckBox = nullptr;
    QCheckBox* allStickerPacksCheckBox = nullptr;
    QCheckBox* minutesInMuteCheckBox = nullptr;
    QLineEdit* aupPeriodField = nullptr;
    QLabel* aupPeriodApplied = nullptr;
    // Maps the name of an endpoint set to its radio button and address line. The same name is
    // passed to setBootstrapEndpoints and compared with currentBootstrapEndpoints, so the keys
    // must stay the repository's own names.
    QHash<QString, QPair<QRadioButton*, QLineEdit*>> endpointRows;
    QCheckBox* protoLoggingCheckBox = nullptr;
    QCheckBox* saveSettingsCheckBox = nullptr;
    QCheckBox* incompleteFeaturesCheckBox = nullptr;
    brevont::utils::DeferredCall endpointDebouncer { kEndpointSwitchDelayMs };
    // Null without a Core. The page is still built then, but its controls, apart from the URL row,
    // stay unconnected.
    std::shared_ptr<Repository> repository;
    // Read once in the constructor and shown again by each refresh.
    QString appVersion;

    explicit DeveloperConsoleToolsWidgetPrivate(DeveloperConsoleToolsWidget* page);

    void refresh();
    QGroupBox* createAppInfoGroup();
    QGroupBox* createMiscellaneousGroup();
    QGroupBox* createChatlogsGroup();
    QHBoxLayout* createChatlogMaxMessagesRow();
    QHBoxLayout* createAupCheckPeriodRow();
    QHBoxLayout* createTextColorRow();
    void createUrlParameterizationRows();
    QGroupBox* createBootstrapServerGroup();
    void selectTextColor(const std::optional<QColor>& color);

private:
    QCheckBox* checkBox(const QString& text, const char* name);
    QLineEdit* numberField(int bottom, int top, int width, const char* name, QLabel** applied);
    void connectNumberField(QLineEdit* field, QLabel* applied, void (Repository::*setter)(int));
    void connectSwitch(QCheckBox* box, void (Repository::*setter)(bool));
    void refreshEndpointRows();
    void connectControls();
};

// Works in a fixed order: create the controls, build the groups, connect, refresh. The
// create...Group and create...Row methods place member pointers that must already be set, so a new
// control has to be created before the group that shows it.
DeveloperConsoleToolsWidgetPrivate::DeveloperConsoleToolsWidgetPrivate(DeveloperConsoleToolsWidget* page)
    : owner(page)
{
    if (core::Core* c = core::Core::instance())
        repository = c->developerRepository();
    appVersion = core::RouterEnvironment::current().appVersion;

    // Names the row as well, so that it can be found by object name in the widget tree.
    const auto row = [this](const QString& key, const char* name) {
        auto* r = new KeyValueText(key, owner);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    appVersionRow = row(QStringLiteral("App Version:"), "appVersionRow");
    engineVersionRow = row(QStringLiteral("VESK Version:"), "engineVersionRow");
    webAppVersionRow = row(QStringLiteral("Brevont Flutter Version:"), "webAppVersionRow");
    commandLineRow = row(QStringLiteral("Command line:"), "commandLineRow");
    userIdRow = row(QStringLiteral("UID:"), "userIdRow");
    loginKeyRow = row(QStringLiteral("LK:"), "loginKeyRow");
    userAgentRow = row(QStringLiteral("UA:"), "userAgentRow");
    portRow = row(QStringLiteral("Port:"), "portRow");
    qtVersionRow = row(QStringLiteral("Qt version:"), "qtVersionRow");
    // Filled here and not in refresh, so this row has its value even without a repository.
    qtVersionRow->setActionButtonVisible(false);
    // The library actually loaded; nothing reads the row back.
    qtVersionRow->setValue(QString::fromLatin1(qVersion()));
    qtVersionRow->setReadOnly(false);

    // Creates urlRow and parameterizedUrlRow, which the parameterization group below places.
    createUrlParameterizationRows();

    saveSettingsCheckBox = checkBox(QStringLiteral("Save settings across app sessions"), "saveSettings");
    incompleteFeaturesCheckBox = checkBox(QStringLiteral("Incomplete features"), "incompleteFeatures");
    randomizeAchievementsCheckBox
        = checkBox(QStringLiteral("Randomize achievement levels"), "randomizeAchievements");
    randomizeProCheckBox = checkBox(QStringLiteral("Randomize pro status"), "randomizePro");
    randomizeRoyalCheckBox = checkBox(QStringLiteral("Randomize royal status"), "randomizeRoyal");
    simulateSendErrorCheckBox
        = checkBox(QStringLiteral("Simulate message send/edit/delete error"), "simulateSendError");
    simulateLoadErrorCheckBox = checkBox(QStringLiteral("Simulate messages load error"), "simulateLoadError");
    protoLoggingCheckBox = checkBox(QStringLiteral("Enable protocol logging"), "protoLogging");
    allStickerPacksCheckBox
        = checkBox(QStringLiteral("Show all the sticker packs in the picker"), "allStickerPacks");
    minutesInMuteCheckBox
        = checkBox(QStringLiteral("Use minutes in mentions global notifications mute"), "minutesInMute");

    // The lower bound of 220 is repeated in the label text of createChatlogMaxMessagesRow; change
    // both together.
    chatlogLimitField = numberField(220, 2000, 60, "chatlogLimit", &chatlogLimitApplied);
    coloredTextCheckBox = checkBox(QStringLiteral("Enable Colored Text feature"), "coloredText");
    textColorBox = new QComboBox(owner);
    textColorBox->setObjectName(QStringLiteral("textColor"));
    // Carries no item data and has to stay at index 0, which stands for "no color chosen" in the
    // change handler and in selectTextColor.
    textColorBox->addItem(QIcon(), QStringLiteral("Default (Black)"));
    // The key becomes the item data, from which the change handler builds the QColor; the name is
    // what the user reads.
    for (const auto& [key, name] : ui::textColorNames())
        textColorBox->addItem(name, key);
    incomingInBlackCheckBox = checkBox(QStringLiteral("Show incoming messages in black"), "incomingInBlack");
    // Takes 1 to 10000 minutes; the upper bound is a little under seven days, as 10000 / 1440 is
    // about 6.9.
    aupPeriodField = numberField(1, 10000, 120, "aupPeriod", &aupPeriodApplied);

    removeSettingsButton = new QPushButton(QStringLiteral("Remove settings and restart"), owner);
    removeCacheButton = new QPushButton(QStringLiteral("Remove cache and restart"), owner);
    liveLogsButton = new QPushButton(QStringLiteral("View live logs"), owner);
    webAppButton = new QPushButton(QStringLiteral("View Brevont Flutter Web"), owner);

    auto* column = new QVBoxLayout;
    auto* untitled = toolsGroup(QString());
    auto* untitledLayout = new QVBoxLayout;
    untitledLayout->addWidget(saveSettingsCheckBox);
    untitledLayout->addWidget(incompleteFeaturesCheckBox);
    untitled->setLayout(untitledLayout);
    column->addWidget(untitled);
    column->addWidget(createBootstrapServerGroup());
    column->addWidget(createAppInfoGroup());
    auto* parameterization = toolsGroup(QStringLiteral("External URL parameterization"));
    auto* parameterizationLayout = new QVBoxLayout;
    parameterizationLayout->addWidget(urlRow);
    parameterizationLayout->addWidget(parameterizedUrlRow);
    parameterization->setLayout(parameterizationLayout);
    column->addWidget(parameterization);
    column->addWidget(createChatlogsGroup());
    column->addWidget(createMiscellaneousGroup());
    auto* maintenance = toolsGroup(QStringLiteral("Maintenance"));
    auto* maintenanceLayout = new QGridLayout;
    maintenanceLayout->addWidget(removeCacheButton, 0, 0);
    maintenanceLayout->addWidget(removeSettingsButton, 1, 0);
    maintenanceLayout->addWidget(liveLogsButton, 0, 1);
    maintenanceLayout->addWidget(webAppButton, 1, 1);
    maintenance->setLayout(maintenanceLayout);
    column->addWidget(maintenance);
    column->addStretch();

    auto* frame = new QVBoxLayout;
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("toolsScrollArea"));
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    // Installing the layout makes content the parent of the groups, and the scroll area then takes
    // over content.
    content->setLayout(column);
    scroll->setWidget(content);
    frame->addWidget(scroll);
    owner->setLayout(frame);

    // connectControls, the two connect helpers and refreshEndpointRows use the repository without
    // a null check, so they must not be reached without one.
    if (!repository)
        return;
    connect(repository.get(), &Repository::userIdChanged, this, &DeveloperConsoleToolsWidgetPrivate::refresh);
    connect(repository.get(), &Repository::loginKeyChanged, this, &DeveloperConsoleToolsWidgetPrivate::refresh);
    connect(repository.get(), &Repository::userAgentChanged, this, &DeveloperConsoleToolsWidgetPrivate::refresh);
    // Connected before the first refresh, so filling the controls already depends on the signal
    // rules described at refresh.
    connectControls();
    connect(repository.get(), &Repository::runtimeOverrideContentsChanged, this,
        &DeveloperConsoleToolsWidgetPrivate::refresh);
    // The first fill; until here the controls show their construction defaults.
    refresh();
}

QCheckBox* DeveloperConsoleToolsWidgetPrivate::checkBox(const QString& text, const char* name)
{
    auto* box = new QCheckBox(text, owner);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Creates a centered number field and, through the out parameter, its hidden note. The explicit
// hide keeps the note invisible when the page is shown. The width is scaled for the screen's DPI.
// The note's object name is the field's name with "Applied" added, for example "aupPeriodApplied".
QLineEdit* DeveloperConsoleToolsWidgetPrivate::numberField(
    int bottom, int top, int width, const char* name, QLabel** applied)
{
    auto* field = new QLineEdit(owner);
    field->setObjectName(QLatin1String(name));
    // With a validator set, editingFinished is emitted for acceptable input alone: in the 220 to
    // 2000 field, 300 reaches the setter and 100 does not.
    field->setValidator(new QIntValidator(bottom, top, this));
    field->setFixedWidth(helpers::dpiScaledX(width));
    field->setAlignment(Qt::AlignCenter);
    *applied = new QLabel(QStringLiteral("Applied!"), owner);
    (*applied)->setObjectName(QLatin1String(name) + QStringLiteral("Applied"));
    (*applied)->hide();
    return field;
}

// Binds a box to a setter given as a member pointer. It uses clicked because setChecked does not
// emit it, so a refresh does not call the setter.
void DeveloperConsoleToolsWidgetPrivate::connectSwitch(QCheckBox* box, void (Repository::*setter)(bool))
{
    connect(box, &QCheckBox::clicked, this, [this, setter](bool checked) { (repository.get()->*setter)(checked); });
}

// Stores the number when editing ends, by Return or by loss of focus, then shows the note for
// three seconds. The range is not tested here: it rests on the validator installed by numberField.
// setText does not emit editingFinished, so a refresh stores nothing and shows no note.
void DeveloperConsoleToolsWidgetPrivate::connectNumberField(
    QLineEdit* field, QLabel* applied, void (Repository::*setter)(int))
{
    connect(field, &QLineEdit::editingFinished, this, [this, field, applied, setter] {
        (repository.get()->*setter)(field->text().toInt(nullptr, 10));
        applied->show();
        // A coarse timer may fire up to 5 % early; the note is promised its full time.
        QTimer::singleShot(kAppliedShownMs, Qt::PreciseTimer, this, [applied] { applied->hide(); });
    });
}

void DeveloperConsoleToolsWidgetPrivate::connectControls()
{
    // With the repository as receiver, Qt drops these connections when it is destroyed.
    Repository* r = repository.get();
    connect(removeSettingsButton, &QPushButton::clicked, r, &Repository::clearSettingsAndRestart);
    connect(removeCacheButton, &QPushButton::clicked, r, &Repository::clearCacheAndRestart);
    connect(liveLogsButton, &QPushButton::clicked, r, &Repository::showLiveLogs);
    connect(webAppButton, &QPushButton::clicked, r, &Repository::openFlutterWebApp);
    connectSwitch(randomizeAchievementsCheckBox, &Repository::setRandomizeAchievementLevels);
    connectSwitch(randomizeProCheckBox, &Repository::setRandomizeProStatus);
    connectSwitch(randomizeRoyalCheckBox, &Repository::setRandomizeRoyalStatus);
    connectSwitch(simulateSendErrorCheckBox, &Repository::setSimulateMessageSendError);
    connectSwitch(simulateLoadErrorCheckBox, &Repository::setSimulateMessagesLoadError);
    connectSwitch(allStickerPacksCheckBox, &Repository::setShowAllTheStickers);
    connectSwitch(minutesInMuteCheckBox, &Repository::setUseMinutesInMentionsGlobalNotificationsMute);
    connectNumberField(chatlogLimitField, chatlogLimitApplied, &Repository::setRoomChatlogMaxMessagesCount);
    connect(coloredTextCheckBox, &QCheckBox::clicked, r, &Repository::setColoredTextV1Enabled);
    connect(incomingInBlackCheckBox, &QCheckBox::clicked, r, &Repository::setShowIncomingMessagesInBlack);
    // This signal also comes from changes made in code, unlike clicked, which is why
    // selectTextColor blocks it. Index 0 is the default entry and -1 means no selection; both
    // clear the stored color. Any other index turns the item's data into a color.
    connect(textColorBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index <= 0)
            repository->setMyTextColor(std::nullopt);
        else
            repository->setMyTextColor(QColor(textColorBox->itemData(index, Qt::UserRole).toString()));
    });
    connectNumberField(aupPeriodField, aupPeriodApplied, &Repository::setAupCheckIntervalMinutes);
    // Runs after createBootstrapServerGroup has filled the rows; a set added to the repository
    // later gets no row or connection.
    for (auto it = endpointRows.cbegin(); it != endpointRows.cend(); ++it) {
        const QString name = it.key();
        QLineEdit* line = it.value().second;
        // A radio button emits clicked for the user's choice but not for setChecked, so
        // refreshEndpointRows can mark the current set without switching to it.
        connect(it.value().first, &QRadioButton::clicked, this, [this, name, line] {
            // The line is read when the deferred call runs, not at the click. Splitting at commas
            // undoes the join that filled the line, and empty parts are kept: "a,,b" gives three
            // entries.
            endpointDebouncer.call([this, name, line] {
                repository->setBootstrapEndpoints(name, line->text().split(QLatin1Char(','), Qt::KeepEmptyParts));
            });
        });
    }
    connectSwitch(protoLoggingCheckBox, &Repository::setServerProtoLoggingEnabled);
    connectSwitch(saveSettingsCheckBox, &Repository::setSaveConfigRuntimeOverride);
    connectSwitch(incompleteFeaturesCheckBox, &Repository::setIncompleteFeaturesEnabled);
}

QGroupBox* DeveloperConsoleToolsWidgetPrivate::createAppInfoGroup()
{
    auto* group = toolsGroup(QStringLiteral("App info"));
    auto* layout = new QVBoxLayout;
    // The order of this list is the order of the rows on the page.
    for (KeyValueText* r : { appVersionRow, engineVersionRow, webAppVersionRow, commandLineRow, userIdRow,
             loginKeyRow, userAgentRow, portRow, qtVersionRow })
        layout->addWidget(r);
    group->setLayout(layout);
    return group;
}

QHBoxLayout* DeveloperConsoleToolsWidgetPrivate::createChatlogMaxMessagesRow()
{
    auto* row = new QHBoxLayout;
    // The label gets its parent later, when the finished group installs its layout; until then the
    // layout merely refers to it.
    row->addWidget(new QLabel(QStringLiteral("Chatlog max messages count (min 220):")));
    row->addWidget(chatlogLimitField);
    row->addWidget(chatlogLimitApplied);
    row->addStretch();
    return row;
}

QHBoxLayout* DeveloperConsoleToolsWidgetPrivate::createAupCheckPeriodRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("AUP check period minutes:")));
    row->addWidget(aupPeriodField);
    row->addWidget(aupPeriodApplied);
    row->addStretch();
    return row;
}

// Puts the two settings that need a current user side by side; refresh enables and disables them
// together.
QHBoxLayout* DeveloperConsoleToolsWidgetPrivate::createTextColorRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(incomingInBlackCheckBox);
    row->addSpacing(helpers::dpiScaledX(12));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(helpers::dpiScaledY(16));
    // One device pixel at any scale, while the height and the gaps around the line follow the DPI.
    line->setFixedWidth(1);
    row->addWidget(line);
    row->addSpacing(helpers::dpiScaledX(12));
    row->addWidget(new QLabel(QStringLiteral("My text color:")));
    row->addWidget(textColorBox);
    row->addStretch();
    return row;
}

QGroupBox* DeveloperConsoleToolsWidgetPrivate::createChatlogsGroup()
{
    auto* group = toolsGroup(QStringLiteral("Chatlogs"));
    auto* layout = new QVBoxLayout;
    // The number and color rows are layouts, not widgets, so they are nested with addLayout.
    layout->addLayout(createChatlogMaxMessagesRow());
    layout->addWidget(simulateSendErrorCheckBox);
    layout->addWidget(simulateLoadErrorCheckBox);
    layout->addWidget(coloredTextCheckBox);
    layout->addLayout(createTextColorRow());
    group->setLayout(layout);
    return group;
}

QGroupBox* DeveloperConsoleToolsWidgetPrivate::createMiscellaneousGroup()
{
    auto* group = toolsGroup(QStringLiteral("Miscellaneous"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(randomizeAchievementsCheckBox);
    layout->addWidget(randomizeProCheckBox);
    layout->addWidget(randomizeRoyalCheckBox);
    layout->addWidget(allStickerPacksCheckBox);
    layout->addWidget(minutesInMuteCheckBox);
    layout->addLayout(createAupCheckPeriodRow());
    group->setLayout(layout);
    return group;
}

// Sets up a live conversion: a change in the upper row is parsed, passed through parameterizeUrl
// and shown in the lower row. The connection is made even without a repository, so the handler
// does its own null check.
void DeveloperConsoleToolsWidgetPrivate::createUrlParameterizationRows()
{
    urlRow = new KeyValueText(QStringLiteral("URL with placeholders:"), owner);
    urlRow->setObjectName(QStringLiteral("urlRow"));
    urlRow->valueEdit()->setPlaceholderText(QStringLiteral("Type/paste url here for parameterization"));
    urlRow->setReadOnly(false);
    parameterizedUrlRow = new KeyValueText(QStringLiteral("Parameterized URL:"), owner);
    parameterizedUrlRow->setObjectName(QStringLiteral("parameterizedUrlRow"));
    connect(urlRow, &KeyValueText::valueChanged, this, [this] {
        if (!repository)
            return;
        // Tolerant parsing accepts text such as a stray percent sign, which strict parsing would
        // turn into an empty URL.
        const QUrl url(urlRow->valueEdit()->text(), QUrl::TolerantMode);
        // Writes to the other row, so the handler does not trigger itself.
        parameterizedUrlRow->setValue(repository->parameterizeUrl(url).toString());
    });
}

// Adds a row for each endpoint set the repository knows and records it in endpointRows for
// connectControls and refreshEndpointRows. Without a repository the group holds just the protocol
// logging box.
QGroupBox* DeveloperConsoleToolsWidgetPrivate::createBootstrapServerGroup()
{
    auto* group = toolsGroup(QStringLiteral("Bootstrap / Server"));
    auto* layout = new QVBoxLayout;
    const QHash<QString, QStringList> sets = repository ? repository->bootstrapEndpoints() : QHash<QString, QStringList>();
    // A QHash has no defined order, so the order of the rows is not fixed either.
    for (auto it = sets.cbegin(); it != sets.cend(); ++it) {
        auto* radio = new QRadioButton(it.key(), owner);
        radio->setObjectName(QStringLiteral("endpointSet:") + it.key());
        // Shows the addresses as one text, for example "a,b" for a list of two.
        auto* line = new QLineEdit(it.value().join(QLatin1Char(',')), owner);
        line->setReadOnly(true);
        endpointRows.insert(it.key(), qMakePair(radio, line));
        auto* row = new QHBoxLayout;
        row->addWidget(radio);
        row->addWidget(line);
        layout->addLayout(row);
    }
    layout->addWidget(protoLoggingCheckBox);
    // Makes the radio buttons children of the same group, and so mutually exclusive: checking one
    // clears the others.
    group->setLayout(layout);
    return group;
}

// Shows a stored color in the box. No color selects the default entry, and a color that is not in
// the list leaves the selection as it was.
void DeveloperConsoleToolsWidgetPrivate::selectTextColor(const std::optional<QColor>& color)
{
    // Without the blocker, setting the index would send the color back to the repository as though
    // the user had picked it.
    const QSignalBlocker blocker(textColorBox);
    if (!color) {
        textColorBox->setCurrentIndex(0);
        return;
    }
    // QColor::name gives lower-case "#rrggbb", so pure red becomes "#FF0000" here. The comparison
    // is case-sensitive and therefore needs upper-case keys in the color table.
    const QString name = color->name().toUpper();
    // Starts at 1 to skip the default entry, which has no color data.
    for (int i = 1; i < textColorBox->count(); ++i) {
        if (textColorBox->itemData(i, Qt::UserRole).toString() == name) {
            textColorBox->setCurrentIndex(i);
            return;
        }
    }
}

// Marks the set in use and renews its address line; the lines of the other sets keep their text.
// If the current name has no row, nothing changes. The caller has already checked the repository.
void DeveloperConsoleToolsWidgetPrivate::refreshEndpointRows()
{
    const QString current = repository->currentBootstrapEndpoints();
    const auto row = endpointRows.constFind(current);
    if (row == endpointRows.cend())
        return;
    row.value().first->setChecked(true);
    row.value().second->setText(repository->bootstrapEndpoints().value(current).join(QLatin1Char(',')));
}

// Loads the state from the repository into the controls. It can run at any change signal because
// setChecked does not emit clicked and setText does not emit editingFinished. A new control must
// keep to this: connect it to a signal for user input or block its signals while it is set.
void DeveloperConsoleToolsWidgetPrivate::refresh()
{
    if (!repository)
        return;
    Repository& r = *repository;
    appVersionRow->setValue(appVersion);
    engineVersionRow->setValue(r.engineVersion());
    webAppVersionRow->setValue(kWebAppBuild);
    // Includes the program itself as the first argument. Arguments are joined without quotes, so
    // one that contains a space looks like two.
    commandLineRow->setValue(QCoreApplication::arguments().join(QLatin1Char(' ')));
    userIdRow->setValue(QString::number(r.userId()));
    loginKeyRow->setValue(r.loginKey());
    userAgentRow->setValue(r.userAgent());
    // An empty optional means that there is no port to show, which is different from a port number
    // of 0.
    const std::optional<quint16> port = r.localServerPort();
    portRow->setValue(port ? QString::number(*port) : QStringLiteral("not running"));

    chatlogLimitField->setText(QString::number(r.roomChatlogMaxMessagesCount()));
    simulateSendErrorCheckBox->setChecked(r.simulateMessageSendError());
    simulateLoadErrorCheckBox->setChecked(r.simulateMessagesLoadError());
    coloredTextCheckBox->setChecked(r.coloredTextV1Enabled());
    // The incoming-in-black switch and the text color are read just when there is a current user.
    // Otherwise both are greyed out and keep what they last showed.
    const bool hasUser = r.hasCurrentUser();
    incomingInBlackCheckBox->setEnabled(hasUser);
    if (hasUser)
        incomingInBlackCheckBox->setChecked(r.showIncomingMessagesInBlack());
    textColorBox->setEnabled(hasUser);
    if (hasUser)
        selectTextColor(r.myTextColor());
    randomizeAchievementsCheckBox->setChecked(r.randomizeAchievementLevels());
    randomizeProCheckBox->setChecked(r.randomizeProStatus());
    randomizeRoyalCheckBox->setChecked(r.randomizeRoyalStatus());
    allStickerPacksCheckBox->setChecked(r.showAllTheStickers());
    minutesInMuteCheckBox->setChecked(r.useMinutesInMentionsGlobalNotificationsMute());
    aupPeriodField->setText(QString::number(r.aupCheckIntervalMinutes()));
    refreshEndpointRows();
    protoLoggingCheckBox->setChecked(r.serverProtoLoggingEnabled());
    saveSettingsCheckBox->setChecked(r.saveConfigRuntimeOverride());
    incompleteFeaturesCheckBox->setChecked(r.incompleteFeaturesEnabled());
}

// The QWidget base is complete at this point, so the private class can already use this as a
// parent. The member d is not yet set while that constructor runs, so code called from there must
// not go through it.
DeveloperConsoleToolsWidget::DeveloperConsoleToolsWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DeveloperConsoleToolsWidgetPrivate>(this))
{
}

// The private object goes first and takes its connections with it; the QWidget base then deletes
// the child controls.
DeveloperConsoleToolsWidget::~DeveloperConsoleToolsWidget() = default;

} // namespace ui::widgets
