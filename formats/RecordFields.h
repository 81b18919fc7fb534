/*
 * Lays out five fixed records byte by byte as lists that take a macro X and apply it to each row,
 * so one list can yield members, a decoder, an encoder and a field table. Nothing is declared here
 * until TNX_DEFINE_RECORD in RecordLayout.h expands a list, which Records.h does with the record's
 * size. Offsets are written out, not summed from widths, so widening or inserting a row moves no
 * later row. Each row starts where the one before ends, and the last ends at the record size: in
 * CONSTANT_REC_FIELDS Spare starts at 1288 and 1288 + 760 = 2048.
 */
#pragma once
// Field lists of the fixed records, in disk order: X(offset, kind, width, name).
// Kinds: INT 16-bit signed, SINGLE 32-bit float, TEXT Windows-1252 blank-filled, BYTES kept as read.
// Every offset and width here is the file format; the record tests check them byte by byte.

#define CONSTANT_REC_FIELDS(X) \
    X(   0, TEXT  ,  30, LeagueName) \
    X(  30, TEXT  ,  15, SanctionNo) \
    X(  45, TEXT  ,  25, President) \
    X(  70, TEXT  ,  25, VicePres) \
    X(  95, TEXT  ,  25, Secretary) \
    X( 120, TEXT  ,  25, Treasurer) \
    X( 145, TEXT  ,  25, Association) \
    X( 170, TEXT  ,  14, PresPhone) \
    X( 184, TEXT  ,  14, VicePhone) \
    X( 198, TEXT  ,  14, SecPhone) \
    X( 212, TEXT  ,  14, TreasPhone) \
    X( 226, TEXT  ,  20, OptOfficerTitle) \
    X( 246, TEXT  ,  10, StartDate) \
    X( 256, TEXT  ,  10, WeekDate) \
    X( 266, INT   ,   2, EuroDates) \
    X( 268, INT   ,   2, DaysBetween) \
    X( 270, INT   ,   2, TeamHndcpType) \
    X( 272, INT   ,   2, IgnoreZeroHdcpTeamHighs) \
    X( 274, INT   ,   2, FieldSystem) \
    X( 276, INT   ,   2, MatchPoints) \
    X( 278, INT   ,   2, PetersonPoints) \
    X( 280, INT   ,   2, FieldTopPoints) \
    X( 282, INT   ,   2, FieldStep) \
    X( 284, SINGLE,   4, MaleHndcpPct) \
    X( 288, INT   ,   2, MaleHndcpBase) \
    X( 290, SINGLE,   4, FemaleHndcpPct) \
    X( 294, INT   ,   2, FemaleHndcpBase) \
    X( 296, SINGLE,   4, TeamHndcpPct) \
    X( 300, INT   ,   2, TeamHndcpBase) \
    X( 302, INT   ,   2, MaxMaleHndcp) \
    X( 304, INT   ,   2, MaxFemaleHndcp) \
    X( 306, INT   ,   2, MinHndcp) \
    X( 308, INT   ,   2, GamePoints) \
    X( 310, INT   ,   2, SeriesPoints) \
    X( 312, INT   ,   2, FieldSeries) \
    X( 314, INT   ,   2, Reserved314) \
    X( 316, INT   ,   2, MaxGame) \
    X( 318, INT   ,   2, BlindMatchPoint) \
    X( 320, INT   ,   2, PetersonPins) \
    X( 322, INT   ,   2, HighTeamGameBonus) \
    X( 324, INT   ,   2, BeatTeamBonus) \
    X( 326, INT   ,   2, MaleHighGameBonus) \
    X( 328, INT   ,   2, FemaleHighGameBonus) \
    X( 330, INT   ,   2, BeatAvgBonus) \
    X( 332, INT   ,   2, ScratchPoints) \
    X( 334, INT   ,   2, IndGamePoints) \
    X( 336, INT   ,   2, IndSeriesPoints) \
    X( 338, INT   ,   2, Reserved338) \
    X( 340, TEXT  ,  60, EditorChoice) \
    X( 400, INT   ,   2, AltStandingsSet) \
    X( 402, INT   ,   2, NoPinsHndcpTotal) \
    X( 404, INT   ,   2, NoPinsScratchTotal) \
    X( 406, INT   ,   2, ScoreSheetDirect) \
    X( 408, INT   ,   2, Reserved408) \
    X( 410, SINGLE,   4, WeekFileVersion) \
    X( 414, INT   ,   2, PctColumn) \
    X( 416, INT   ,   2, PointsWonOnly) \
    X( 418, INT   ,   2, Reserved418) \
    X( 420, INT   ,   2, LaneWeeksToShow) \
    X( 422, INT   ,   2, ShowOfficerLanes) \
    X( 424, INT   ,   2, TreasurerTeam) \
    X( 426, INT   ,   2, SecretaryTeam) \
    X( 428, INT   ,   2, EndLane) \
    X( 430, INT   ,   2, NextStartLane) \
    X( 432, INT   ,   2, NoTeamAverages) \
    X( 434, INT   ,   2, NoPctColumn) \
    X( 436, INT   ,   2, SortedWonLostOnly) \
    X( 438, INT   ,   2, ZeroWeekly) \
    X( 440, INT   ,   2, ScoreSheetPoints) \
    X( 442, INT   ,   2, FreezeSeason) \
    X( 444, INT   ,   2, ZeroYearlyHighs) \
    X( 446, INT   ,   2, HighsToPrint) \
    X( 448, INT   ,   2, LastWeekHighs) \
    X( 450, INT   ,   2, MaleHiGameSpecial) \
    X( 452, INT   ,   2, FemaleHiGameSpecial) \
    X( 454, INT   ,   2, MaleHiSeriesSpecial) \
    X( 456, INT   ,   2, FemaleHiSeriesSpecial) \
    X( 458, INT   ,   2, IncludeABCAwards) \
    X( 460, INT   ,   2, IncludeWIBCAwards) \
    X( 462, INT   ,   2, IncludeYABAAwards) \
    X( 464, INT   ,   2, BowlerHighsCode) \
    X( 466, INT   ,   2, TeamPrecedence) \
    X( 468, INT   ,   2, BowlerPrecedence) \
    X( 470, INT   ,   2, RecapWeeklyHighs) \
    X( 472, INT   ,   2, SortHighsByPrecedence) \
    X( 474, INT   ,   2, AllGamesSeries) \
    X( 476, INT   ,   2, ExtraLineTeams) \
    X( 478, INT   ,   2, TeamHndcpOnSheet) \
    X( 480, INT   ,   2, BowlersBySchedule) \
    X( 482, INT   ,   2, Reserved482) \
    X( 484, INT   ,   2, AltExtraColumn) \
    X( 486, INT   ,   2, AltBlankBeforeTeam) \
    X( 488, INT   ,   2, MaleOverAvgGameSpecial) \
    X( 490, INT   ,   2, MaleOverAvgSeriesSpecial) \
    X( 492, INT   ,   2, FemaleOverAvgGameSpecial) \
    X( 494, INT   ,   2, FemaleOverAvgSeriesSpecial) \
    X( 496, INT   ,   2, SubsWithPhones) \
    X( 498, INT   ,   2, ExtraSubLine) \
    X( 500, INT   ,   2, SubsInHighs) \
    X( 502, INT   ,   2, NoLaneNumbers) \
    X( 504, INT   ,   2, NoSubsList) \
    X( 506, INT   ,   2, LabelTopLines5159) \
    X( 508, INT   ,   2, LabelTopLines5160) \
    X( 510, INT   ,   2, LabelTopLines5161) \
    X( 512, INT   ,   2, NoBowlerName) \
    X( 514, INT   ,   2, TeamHndcpBox) /* the score sheets' team handicap box; elsewhere also called ScoreSheetHndcpBox */ \
    X( 516, INT   ,   2, ScoreSheetFontSize) \
    X( 518, INT   ,   2, ScoreSheetFontBold) \
    X( 520, INT   ,   2, EntAvgGames) \
    X( 522, INT   ,   2, AvgDecimals) \
    X( 524, INT   ,   2, MaxAvgDrop) \
    X( 526, INT   ,   2, KeepAvgGames) \
    X( 528, INT   ,   2, MaxTeamHndcp) \
    X( 530, INT   ,   2, MinTeamAvg) \
    X( 532, INT   ,   2, FullHndcpOver) \
    X( 534, INT   ,   2, MinTeamHndcp) \
    X( 536, INT   ,   2, NoBowlerHndcpHighsAtZero) \
    X( 538, INT   ,   2, TopAvgNameOption) \
    X( 540, INT   ,   2, TopAvgCount) \
    X( 542, INT   ,   2, TopAvgDecimals) \
    X( 544, INT   ,   2, RecapTeamTotalsScratch) /* elsewhere also called RecapTeamScratch, which is the field at 1048 */ \
    X( 546, INT   ,   2, RecapHndcpKind) \
    X( 548, INT   ,   2, RecapWeeksCached) \
    X( 550, INT   ,   2, SortLowToHigh) \
    X( 552, INT   ,   2, SeriesFirst) \
    X( 554, INT   ,   2, TopAvgMinGames) \
    X( 556, INT   ,   2, RecapOptions) \
    X( 558, INT   ,   2, AltGroupByTeam) \
    X( 560, INT   ,   2, YabaTrackGames) \
    X( 562, INT   ,   2, SortOnCurrent) \
    X( 564, INT   ,   2, SeriesGames) \
    X( 566, INT   ,   2, VacantTeamHndcpZero) \
    X( 568, INT   ,   2, VacantWinLossInc) \
    X( 570, INT   ,   2, PrintIniState) \
    X( 572, INT   ,   2, SeparateMatchPts) \
    X( 574, INT   ,   2, VacantHndcpMaleOn) \
    X( 576, INT   ,   2, VacantHndcpFemaleOn) \
    X( 578, INT   ,   2, VacantHndcpMale) \
    X( 580, INT   ,   2, VacantHndcpFemale) \
    X( 582, INT   ,   2, BlindBowlerHndcpZero) \
    X( 584, SINGLE,   4, BlindDropMale) \
    X( 588, SINGLE,   4, BlindDropFemale) \
    X( 592, SINGLE,   4, VacantWithinPins) \
    X( 596, INT   ,   2, VacantScoreMale) \
    X( 598, INT   ,   2, VacantScoreFemale) \
    X( 600, INT   ,   2, BlindTeamNo) \
    X( 602, INT   ,   2, AdultMale) \
    X( 604, INT   ,   2, AdultFemale) \
    X( 606, INT   ,   2, JrMale) \
    X( 608, INT   ,   2, JrFemale) \
    X( 610, INT   ,   2, AltLastColumn) \
    X( 612, INT   ,   2, Threshold1) \
    X( 614, INT   ,   2, Threshold2) \
    X( 616, INT   ,   2, Threshold3) \
    X( 618, INT   ,   2, Threshold4) \
    X( 620, INT   ,   2, Threshold5) \
    X( 622, INT   ,   2, Threshold6) \
    X( 624, INT   ,   2, AlwaysShowLineup) \
    X( 626, INT   ,   2, GamesPerSession) \
    X( 628, INT   ,   2, Reserved628) \
    X( 630, INT   ,   2, ManualWinLoss) \
    X( 632, INT   ,   2, TurboKey) \
    X( 634, INT   ,   2, HideHotKeys) \
    X( 636, INT   ,   2, NewsTeamLines) \
    X( 638, INT   ,   2, NewsTeams) \
    X( 640, INT   ,   2, NewsMen) \
    X( 642, INT   ,   2, NewsWomen) \
    X( 644, INT   ,   2, NewsTeamGame) \
    X( 646, INT   ,   2, NewsTeamSeries) \
    X( 648, INT   ,   2, NewsMaleGame) \
    X( 650, INT   ,   2, NewsMaleSeries) \
    X( 652, INT   ,   2, NewsFemaleGame) \
    X( 654, INT   ,   2, NewsFemaleSeries) \
    X( 656, INT   ,   2, IncludeNewsReport) \
    X( 658, INT   ,   2, IncludeSpecialMale) \
    X( 660, INT   ,   2, IncludeSpecialFemale) \
    X( 662, INT   ,   2, Reserved662) \
    X( 664, INT   ,   2, Reserved664) \
    X( 666, TEXT  ,  20, AwardsText1) \
    X( 686, TEXT  ,  20, AwardsText6) \
    X( 706, TEXT  ,  10, AwardsText4) \
    X( 716, TEXT  ,  10, AwardsText2) \
    X( 726, TEXT  ,  20, AwardsText7) \
    X( 746, TEXT  ,  20, AwardsText8) \
    X( 766, TEXT  ,  20, AwardsText9) \
    X( 786, TEXT  ,  20, AwardsText10) \
    X( 806, TEXT  ,  20, AwardsText11) \
    X( 826, TEXT  ,  20, AwardsText12) \
    X( 846, TEXT  ,  20, AwardsText13) \
    X( 866, TEXT  ,  20, AwardsText14) \
    X( 886, TEXT  ,  20, AwardsText15) \
    X( 906, TEXT  ,  20, AwardsText16) \
    X( 926, TEXT  ,  10, AwardsText17) \
    X( 936, INT   ,   2, BowledInLeague) \
    X( 938, INT   ,   2, HideCharges) \
    X( 940, INT   ,   2, TreasurerMode) \
    X( 942, SINGLE,   4, WeeklyFee) \
    X( 946, SINGLE,   4, Reserved946) \
    X( 950, SINGLE,   4, SanctionFeeMale) \
    X( 954, SINGLE,   4, SanctionFeeFemale) \
    X( 958, SINGLE,   4, AssocFeeMale) \
    X( 962, INT   ,   2, AskSpecialFund) \
    X( 964, SINGLE,   4, SponsorTotal) \
    X( 968, SINGLE,   4, AssocFeeFemale) \
    X( 972, INT   ,   2, SeasonPayoffColumn) \
    X( 974, INT   ,   2, SortWinsScratch) /* 1 = tie-break on scratch pins; elsewhere also called SortWinsHndcp with the opposite sense */ \
    X( 976, INT   ,   2, Reserved976) \
    X( 978, TEXT  ,  20, AwardsText0) \
    X( 998, INT   ,   2, Reserved998) \
    X(1000, INT   ,   2, TrackFinances) \
    X(1002, INT   ,   2, WeeksToBowl) \
    X(1004, INT   ,   2, Reserved1004) \
    X(1006, SINGLE,   4, AskEditor) \
    X(1010, BYTES ,   2, Reserved1010) \
    X(1012, INT   ,   2, NoLegalPaper) \
    X(1014, INT   ,   2, TeamSlots) \
    X(1016, BYTES ,   2, Reserved1016) \
    X(1018, INT   ,   2, Reserved1018) \
    X(1020, INT   ,   2, UseNicknames) \
    X(1022, INT   ,   2, AutoProperCase) \
    X(1024, INT   ,   2, BowlerSlots) \
    X(1026, INT   ,   2, ColorStandings) \
    X(1028, TEXT  ,  12, SitePassword) /* always written blank: the password lives in the keyring (Constants.cpp) */ \
    X(1040, TEXT  ,   4, Reserved1040) \
    X(1044, INT   ,   2, AltStandingsOn) \
    X(1046, INT   ,   2, RecapTeamPointsWon) \
    X(1048, INT   ,   2, RecapTeamScratch) /* team scratch games and series of the recap; not the field at 544 */ \
    X(1050, INT   ,   2, BypassRecapOptions) \
    X(1052, INT   ,   2, BypassComments) \
    X(1054, INT   ,   2, MostImprovedGender) \
    X(1056, INT   ,   2, USAFormat) \
    X(1058, INT   ,   2, TieDecimals) \
    X(1060, INT   ,   2, SortGender) \
    X(1062, INT   ,   2, VacantAvgIsScore) \
    X(1064, INT   ,   2, IncludeSeniorAwards) \
    X(1066, INT   ,   2, OpenBlankRows) \
    X(1068, INT   ,   2, BeatTeamPins) \
    X(1070, INT   ,   2, NoPaidToDate) \
    X(1072, INT   ,   2, BookAverages) \
    X(1074, INT   ,   2, JrHndcpBase) \
    X(1076, INT   ,   2, SiteLeagueCode) \
    X(1078, INT   ,   2, OfferUpdates) \
    X(1080, INT   ,   2, HighestTakesPrecedence) \
    X(1082, INT   ,   2, SchedRows) \
    X(1084, INT   ,   2, SchedCols) \
    X(1086, INT   ,   2, SubsInSorts) \
    X(1088, INT   ,   2, NoHndcpHighs) \
    X(1090, INT   ,   2, NoScratchHighs) \
    X(1092, INT   ,   2, ShowLeagueAvg) \
    X(1094, INT   ,   2, ShowCalendar) \
    X(1096, INT   ,   2, BypassFormatting) \
    X(1098, INT   ,   2, Reserved1098) \
    X(1100, INT   ,   2, HideUploadHelp) \
    X(1102, SINGLE,   4, LeagueAverage) \
    X(1106, SINGLE,   4, JrHndcpPct) \
    X(1110, SINGLE,   4, RemoveGifs) \
    X(1114, BYTES ,  44, Reserved1114) \
    X(1158, TEXT  ,  20, OptOfficer) \
    X(1178, TEXT  ,  14, OptOfficerPhone) \
    X(1192, TEXT  ,  26, Reserved1192) \
    X(1218, TEXT  ,  30, Reserved1218) \
    X(1248, TEXT  ,  40, Reserved1248) \
    X(1288, TEXT  , 760, Spare)


