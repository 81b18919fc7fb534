/*
 * Runs the report editor's window: menus, bars, ruler and status fields stand around a text
 * control that shares one document with editor_, and clicks become calls on either. Commands that
 * change the document directly must then tell the control, through documentReplaced() or edited(),
 * so that layout and buttons follow. In the other direction editor_ calls the window's port
 * methods to ask for file names, refresh the display or close, and showState() copies its state
 * into the widgets. SetupEditor() has to succeed before the window is shown. Closing passes
 * through done(), where finished_ makes sure the editor is closed once.
 */
#include "editor/ui/frmTenvoraNxEditor.h"

#include "core/InstallSettings.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/MenuSupport.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/DocumentTables.h"
#include "editor/EditorPrinting.h"
#include "editor/EditorImages.h"
#include "editor/PrintSettings.h"
#include "editor/StandingsUpload.h"
#include "editor/ui/EditorTextDialogs.h"
#include "editor/ui/frmBowlpswrd.h"
#include "editor/ui/frmMultipleCopies.h"
#include "editor/ui/frmPageDlg.h"
#include "editor/ui/frmPrintPreview.h"
#include "editor/ui/frmTableDlg.h"
#include "platform/Messages.h"
#include "platform/PrintSurface.h"
#include "platform/ui/Printers.h"
#include "setup/ui/frmConfigNx.h"
#include "platform/Twips.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextControl.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char kOpenFilter[] = "Rich Text Editor (Rich Text Format (*.rtf)|*.rtf|Microsoft Word (*.doc)|*.doc| & "
                           "Hypertext Markup Language (*.htm)|*.htm|Text Documents (*.txt)|*.txt";
const char kHtmFilter[] = "Hypertext Markup Language (*.htm)|*.htm";

// "description|pattern|..." as the file dialog's name filters: the description as it stands when
// it already names its pattern, else with the pattern in brackets.
QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // The parts are read in pairs, and a last description without a pattern is dropped. "Text
    // Documents (*.txt)|*.txt" keeps its description, while "Text|*.txt" would become "Text
    // (*.txt)", the form in which Qt finds the pattern in the brackets.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        out << (description.endsWith(QStringLiteral("(") + pattern + QStringLiteral(")"))
                    ? description
                    : description + QStringLiteral(" (") + pattern + QStringLiteral(")"));
    }
    return out;
}

// The Zoom menu's percentages in menu order. The editor counts the items from 1, so its item 10 is
// index 9 here, 100%. The loops in buildMenus() and showState() run to 14, so an added entry needs
// both raised.
constexpr int kZoomItems[] = {10, 20, 25, 50, 75, 80, 85, 90, 95, 100, 105, 110, 150, 200};

// The ruler: inches along the page's width at the control's zoom, the text band between the left
// and right margins lighter. Display only.
class EditorRuler : public QWidget {
public:
    // Keeps only references and reads both objects while painting. It notices no change by itself:
    // whoever changes the page, the zoom or the scroll position has to call update() on it.
    EditorRuler(DocumentEditor& editor, plat::TextControl& control, QWidget* parent)
        : QWidget(parent)
        , editor_(editor)
        , control_(control)
    {
        setFixedHeight(24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        const PageGeometry page = editor_.page();
        const QRect sheet = control_.pageRect(0);
        // Pixels for one twip, taken from the first page's rectangle, which already has the zoom
        // in it. A sheet 816 pixels wide for 12240 twips gives 1/15, so an inch of 1440 twips is
        // 96 pixels. Without a laid out page or a page width it stays 0, and only the background
        // is drawn.
        const double perTwip = sheet.width() > 0 && page.width > 0 ? sheet.width() / page.width : 0;
        if (perTwip <= 0)
            return;
        // The x of the paper's left edge. The viewport's offset inside the control is added
        // because the ruler spans the control's whole width, and the scroll value is taken off:
        // scrolled 50 pixels to the right, the zero moves 50 to the left.
        const int left = control_.viewport()->x() + sheet.x() - control_.horizontalScrollBar()->value();
        const auto at = [&](double twips) { return left + static_cast<int>(std::lround(twips * perTwip)); };
        p.fillRect(QRect(QPoint(at(0), 3), QPoint(at(page.width), height() - 4)), QColor(200, 200, 200));
        p.fillRect(QRect(QPoint(at(page.left), 3), QPoint(at(page.width - page.right), height() - 4)), Qt::white);
        p.setPen(Qt::black);
        // Ticks stand an eighth of an inch, 180 twips, apart: 8 pixels long at whole inches, 5 at
        // halves and 3 elsewhere. On a page of 12240 twips i runs to 68, which is 8.5 inches, so
        // the last number written is 8. The 0 is left out.
        const double step = plat::kTwipsPerInch / 8.0;
        for (int i = 0; i * step <= page.width; ++i) {
            const int x = at(i * step);
            const int tick = i % 8 == 0 ? 8 : (i % 4 == 0 ? 5 : 3);
            p.drawLine(x, height() - 4 - tick, x, height() - 4);
            if (i % 8 == 0 && i > 0)
                p.drawText(x + 2, 13, QString::number(i / 8));
        }
    }

private:
    DocumentEditor& editor_;
    plat::TextControl& control_;
};

} // namespace

// The order of building matters. The control must exist before the ruler and the connections,
// MenuBar before buildMenus(), and every menu before wireCommands(), which connects to them.
// editor_ gets this window as its port while none of the widgets exist yet.
frmTenvoraNxEditor::frmTenvoraNxEditor(QWidget* parent)
    : QDialog(parent)
    , editor_(this)
{
    setObjectName(QStringLiteral("frmTenvoraNxEditor"));
    setWindowTitle(QStringLiteral("Untitled"));
    setAccessibleName(QStringLiteral("Tenvora Editor"));
    setSizeGripEnabled(true);

    TXTextControl1 = new plat::TextControl(this);
    TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
    TXTextControl1->setAccessibleName(QStringLiteral("Document"));
    // Control and editor work on the same document object, so neither needs a copy of the other's
    // changes. What the control does need is notice that its layout is stale.
    TXTextControl1->setDocument(editor_.sharedDocument());

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    buildMenus();
    buildToolBar();
    buildButtonBar();

    TXRuler1 = new EditorRuler(editor_, *TXTextControl1, this);
    TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
    TXRuler1->setAccessibleName(QStringLiteral("Ruler"));

    TXStatusBar1 = new QStatusBar(this);
    TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
    TXStatusBar1->setAccessibleName(QStringLiteral("Status Bar"));
    TXStatusBar1->setSizeGripEnabled(false);
    const auto field = [this](QLabel*& label, const char* name, int stretch) {
        label = new QLabel(TXStatusBar1);
        label->setObjectName(QString::fromLatin1(name));
        // The accessible name is the object name without its first three letters: "lblPage" is
        // read out as "Page".
        label->setAccessibleName(QString::fromLatin1(name).mid(3));
        TXStatusBar1->addWidget(label, stretch);
    };
    field(lblPage, "lblPage", 2);
    field(lblLine, "lblLine", 1);
    field(lblColumn, "lblColumn", 1);
    field(lblInsert, "lblInsert", 1);
    field(lblZoom, "lblZoom", 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Toolbar1);
    layout->addWidget(TXButtonBar1);
    layout->addWidget(TXRuler1);
    layout->addWidget(TXTextControl1, 1);
    layout->addWidget(TXStatusBar1);

    // The window sees every key before the text: Esc closes it from anywhere.
    connect(TXTextControl1, &plat::TextControl::keyDown, this, [this](QKeyEvent* key, bool* handled) {
        // This handler is connected before the one in connectPrinting(), so it runs first, and the
        // later one can see that the key was handled. Only a bare Esc counts; with Shift or Ctrl
        // the key goes on to the text. reject() leads to done(), so the editor is closed properly.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            *handled = true;
            reject();
        }
    });
    connect(TXTextControl1, &plat::TextControl::statusChanged, this, [this] {
        showStatus();
        showButtonBar();
        EnableToolbarButtons();
        TXRuler1->update();
    });
    // Scrolling sideways moves the ruler's zero, so each new value repaints it. qOverload picks
    // the update() without arguments, as QWidget has several.
    connect(TXTextControl1->horizontalScrollBar(), &QScrollBar::valueChanged, TXRuler1, qOverload<>(&QWidget::update));
    connectPrinting();
    wireCommands();
    resize(1000, 700);
}

