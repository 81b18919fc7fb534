/*
 * Runs the editor's find and replace, table distance, character and colour dialogs.
 * FindReplaceDialog searches with temporary cursors and then moves the document's own selection,
 * so each search carries on from where the last one, or the user, left the selection; after a
 * change it calls shown_ if one was given. The character dialog also works on the selection, while
 * the table and colour dialogs only hand a value back to the caller.
 */
#include "editor/ui/EditorTextDialogs.h"

#include "platform/Messages.h"
#include "platform/TextDocument.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(caption).remove(u'&'));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. Dialogs here turn it on again for their one default button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FindReplaceDialog::FindReplaceDialog(plat::TextDocument& document, bool replace, std::function<void()> shown,
                                     QWidget* parent)
    : QDialog(parent)
    , doc_(document)
    , shown_(std::move(shown))
{
    setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    setAccessibleName(windowTitle());

    auto* form = new QFormLayout;
    const auto field = [this, form](const char* name, const char* caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(QString::fromLatin1(caption).remove(u'&').remove(u':'));
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        // The buddy makes the caption's Alt letter move the focus to the field.
        label->setBuddy(edit);
        form->addRow(label, edit);
        return edit;
    };
    txtFind = field("txtFind", "Fi&nd what:");
    // The field exists only in replace mode. replaceOne and replaceAll use it without a test, so
    // their buttons are made only in that mode too.
    if (replace)
        txtReplace = field("txtReplace", "Re&place with:");
    chkCase = new QCheckBox(QStringLiteral("Match &case"), this);
    chkCase->setObjectName(QStringLiteral("chkCase"));
    chkWord = new QCheckBox(QStringLiteral("Find &whole words only"), this);
    chkWord->setObjectName(QStringLiteral("chkWord"));
    form->addRow(chkWord);
    form->addRow(chkCase);

    auto* buttons = new QVBoxLayout;
    cmdFindNext = button(this, "cmdFindNext", "&Find Next");
    cmdFindNext->setDefault(true);
    cmdFindNext->setAutoDefault(true);
    buttons->addWidget(cmdFindNext);
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { findNext(); });
    if (replace) {
        cmdReplace = button(this, "cmdReplace", "&Replace");
        cmdReplaceAll = button(this, "cmdReplaceAll", "Replace &All");
        buttons->addWidget(cmdReplace);
        buttons->addWidget(cmdReplaceAll);
        connect(cmdReplace, &QPushButton::clicked, this, [this] { replaceOne(); });
        connect(cmdReplaceAll, &QPushButton::clicked, this, [this] {
            // 0 comes back for an empty search text as well as for no match; both show the
            // not-found text.
            const int n = replaceAll();
            plat::MsgBox(n > 0 ? QStringLiteral("%1 replacement(s) made.").arg(n) : QString::fromLatin1(kTextNotFound),
                         plat::MB_ICONINFORMATION);
        });
    }
    cmdClose = button(this, "cmdClose", replace ? "Close" : "Cancel");
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
    // What is selected is what is looked for first.
    const QString selected = doc_.selText();
    // A selection over several lines is not taken over: the field holds one line, and
    // QTextDocument's search does not match across paragraphs.
    if (!selected.isEmpty() && !selected.contains(u'\n'))
        txtFind->setText(selected);
    txtFind->selectAll();
}