// The rows fill the 72 bytes given to TNX_DEFINE_RECORD: the last starts at 56 and 56 + 16 = 72.
// SponsorPaid is a four-byte value at offset 38, which is no multiple of 4, so the C++ struct
// can't be laid over the disk bytes; the codec has to move each field by its own offset. The
// reserved rows are needed too. They become members like the others, so a record that is decoded,
// changed in one field and encoded again carries their values along, while bytes without a row
// would come out as the zeros the encoder's buffer starts with.
#define TEAM_REC_FIELDS(X) \
    X(   0, TEXT  ,  30, TeamName) \
    X(  30, INT   ,   2, Reserved30) \
    X(  32, INT   ,   2, Reserved32) \
    X(  34, INT   ,   2, Reserved34) \
    X(  36, INT   ,   2, Reserved36) \
    X(  38, SINGLE,   4, SponsorPaid) \
    X(  42, TEXT  ,  10, TeamDate) \
    X(  52, INT   ,   2, Reserved52) \
    X(  54, INT   ,   2, Reserved54) \
    X(  56, BYTES ,  16, Reserved56)


// Row order and offsets follow the disk, not the numbers in the names: CardMen2 at 170 comes
// before CardMen1 at 174, and CardWomen2 at 178 before CardWomen1 at 182. Putting these names in
// number order would swap the values of existing records without any compile error, since all four
// are SINGLE. A name is both the struct member and the string in the field table, so a rename must
// also reach lookups by string. Widths count bytes of Windows-1252 text, one per character, so
// LastName holds 20 characters. The last row ends at 354 + 30 = 384, the size Records.h passes.
#define BOWLER_REC_FIELDS(X) \
    X(   0, INT   ,   2, RecNo) \
    X(   2, TEXT  ,  15, FirstName) \
    X(  17, TEXT  ,  20, LastName) \
    X(  37, TEXT  ,   1, MidInit) \
    X(  38, TEXT  ,   3, Suffix) \
    X(  41, TEXT  ,  25, Address1) \
    X(  66, TEXT  ,  15, Address2) \
    X(  81, TEXT  ,  20, City) \
    X( 101, TEXT  ,  20, State) \
    X( 121, TEXT  ,  10, Zip) \
    X( 131, TEXT  ,  14, Phone) \
    X( 145, TEXT  ,  10, Birthday) \
    X( 155, TEXT  ,  11, SSNo) \
    X( 166, INT   ,   2, Age) \
    X( 168, INT   ,   2, SexCode) \
    X( 170, SINGLE,   4, CardMen2) \
    X( 174, SINGLE,   4, CardMen1) \
    X( 178, SINGLE,   4, CardWomen2) \
    X( 182, SINGLE,   4, CardWomen1) \
    X( 186, TEXT  ,  10, NickName) \
    X( 196, TEXT  ,  10, CardPaidDate) \
    X( 206, TEXT  ,  10, SanctionNo) \
    X( 216, INT   ,   2, Captain) \
    X( 218, TEXT  ,  40, EMail) \
    X( 258, TEXT  ,  14, CellPhone) \
    X( 272, TEXT  ,  14, WorkPhone) \
    X( 286, TEXT  ,   4, PhoneExt) \
    X( 290, SINGLE,   4, Reserved290) \
    X( 294, INT   ,   2, WeeksExempt) \
    X( 296, SINGLE,   4, Reserved296) \
    X( 300, INT   ,   2, FeesPaidWhere) \
    X( 302, INT   ,   2, Reserved302) \
    X( 304, SINGLE,   4, BookAverage) \
    X( 308, INT   ,   2, Reserved308) \
    X( 310, INT   ,   2, Reserved310) \
    X( 312, INT   ,   2, SanctionMember) \
    X( 314, TEXT  ,  12, Reserved314) \
    X( 326, BYTES ,  28, Reserved326) \
    X( 354, TEXT  ,  30, Reserved354)


