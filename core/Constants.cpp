#include "core/Constants.h"

#include "core/FileMessages.h"
#include "platform/PasswordStore.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kFileName = QStringLiteral("Constant.Tqk");
constexpr int kPasswordWidth = 12;

QString constantsPath()
{
    return plat::findFile(QDir::currentPath(), kFileName);
}

QString blankFilled(QStringView text, int width)
{
    return text.left(width).toString().leftJustified(width, u' ');
}

QString trimmedPassword()
{
    QString pw = LeagueConst.SitePassword;
    TrimNull(pw);
    return pw;
}

// The password the keyring holds (or was last asked to hold) for one league, so that a save
// talks to the keyring only when the user changed the password. A failed attempt counts as
// done: it is not retried on every save, and the upload asks for the password when it needs it.
struct KeptPassword {
    QString key;
    QString value;
};

KeptPassword& kept()
{
    static KeptPassword k;
    return k;
}

// After a read: a password in the record moves to the keyring (true: the record must be
// written back blank); a blank one is filled from the keyring.
bool takeSitePassword()
{
    const QString key = LeaguePasswordKey();
    const QString inFile = trimmedPassword();
    if (!inFile.isEmpty()) {
        if (!tnx::passwordStore().store(key, inFile)) {
            // The file is written back blank all the same (no password is ever kept in it): the
            // user must know that the password now lives in this session only.
            plat::MsgBox(QStringLiteral("The league's upload password was taken out of Constant.Tqk, but no keyring "
                                        "is available to keep it.") + QStringLiteral("\r\n")
                             + QStringLiteral("It is kept for this session only; you will be asked for it when "
                                              "it is needed."),
                         plat::MB_OK + plat::MB_ICONEXCLAMATION, QStringLiteral("Upload Password"));
        }
        kept() = {key, inFile};
        return true;
    }
    QString secret;
    if (tnx::passwordStore().load(key, secret) && !secret.isEmpty())
        LeagueConst.SitePassword = blankFilled(secret, kPasswordWidth);
    kept() = {key, trimmedPassword()};
    return false;
}

void keepSitePassword()
{
    const QString key = LeaguePasswordKey();
    const QString pw = trimmedPassword();
    KeptPassword& k = kept();
    if (k.key == key && k.value == pw)
        return;
    if (!pw.isEmpty())
        tnx::passwordStore().store(key, pw);
    else if (k.key == key)
        tnx::passwordStore().remove(key); // the user cleared a password that was kept
    k = {key, pw};
}

} // namespace

QString LeaguePasswordKey()
{
    return QDir::current().absolutePath();
}

bool LoadConstants()
{
    // The old routine opened the file for random access, which created a missing file empty,
    // read record 1 unchecked and wrote the repaired record back, leaving a file of zeros. Here a
    // missing file reads the same (zero bytes, then the repairs) but is left missing until the
    // configuration is saved; nothing half-made appears in a folder that is not a league yet.
    const QString path = constantsPath();
    plat::RecordFile file(path, ConstantRec::kSize);
    QByteArray bytes;
    if (!file.read(1, bytes)) {
        ShowNotRead(path, file.errorString());
        return false;
    }
    LeagueConst = decodeConstantRec(bytes);

    bool changed = false;
    if (LeagueConst.BeatTeamPins <= 0) {
        LeagueConst.BeatTeamPins = 50;
        changed = true;
    }
    if (LeagueConst.EntAvgGames == 0) {
        LeagueConst.EntAvgGames = 21;
        changed = true;
    }
    if (takeSitePassword())
        changed = true;
    // A failed write-back has told the user; the record in memory is still the one read. A file
    // shorter than its record is damaged: opening the league has said so, and it stays as found
    // until the user saves or restores it.
    if (changed && QFileInfo::exists(path) && QFileInfo(path).size() >= ConstantRec::kSize)
        SaveConstants();
    return true;
}

bool ConstantsFileBytes(QString& path, QByteArray& bytes)
{
    keepSitePassword();
    ConstantRec onDisk = LeagueConst;
    onDisk.SitePassword = QString(kPasswordWidth, u' ');
    path = constantsPath();
    // Record 1 is the configuration; whatever a file holds past it stays as it is.
    bytes.clear();
    QFile in(path);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly)) {
            ShowNotSaved(path, in.errorString());
            return false;
        }
        bytes = in.readAll();
    }
    const QByteArray record = encodeConstantRec(onDisk);
    if (bytes.size() < record.size())
        bytes.resize(record.size());
    std::copy(record.begin(), record.end(), bytes.begin());
    return true;
}

bool SaveConstants()
{
    QString path;
    QByteArray bytes;
    if (!ConstantsFileBytes(path, bytes))
        return false;
    QString error;
    if (!plat::replaceFile(path, bytes, &error)) {
        ShowNotSaved(path, error);
        return false;
    }
    return true;
}