namespace {

// With neither box checked the flags are empty: the search runs forward, ignores case and also
// finds parts of words.
QTextDocument::FindFlags flagsOf(const QCheckBox* matchCase, const QCheckBox* word)
{
    QTextDocument::FindFlags flags;
    if (matchCase->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if (word->isChecked())
        flags |= QTextDocument::FindWholeWords;
    return flags;
}

} // namespace

bool FindReplaceDialog::findNext()
{
    const QString what = txtFind->text();
    if (what.isEmpty())
        return false;
    const QTextDocument& document = doc_.document();
    const QTextDocument::FindFlags flags = flagsOf(chkCase, chkWord);
    // Starts behind the selection so that the current match is not found again: one at 10 with
    // length 5 makes the search start at 15.
    QTextCursor found = document.find(what, doc_.selStart() + doc_.selLength(), flags);
    // Wraps round to the start of the document. The second search covers the whole text, so a
    // single match that is already selected is found once more rather than reported as missing.
    if (found.isNull())
        found = document.find(what, 0, flags);
    if (found.isNull()) {
        plat::MsgBox(QString::fromLatin1(kTextNotFound), plat::MB_ICONINFORMATION);
        return false;
    }
    doc_.setSelection(found.selectionStart(), found.selectionEnd() - found.selectionStart());
    // The callback may be empty, and calling an empty std::function throws.
    if (shown_)
        shown_();
    return true;
}

// Keeps replaceOne from overwriting a selection that is not the search text, such as one the user
// made with the mouse.
bool FindReplaceDialog::selectionMatches() const
{
    if (!doc_.hasSelection())
        return false;
    const Qt::CaseSensitivity cs = chkCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return doc_.selText().compare(txtFind->text(), cs) == 0;
}

void FindReplaceDialog::replaceOne()
{
    if (txtFind->text().isEmpty())
        return;
    // If the selection is not yet a match, this click only finds one; the next click replaces it
    // and moves on. insertText replaces the selected text.
    if (selectionMatches()) {
        doc_.cursor().insertText(txtReplace->text());
        if (shown_)
            shown_();
    }
    findNext();
}

int FindReplaceDialog::replaceAll()
{
    const QString what = txtFind->text();
    if (what.isEmpty())
        return 0;
    const QTextDocument& document = doc_.document();
    const QTextDocument::FindFlags flags = flagsOf(chkCase, chkWord);
    // This is the document's own cursor, not a copy, so it ends up behind the last replacement.
    QTextCursor& cursor = doc_.cursor();
    int count = 0;
    int from = 0;
    bool open = false;
    for (QTextCursor found = document.find(what, from, flags); !found.isNull();
         found = document.find(what, from, flags)) {
        // The edit block is opened at the first match only, so a search without matches leaves the
        // undo history alone. One undo takes back all the replacements together.
        if (!open) {
            cursor.beginEditBlock();
            open = true;
        }
        // The first call drops the old selection and sets the anchor; the second stretches the
        // selection to the end of the match.
        cursor.setPosition(found.selectionStart());
        cursor.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
        cursor.insertText(txtReplace->text());
        // Continuing behind the inserted text keeps a replacement that contains the search text
        // from being matched again. Replacing "a" with "aa" in "aba" goes on from 2, then from 5,
        // and ends with "aabaa" and a count of 2. There is no wrap, since the search began at 0.
        from = cursor.position();
        ++count;
    }
    if (open)
        cursor.endEditBlock();
    if (count > 0 && shown_)
        shown_();
    return count;
}

TableAttributesDialog::TableAttributesDialog(int gap, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TableAttributes"));
    setWindowTitle(QStringLiteral("Table Properties"));
    setAccessibleName(windowTitle());
    spnGap = new QSpinBox(this);
    spnGap->setObjectName(QStringLiteral("spnGap"));
    // 1440 twips are one inch. The range must be set before the value, because a new spin box
    // stops at 99 and would cut a gap of 108. A gap outside the range is moved to its nearest end.
    spnGap->setRange(0, 1440);
    spnGap->setSingleStep(15);
    spnGap->setValue(gap);
    spnGap->setAccessibleName(QStringLiteral("Distance from cell edge to text (twips)"));
    auto* label = new QLabel(QStringLiteral("&Distance from cell edge to text (twips):"), this);
    label->setBuddy(spnGap);
    auto* ok = button(this, "cmdOK", "OK");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* cancel = button(this, "cmdCancel", "Cancel");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(label, spnGap);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    form->addRow(row);
}

int TableAttributesDialog::gap() const
{
    return spnGap->value();
}

bool ShowCharacterDialog(plat::TextDocument& document, QWidget* parent)
{
    // Mixed settings need a start value: an empty font name becomes Courier New, a size of 0
    // leaves the default font's size, and a mixed attribute shows as off. OK applies every
    // attribute, so a selection that was partly bold becomes wholly bold or wholly plain.
    QFont start(document.fontName().isEmpty() ? QStringLiteral("Courier New") : document.fontName());
    if (document.fontSize() > 0)
        start.setPointSizeF(document.fontSize());
    start.setBold(document.bold() == plat::FontState::On);
    start.setItalic(document.italic() == plat::FontState::On);
    start.setUnderline(document.underline() == plat::FontState::On);
    QFontDialog dialog(start, parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Character"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (plat::RunModal(dialog) != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    QTextCursor& cursor = document.cursor();
    // Groups the changes into one undo step. Cancel has returned before this, so it leaves the
    // document untouched.
    cursor.beginEditBlock();
    document.setFontName(chosen.family());
    // pointSizeF is -1 for a font sized in pixels; the size in the document then stays.
    if (chosen.pointSizeF() > 0)
        document.setFontSize(chosen.pointSizeF());
    document.setBold(chosen.bold() ? plat::FontState::On : plat::FontState::Off);
    document.setItalic(chosen.italic() ? plat::FontState::On : plat::FontState::Off);
    document.setUnderline(chosen.underline() ? plat::FontState::On : plat::FontState::Off);
    cursor.endEditBlock();
    return true;
}

std::optional<int> ShowColorDialog(int start, QWidget* parent)
{
    // The colour is 0xRRGGBB, and the top byte is set to make it opaque. The way back masks that
    // byte off: pure red, 0xFFFF0000, returns as 0xFF0000. Cancel gives nullopt because 0 is a
    // real choice, black.
    QColorDialog dialog(QColor::fromRgb(static_cast<QRgb>(start) | 0xFF000000u), parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Color"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (plat::RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return static_cast<int>(dialog.selectedColor().rgb() & 0xFFFFFFu);
}
