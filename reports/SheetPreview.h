#pragma once
// The live preview of the standing sheet while its options are configured: after every change
// the part of the sheet that the change can alter is written afresh into the report buffer
// (reports/ReportBuffer.h), and the preview window reloads "Screen.Rtf". Only the heading and
// team options rebuild the whole sheet; the highs, bowlers and subs options rebuild their own
// sections alone, so that a click stays quick on the largest league.
//
// Each sets ReportName to "Standing Sheet" and the prefixes by LeagueConst.ColorStandings. The
// partial rebuilds leave the loaded week's WeekNo, WeekDate and WeekNo2 as they found them and
// end with RetCode 0.

// The whole sheet, with the comment editor bypassed; the progress bar is hidden afterwards.
void PreviewHeadingNStandings();
// The high scores alone (and the warning when they came out empty), sorted by precedence
// whatever the league's choice, as the printed sheet would show them after a change.
void PreviewHighs();
// The lane schedule and the bowler standings.
void PreviewBowlers();
// The subs list.
void PreviewSubs();
