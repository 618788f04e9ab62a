#pragma once

#include <QHBoxLayout>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace diduda {

class BaseAttachDetachController : public QObject
{
    Q_OBJECT

public:
    explicit BaseAttachDetachController(QObject* parent = nullptr);
    ~BaseAttachDetachController() override;

signals:
    // The content now sits in a new top-level container; the receiver titles, sizes and shows it.
    void detachedContainerCreated();
};

// Moves one content widget between a holder the host embeds (attached) and a window of its own
// (detached), a `Container` (an IWindowContainer) made for each detach. The second parameter only
// tells instantiations apart; the program uses void.
template <typename Container, typename Tag = void>
class AttachDetachController : public BaseAttachDetachController
{
public:
    AttachDetachController(QWidget* content, QObject* parent)
        : BaseAttachDetachController(parent)
        , holder_(new QWidget())
        , content_(content)
    {
        auto* layout = new QHBoxLayout(holder_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Without content the holder stays empty; attach and detach then move nothing.
        if (content) {
            layout->addWidget(content);
            holder_->setFocusProxy(content);
        }
    }

    ~AttachDetachController() override
    {
        delete holder_.data();
        delete container_;
    }

    // What the host puts into its layout; null once the host has deleted it.
    QWidget* holder() const { return holder_; }
    QWidget* widget() const { return holder_; }
    QWidget* content() const { return content_.data(); }
    // The detached window; null while attached.
    Container* container() const { return container_; }
    bool isDetached() const { return detached_; }
    bool isAttached() const { return !detached_; }

    void detach()
    {
        if (detached_)
            return;
        container_ = new Container(nullptr);
        if (content_)
            container_->setWidget(content_.data());
        detached_ = true;
        emit detachedContainerCreated();
    }

    void attach()
    {
        // Without the holder the content would go down with the container.
        if (!detached_ || !holder_)
            return;
        if (content_) {
            holder_->layout()->addWidget(content_.data());
            content_->show();
        }
        delete container_;
        container_ = nullptr;
        detached_ = false;
    }

private:
    QPointer<QWidget> holder_;
    Container* container_ = nullptr;
    // Guarded: the host may delete the holder with the attached content in it.
    QPointer<QWidget> content_;
    bool detached_ = false;
};

} // namespace diduda
