/*
 * Builds a still chat log from two sample texts, shown as four groups of rows in a scroll area
 * without scroll bars. Each row pairs a TextMessageWidget with the data its size is computed from;
 * the avatar and font setters update both, resize the row and then fit the height of the whole
 * widget to the groups. Name, colour and picture come from the signed-in user once that user's
 * data is loaded, and are filled in again when it changes. Row size follows the widget's width, so
 * a resize event repeats the sizing and the fitting.
 */
#include "ui/settings/ChatlogPreview.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/display/Pixmaps.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

namespace ui::settings {

namespace {

// Each text is one group, and each line break in it starts a new row. Shown in turn four times,
// the untranslated texts give 2 + 3 + 2 + 3 = 10 rows.
const char* const kPreviewGroupTexts[] = {
    QT_TRANSLATE_NOOP("Settings", "To know what you're going to draw,\nyou have to begin drawing."),
    QT_TRANSLATE_NOOP("Settings", "Fear of the unknown\nis the greatest\nfear of all"),
};

// Null when there is no core, so callers check the pointer first and then isLoaded().
core::MyUserInfo* previewUserInfo()
{
    auto* core = core::Core::instance();
    return core ? core->myUserInfo() : nullptr;
}

} // namespace

// A QObject child of the preview, which frees it. It is also the context of the connection to the
// user data, so that connection ends with it.
class ChatlogPreviewPrivate : public QObject
{
public:
    struct Row
    {
        // Must mirror what the widget shows (text, grouping, font scale, hidden avatar), because
        // resizeRow measures this and not the widget.
        chatlog::MessageRowData data;
        chatlog::TextMessageWidget* widget = nullptr;
    };

    explicit ChatlogPreviewPrivate(ChatlogPreview* owner)
        : QObject(owner)
        , owner(owner)
    {
    }

    void addGroup(const QString& text);
    void applyOwnUser(Row& row);
    void loadAvatar(Row& row);
    void resizeRow(Row& row);
    void fitWholeGroups();
    void refresh();

    std::vector<Row> rows;

    QVBoxLayout* groupsLayout = nullptr;
    ChatlogPreview* owner;
};

// Adds one group of rows that follow each other without a gap. Only the first row has grouped
// unset: a three-line text gives false, true, true.
void ChatlogPreviewPrivate::addGroup(const QString& text)
{
    auto* group = new QWidget();
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes the group take the size its rows add up to, so fitWholeGroups can read real message
    // heights from the geometry.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        Row row;
        row.data.text = lines.at(i);
        row.data.grouped = i > 0;
        row.widget = new chatlog::TextMessageWidget(owner);
        applyOwnUser(row);
        loadAvatar(row);
        row.widget->setText(row.data.text);
        row.widget->setGroupedWithPrevious(row.data.grouped);
        resizeRow(row);
        // The layout moves the row from the preview, its first parent, into the group widget. The
        // Row keeps a plain pointer and owns nothing.
        layout->addWidget(row.widget);
        rows.push_back(row);
    }
    groupsLayout->addWidget(group);
}

// Leaves the row as it is while there is no loaded user; refresh fills it in once the user data
// reports a change.
void ChatlogPreviewPrivate::applyOwnUser(Row& row)
{
    core::MyUserInfo* me = previewUserInfo();
    if (!me || !me->isLoaded())
        return;
    row.widget->setUsername(me->nickname());
    row.widget->setUsernameColor(me->nicknameColor());
    row.widget->setAchievement(me->achievementValue());
    row.widget->setFlair(me->flairIconName());
}

void ChatlogPreviewPrivate::loadAvatar(Row& row)
{
    core::MyUserInfo* me = previewUserInfo();
    auto* core = core::Core::instance();
    const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
    if (!me || !me->isLoaded() || !pictures)
        return;
    // The picture is requested at the row's current avatar size, which is why setFontSize loads it
    // again after changing the scale.
    const QPixmap picture = pictures->profilePicture(me->uid(), me->nickname(), row.widget->avatarSize()).pixmap;
    row.widget->setAvatar(circularPixmap(picture));
}

void ChatlogPreviewPrivate::resizeRow(Row& row)
{
    // During construction the preview has not been laid out yet, so this first width is
    // provisional; resizeEvent measures the rows again with the real one.
    row.data.width = owner->width();
    row.widget->setFixedSize(chatlog::computeTextMessageHeight(row.data));
}

