#pragma once

#include <QWidget>

#include <memory>

namespace ui::chatlog {

class FlaggedMessagePopUpPrivate;

// Explains why a chat-log message is hidden; shown in a pop-up frame with its arrow pointing at the
// notice's flag icon, above the icon when the screen leaves room there, else below it.
class FlaggedMessagePopUp : public QWidget
{
    Q_OBJECT

public:
    // The parent is the row's top-level window; the creator deletes the widget.
    explicit FlaggedMessagePopUp(QWidget* parent);
    ~FlaggedMessagePopUp() override;

    void showAt(QWidget* anchor);
    // Hides and drops the frame; the widget itself stays with its creator.
    void close();
    bool isShown() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class FlaggedMessagePopUpPrivate;
    std::unique_ptr<FlaggedMessagePopUpPrivate> d;
};

} // namespace ui::chatlog