frmTenvoraNxEditor::~frmTenvoraNxEditor() = default;

// Finds an item by "menu|caption" exactly as addItem() stored it, ampersands included, as in
// "View|&Ruler". An unknown key gives null. A changed caption therefore has to be changed in each
// key that spells it, above all for the Grid lines and Hide Popup Instructions items, whose
// handlers use the result directly.
QAction* frmTenvoraNxEditor::item(const QString& menuAndCaption) const
{
    const auto it = items.find(menuAndCaption);
    return it == items.end() ? nullptr : it->second;
}

// Files the action under key and caption, which together are also its object name. The key must
// keep equal captions apart: "Table Delete|&Table" and "Table Select|&Table" share their caption,
// and under one key the second would replace the first in items.
QAction* frmTenvoraNxEditor::addItem(QMenu* menu, const QString& key, const QString& caption,
                                     const std::function<void()>& act)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(key + QStringLiteral("|") + caption);
    items[key + QStringLiteral("|") + caption] = action;
    connect(action, &QAction::triggered, this, [act] { act(); });
    return action;
}

void frmTenvoraNxEditor::buildMenus()
{
    mnuFile = MenuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    const QString f = QStringLiteral("File");
    addItem(mnuFile, f, QStringLiteral("&New"), [this] { mnuFileNew_Click(); });
    addItem(mnuFile, f, QStringLiteral("&Open..."), [this] { mnuFileOpen_Click(); });
    addItem(mnuFile, f, QStringLiteral("&Save"), [this] { mnuFileSave_Click(); });
    addItem(mnuFile, f, QStringLiteral("Sa&ve As..."), [this] { mnuFileSaveAs_Click(); });
    addItem(mnuFile, f, QStringLiteral("Save As Htm..."), [this] { mnuFileSaveAsHtm_Click(); });
    mnuFile->addSeparator();
    addItem(mnuFile, f, QStringLiteral("Page Se&tup..."), [this] { mnuFilePageSetup_Click(); });
    addItem(mnuFile, f, QStringLiteral("P&rint Preview"), [this] { mnuFilePrintPreview_Click(); });
    addItem(mnuFile, f, QStringLiteral("&Print..."), [this] { FilePrint(); });
    addItem(mnuFile, f, QStringLiteral("&Print Setup"), [this] { PrintSetup(); });
    mnuFile->addSeparator();
    addItem(mnuFile, f, QStringLiteral("E&xit"), [this] { mnuFileExit_Click(); });

    mnuEdit = MenuBar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    const QString e = QStringLiteral("Edit");
    // The Undo, Redo and Delete handlers hold this reference as long as the window lives, so the
    // editor has to go on using this same document object and refill it, not swap it for another.
    plat::TextDocument& doc = editor_.document();
    // Makes a menu handler from a document operation that takes no arguments. The operation goes
    // past the control, so the control is told afterwards to lay the text out again, and the
    // buttons follow because undo and selection may have changed.
    const auto edit = [this, &doc](void (plat::TextDocument::*op)()) {
        return [this, &doc, op] {
            (doc.*op)();
            TXTextControl1->documentReplaced();
            EnableToolbarButtons();
        };
    };
    addItem(mnuEdit, e, QStringLiteral("&Undo"), edit(&plat::TextDocument::undo))->setShortcut(QKeySequence::Undo);
    addItem(mnuEdit, e, QStringLiteral("&Redo"), edit(&plat::TextDocument::redo))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    mnuEdit->addSeparator();
    addItem(mnuEdit, e, QStringLiteral("Cu&t"), [this] { EditCutProc(); })->setShortcut(QKeySequence::Cut);
    addItem(mnuEdit, e, QStringLiteral("&Copy"), [this] { EditCopyProc(); })->setShortcut(QKeySequence::Copy);
    addItem(mnuEdit, e, QStringLiteral("&Paste"), [this] { EditPasteProc(); })->setShortcut(QKeySequence::Paste);
    addItem(mnuEdit, e, QStringLiteral("&Delete"), edit(&plat::TextDocument::deleteSelection))
        ->setShortcut(QKeySequence::Delete); // the text control keeps Del for itself while it has the focus
    mnuEdit->addSeparator();
    addItem(mnuEdit, e, QStringLiteral("&Find..."), [this] { mnuEditFind_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addItem(mnuEdit, e, QStringLiteral("&Replace..."), [this] { mnuEditReplace_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuEdit->addSeparator();
    // Selecting changes no text, so a repaint of the viewport is enough here and the layout is
    // kept.
    addItem(mnuEdit, e, QStringLiteral("Select &All"), [this] {
        editor_.EditSelectAll();
        TXTextControl1->viewport()->update();
        EnableToolbarButtons();
    })->setShortcut(QKeySequence::SelectAll);

    mnuView = MenuBar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    const QString v = QStringLiteral("View");
    // The editor's view modes used here are 0 and 2. Qt flips the tick of a checkable item at the
    // click; showState() later sets it from the mode the editor really has, so choosing the
    // current mode again cannot leave it unticked once the state is shown.
    addItem(mnuView, v, QStringLiteral("&Normal"), [this] { editor_.setViewMode(0); })->setCheckable(true);
    addItem(mnuView, v, QStringLiteral("&Centered Page Layout"), [this] { editor_.setViewMode(2); })
        ->setCheckable(true);
    mnuView->addSeparator();
    const std::pair<const char*, EditorBar> bars[] = {{"&Tool Bar", EditorBar::ToolBar},
                                                      {"P&aragraph Bar", EditorBar::ParaBar},
                                                      {"&Ruler", EditorBar::Ruler},
                                                      {"&Status Bar", EditorBar::StatusBar}};
    // bar is copied into a new variable of the lambda because C++17 does not allow a structured
    // binding to be captured directly.
    for (const auto& [caption, bar] : bars)
        addItem(mnuView, v, QString::fromLatin1(caption), [this, bar = bar] { editor_.toggleBar(bar); })
            ->setCheckable(true);
    // The control holds this setting itself and the editor knows nothing of it, so the handler has
    // to call showState() to get the tick right.
    addItem(mnuView, v, QStringLiteral("C&ontrol Characters"), [this] {
        TXTextControl1->setShowControlChars(!TXTextControl1->showControlChars());
        showState();
    })->setCheckable(true);
    QMenu* zoom = mnuView->addMenu(QStringLiteral("&Zoom"));
    zoom->setObjectName(QStringLiteral("mnuZoom"));
    for (int i = 0; i < 14; ++i) {
        const int percent = kZoomItems[i];
        addItem(zoom, v, QString::number(percent) + u'%', [this, percent] {
            editor_.setZoom(static_cast<int16_t>(percent));
            ZoomCheck();
        })->setCheckable(true);
    }

    mnuAllPrintouts = MenuBar->addMenu(QStringLiteral("&All Printouts"));
    mnuAllPrintouts->setObjectName(QStringLiteral("mnuAllPrintouts"));
    // The numbers of the main window's Print menu.
    const std::pair<int, const char*> printouts[] = {
        {1, "&Standing Sheet"},      {2, "Print &True Recap Sheet"},    {3, "Classic &Recap Sheet"},
        {4, "&Alternate Standing Sheet"}, {5, "Sc&ore Sheets"},        {7, "&Final Averages"},
        {8, "&Most Improved Bowler"}, {9, "&Individual Recap Sheets"}, {12, "&Handicap Sheets"},
        {13, "A&verage Sheets"},      {14, "S&chedule"},               {15, "&Lane Efficiency Report"},
        {17, "&Team Captains"},       {18, "Bowlers and &Nicknames"},  {19, "Readme F&ile"}};
    // The numbers have gaps: 6, 10, 11 and 16 have no item here. The handler is therefore given
    // the number from the pair and not the position in the list.
    for (const auto& [number, caption] : printouts)
        addItem(mnuAllPrintouts, QStringLiteral("All Printouts"), QString::fromLatin1(caption),
                [this, number = number] { mnuAllPrintouts_Click(number); });

    // Called at this point because the menu bar shows its menus in the order they are added:
    // Upload and Utilities come after All Printouts and before Printer/Page Options.
    buildUploadMenus();

    mnuPageOptions = MenuBar->addMenu(QStringLiteral("&Printer/Page Options"));
    mnuPageOptions->setObjectName(QStringLiteral("mnuPageOptions"));
    const QString o = QStringLiteral("Printer/Page Options");
    addItem(mnuPageOptions, o, QStringLiteral("Print Standings or Alt Standings in Color"), [this] {
        mnuColorStandings_Click();
    })->setCheckable(true);
    // CTRL+ENTER is only part of the caption, no shortcut is set. The key itself reaches the text
    // control, and connectPrinting() listens to it there.
    addItem(mnuPageOptions, o, QStringLiteral("&Insert Page Break At Cursor            CTRL+ENTER"),
            [this] { mnuInsertPageBreak_Click(); });
    addItem(mnuPageOptions, o, QStringLiteral("&Remove Forced Page Breaks"), [this] { RemovePageBreaks(); });
    addItem(mnuPageOptions, o, QStringLiteral("Pause &Between Pages"), [this] { mnuPauseBetweenPages_Click(); })
        ->setCheckable(true);
    addItem(mnuPageOptions, o, QStringLiteral("&Page Setup"), [this] { mnuPageSetup_Click(); });
    addItem(mnuPageOptions, o, QStringLiteral("&Use Legal Size Paper"), [this] { mnuLegal_Click(); })
        ->setCheckable(true);
    addItem(mnuPageOptions, o, QStringLiteral("&LandScape"), [this] { mnuLandScape_Click(); })->setCheckable(true);
    mnuPageOptions->addSeparator();
    addItem(mnuPageOptions, o, QStringLiteral("Set Page Settings to Defaults for This Page"),
            [this] { mnuDefaultsThisPage_Click(); });
    addItem(mnuPageOptions, o, QStringLiteral("Set Page Settings to Defaults for All pages"),
            [this] { mnuDefaultsAllPages_Click(); });

    mnuFormat = MenuBar->addMenu(QStringLiteral("F&ormat"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    const QString fm = QStringLiteral("Format");
    addItem(mnuFormat, fm, QStringLiteral("&Character..."), [this] { mnuFormatCharacter_Click(); });
    addItem(mnuFormat, fm, QStringLiteral("&Text Color..."), [this] { FormatColorProc(1); });
    addItem(mnuFormat, fm, QStringLiteral("&Background Color..."), [this] { FormatColorProc(2); });

    mnuTable = MenuBar->addMenu(QStringLiteral("Ta&ble"));
    mnuTable->setObjectName(QStringLiteral("mnuTable"));
    QMenu* insert = mnuTable->addMenu(QStringLiteral("&Insert"));
    const QString ti = QStringLiteral("Table Insert");
    // Each table command acts on the table that holds the caret; outside one it does nothing.
    const auto table = [this](bool (*op)(plat::TextDocument&)) {
        // op is a plain function pointer, so only functions and lambdas without captures fit. Its
        // bool result is not used: edited() refreshes the window whether or not a table was
        // changed.
        return [this, op] {
            op(editor_.document());
            edited();
        };
    };
    addItem(insert, ti, QStringLiteral("&Table..."), [this] { mnuTableInsertTable_Click(); });
    // For InsertColumn() false means left of the caret's column and true right of it; for
    // InsertRow() false is above and true below.
    addItem(insert, ti, QStringLiteral("Column to the &Left"), table([](plat::TextDocument& d) {
                return tables::InsertColumn(d, false);
            }));
    addItem(insert, ti, QStringLiteral("Column to the &Right"), table([](plat::TextDocument& d) {
                return tables::InsertColumn(d, true);
            }));
    addItem(insert, ti, QStringLiteral("Row &Above"), table([](plat::TextDocument& d) {
                return tables::InsertRow(d, false);
            }));
    addItem(insert, ti, QStringLiteral("Row &Below"), table([](plat::TextDocument& d) {
                return tables::InsertRow(d, true);
            }));
    QMenu* remove = mnuTable->addMenu(QStringLiteral("&Delete"));
    const QString td = QStringLiteral("Table Delete");
    addItem(remove, td, QStringLiteral("&Table"), table(&tables::DeleteTable));
    addItem(remove, td, QStringLiteral("&Column"), table(&tables::DeleteColumn));
    addItem(remove, td, QStringLiteral("&Rows"), table(&tables::DeleteRows));
    QMenu* select = mnuTable->addMenu(QStringLiteral("&Select"));
    const QString ts = QStringLiteral("Table Select");
    addItem(select, ts, QStringLiteral("&Table"), table(&tables::SelectTable));
    addItem(select, ts, QStringLiteral("&Row"), table(&tables::SelectRow));
    addItem(select, ts, QStringLiteral("&Cell"), table(&tables::SelectCell));
    mnuTable->addSeparator();
    // showState() does not cover this item, so the handler sets the tick itself, from the
    // control's value after the change.
    QAction* grid = addItem(mnuTable, QStringLiteral("Table"), QStringLiteral("&Grid lines"), [this] {
        TXTextControl1->setTableGridLines(!TXTextControl1->tableGridLines());
        item(QStringLiteral("Table|&Grid lines"))->setChecked(TXTextControl1->tableGridLines());
    });
    grid->setCheckable(true);
    addItem(mnuTable, QStringLiteral("Table"), QStringLiteral("&Properties..."), [this] { mnuTableProperties_Click(); });

    mnuHelp = MenuBar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    const QString h = QStringLiteral("Help");
    addItem(mnuHelp, h, QStringLiteral("&Tenvora Editor Help"), [] { ShowHelpTopic(11540); });
    addItem(mnuHelp, h, QStringLiteral("&Help Resizing, Moving and Deleting Images"), [] { ShowImageHelp(); });
    addItem(mnuHelp, h, QStringLiteral("&Uploading to ") + StandingsSiteName(), [] { ShowHelpTopic(11450); });
}

void frmTenvoraNxEditor::buildToolBar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAccessibleName(QStringLiteral("Tool Bar"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Button {
        const char* key;
        const char* tip;
    };
    // The key identifies a button in three places: here, in Toolbar1_ButtonClick(), which branches
    // on it, and for some in EnableToolbarButtons(), which looks it up. A renamed key must be
    // changed in all of them. It is also the caption, except for PrintPreview, shown as "Preview".
    const Button all[] = {{"Exit", ""},
                          {"New", ""},
                          {"Open", ""},
                          {"Save", ""},
                          {"Print", ""},
                          {"PrintPreview", "Print Preview"},
                          {"Cut", ""},
                          {"Copy", ""},
                          {"Paste", ""},
                          {"Undo", ""},
                          {"Redo", ""},
                          {"Find", ""},
                          {"More Lines", "Add more space between each line"},
                          {"Less Lines", "Remove some space between each line"},
                          {"Default Line Space", "Set the line spacing to the default setting"},
                          {"Images", "Inserts image at the current cursor location"},
                          {"Calculator", "Brings up a calculator"}};
    for (const Button& b : all) {
        const QString key = QString::fromLatin1(b.key);
        QAction* action = Toolbar1->addAction(key == u"PrintPreview" ? QStringLiteral("Preview") : key);
        action->setObjectName(key);
        if (*b.tip)
            action->setToolTip(QString::fromLatin1(b.tip));
        // The tool bar makes the button widget itself when the action is added, so names for it
        // can be set only now. A button without a tip is read out by its key.
        if (QWidget* w = Toolbar1->widgetForAction(action)) {
            w->setObjectName(QStringLiteral("Toolbar1_") + key);
            w->setAccessibleName(*b.tip ? QString::fromLatin1(b.tip) : key);
        }
        buttons[key] = action;
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        // The separators give the groups Exit to Save, Print to Paste, Undo with Redo, Find alone,
        // and the rest.
        if (key == u"Save" || key == u"Find" || key == u"Paste" || key == u"Redo")
            Toolbar1->addSeparator();
    }
}

void frmTenvoraNxEditor::buildButtonBar()
{
    TXButtonBar1 = new QToolBar(this);
    TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
    TXButtonBar1->setAccessibleName(QStringLiteral("Paragraph Bar"));

    cboFont = new QFontComboBox(TXButtonBar1);
    cboFont->setObjectName(QStringLiteral("cboFont"));
    cboFont->setAccessibleName(QStringLiteral("Font"));
    cboFont->setEditable(false);
    TXButtonBar1->addWidget(cboFont);
    // showing_ is true while showButtonBar() writes the caret's format into the bar. Without the
    // test a mere move of the caret would send that font back as a change, and with nothing
    // selected formatChange() would give it to the whole text.
    connect(cboFont, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (!showing_)
            formatChange([&] { editor_.setFontName(font.family()); });
    });

    cboSize = new QComboBox(TXButtonBar1);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->setAccessibleName(QStringLiteral("Font Size"));
    cboSize->setEditable(true);
    for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48})
        cboSize->addItem(QString::number(size));
    TXButtonBar1->addWidget(cboSize);
    // Both a picked entry and Enter in the box end here. " 12 " is trimmed and taken as 12, and
    // 10.5 is taken too; "abc", 0.5 or 2000 only beep, and showButtonBar() puts the size at the
    // caret back into the box.
    const auto applySize = [this] {
        if (showing_)
            return;
        bool ok = false;
        const double size = cboSize->currentText().trimmed().toDouble(&ok);
        if (!ok || size < 1 || size > 1638) {
            plat::Beep();
            showButtonBar();
            return;
        }
        formatChange([&] { editor_.setFontSize(size); });
    };
    connect(cboSize, &QComboBox::activated, this, applySize);
    connect(cboSize->lineEdit(), &QLineEdit::returnPressed, this, applySize);

    // Makes one checkable format button. apply is taken by value, so each button keeps its own
    // copy after this method has returned. clicked comes from the user and not from setChecked(),
    // so showing a format does not apply it.
    const auto toggle = [this](QToolButton*& button, const char* name, const char* text, const char* accessible,
                               auto apply) {
        button = new QToolButton(TXButtonBar1);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(text));
        button->setAccessibleName(QString::fromLatin1(accessible));
        button->setCheckable(true);
        TXButtonBar1->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, apply](bool on) {
            if (!showing_)
                formatChange([&] { apply(on); });
        });
    };
    toggle(cmdBold, "cmdBold", "B", "Bold", [this](bool on) { editor_.setBold(on); });
    toggle(cmdItalic, "cmdItalic", "I", "Italic", [this](bool on) { editor_.setItalic(on); });
    toggle(cmdUnderline, "cmdUnderline", "U", "Underline", [this](bool on) { editor_.setUnderline(on); });
    QFont boldFont = cmdBold->font();
    boldFont.setBold(true);
    cmdBold->setFont(boldFont);
    QFont italicFont = cmdItalic->font();
    italicFont.setItalic(true);
    cmdItalic->setFont(italicFont);
    QFont underlineFont = cmdUnderline->font();
    underlineFont.setUnderline(true);
    cmdUnderline->setFont(underlineFont);
    TXButtonBar1->addSeparator();

    const std::pair<const char*, plat::Alignment> aligns[] = {{"Left", plat::Alignment::Left},
                                                              {"Centre", plat::Alignment::Centre},
                                                              {"Right", plat::Alignment::Right},
                                                              {"Justify", plat::Alignment::Justify}};
    // The order Left, Centre, Right, Justify must match the table in showButtonBar(), which
    // presses cmdAlign[i] by position. The buttons form no exclusive group; it is the refresh at
    // the end of formatChange() that releases the others, and that keeps the current one down when
    // it is clicked again.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(TXButtonBar1);
        const QString name = QString::fromLatin1(aligns[i].first);
        button->setObjectName(QStringLiteral("cmdAlign") + name);
        button->setText(name);
        button->setAccessibleName(QStringLiteral("Align ") + name);
        button->setCheckable(true);
        TXButtonBar1->addWidget(button);
        cmdAlign[i] = button;
        const plat::Alignment alignment = aligns[i].second;
        connect(button, &QToolButton::clicked, this, [this, alignment] {
            if (!showing_)
                formatChange([&] { editor_.document().setAlignment(alignment); });
        });
    }
}

