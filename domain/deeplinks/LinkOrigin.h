#pragma once

namespace brevont::domain {

// Where a link to be opened comes from. What an own link may do depends on it: a chat line can
// join a room but never quit the program or sign it in.
enum class LinkOrigin {
    // The program's own menus and buttons, and the links it built itself.
    Program,
    // Another program: a command line, a later start's hand-off, a file-open event (the launcher's
    // tasks, a browser handing over a link).
    OtherProgram,
    // Text other people or the service wrote: chat lines, private messages, whispers, statuses,
    // room names and descriptions, server messages, casts, web pages and their bridges.
    OthersText,
};

} // namespace brevont::domain
