#pragma once
// The secretary's comments for the week (WeekComments, saved with the week) at the end of the
// standing sheet, and the model side of the comment editor (reports/ui/frmEditor.h).
#include <QString>

// The section: nothing when the comments, trimmed of blanks, have 10 characters or fewer; else an
// empty red paragraph and the comments in blue.
void PrintCommentsSection();
// Into "Screen.Txt": nothing for comments under 5 characters; trailing empty lines (CR LF CR LF)
// are taken off WeekComments itself, and what is left under 5 characters empties WeekComments;
// else the text without trailing blanks, a line end and one blank line.
void PrintComments();

// The comments as the week keeps them: every line end CR LF, whatever the text box gave (LF, a
// lone CR, the text box's paragraph separator).
QString CommentsWithCrLf(const QString& text);

// The viewer named on the comment editor's "Change Editors" button by the stored editor choice:
// a later match in the list (RICHEDIT, SIMPLE, WRITE.EXE, WORD, TO PRINTER, ASSOCIATED) overrides
// an earlier one; no match gives an empty name.
QString EditorViewerName(const QString& editorChoice);
