/*
 * Loads numbered HTML pages from one folder and shows them in a single help window, which is made
 * when first needed and destroyed when closed. The calls that open it pass through openWindow(),
 * which finds or makes the window, gives it a fitting parent and brings it forward; showPage() or
 * showResults() then fills the browser. The folder, the owner and the window are function-local
 * statics shared by all the functions here. The folder must be set before a page is asked for.
 * Pages are read from disk on each use, with no cache or index.
 */
#include "platform/ui/Help.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>

namespace plat {
namespace {

QString& folder()
{
    static QString f;
    return f;
}

// A QPointer, so an owner that has been destroyed reads as null instead of dangling.
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> o;
    return o;
}

QString pagePath(const QString& name)
{
    return QDir(folder()).filePath(name);
}

// Topic 120 lives in "120.html"; searchHelp() relies on the same naming to sort by number.
QString topicName(int contextId)
{
    return QString::number(contextId) + QStringLiteral(".html");
}

// A page that can't be opened and a page with no content both give an empty string, so callers
// can't tell them apart.
QString readPage(const QString& name)
{
    QFile f(pagePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The match is non-greedy and may span lines, so it stops at the first closing tag. A page without
// a title element gets the fallback.
QString pageTitle(const QString& html, const QString& fallback)
{
    static const QRegularExpression re(QStringLiteral("<title>(.*?)</title>"),
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : fallback;
}

// Laying the page out as a document drops the markup, so a search for "table" doesn't hit every
// page that merely contains a table tag.
QString plainText(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

class HelpWindow : public QWidget {
public:
    HelpWindow()
    {
        setObjectName(QStringLiteral("HelpWindow"));
        setWindowTitle(QStringLiteral("TenvoraNx Help"));
        // Closing deletes the window, which clears the QPointer in window(), and the next
        // openWindow() builds a fresh one.
        setAttribute(Qt::WA_DeleteOnClose);
        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        contents->setObjectName(QStringLiteral("HelpContents"));
        search_ = new QLineEdit(this);
        search_->setObjectName(QStringLiteral("HelpSearchText"));
        search_->setAccessibleName(QStringLiteral("Search the help"));
        search_->setPlaceholderText(QStringLiteral("Search the help"));
        auto* find = new QPushButton(QStringLiteral("&Search"), this);
        find->setObjectName(QStringLiteral("HelpSearch"));
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setAccessibleName(QStringLiteral("Help page"));
        browser_->setOpenExternalLinks(true);

        auto* bar = new QHBoxLayout;
        bar->addWidget(contents);
        bar->addWidget(search_, 1);
        bar->addWidget(find);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(browser_, 1);

        connect(contents, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("index.html")); });
        connect(find, &QPushButton::clicked, this, [this] { showResults(search_->text()); });
        connect(search_, &QLineEdit::returnPressed, this, [this] { showResults(search_->text()); });

        // The old help window opened at a quarter of the screen, half its width and height.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Adding s.x() and s.y() keeps the window clear of panels at the left or top. An
            // available area of 1920 by 1040 at the origin gives a 960 by 520 window at (480,
            // 260).
            const QRect s = screen->availableGeometry();
            setGeometry(s.x() + s.width() / 4, s.y() + s.height() / 4, s.width() / 2, s.height() / 2);
        }
    }

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchField() const { return search_; }

    void showPage(const QString& name)
    {
        // Set on each call because the folder can change while the window is open; relative names
        // in the pages are looked up there.
        browser_->setSearchPaths({folder()});
        if (QFileInfo::exists(pagePath(name))) {
            browser_->setSource(QUrl::fromLocalFile(pagePath(name)));
        } else {
            browser_->setHtml(QStringLiteral("<p>The help pages were not found in %1.</p>").arg(folder().toHtmlEscaped()));
        }
    }

    void showResults(const QString& words)
    {
        const QStringList found = searchHelp(words);
        QString html = QStringLiteral("<h2>Search: %1</h2>").arg(words.toHtmlEscaped());
        if (found.isEmpty()) {
            html += QStringLiteral("<p>No topic holds these words.</p>");
        } else {
            html += QStringLiteral("<ul>");
            // Both values go into one arg() call, so a percent sequence in the URL is not mistaken
            // for the title's place marker.
            for (const QString& name : found)
                html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                            .arg(QUrl::fromLocalFile(pagePath(name)).toString(),
                                 pageTitle(readPage(name), name).toHtmlEscaped());
            html += QStringLiteral("</ul>");
        }
        browser_->setHtml(html);
    }

private:
    QLineEdit* search_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

QPointer<HelpWindow>& window()
{
    static QPointer<HelpWindow> w;
    return w;
}

// Never returns a null window. If the window's parent is destroyed, the window goes with it and
// the QPointer makes the next call start afresh.
HelpWindow& openWindow()
{
    QPointer<HelpWindow>& w = window();
    if (!w)
        w = new HelpWindow;
    // While a modal dialog runs every other window is blocked: the help window must belong to
    // that dialog to be read and scrolled.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = owner().data();
    // setParent() hides a widget, so it runs only when the parent really changes, and show() must
    // follow it. Qt::Window keeps the help a window of its own rather than a panel inside the
    // parent.
    if (w->parentWidget() != parent)
        w->setParent(parent, Qt::Window);
    w->show();
    w->raise();
    w->activateWindow();
    return *w;
}

} // namespace

void setHelpFolder(const QString& f)
{
    folder() = f;
}

QString helpFolder()
{
    return folder();
}

// An open help window stays with its present parent until the next openWindow().
void setHelpOwner(QWidget* o)
{
    owner() = o;
}

void showHelpTopic(int contextId)
{
    const QString name = topicName(contextId);
    openWindow().showPage(QFileInfo::exists(pagePath(name)) ? name : QStringLiteral("index.html"));
}

// A missing or empty page opens the contents in the full window instead of an empty popup.
void showHelpPopup(int contextId)
{
    QString html = readPage(topicName(contextId));
    if (html.isEmpty()) {
        showHelpContents();
        return;
    }
    QWhatsThis::showText(QCursor::pos(), html, owner().data());
}

void showHelpContents()
{
    openWindow().showPage(QStringLiteral("index.html"));
}

void showHelpSearch()
{
    HelpWindow& w = openWindow();
    // A new window has no source yet, so the contents fill it behind the search field; a page
    // already loaded is left alone.
    if (w.browser()->source().isEmpty())
        w.showPage(QStringLiteral("index.html"));
    w.searchField()->setFocus();
    w.searchField()->selectAll();
}

void closeHelp()
{
    if (window())
        window()->close();
}

// A word matches anywhere in the text, so "tax" also finds "taxes". Blank input returns no pages
// rather than all of them.
QStringList searchHelp(const QString& words)
{
    const QStringList wanted = words.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty())
        return found;
    QStringList pages = QDir(folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
    // The contents first, then the topics by number.
    std::sort(pages.begin(), pages.end(), [](const QString& a, const QString& b) {
        const bool ai = a == QStringLiteral("index.html"), bi = b == QStringLiteral("index.html");
        if (ai != bi)
            return ai;
        // Compared as numbers, "9.html" comes before "10.html", which plain text order would
        // reverse. A name that isn't a number counts as 0.
        return QFileInfo(a).baseName().toLongLong() < QFileInfo(b).baseName().toLongLong();
    });
    for (const QString& name : pages) {
        const QString text = plainText(readPage(name));
        const bool all = std::all_of(wanted.begin(), wanted.end(),
                                     [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
        if (all)
            found << name;
    }
    return found;
}

QTextBrowser* helpBrowser()
{
    // A closed window lives on until the event loop deletes it; the visibility test makes it count
    // as gone at once.
    return window() && window()->isVisible() ? window()->browser() : nullptr;
}

} // namespace plat