// ---- The start ----

bool frmTenvoraNxEditor::SetupEditor()
{
    // The layout is brought up to date first, because showState() reads page count and caret place
    // from the control. The window is refreshed even when the opening failed; the caller decides
    // by the result whether to show it.
    const bool opened = editor_.SetupEditor();
    TXTextControl1->documentReplaced();
    showState();
    EnableToolbarButtons();
    return opened;
}

void ShowDocumentEditor()
{
    // The window lives on this function's stack and runs modally, so the function returns only
    // after the closing. On a failed setup it is destroyed without having been shown.
    frmTenvoraNxEditor window(MainFormIfLoaded());
    if (!window.SetupEditor())
        return;
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    plat::RunModal(window);
}

// ---- The File menu and the tool bar ----

void frmTenvoraNxEditor::mnuFileNew_Click()
{
    editor_.FileNew();
}

void frmTenvoraNxEditor::mnuFileOpen_Click()
{
    editor_.FileOpen(true);
}

void frmTenvoraNxEditor::mnuFileSave_Click()
{
    // editorStateChanged() refreshes title, ticks and bars but not the enabled state of the tool
    // bar, so the save commands do that themselves.
    editor_.FileSave();
    EnableToolbarButtons();
}

void frmTenvoraNxEditor::mnuFileSaveAs_Click()
{
    editor_.FileSaveAs();
    EnableToolbarButtons();
}

