/*
 * Gives forms a text-selection helper and a thin layer over the platform's help. InitHelp() and
 * the calls that show help first make sure a help folder is set, so the folder is looked up on
 * first need; CloseHelp() skips that step.
 */
#include "core/ui/WindowServices.h"

#include "core/InstallSettings.h"
#include "core/Places.h"
#include "platform/ui/Help.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

void ensureHelpFolder()
{
    // A folder that is already set is kept, so one chosen earlier wins over the shipped one.
    if (!plat::helpFolder().isEmpty())
        return;
    QString folder = FindShipped(QStringLiteral("help"));
    // value(0) gives an empty string for an empty list, where plain indexing would run out of
    // range.
    if (folder.isEmpty())
        folder = QDir(ShippedFolders().value(0)).filePath(QStringLiteral("help"));
    plat::setHelpFolder(folder);
}

} // namespace

void SelectActiveText(QWidget* form)
{
    QWidget* w = form ? form->focusWidget() : nullptr;
    if (!w)
        return;
    // These classes share no base with selectAll(), so each is tried in turn. A combo box without
    // a line edit has no text to select and is left alone.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

// ---- Help by context id ----

void InitHelp(QWidget* owner)
{
    ensureHelpFolder();
    plat::setHelpOwner(owner);
}

void ShowHelpTopic(int contextId)
{
    ensureHelpFolder();
    plat::showHelpTopic(contextId);
}

void ShowHelpPopup(int contextId)
{
    ensureHelpFolder();
    plat::showHelpPopup(contextId);
}

void ShowHelpContents()
{
    ensureHelpFolder();
    plat::showHelpContents();
}

void ShowHelpSearch()
{
    ensureHelpFolder();
    plat::showHelpSearch();
}

void CloseHelp()
{
    plat::closeHelp();
}
