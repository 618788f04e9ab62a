#pragma once

namespace diduda {

// The program-wide edit commands the application's menus send to every listener.
enum class EditCommand : int {
    Copy = 0,
    Paste = 1,
    Cut = 2,
    Delete = 3,
    SelectAll = 4,
};

// Receives every broadcast edit command from construction to destruction; each listener decides
// itself whether to act (the line edit acts only while it has focus).
class EditEventListener
{
public:
    EditEventListener();
    virtual ~EditEventListener();
    EditEventListener(const EditEventListener&) = delete;
    EditEventListener& operator=(const EditEventListener&) = delete;

    virtual void onEditCommand(const EditCommand& command) = 0;

    static void registerListener(EditEventListener* listener);
    static void unregisterListener(EditEventListener* listener);
    // In registration order. Listeners made or destroyed by a listener meanwhile are safe: the walk
    // goes over the list as it was and skips those removed since.
    static void broadcast(const EditCommand& command);
};

} // namespace diduda