void frmTenvoraNxEditor::mnuFileSaveAsHtm_Click()
{
    editor_.FileSaveAsHtm();
    EnableToolbarButtons();
}

void frmTenvoraNxEditor::mnuFileExit_Click()
{
    // done() comes first, so the editor is closed before the pictures are removed. The window
    // object still exists afterwards, since ShowDocumentEditor() holds it until its modal call
    // returns.
    done(QDialog::Accepted);
    RemoveGif();
}

void frmTenvoraNxEditor::Toolbar1_ButtonClick(const QString& key)
{
    // These two skip the common ending because both finish in showPrinted(), which does its own
    // refresh.
    if (key == u"Print" || key == u"PrintPreview") {
        key == u"Print" ? FilePrint() : mnuFilePrintPreview_Click();
        return;
    }
    plat::TextDocument& doc = editor_.document();
    // Exit returns as well: the ending below would work on a document that has just been closed.
    if (key == u"Exit") {
        mnuFileExit_Click();
        return;
    }
    if (key == u"New") {
        editor_.FileNew();
    } else if (key == u"Open") {
        editor_.FileOpen(false);
    } else if (key == u"Save") {
        editor_.FileSaveProc();
    } else if (key == u"Cut") {
        EditCutProc();
    } else if (key == u"Copy") {
        EditCopyProc();
    } else if (key == u"Paste") {
        EditPasteProc();
    } else if (key == u"Undo") {
        doc.undo();
    } else if (key == u"Redo") {
        doc.redo();
    } else if (key == u"Find") {
        mnuEditFind_Click();
    } else if (key == u"More Lines" || key == u"Less Lines" || key == u"Default Line Space") {
        LineSpacingButton(key);
    } else if (key == u"Calculator") {
        ShowCalculator();
        RetCode = 0;
    } else if (key == u"Images") {
        // The picture help follows as soon as a file was chosen, even if that file could not be
        // inserted.
        if (InsertPicture())
            ShowImageHelp();
        // A cancelled dialog leaves 27 in RetCode; it is cleared so that later code does not take
        // it for its own cancel.
        RetCode = 0;
    }
    // The common ending undoes what LineSpacingButton() switched off, the visible text and the
    // spacing setting, and it runs for the other keys too. finished_ guards it in case the window
    // was closed while a command ran.
    if (!finished_) {
        editor_.setTextVisible(true);
        doc.setSpacingSetting(true);
        TXTextControl1->documentReplaced();
        EnableToolbarButtons();
    }
}

