#pragma once
// Help by numeric context id: our own HTML pages, one page per topic named "<id>.html" with
// "index.html" as the contents, shown in one help window. The window belongs to an owner window
// (the main window, or a screen that asks for help while it is open).
#include <QString>
#include <QStringList>

class QTextBrowser;
class QWidget;

namespace plat {

// The folder holding the pages.
void setHelpFolder(const QString& folder);
QString helpFolder();

void setHelpOwner(QWidget* owner);

// Shows the topic; a topic without a page shows the contents.
void showHelpTopic(int contextId);
// Shows the topic's text in a small popup beside the mouse pointer.
void showHelpPopup(int contextId);
void showHelpContents();
// Shows the help window ready for a search.
void showHelpSearch();
void closeHelp();

// The pages whose text holds every word (ignoring case), as file names in contents order.
QStringList searchHelp(const QString& words);

// The open help window's viewer; null while no help window is open (tests).
QTextBrowser* helpBrowser();

} // namespace plat
