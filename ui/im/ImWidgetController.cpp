#include "ui/im/ImWidgetController.h"

#include "core/im/SessionInterface.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::im {

ImWidgetController::ImWidgetController(
    brevont::domain::UserId userId, const QString& nickname, QSharedPointer<core::im::ImSession> session,
    const ImChatlogViewFactory& chatlogView)
    : userId_(userId)
    , session_(std::move(session))
    , stack_(new QStackedWidget())
{
    stack_->setObjectName(QStringLiteral("ImWidget"));
    connect(stack_, &QObject::destroyed, this, [this] { stackGone_ = true; });
    const QString name = nickname.isEmpty() ? QString::number(userId) : nickname;
    if (session_ && session_->chatlog() && chatlogView)
        buildConversationPane(name, chatlogView);
    else
        stack_->addWidget(new widgets::CaptionedPage(QStringLiteral("ImWidget_Conversation"),
            QCoreApplication::translate("General", "Conversation with %1").arg(name)));
    profile_ = new widgets::CaptionedPage(QStringLiteral("ImWidget_Profile"),
        QCoreApplication::translate("General", "Profile of %1").arg(name));
    stack_->addWidget(profile_);
}

ImWidgetController::~ImWidgetController()
{
    // The page belongs to its area or window; a page not placed anywhere goes with the controller.
    if (!stackGone_ && stack_ && !stack_->parent())
        delete stack_;
    if (session_ && session_->isOpened())
        session_->setActive(false);
}

void ImWidgetController::buildConversationPane(const QString& name, const ImChatlogViewFactory& chatlogView)
{
    auto* pane = new QWidget();
    pane->setObjectName(QStringLiteral("ImWidget_Conversation"));
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(8, 4, 8, 4);
    auto* title = new QLabel(name);
    title->setObjectName(QStringLiteral("ImWidget_Peer"));
    // A nickname is the partner's own text, never markup.
    title->setTextFormat(Qt::PlainText);
    header->addWidget(title, 1);
    auto* call = new QPushButton(QCoreApplication::translate("General", "Call"));
    call->setObjectName(QStringLiteral("ImWidget_Call"));
    connect(call, &QPushButton::clicked, this, [this] { emit callRequested(userId_); });
    header->addWidget(call);
    layout->addLayout(header);

    const QPointer<ImWidgetController> self(this);
    QWidget* log = chatlogView(session_->chatlog(), this, [self](brevont::domain::ClientMessageId id) {
        if (self && self->session_)
            self->session_->resendMessage(id);
    });
    if (log)
        layout->addWidget(log, 1);

    input_ = new QLineEdit();
    input_->setObjectName(QStringLiteral("ImWidget_Input"));
    input_->setPlaceholderText(QCoreApplication::translate("General", "Type a message"));
    connect(input_, &QLineEdit::returnPressed, this, &ImWidgetController::sendTypedText);
    layout->addWidget(input_);
    stack_->addWidget(pane);

    session_->open();
    session_->setActive(true);
}

void ImWidgetController::sendTypedText()
{
    if (!session_ || !input_)
        return;
    const QString text = input_->text();
    // The session drops blank texts itself; the line is emptied only for what went.
    if (text.trimmed().isEmpty())
        return;
    session_->sendTextMessage(text);
    input_->clear();
}

QWidget* ImWidgetController::widget() const
{
    return stack_;
}

void ImWidgetController::showProfilePage()
{
    if (stack_ && profile_)
        stack_->setCurrentWidget(profile_);
}

bool ImWidgetController::isProfilePageShown() const
{
    return stack_ && profile_ && stack_->currentWidget() == profile_;
}

} // namespace ui::im