void frmTenvoraNxEditor::EnableToolbarButtons()
{
    // Needs buildToolBar() to have run, since at() accepts only keys already added. Cut and Copy
    // share one condition because both need something to copy. Buttons not named here, such as New
    // and Exit, stay enabled.
    const plat::TextDocument& doc = editor_.document();
    for (const char* key : {"Save", "Print", "PrintPreview", "Find"})
        buttons.at(QString::fromLatin1(key))->setEnabled(true);
    buttons.at(QStringLiteral("Cut"))->setEnabled(doc.canCopy());
    buttons.at(QStringLiteral("Copy"))->setEnabled(doc.canCopy());
    buttons.at(QStringLiteral("Paste"))->setEnabled(doc.canPaste());
    buttons.at(QStringLiteral("Undo"))->setEnabled(doc.canUndo());
    buttons.at(QStringLiteral("Redo"))->setEnabled(doc.canRedo());
}

void frmTenvoraNxEditor::SizeTxtControl()
{
    // The layout gives the text control whatever height the visible bars leave.
    if (layout())
        layout()->activate();
}

void frmTenvoraNxEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeTxtControl();
}

// ---- What the window shows ----

void frmTenvoraNxEditor::showState()
{
    // State goes one way here, from editor and control into the widgets. setChecked() on an action
    // does not emit triggered, so setting the ticks runs no command.
    setWindowTitle(editor_.caption());
    const auto check = [this](const QString& key, bool on) {
        if (QAction* a = item(key))
            a->setChecked(on);
    };
    const std::pair<QWidget*, EditorBar> bars[] = {{Toolbar1, EditorBar::ToolBar},
                                                   {TXButtonBar1, EditorBar::ParaBar},
                                                   {TXRuler1, EditorBar::Ruler},
                                                   {TXStatusBar1, EditorBar::StatusBar}};
    bool sized = false;
    // isVisibleTo() tells whether a bar would show if the window did. isVisible() would be false
    // for each bar before the window opens, and the comparison would then be wrong for every bar
    // that is switched on.
    for (const auto& [bar, which] : bars) {
        if (bar && bar->isVisibleTo(this) != editor_.barChecked(which)) {
            bar->setVisible(editor_.barChecked(which));
            sized = true;
        }
    }
    check(QStringLiteral("View|&Tool Bar"), editor_.barChecked(EditorBar::ToolBar));
    check(QStringLiteral("View|P&aragraph Bar"), editor_.barChecked(EditorBar::ParaBar));
    check(QStringLiteral("View|&Ruler"), editor_.barChecked(EditorBar::Ruler));
    check(QStringLiteral("View|&Status Bar"), editor_.barChecked(EditorBar::StatusBar));
    check(QStringLiteral("View|&Normal"), editor_.viewMode() == 0);
    check(QStringLiteral("View|&Centered Page Layout"), editor_.viewMode() == 2);
    check(QStringLiteral("View|C&ontrol Characters"), TXTextControl1->showControlChars());
    // For i = 9 the key becomes "View|100%", ticked when zoomItem() is 10. A number outside 1 to
    // 14 leaves all of them without a tick.
    for (int i = 0; i < 14; ++i)
        check(QStringLiteral("View|%1%").arg(kZoomItems[i]), editor_.zoomItem() == i + 1);
    check(QStringLiteral("Printer/Page Options|Print Standings or Alt Standings in Color"), editor_.colorMark());
    check(QStringLiteral("Printer/Page Options|Pause &Between Pages"), editor_.pauseMark());
    check(QStringLiteral("Printer/Page Options|&Use Legal Size Paper"), editor_.legalMark());
    check(QStringLiteral("Printer/Page Options|&LandScape"), editor_.landscapeMark());

    // View mode and zoom go into the control before the ruler and the status bar are refreshed, as
    // both read the result from it. The layout is worked out again only if a bar appeared or went.
    TXTextControl1->setViewMode(editor_.viewMode() == 0 ? plat::ViewMode::Normal : plat::ViewMode::PageLayout);
    TXTextControl1->setZoom(editor_.zoom());
    TXTextControl1->setVisible(editor_.textVisible());
    if (sized)
        SizeTxtControl();
    TXRuler1->update();
    showButtonBar();
    showStatus();
}

void frmTenvoraNxEditor::showButtonBar()
{
    // Does nothing before the bar is built, and nothing during a format change: then the whole
    // text may be selected for a moment, and the bar would show that instead of the caret's
    // format.
    if (!cboFont || TXTextControl1->isFormatChanging())
        return;
    // While this is set, the bar's own signals are ignored. A return added before it is cleared
    // again would leave the bar deaf to the user.
    showing_ = true;
    const plat::TextDocument& doc = editor_.document();
    const QString font = doc.fontName();
    if (!font.isEmpty())
        cboFont->setCurrentFont(QFont(font));
    // A size that is not above 0 empties the box, whereas an empty font name leaves the font list
    // as it was.
    const double size = doc.fontSize();
    cboSize->setEditText(size > 0 ? QString::number(size) : QString());
    // Only FontState::On presses a button; any other state shows it released, so the next click
    // switches the format on.
    cmdBold->setChecked(doc.bold() == plat::FontState::On);
    cmdItalic->setChecked(doc.italic() == plat::FontState::On);
    cmdUnderline->setChecked(doc.underline() == plat::FontState::On);
    const plat::Alignment alignment = doc.alignment();
    const plat::Alignment order[] = {plat::Alignment::Left, plat::Alignment::Centre, plat::Alignment::Right,
                                     plat::Alignment::Justify};
    for (int i = 0; i < 4; ++i)
        cmdAlign[i]->setChecked(alignment == order[i]);
    showing_ = false;
}

void frmTenvoraNxEditor::showStatus()
{
    // The constructor makes the labels late, and a refresh before that has nowhere to write. The
    // column counts from 0 in the control and from 1 on screen, so column 0 reads "Col 1"; page
    // and line are shown as they come.
    if (!lblPage)
        return;
    const plat::CaretPlace place = TXTextControl1->caretPlace();
    lblPage->setText(QStringLiteral("Page %1 of %2").arg(place.page).arg(TXTextControl1->pageCount()));
    lblLine->setText(QStringLiteral("Line %1").arg(place.line));
    lblColumn->setText(QStringLiteral("Col %1").arg(place.column + 1));
    lblInsert->setText(TXTextControl1->overwrite() ? QStringLiteral("OVR") : QStringLiteral("INS"));
    lblZoom->setText(QStringLiteral("%1%").arg(TXTextControl1->zoom()));
}

void frmTenvoraNxEditor::formatChange(const std::function<void()>& change)
{
    // The change applies to all text when nothing is selected; the selection made for it goes again.
    TXTextControl1->beginFormatChange();
    // Decided once before the change, so the same answer governs both the selecting and the
    // collapsing. A selection made by the user is left standing.
    const bool whole = !editor_.hasSelection();
    if (whole)
        editor_.selectAll();
    change();
    if (whole)
        editor_.collapseSelection();
    // Has to come before showButtonBar(), which returns at once while a format change is open. The
    // focus goes back to the text so that typing can go on after a click in the bar.
    TXTextControl1->endFormatChange();
    TXTextControl1->setFocus();
    showButtonBar();
    TXRuler1->update();
}

// ---- Pictures ----

bool frmTenvoraNxEditor::InsertPicture()
{
    QFileDialog dialog(this, QStringLiteral("Insert Image"));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setNameFilters(ImageFileFilters());
    // value(0) gives an empty text when the list of filters is empty, so no index can be out of
    // range.
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.setDirectory(ClipArtStartFolder(Clipart().Folder, QDir::currentPath()));
    const bool chosen = plat::RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    bool inserted = false;
    if (chosen) {
        // The picture is placed the inset in from the left and the same distance below the top of
        // what is visible. Scrolled down to 20000 twips, it lands at 20000 plus the inset and so
        // in view, not on the first page.
        const QPointF at(kImageInsetTwips, TXTextControl1->visibleTop() + kImageInsetTwips);
        inserted = InsertImage(editor_.document(), dialog.selectedFiles().first(), at);
    } else {
        RetCode = 27; // cancelled: nothing is said
    }
    GoToLeagueFolder();
    // Runs after a cancel or a failed insertion as well; the extra repaint is asked for only when
    // a picture went in.
    TXTextControl1->documentReplaced();
    if (inserted)
        TXTextControl1->viewport()->update();
    // Tells that a file was chosen, not that it was inserted; Toolbar1_ButtonClick() decides by it
    // whether to show the help.
    return chosen;
}