void InitNewLeagueConstants()
{
    InitNewLeagueConstants(LeagueConst);
}

void InitNewLeagueConstants(ConstantRec& rec)
{
    // Texts are blank-filled to their width. Fields not named here (WeekDate, FieldSystem,
    // UseNicknames, SitePassword, ...) keep what they hold.
    rec.LeagueName = blankFilled(u"", 30);
    rec.SanctionNo = blankFilled(u"", 15);
    rec.President = blankFilled(u"", 25);
    rec.VicePres = blankFilled(u"", 25);
    rec.Secretary = blankFilled(u"", 25);
    rec.Treasurer = blankFilled(u"", 25);
    rec.Association = blankFilled(u"", 25);
    rec.PresPhone = blankFilled(u"", 14);
    rec.VicePhone = blankFilled(u"", 14);
    rec.SecPhone = blankFilled(u"", 14);
    rec.TreasPhone = blankFilled(u"", 14);
    rec.OptOfficerTitle = blankFilled(u"", 20);
    rec.StartDate = blankFilled(u"01/01/2004", 10);
    rec.EuroDates = 0;
    rec.DaysBetween = 7;
    rec.TeamHndcpType = 2;
    rec.IgnoreZeroHdcpTeamHighs = 1;
    rec.MatchPoints = 0;
    rec.MaleHndcpPct = 0.8f;
    rec.MaleHndcpBase = 200;
    rec.FemaleHndcpPct = 0.8f;
    rec.FemaleHndcpBase = 200;
    rec.TeamHndcpPct = 0.0f;
    rec.TeamHndcpBase = 0;
    rec.MaxMaleHndcp = 999;
    rec.MaxFemaleHndcp = 999;
    rec.MinHndcp = 0;
    rec.GamePoints = 0;
    rec.SeriesPoints = 0;
    rec.Reserved314 = 0;
    rec.MaxGame = 0;
    rec.PetersonPins = 50;
    rec.HighTeamGameBonus = 0;
    rec.BeatTeamBonus = 0;
    rec.MaleHighGameBonus = 0;
    rec.FemaleHighGameBonus = 0;
    rec.BeatAvgBonus = 0;
    rec.ScratchPoints = 0;
    rec.IndGamePoints = 0;
    rec.IndSeriesPoints = 0;
    rec.EditorChoice = blankFilled(u"RICHEDIT", 60);
    rec.AltStandingsSet = 0;
    rec.NoPinsHndcpTotal = 0;
    rec.NoPinsScratchTotal = 0;
    rec.ScoreSheetDirect = 0;
    rec.Reserved408 = 0;
    rec.PctColumn = 1;
    rec.PointsWonOnly = 0;
    rec.LaneWeeksToShow = 1;
    rec.ShowOfficerLanes = 0;
    rec.TreasurerTeam = 0;
    rec.SecretaryTeam = 0;
    rec.EndLane = 0;
    rec.NextStartLane = 0;
    rec.NoTeamAverages = 0;
    rec.NoPctColumn = 0;
    rec.SortedWonLostOnly = 0;
    rec.ZeroWeekly = 1;
    rec.ScoreSheetPoints = 0;
    rec.FreezeSeason = 0;
    rec.ZeroYearlyHighs = 0;
    rec.HighsToPrint = 3;
    rec.LastWeekHighs = 0;
    rec.IncludeABCAwards = 1;
    rec.IncludeWIBCAwards = 1;
    rec.BowlerHighsCode = 3;
    rec.TeamPrecedence = 1;
    rec.BowlerPrecedence = 1;
    rec.RecapWeeklyHighs = 0;
    rec.SortHighsByPrecedence = 1;
    rec.AllGamesSeries = 0;
    rec.ExtraLineTeams = 0;
    rec.TeamHndcpOnSheet = 0;
    rec.BowlersBySchedule = 1;
    rec.AltExtraColumn = 2;
    rec.AltBlankBeforeTeam = 0;
    rec.SubsWithPhones = 0;
    rec.ExtraSubLine = 0;
    rec.SubsInHighs = 0;
    rec.NoLaneNumbers = 0;
    rec.NoSubsList = 0;
    rec.LabelTopLines5159 = 0;
    rec.LabelTopLines5160 = 0;
    rec.LabelTopLines5161 = 0;
    rec.NoBowlerName = 1;
    rec.TeamHndcpBox = 0;
    rec.ScoreSheetFontSize = 0;
    rec.ScoreSheetFontBold = 0;
    rec.EntAvgGames = 21;
    rec.AvgDecimals = 0;
    rec.MaxAvgDrop = 0;
    rec.KeepAvgGames = 0;
    rec.MaxTeamHndcp = 999;
    rec.MinTeamAvg = 0;
    rec.FullHndcpOver = 0;
    rec.MinTeamHndcp = 0;
    rec.NoBowlerHndcpHighsAtZero = 0;
    rec.TopAvgNameOption = 1;
    rec.TopAvgCount = 3;
    rec.TopAvgDecimals = 0;
    rec.RecapTeamTotalsScratch = 0;
    rec.RecapHndcpKind = 1;
    rec.RecapWeeksCached = 0;
    rec.SortLowToHigh = 0;
    rec.SeriesFirst = 0;
    rec.TopAvgMinGames = 0;
    rec.YabaTrackGames = 9;
    rec.SortOnCurrent = 0;
    rec.SeriesGames = 3;
    rec.SeparateMatchPts = 0;
    rec.VacantHndcpMaleOn = 0;
    rec.VacantHndcpFemaleOn = 0;
    rec.VacantHndcpMale = 0;
    rec.VacantHndcpFemale = 10;
    rec.BlindDropMale = 0.0f;
    rec.BlindDropFemale = 0.0f;
    rec.VacantWithinPins = 0.0f;
    rec.VacantScoreMale = 0;
    rec.VacantScoreFemale = 0;
    rec.BlindTeamNo = 0;
    rec.AdultMale = 0;
    rec.AdultFemale = 0;
    rec.JrMale = 0;
    rec.JrFemale = 0;
    rec.AltLastColumn = 0;
    rec.Threshold1 = 175;
    rec.Threshold2 = 200;
    rec.Threshold3 = 450;
    rec.Threshold4 = 500;
    rec.Threshold5 = 600;
    rec.Threshold6 = 700;
    rec.AlwaysShowLineup = 1;
    rec.GamesPerSession = 0;
    rec.NewsTeamLines = 6;
    rec.NewsTeams = 1;
    rec.NewsMen = 0;
    rec.NewsWomen = 0;
    rec.NewsTeamGame = 1;
    rec.NewsTeamSeries = 1;
    rec.NewsMaleGame = 1;
    rec.NewsMaleSeries = 1;
    rec.NewsFemaleGame = 1;
    rec.NewsFemaleSeries = 1;
    rec.IncludeNewsReport = 1;
    rec.IncludeSpecialMale = 0;
    rec.IncludeSpecialFemale = 0;
    rec.Reserved662 = 0;
    rec.Reserved664 = 0;
    rec.AwardsText1 = blankFilled(u"", 20);
    rec.AwardsText6 = blankFilled(u"", 20);
    rec.AwardsText4 = blankFilled(u"", 10);
    rec.AwardsText2 = blankFilled(u"", 10);
    rec.AwardsText7 = blankFilled(u"", 20);
    rec.AwardsText8 = blankFilled(u"", 20);
    rec.AwardsText9 = blankFilled(u"", 20);
    rec.AwardsText10 = blankFilled(u"", 20);
    rec.AwardsText11 = blankFilled(u"", 20);
    rec.AwardsText12 = blankFilled(u"", 20);
    rec.AwardsText13 = blankFilled(u"", 20);
    rec.AwardsText14 = blankFilled(u"", 20);
    rec.AwardsText15 = blankFilled(u"", 20);
    rec.AwardsText16 = blankFilled(u"", 20);
    rec.AwardsText17 = blankFilled(u"", 10);
    rec.BowledInLeague = 0;
    rec.HideCharges = 1;
    rec.WeeklyFee = 0.0f;
    rec.Reserved946 = 0.0f;
    rec.SanctionFeeMale = 0.0f;
    rec.SanctionFeeFemale = 0.0f;
    rec.AssocFeeMale = 0.0f;
    rec.AskSpecialFund = 1;
    rec.SponsorTotal = 0.0f;
    rec.AssocFeeFemale = 0.0f;
    rec.SeasonPayoffColumn = 0;
    rec.AwardsText0 = blankFilled(u"0", 20);
    rec.Reserved998 = 0;
    rec.TrackFinances = 0;
    rec.WeeksToBowl = 0;
    rec.Reserved1004 = 0;
    rec.AskEditor = 1.0f;
    rec.NoLegalPaper = 0;
    rec.TeamSlots = 6;
    rec.Reserved1018 = 0;
    rec.AutoProperCase = 1;
    rec.ColorStandings = 1;
    rec.Reserved1040 = blankFilled(u"0", 4);
    rec.USAFormat = 1;
    rec.BeatTeamPins = 25;
    rec.JrHndcpBase = 0;
    rec.SiteLeagueCode = 0;
    rec.HighestTakesPrecedence = 0;
    rec.NoHndcpHighs = 0;
    rec.NoScratchHighs = 0;
    rec.ShowCalendar = 0;
    rec.HideUploadHelp = 0;
    rec.JrHndcpPct = 0.0f;
    rec.OptOfficer = blankFilled(u"", 20);
    rec.OptOfficerPhone = blankFilled(u"", 14);
    rec.Reserved1192 = blankFilled(u"", 26);
    rec.Reserved1218 = blankFilled(u"", 30);
}
