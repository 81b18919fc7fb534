#include "reports/StandingSheet.h"

#include "core/Dates.h"
#include "core/InstallSettings.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "platform/ReportLine.h"
#include "reports/BowlerStandings.h"
#include "reports/Comments.h"
#include "reports/Highs.h"
#include "reports/LaneSchedule.h"
#include "reports/MostImproved.h"
#include "reports/ReportBuffer.h"
#include "reports/SubsList.h"
#include "reports/TeamStandings.h"

#include <QDate>
#include <QStringList>

namespace {

// A record's text up to its first NUL: a field never filled holds NULs, which print as nothing.
QString BeforeNul(const QString& field)
{
    const qsizetype nul = field.indexOf(QChar(0));
    return nul < 0 ? field : field.left(nul);
}

// Blank when nothing is left after the leading blanks.
bool IsBlank(const QString& field)
{
    for (const QChar c : BeforeNul(field))
        if (c != u' ')
            return false;
    return true;
}

QString WithoutLeadingBlanks(const QString& field)
{
    const QString text = BeforeNul(field);
    qsizetype b = 0;
    while (b < text.size() && text[b] == u' ')
        ++b;
    return text.mid(b);
}

// Printed names keep their leading blanks (a secretary may indent them) and lose the trailing ones.
QString PrintedName(const QString& field)
{
    QString text = BeforeNul(field);
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ')
        --e;
    text.truncate(e);
    return text;
}

QString PhoneText(const QString& field)
{
    QString phone = field;
    TrimNull(phone);
    return plat::RightIn(14, phone);
}

// "label:name" with the phone at column `phoneColumn`; the caller ends the line or leaves it open.
void OfficerLine(QStringView label, const QString& name, const QString& phone, int phoneColumn)
{
    ScreenTxt().tab(5).text(label).tab(25).text(u":").text(PrintedName(name)).tab(phoneColumn).text(PhoneText(phone));
}

// The week's date as the sheet prints it: month first unless the league prints dates day first.
void MakeDateText()
{
    if (LeagueConst.EuroDates != 0) {
        FormatWeekDate();
        return;
    }
    // A date held without its leading zeros ("9/7/2004") prints with them; a text that is no
    // date prints as it is.
    const QStringList parts = WeekDate.trimmed().split(u'/');
    QDate date;
    if (parts.size() == 3)
        date = QDate(parts[2].toInt(), parts[0].toInt(), parts[1].toInt());
    DateText = date.isValid() && parts[2].size() == 4 ? date.toString(QStringLiteral("MM/dd/yyyy")) : WeekDate;
}

} // namespace

void PrintBanner()
{
    ScreenTxt()
        .text(u" ")
        .text(Supplier().WebAddressAsSet)
        .tab(42)
        .text(u"Tenvora (Zenth Edition)")
        .tab(82)
        .text(u"Version ")
        .text(QStringView(VersionText).left(6))
        .endLine();
}

void PrintLeagueHeading()
{
    const ConstantRec& c = LeagueConst;
    const bool finalAverage = ReportName == u"Final Average";
    const int phoneColumn = finalAverage ? 66 : 82;
    const int dateColumn = finalAverage ? 57 : 73;
    plat::ReportLineWriter& out = ScreenTxt();

    if (!IsBlank(c.LeagueName))
        out.tab(5).text(u"League Name").tab(25).text(u":").text(PrintedName(c.LeagueName));
    // The sanction number prints even without a league name; it then starts the first line.
    QString sanction = c.SanctionNo;
    TrimNull(sanction);
    if (!sanction.isEmpty())
        out.tab(70).text(u"Sanction Number").text(u" ").text(plat::RightIn(10, sanction)).endLine();

    // An officer's line when the officer is named, ended after the phone.
    const auto officer = [&](QStringView label, const QString& name, const QString& phone) {
        if (IsBlank(name))
            return;
        OfficerLine(label, name, phone, phoneColumn);
        out.endLine();
    };
    officer(u"President", c.President, c.PresPhone);
    officer(u"Vice President", c.VicePres, c.VicePhone);
    if (!IsBlank(c.Secretary) && WithoutLeadingBlanks(c.Treasurer) == WithoutLeadingBlanks(c.Secretary)) {
        officer(u"Secretary/Treasurer", c.Secretary, c.SecPhone);
    } else {
        officer(u"Secretary", c.Secretary, c.SecPhone);
        officer(u"Treasurer", c.Treasurer, c.TreasPhone);
    }
    // The optional officer's line is left open after the phone.
    if (!IsBlank(c.OptOfficer))
        OfficerLine(plat::LeftIn(20, BeforeNul(c.OptOfficerTitle)), c.OptOfficer, c.OptOfficerPhone, phoneColumn);

    if (!IsBlank(c.Association))
        out.tab(5).text(u"Association").tab(25).text(u":").text(PrintedName(c.Association));

    MakeDateText();
    out.tab(dateColumn).text(u"Date Bowled: ").text(DateText).endLine();
}

void PrintBannerSection()
{
    PrintTextSection(LeagueConst.ColorStandings == 1 ? u"\\f2\\fs20\\cf1\\b " : u"\\f2\\fs20\\cf0\\b ", PrintBanner);
}

void PrintHeadingSection()
{
    OpenScreenTxt();
    PrintBannerSection();
    PrintTextSection(LeagueConst.ColorStandings == 1 ? ParRed : ParBlack, PrintLeagueHeading);
}

void PrintImprovedSection()
{
    PrintTextSection(ParBlack, PrintMostImprovedList);
}

void BuildStandingSheet()
{
    // Every section reads the master records again: one read of each file serves them all.
    const MasterRecordsInMemory records;
    OpenScreenRtf();
    PrintHeadingSection();
    PrintLaneSection();
    PrintCurSeasonSection();
    PrintStandHeadSection();
    PrintStandSection();
    PrintSheetHighs();
    PrintBowlerHeadSection();
    PrintBowlerSection();
    PrintSubsSection();
    OpenScreenTxt();
    PrintCommentsSection();
    CloseScreenRtf();
    RetCode = 0;
}

void PrintStandingSheet()
{
    RetCode = 0;
    if (LeagueConst.BypassComments == 0) {
        ShowCommentEditor();
        if (RetCode == 27)
            return;
    }
    // The comment editor may just have changed the colour choice.
    if (LeagueConst.ColorStandings == 1)
        SetColorPars();
    else
        SetBlackPars();
    BuildStandingSheet();
}
