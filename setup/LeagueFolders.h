#pragma once
// League folders beneath the data path: the rule for their names, making and renaming them (the
// upload password kept under the folder's path moves with it), the practice league copied from
// its sample files, the archives of a folder unpacked, and the league type as the configuration's
// four category flags. The dialogs that use them are in setup/ui/.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The most characters a league folder's name may have.
inline constexpr int kLeagueNameMax = 50;

// Whether `name`, trimmed, may name a league folder: 1 to 50 characters, none of < > : " / \ | ?
// * and no control character, not "." or "..", not starting with "." (a hidden folder is no
// league).
bool IsLeagueFolderName(const QString& name);
// The sub-folder of `parent` named `name` in any letter case; empty when there is none.
QString ExistingFolderNamed(const QString& parent, const QString& name);

// Makes the folder `name` (trimmed) directly beneath `parent`. False, with nothing made, when the
// name breaks the rule, a folder or file of that name exists in any case, or the system refuses.
bool MakeLeagueFolder(const QString& parent, const QString& name);

enum class RenameOutcome {
    Renamed,
    Unchanged, // the new name differs only in letter case (or not at all)
    Failed,
};
// Renames the league folder `from` of `parent` to `to` (trimmed). A name that breaks the rule or
// a target that exists in any case is refused before anything is tried; otherwise the system's
// rename, and the upload password kept under the old folder's path is moved to the new one.
// `error` receives the description shown to the user.
RenameOutcome RenameLeagueFolder(const QString& parent, const QString& from, const QString& to,
                                 QString* error = nullptr);

// ---- The practice league ----

struct PracticeSample {
    const char* source; // in the data path (or among the shipped files)
    const char* target; // in the practice league's folder
};
inline constexpr std::array<PracticeSample, 8> kPracticeSamples{{
    {"TeamRec.TQX", "TeamRec.Tqk"},
    {"BowlrRec.TQX", "BowlrRec.Tqk"},
    {"Constant.TQX", "Constant.Tqk"},
    {"Lanes.TQX", "Lanes.Tqk"},
    {"06Sep24.TQX", "06Sep24.Tql"},
    {"00Start.TQX", "00Start.Tql"},
    {"PrintIniNx.Inx", "PrintIniNx.Ini"},
    {"Menu.tqx", "Menu.Tqk"},
}};
// The week the practice league opens on.
inline constexpr char kPracticeWeekFile[] = "06Sep24.tql";
// The folder name the practice box puts into the name box.
inline constexpr char kPracticeLeagueName[] = "Test League";

// The folders searched for the samples, in order: the data path, then the practice folder among
// the files shipped with the program. The samples are taken all from the first folder that
// holds "Constant.Tqx", never mixed from two.
QStringList PracticeSampleFolders();
// Tests: searches only these folders; an empty list puts the default back.
void SetPracticeSampleFolders(const QStringList& folders);
// The folder the samples are taken from; empty when none holds "Constant.Tqx".
QString PracticeSampleFolder();

// Copies the eight samples of `sampleFolder` into `leagueFolder` under their league names, each
// whole through a temporary file. False at the first sample missing or not copied.
bool CopyPracticeSamples(const QString& sampleFolder, const QString& leagueFolder, QString* error = nullptr);
// In the practice league's folder (the current folder): its week loaded with the configuration,
// the print settings marked as present and the next week's schedule read. False when the week
// did not load (the user was told).
bool LoadPracticeLeague();

// A folder without a schedule ("Lanes.tqk") starts with 32 weeks from 01/01/2003, in memory only.
void StuffCreateLeague();

// Unpacks every "*.zip" of `folder` into it (plat::unpackArchive). False at the first archive
// that could not be unpacked, with the message naming it in `error`.
bool UnpackLeagueArchives(const QString& folder, QString* error = nullptr);

// ---- The league type ----

// The four category flags (AdultMale, AdultFemale, JrMale, JrFemale) of league type `index`
// (0 mixed, 1 all male, 2 all female, 3 adult junior).
std::array<int16_t, 4> LeagueTypeFlags(int index);
// Sets the four flags of the configuration in memory.
void SetLeagueType(int index);
// The type the configuration's flags stand for; -1 when none is set.
int LeagueTypeFromFlags();
