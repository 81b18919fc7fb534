#pragma once
// The master records of the league folder, "TeamRec.Tqk" and "BowlrRec.Tqk", read and written
// one record at a time (number RecNo) through TeamRecBuf and BowlerRecBuf, and the program
// settings record "QmInfoNx.Ini" in DataPath (ProgramIni).
#include "formats/Records.h"

#include <QString>

#include <cstdint>
#include <memory>

// ---- Display names of the bowler read last (GetBowlerRec) ----
extern QString BowlerName;          // first, middle initial, last, suffix
extern QString BowlerNameLastFirst; // last, first, middle initial, suffix
extern QString BowlerNickName;      // nickname, last, suffix (or BowlerName without a nickname)
extern QString BowlerNickLastFirst; // last, nickname, suffix (or BowlerNameLastFirst)

// For a routine that reads many master records (a report over every bowler): "TeamRec.Tqk" and
// "BowlrRec.Tqk" are each read once, and GetTeamRec and GetBowlerRec take their records from
// memory while the object lives. A record written meanwhile is seen by the reads that follow, and
// reaches the file when the object ends; a failed write is then told as any other.
class MasterRecordsInMemory {
public:
    MasterRecordsInMemory();
    ~MasterRecordsInMemory();
    MasterRecordsInMemory(const MasterRecordsInMemory&) = delete;
    MasterRecordsInMemory& operator=(const MasterRecordsInMemory&) = delete;

    // For a routine that must know whether its records reached the files before it goes on:
    // writes them now (each file replaced once) and false when one could not be written, the
    // user told. Reads keep coming from memory until the object ends, which writes nothing more.
    bool commit();
    // Forgets the records written meanwhile: the files stay as they were.
    void drop();

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

// Reads team record RecNo into TeamRecBuf when RecNo is above 0; then, in every case, TempStr
// holds the buffer's team name trimmed and TeamName is set back to it, blank-filled. A record
// past the end of the file reads as zero bytes. False when the file could not be read (the
// buffer then holds a zero record).
bool GetTeamRec();
// Writes TeamRecBuf as record RecNo. False when it was not written (a record number below 1 is
// refused): the user was told.
bool PutTeamRec();
// Reads bowler record RecNo into BowlerRecBuf and builds the display names; with RecNo 0 it
// clears the buffer instead and empties only BowlerName. False as GetTeamRec.
bool GetBowlerRec();
// Sets BowlerRecBuf.RecNo to RecNo and writes the buffer as record RecNo; writing past the end
// grows the file with zero records between. False as PutTeamRec.
bool PutBowlerRec();
// The class a stored BowlerRec.SexCode stands for: a value above 199 (two blanks of an older
// record read as 8224) is a man, 1. Every reader of a bowler record goes through it.
int16_t SexCodeAsRead(int16_t stored);
// Every text of BowlerRecBuf blanks, every number and reserved byte zero.
void ClearBowlerRec();
// TeamName blanks, TeamDate "00/00/0000", the numbers at disk offsets 30, 32 and 38 to 71 zero;
// the two at 34 and 36 keep their values.
void ClearTeamRec();

// Reads record 1 of "QmInfoNx.Ini" in DataPath into ProgramIni (zero bytes when missing). False
// when the file could not be read.
bool LoadProgramIni();
// Sets ProgramIni.ProgramVersion to ProgramVersionNumber() and writes ProgramIni as record 1 of
// the same file. False when it could not be written: the user was told.
bool SaveProgramIni();
// The program's version as the settings record holds it: the major, minor and patch numbers
// written one after another as one number (1.0.0 gives 100, 1.3.72 gives 1372).
int16_t ProgramVersionNumber();