// ---- EditorWindowPort ----

QString frmTenvoraNxEditor::askFile(const QString& title, const QString& filter, const QString& suffix,
                                    const QString& fileName, bool save)
{
    // Shared by the open and save questions. An empty result means cancelled, and the callers pass
    // it on unchanged. Saving accepts a name that does not exist yet, opening does not. The suffix
    // is added to a name typed without one: with "Rtf", "List" becomes "List.Rtf".
    QFileDialog dialog(this, title);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setDirectory(QDir::currentPath());
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // Cancel is never reported.
    if (plat::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString frmTenvoraNxEditor::askOpenFileName()
{
    return askFile(QStringLiteral("Open"), QString::fromLatin1(kOpenFilter), QString(), QString(), false);
}

QString frmTenvoraNxEditor::askSaveFileName()
{
    return askFile(QStringLiteral("Save As"), QString::fromLatin1(kOpenFilter), QStringLiteral("Rtf"), QString(),
                   true);
}

QString frmTenvoraNxEditor::askSaveHtmFileName()
{
    return askFile(QStringLiteral("Save As Htm"), QString::fromLatin1(kHtmFilter), QStringLiteral("Htm"),
                   QStringLiteral("Screen.Htm"), true);
}

// Port call for new content in the shared document. Title, ticks and bars are not touched here;
// they follow through editorStateChanged().
void frmTenvoraNxEditor::documentReplaced()
{
    TXTextControl1->documentReplaced();
    EnableToolbarButtons();
}

void frmTenvoraNxEditor::editorStateChanged()
{
    showState();
}

// A window not yet shown needs no closing, as ShowDocumentEditor() drops it when the setup reports
// failure. A visible one is closed through the event queue, so the editor call that asked for it
// can return before finish() closes that same editor.
void frmTenvoraNxEditor::closeWindow()
{
    // The opening failed: the closing keeps nothing (DocumentEditor knows), the window goes.
    if (isVisible())
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
}

// ---- The closing ----

void frmTenvoraNxEditor::finish()
{
    // The flag is set before Close(), so a callback from the closing that leads here again returns
    // at once. The tool bar ending, showPrinted() and closeEvent() read it too, to know that the
    // document is finished with.
    if (finished_)
        return;
    finished_ = true;
    editor_.Close();
}

// "Exit", Esc and the close box all arrive at this override, so the editor is closed while the
// dialog is still open, whichever way the user took.
void frmTenvoraNxEditor::done(int result)
{
    finish();
    QDialog::done(result);
}

// ---- The upload to the league-standings site ----

void frmTenvoraNxEditor::buildUploadMenus()
{
    const QString site = StandingsSiteName();
    mnuUpload = MenuBar->addMenu(QStringLiteral("&Upload to ") + site);
    mnuUpload->setObjectName(QStringLiteral("mnuUpload"));
    const QString u = QStringLiteral("Upload");
    // Slot 0 is the create item, slots 1 to kMaxUploadPages are the pages and slot 11 is the reset
    // item, so kMaxUploadPages must not exceed 10. The click numbers differ from the slots: 1
    // creates, n + 2 uploads page n, 14 resets.
    uploadItems[0] = addItem(mnuUpload, u, QStringLiteral("&Create Files For Uploading To ") + site,
                             [this] { mnuUpload_Click(1); });
    mnuUpload->addSeparator();
    for (int n = 1; n <= kMaxUploadPages; ++n) {
        // The site name is joined on after arg() has filled in the number, so a percent sign in
        // the name would not be taken for a place marker.
        QAction* page = addItem(mnuUpload, u, QStringLiteral("Upload Page &%1 to ").arg(n) + site,
                                [this, n] { mnuUpload_Click(n + 2); });
        page->setCheckable(true);
        // Until pictures are made, the first page's item stands disabled and the others hidden.
        page->setEnabled(n > 1);
        page->setVisible(n == 1);
        uploadItems[static_cast<size_t>(n)] = page;
    }
    mnuUpload->addSeparator();
    uploadItems[11] = addItem(mnuUpload, u, QStringLiteral("&Reset Menu and Remove Gif Files"),
                              [this] { mnuUpload_Click(14); });

    mnuWebUtilities = MenuBar->addMenu(QStringLiteral("&") + site + QStringLiteral(" Utilities"));
    mnuWebUtilities->setObjectName(QStringLiteral("mnuWebUtilities"));
    const QString w = QStringLiteral("Utilities");
    addItem(mnuWebUtilities, w, QStringLiteral("Visit &") + site + QStringLiteral(" Home Page"),
            [this] { mnuWebUtilities_Click(1); });
    addItem(mnuWebUtilities, w, QStringLiteral("&Register Your League to ") + site,
            [this] { mnuWebUtilities_Click(2); });
    addItem(mnuWebUtilities, w, QStringLiteral("&Add/Modify Password for ") + site,
            [this] { mnuWebUtilities_Click(3); });
    QAction* hide = addItem(mnuWebUtilities, w, QStringLiteral("&Hide Popup Instructions"),
                            [this] { mnuWebUtilities_Click(4); });
    hide->setCheckable(true);
    hide->setChecked(LeagueConst.HideUploadHelp != 0);
    // Pictures left from an earlier opening can be uploaded at once.
    BuildMenu();
}

QAction* frmTenvoraNxEditor::uploadPageItem(int n) const
{
    // Pages count from 1. The range test keeps slots 0 and 11, which hold other commands, from
    // being handed out as pages.
    return n >= 1 && n <= kMaxUploadPages ? uploadItems[static_cast<size_t>(n)] : nullptr;
}

void frmTenvoraNxEditor::BuildMenu()
{
    // Only the first page's item can be disabled here; the others are shown when their picture
    // exists and never hidden. With pictures 1 to 3 present, items 1 to 3 can be used. To lose old
    // items, resetUploadItems() has to run before this.
    uploadPageItem(1)->setEnabled(UploadPicturePresent(1));
    for (int n = 1; n <= kMaxUploadPages; ++n)
        if (UploadPicturePresent(n))
            uploadPageItem(n)->setVisible(true);
}

void frmTenvoraNxEditor::resetUploadItems(bool hideFirst)
{
    // With hideFirst false the menu returns to its starting look, page 1 shown but disabled. With
    // true page 1 is hidden too, until BuildMenu() finds its picture.
    for (int n = 1; n <= kMaxUploadPages; ++n) {
        QAction* page = uploadPageItem(n);
        page->setChecked(false);
        if (n == 1)
            page->setEnabled(false);
        page->setVisible(n == 1 ? !hideFirst : false);
    }
}

void frmTenvoraNxEditor::ConvertRtf()
{
    editor_.collapseSelection();
    // Read once, so the summary at the end appears exactly when the instructions did at the start.
    const bool help = LeagueConst.HideUploadHelp == 0;
    if (help)
        plat::MsgBox(UploadInstructions());
    // Old ticks and items go before the new pictures are made, and BuildMenu() comes after, since
    // it goes by the pictures it finds. The call between them needs its leading colons: without
    // them the name would mean this method, which takes no argument.
    resetUploadItems(true);
    ::ConvertRtf(editor_.document());
    BuildMenu();
    HideProgress();
    if (help) {
        plat::MsgBox(UploadSummary());
        // popup() does not wait, so this method ends while the Upload menu stands open at the
        // mouse pointer.
        mnuUpload->popup(QCursor::pos());
    }
}

// Wraps the free function of the same name. Without the leading colons it would call itself
// without end.
void frmTenvoraNxEditor::RemoveGif()
{
    ::RemoveGif();
}

void frmTenvoraNxEditor::mnuUpload_Click(int index)
{
    if (index == 1) {
        ConvertRtf();
    } else if (index >= 3 && index <= kMaxUploadPages + 2) {
        // Index 3 is page 1, index 4 page 2 and so on. A click on a checkable item flips its tick,
        // so it is set outright: a page uploaded a second time stays ticked. The tick is set
        // before the upload and does not report its success.
        editor_.collapseSelection();
        uploadPageItem(index - 2)->setChecked(true);
        UploadPage(index - 2);
    } else if (index == 14) {
        // The pictures are removed and the items reset together, otherwise the menu would offer
        // pages whose pictures are gone.
        RemoveGif();
        resetUploadItems(false);
    }
}

void frmTenvoraNxEditor::mnuWebUtilities_Click(int index)
{
    const QString site = StandingsSiteName();
    switch (index) {
    case 1: menus::openAddress(Standings().HomeUrl, QStringLiteral("the home page of ") + site); break;
    case 2: menus::openAddress(Standings().RegisterUrl, QStringLiteral("the registration page of ") + site); break;
    case 3: ShowStandingsLogin(this); break;
    case 4: {
        QAction* hide = item(QStringLiteral("Utilities|&Hide Popup Instructions"));
        // on is the new state, the opposite of the stored one. From 0 it is true, -1 is stored and
        // the item ticked; from any other value it goes back to 0. Readers should test against 0
        // and not against 1.
        const bool on = LeagueConst.HideUploadHelp == 0;
        LeagueConst.HideUploadHelp = static_cast<int16_t>(on ? -1 : 0);
        hide->setChecked(on);
        break;
    }
    default: break;
    }
}

void frmTenvoraNxEditor::closeEvent(QCloseEvent* event)
{
    // The close box ends in the closing like Esc, and also removes the pictures; Esc keeps them.
    const bool open = isVisible();
    // Visibility had to be read before this call, because the base handler goes through reject()
    // and hides the window. finished_ then confirms that the closing really took place.
    QDialog::closeEvent(event);
    if (open && finished_)
        RemoveGif();
}

// ---- Printing, page breaks and page options ----

void frmTenvoraNxEditor::connectPrinting()
{
    // Ctrl+Enter: the control puts the break in itself; its line is remembered while the key goes
    // down, before the break takes effect.
    connect(TXTextControl1, &plat::TextControl::keyDown, this, [this](QKeyEvent* key, bool* handled) {
        // handled is only read and stays false, so the control still receives the key and inserts
        // the break. Setting it here would record a break that never appears in the text. A key
        // already handled is passed over.
        if (!*handled && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::ControlModifier)
            RecordBreakAtCaret(editor_);
    });
}

void frmTenvoraNxEditor::showPrinted()
{
    // Common ending of the printing and page commands. If the window was closed in the meantime,
    // nothing is refreshed.
    if (finished_)
        return;
    TXTextControl1->documentReplaced();
    showState();
    EnableToolbarButtons();
}

void frmTenvoraNxEditor::FilePrint()
{
    // Read before the dialog opens, because the dialog is given the editor and may change its
    // page. The printing is handed the width and height from before.
    const PageGeometry before = editor_.page();
    // Cleared first, so a 27 found after the dialog can come only from there and not from an
    // earlier cancel.
    RetCode = 0;
    {
        // The inner block destroys the dialog before the printing starts.
        frmMultipleCopies options(editor_, this);
        plat::RunModal(options);
    }
    if (RetCode == 27) {
        RetCode = 0;
        showPrinted();
        return;
    }
    // Qt stacks override cursors, so each set needs its restore; a return added between the two
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintEditorDocument(editor_, before.width, before.height, plat::currentPrinterBackend());
    QApplication::restoreOverrideCursor();
    showPrinted();
}

void frmTenvoraNxEditor::PrintSetup()
{
    // At least one copy is asked for, even when PrintIni.Copies is 0. Only Failed brings a
    // message, with a general text if no reason came back; the other outcomes end without one.
    const plat::PagedReport report = plat::PagedReport::of(editor_.sharedDocument());
    QString error;
    // The copies chosen here print this once; they are not kept.
    if (plat::printWithDialog(report, editor_.caption(), this, &error, std::max<int>(1, PrintIni.Copies)) ==
        plat::PrintOutcome::Failed)
        plat::MsgBox(error.isEmpty() ? QStringLiteral("The document could not be printed.") : error);
}

void frmTenvoraNxEditor::RemovePageBreaks()
{
    // The breaks are cleared and the settings stored before the report is opened again. The text
    // then comes from the report file, not from what stood in the window.
    ClearPageBreaks(PrintIni);
    PutPrintIni();
    editor_.FileOpenProc(editor_.reportFile());
    showPrinted();
}

void frmTenvoraNxEditor::mnuFilePageSetup_Click()
{
    frmPageDlg dialog(editor_, this);
    plat::RunModal(dialog);
    showPrinted();
}

void frmTenvoraNxEditor::mnuPageSetup_Click()
{
    // The same dialog as in the File menu, but here PrintIni's page values are then put on the
    // document and saved for the report. The dialog's result is not looked at, so this happens
    // after a cancel too, with whatever PrintIni holds by then.
    frmPageDlg dialog(editor_, this);
    plat::RunModal(dialog);
    // The whole text is selected while the page is set and the selection collapsed afterwards, so
    // a selection the user had before is lost.
    editor_.EditSelectAll();
    PageGeometry page;
    page.width = PrintIni.PageWidth;
    page.height = PrintIni.PageHeight;
    page.left = PrintIni.MarginLeft;
    page.top = PrintIni.MarginTop;
    page.right = PrintIni.MarginRight;
    page.bottom = PrintIni.MarginBottom;
    editor_.setPage(page);
    editor_.collapseSelection();
    SaveRtPrintIni(editor_);
    showPrinted();
}

void frmTenvoraNxEditor::mnuFilePrintPreview_Click()
{
    frmPrintPreview preview(this);
    preview.ShowPreview(*TXTextControl1);
    showPrinted();
}

void frmTenvoraNxEditor::mnuColorStandings_Click()
{
    // Any value other than 0 turns to 0, and 0 turns to 1. Only PrintoutNo 1 and 2 are printed
    // again, as items 1 and 4 of the Print menu; with any other report just the setting and its
    // tick change.
    LeagueConst.ColorStandings = LeagueConst.ColorStandings != 0 ? 0 : 1;
    editor_.setColorMark(LeagueConst.ColorStandings > 0);
    if (PrintoutNo == 1) {
        closeThenRun([] {
            // The flag is changed for this one printout and put back afterwards. This happens
            // inside the queued call, because at the click the printout has not started yet.
            const int16_t old = LeagueConst.BypassComments;
            LeagueConst.BypassComments = 1;
            LoadMainForm().mnuPrint_Click(1);
            LeagueConst.BypassComments = old;
        });
    } else if (PrintoutNo == 2) {
        closeThenRun([] {
            // The same pattern with the other flag: on for this call, then back to its former
            // value.
            const int16_t old = LeagueConst.AltStandingsOn;
            LeagueConst.AltStandingsOn = 1;
            LoadMainForm().mnuPrint_Click(4);
            LeagueConst.AltStandingsOn = old;
        });
    }
}

void frmTenvoraNxEditor::mnuInsertPageBreak_Click()
{
    TXTextControl1->setFocus();
    InsertBreakAtCaret(editor_);
    showPrinted();
}

void frmTenvoraNxEditor::mnuPauseBetweenPages_Click()
{
    // The tick and PrintIni change together, but nothing is stored here; a later PutPrintIni()
    // takes the value along.
    editor_.setPauseMark(!editor_.pauseMark());
    PrintIni.PausePages = editor_.pauseMark() ? 1 : 0;
}

void frmTenvoraNxEditor::mnuLegal_Click()
{
    const bool legal = !editor_.legalMark();
    editor_.setLegalMark(legal);
    // Starts from the current page, so the margins are kept. 12240 by 15840 twips is 8.5 by 11
    // inches at 1440 to the inch, and legal paper differs only in its height.
    PageGeometry page = editor_.page();
    page.width = 12240;
    page.height = legal ? kLegalHeight : 15840;
    editor_.setPage(page);
    showPrinted();
}

void frmTenvoraNxEditor::mnuLandScape_Click()
{
    const bool landscape = !editor_.landscapeMark();
    editor_.setLandscapeMark(landscape);
    // The paper is always asked for as not legal, only the orientation varies. The margins come
    // from the current page and are not turned with it.
    const PaperTwips paper = OptionsPaper(false, landscape);
    PageGeometry page = editor_.page();
    page.width = paper.width;
    page.height = paper.height;
    editor_.setPage(page);
    // Set before RemovePageBreaks(), which stores PrintIni and so takes the orientation along.
    // That call also means forced breaks do not survive a change of orientation.
    PrintIni.Landscape = landscape ? 1 : 0;
    RemovePageBreaks();
}

void frmTenvoraNxEditor::mnuDefaultsThisPage_Click()
{
    ResetThisPrintoutsSettings(editor_);
    // The editor opens again on the same report, after this one has closed.
    closeThenRun([] { ShowDocumentEditor(); });
}

void frmTenvoraNxEditor::mnuDefaultsAllPages_Click()
{
    ResetAllPrintoutsSettings(editor_);
    showPrinted();
}

void frmTenvoraNxEditor::mnuAllPrintouts_Click(int index)
{
    // index is captured by value and this is not captured at all, since the window is gone when
    // the lambda runs.
    closeThenRun([index] {
        LoadMainForm().mnuPrint_Click(index);
        UnloadConfigNx();
    });
}

// Queues after and then closes the window. What is passed in must not touch this window or
// anything it owns, because both are destroyed before it runs.
void frmTenvoraNxEditor::closeThenRun(std::function<void()> after)
{
    // Never inside the closing editor: the item runs from the main window's event loop once the
    // call that showed this editor has returned.
    QObject* host = MainFormIfLoaded();
    // Without a main window the application object receives the call, so the work is still done.
    // This window could not be the receiver: Qt discards queued calls to an object that is
    // destroyed.
    if (!host)
        host = QCoreApplication::instance();
    QMetaObject::invokeMethod(host, std::move(after), Qt::QueuedConnection);
    done(QDialog::Accepted);
}

// ---- The everyday commands ----

void frmTenvoraNxEditor::wireCommands()
{
    // The last top-level menu opened decides the right button's menu; Help counts for nothing.
    for (QMenu* menu : {mnuFile, mnuEdit, mnuView, mnuAllPrintouts, mnuWebUtilities, mnuPageOptions, mnuFormat,
                        mnuTable})
        connect(menu, &QMenu::aboutToShow, this, [this] { lastMenu_ = LastMenu::Other; });
    // PopupMenuNow() turns this mark into the menu for the right button. The popup at the end of
    // ConvertRtf() counts as well, so a right click after making the pictures offers Upload again.
    connect(mnuUpload, &QMenu::aboutToShow, this, [this] { lastMenu_ = LastMenu::Upload; });
    connect(TXTextControl1, &plat::TextControl::rightClicked, this,
            [this](const plat::TextPoint&, const QPoint& globalPos) { TXTextControl1_RightClick(globalPos); });
}

// Common ending of commands that change the text through the document. The layout comes first,
// because only then is the caret's place known and can be scrolled into view; buttons and format
// bar follow.
void frmTenvoraNxEditor::edited()
{
    TXTextControl1->documentReplaced();
    TXTextControl1->ensureCaretVisible();
    EnableToolbarButtons();
    showButtonBar();
}

void frmTenvoraNxEditor::ZoomCheck()
{
    // The zoom is read back from the editor and not taken from the clicked item, so the tick shows
    // the value really in force.
    editor_.markZoomItem(ZoomItemOf(editor_.zoom()));
}

void frmTenvoraNxEditor::EditCutProc()
{
    editor_.document().cut();
    edited();
}

void frmTenvoraNxEditor::EditCopyProc()
{
    // Copying leaves the text as it is, so no new layout is needed; only the buttons change, as
    // Paste may now be possible.
    editor_.document().copy();
    EnableToolbarButtons();
}

void frmTenvoraNxEditor::EditPasteProc()
{
    editor_.document().paste();
    edited();
}

void frmTenvoraNxEditor::mnuEditFind_Click()
{
    // The dialog calls edited() while it is still open, so the window behind it follows each step.
    // The last edited() covers what was done just before it closed. The flag is false for Find and
    // true for Replace.
    FindReplaceDialog dialog(editor_.document(), false, [this] { edited(); }, this);
    plat::RunModal(dialog);
    edited();
}

void frmTenvoraNxEditor::mnuEditReplace_Click()
{
    FindReplaceDialog dialog(editor_.document(), true, [this] { edited(); }, this);
    plat::RunModal(dialog);
    edited();
}

void frmTenvoraNxEditor::mnuFormatCharacter_Click()
{
    plat::TextDocument& doc = editor_.document();
    // A selection made by the user limits the dialog to that part and is not reset afterwards.
    if (doc.hasSelection()) {
        ShowCharacterDialog(doc, this);
    } else {
        // Without a selection the dialog works on the whole document; the caret then stands at
        // the start with nothing selected.
        doc.selectAll();
        ShowCharacterDialog(doc, this);
        doc.setSelection(0, 0);
    }
    edited();
}

void frmTenvoraNxEditor::FormatColorProc(int kind)
{
    plat::TextDocument& doc = editor_.document();
    // kind 1 is the text colour, anything else the background. The whole text is always coloured,
    // even if only a part was selected, so the current colour is read after the selecting and
    // describes all of it.
    editor_.EditSelectAll();
    const int current = kind == 1 ? doc.textColor() : doc.backColor();
    const std::optional<int> chosen = ShowColorDialog(ColorDialogStart(current), this);
    // The 0 stands in only when no colour was chosen, which the flag before it says. An empty
    // result leaves the document's colours alone.
    if (const std::optional<int> colour = ColorToApply(current, chosen.has_value(), chosen.value_or(0))) {
        if (kind == 1)
            doc.setTextColor(*colour);
        else
            doc.setBackColor(*colour);
    }
    doc.collapseSelection();
    edited();
}

void frmTenvoraNxEditor::mnuTableInsertTable_Click()
{
    frmTableDlg dialog(this);
    // Must come before the dialog runs, since its "Ok" inserts the table itself through this
    // pointer. The refresh afterwards also runs after a cancel.
    dialog.setTextControl(&editor_.document());
    plat::RunModal(dialog);
    edited();
}

void frmTenvoraNxEditor::mnuTableProperties_Click()
{
    plat::TextDocument& doc = editor_.document();
    const std::optional<int> gap = tables::CellGap(doc);
    // Tests whether there is a gap at all, so a gap of 0 still opens the dialog.
    if (!gap) {
        plat::MsgBox(QStringLiteral("No form is selected, select one and try again."), plat::MB_OK);
        return;
    }
    // The dialog starts from the present gap, and the document is written only when "Ok" brings a
    // different value.
    TableAttributesDialog dialog(*gap, this);
    if (plat::RunModal(dialog) == QDialog::Accepted && dialog.gap() != *gap)
        tables::SetCellGap(doc, dialog.gap());
    edited();
}

// Meant to be called only from Toolbar1_ButtonClick(); called from anywhere else it would leave
// the text hidden.
void frmTenvoraNxEditor::LineSpacingButton(const QString& key)
{
    // The text is hidden and the spacing setting off while the spacing of the selection changes;
    // the buttons' common ending shows the text and sets it on again.
    editor_.setTextVisible(false);
    editor_.document().setSpacingSetting(false);
    const int current = editor_.lineSpacing();
    // This value serves the third key, "Default Line Space", which neither branch below matches.
    int spacing = kDefaultLineSpace;
    if (key == u"More Lines") {
        spacing = MoreLinesSpacing(current);
    } else if (key == u"Less Lines") {
        bool beep = false;
        // beep is set by the calculation; the returned spacing is applied all the same.
        spacing = LessLinesSpacing(current, beep);
        if (beep)
            plat::Beep();
    }
    editor_.setLineSpacing(static_cast<int16_t>(spacing));
}

QMenu* frmTenvoraNxEditor::PopupMenuNow() const
{
    // Edit only leaves the switch, so the last return serves it and would also serve a value
    // without a case. Null means that no menu is to open.
    switch (PopupMenuOf(lastMenu_)) {
    case PopupMenu::None:
        return nullptr;
    case PopupMenu::Upload:
        return mnuUpload;
    case PopupMenu::Edit:
        break;
    }
    return mnuEdit;
}

void frmTenvoraNxEditor::TXTextControl1_RightClick(const QPoint& globalPos)
{
    // Nothing opens when the last menu used calls for none. globalPos is in screen coordinates, as
    // popup() expects.
    if (QMenu* menu = PopupMenuNow())
        menu->popup(globalPos);
}
