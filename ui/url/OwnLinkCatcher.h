#pragma once

#include <QObject>
#include <QUrl>

namespace ui::url {

// The program's own links that reach the desktop's URL opener from inside the program (a web page
// navigating to one, which the web engine hands to the desktop) would come back through a second
// start as another program's links, free to quit the program. While one of these lives, such links
// stay in the program and run as other people's text.
class OwnLinkCatcher : public QObject
{
    Q_OBJECT

public:
    OwnLinkCatcher();
    ~OwnLinkCatcher() override;

public slots:
    void open(const QUrl& url);
};

} // namespace ui::url