// BackupFolder is BYTES although it holds text, because a TEXT field is Windows-1252 and
// blank-filled: a folder name with letters outside that character set would not survive it. The
// member is therefore a QByteArray, and code using it has to convert from and to UTF-8 and deal
// with the zero padding itself. Its 248 is a limit in bytes, not characters; letters that take two
// bytes each fill it after 124. The field takes what the first 8 bytes leave of the 256-byte
// record, so a new row before it would have to come out of Reserved2 or shorten the folder.
#define PROGRAM_INI_REC_FIELDS(X) \
    X(   0, INT   ,   2, ShowAboutBypass) \
    X(   2, BYTES ,   4, Reserved2) \
    X(   6, INT   ,   2, ProgramVersion) \
    X(   8, BYTES , 248, BackupFolder) /* ours: the backup folder used last, UTF-8, zero-padded */


// WeekNo is TEXT here, two characters wide, whereas RecapRec keeps its WeekNo as an INT. The
// member is thus a QString, and code comparing it with a week number must convert one of them; two
// digits reach no further than 99. Lanes is handed over as one block of 61 raw bytes, with no
// conversion and no inner layout known to the codec, so its users must agree on the content among
// themselves. The record ends at 32 + 61 = 93 bytes, an odd length, so records placed one after
// another start at odd and even offsets alike.
#define LANE_REC_FIELDS(X) \
    X(   0, TEXT  ,   2, WeekNo) \
    X(   2, TEXT  ,  10, WeekDate) \
    X(  12, TEXT  ,  20, Note) \
    X(  32, BYTES ,  61, Lanes)
