#pragma once
// The newspaper report's scratch files and its text. Stand-ins until the newspaper reports are
// built: they write nothing.

// Writes the newspaper scratch files ("TeamNews.$$$", "BowlerNewsM.$$$", "BowlerNewsF.$$$").
void MakeNewsFiles();
// Writes the newspaper report into "Screen.Txt", which the caller has opened.
void PrintNewsFiles();
