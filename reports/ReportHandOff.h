#pragma once
// Handing a report to a word processor of the user's choice: the report formatted as it prints,
// and a copy of it that the other program may keep open while the next report is written.
#include <QDir>
#include <QString>

// The formatting pass: the document editor (editor/DocumentEditor.h) opens the report
// ("Screen.Txt" when ReportIsText is -1, else "Screen.Rtf") with RetCode 275 and no window, gives
// it the print settings of PrintoutNo and closes, writing it as "Screen.Rtf", paper, margins and
// fonts included, so that the other program opens it as it prints. The print settings are not
// written back. False when the report could not be opened or written; the user has been told
// (the old "Screen.Rtf" is then kept).
bool FormatReportForEditor();

// The user's own folder for the copy in the temp folder: made (mode 0700) when missing; empty,
// with the reason, when the place holds a symbolic link, something that is not a folder, or a
// folder of another user.
// Where that folder is for the user running the program, made or not.
QString EditorCopyFolderPath(const QString& tempFolder = QDir::tempPath());
QString EditorCopyFolder(const QString& tempFolder = QDir::tempPath(), QString* error = nullptr);

// Copies "Screen.Rtf" of the current folder into that folder as "Screen.Rtf", replacing the copy
// of the report before. The copy's path; empty, with the reason, when it could not be made.
QString CopyReportForEditor(const QString& tempFolder = QDir::tempPath(), QString* error = nullptr);