void ChatlogPreviewPrivate::fitWholeGroups()
{
    // The sample's usual height, grown to the end of the message that would be cut across: no
    // message shows half its lines or half a line.
    const QMargins margins = helpers::dpiScaledMargins(QMargins(2, 2, 2, 2));
    // The height left for rows inside the frame: at a scale of 1 it is 178 - 2 - 2 = 174.
    const int usual = helpers::dpiScaledY(178) - margins.top() - margins.bottom();
    // Laid out now, with the rows' new heights.
    for (int i = 0; i < groupsLayout->count(); ++i) {
        if (QWidget* group = groupsLayout->itemAt(i)->widget(); group && group->layout())
            group->layout()->activate();
    }
    groupsLayout->activate();
    int needed = usual;
    for (int i = 0; i < groupsLayout->count(); ++i) {
        const QRect group = groupsLayout->itemAt(i)->geometry();
        // QRect::bottom() is the last pixel inside, hence the + 1. With usual at 174, a group from
        // 150 to 199 is cut across, so needed becomes 200 and the widget 204 high. If 174 falls in
        // the gap between two groups, the usual height stays.
        if (group.top() < usual && group.bottom() + 1 > usual)
            needed = group.bottom() + 1;
    }
    owner->setFixedHeight(needed + margins.top() + margins.bottom());
}

// No resizing is needed here: the row sizes come from row.data, which holds nothing about the
// user.
void ChatlogPreviewPrivate::refresh()
{
    for (Row& row : rows) {
        applyOwnUser(row);
        loadAvatar(row);
    }
}

ChatlogPreview::ChatlogPreview(QWidget* parent)
    : QWidget(parent)
    , d(new ChatlogPreviewPrivate(this))
{
    auto* area = new QScrollArea(this);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#F8F8F8")));
    area->setPalette(palette);
    auto* inner = new QWidget();
    d->groupsLayout = new QVBoxLayout(inner);
    // The scroll area does not resize its widget by default, so the layout itself has to keep the
    // inner widget at the full height of the groups.
    d->groupsLayout->setSizeConstraint(QLayout::SetFixedSize);
    d->groupsLayout->setContentsMargins(0, 0, 0, 0);
    for (int group = 0; group < 4; ++group)
        d->addGroup(QCoreApplication::translate("Settings", kPreviewGroupTexts[group % 2]));
    area->setWidget(inner);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(2, 2, 2, 2)));
    layout->setSpacing(0);
    layout->addWidget(area);
    d->fitWholeGroups();
    // Covers the child widgets too, so the rows do not react to the mouse either.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture of the chat, not a control: Tab passes it by.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    if (core::MyUserInfo* me = previewUserInfo())
        connect(me, &core::MyUserInfo::changed, d, [this] { d->refresh(); });
}

ChatlogPreview::~ChatlogPreview() = default;

// The hidden flag goes into the data before resizeRow, which measures with it. Pictures are loaded
// again only when they are to be shown.
void ChatlogPreview::setAvatarsVisible(bool visible)
{
    for (auto& row : d->rows) {
        row.data.avatarHidden = !visible;
        row.widget->setAvatarHidden(!visible);
        d->resizeRow(row);
        if (visible)
            d->loadAvatar(row);
    }
    d->fitWholeGroups();
}

void ChatlogPreview::setFontSize(int pixels)
{
    const chatlog::FontScale level = chatlog::chatFontSizeLevel(pixels);
    for (auto& row : d->rows) {
        row.data.fontScale = level;
        row.widget->setFontScale(level);
        d->resizeRow(row);
        if (!row.data.avatarHidden)
            d->loadAvatar(row);
    }
    d->fitWholeGroups();
}

// Changes the gap between groups, not between the rows of one group. The groups move, so a
// different one may now be cut across and the height is fitted again.
void ChatlogPreview::setSpacing(int pixels)
{
    d->groupsLayout->setSpacing(helpers::dpiScaledY(pixels));
    d->fitWholeGroups();
}

// In display order from top to bottom. The widgets stay owned by the preview and must not be used
// after it is gone.
QVector<chatlog::TextMessageWidget*> ChatlogPreview::rows() const
{
    QVector<chatlog::TextMessageWidget*> widgets;
    for (const auto& row : d->rows)
        widgets.append(row.widget);
    return widgets;
}

// Two filled shapes make the frame: the grey one covers the widget, the light one is 1 px smaller
// on each side and leaves a 1 px edge. The layout's margins keep the scroll area off that edge.
void ChatlogPreview::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#D2D2D2")));
    painter.drawRoundedRect(rect(), 4, 4);
    painter.setBrush(QColor(QStringLiteral("#F8F8F8")));
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 4, 4);
    painter.end();
    QWidget::paintEvent(event);
}

// fitWholeGroups may change the height and so cause another resize event. That one has the same
// width, so the rows measure the same and the height settles.
void ChatlogPreview::resizeEvent(QResizeEvent* event)
{
    for (auto& row : d->rows)
        d->resizeRow(row);
    d->fitWholeGroups();
    QWidget::resizeEvent(event);
}

} // namespace ui::settings
