#pragma once
// Data folders with leagues beneath them for the tests of opening a league and of the week-file
// dialogs: each league is built by the fixture builder and given a schedule, so that opening it
// raises no schedule message; the trash of the tests lies in a throw-away home folder.
#include "support/LeagueBuilder.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmReNameFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "platform/RecordFile.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmNewLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tnxtest {

// Every form of opening a league and of the week dialogs unloaded and really deleted.
inline void UnloadWeekForms()
{
    UnloadLoadData();
    UnloadSaveTqlFiles();
    UnloadDeleteFiles();
    UnloadReNameFile();
    UnloadNewLeague();
    UnloadCreateLeague();
    UnloadNewLeagueOptions();
    UnloadConfigNx();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A data path (the current folder while the test runs) with league folders beneath it.
class DataFolder {
public:
    DataFolder() { DataPath = root_.path(); }

    QString path() const { return root_.path(); }
    QString leaguePath(const QString& name) const { return root_.filePath(name); }

    // Builds league `name` with the start week and `weeks` weeks (week k dated 09/07/2004 plus k
    // weeks, so week 5 is "05Oct12.Tql"); the shared state is reset afterwards, as at start-up.
    QStringList league(const QString& name, int weeks, const std::function<void(ConstantRec&)>& edit = {})
    {
        QDir(root_.path()).mkdir(name);
        QDir::setCurrent(leaguePath(name));
        const int teams = 4;
        const QStringList files = LeagueBuilder()
                                      .teams(teams)
                                      .weeks(weeks)
                                      .configure([&](ConstantRec& rec) {
                                          rec.OfferUpdates = 0;
                                          if (edit)
                                              edit(rec);
                                      })
                                      .build();
        WriteSchedule(teams);
        leave();
        return files;
    }

    // Back in the data path with nothing loaded.
    void leave()
    {
        QDir::setCurrent(root_.path());
        ResetSharedState();
        DataPath = root_.path();
    }

private:
    TempLeagueFolder root_;
};

// The desktop's trash of the test: a home folder of its own, so no test fills the user's trash.
class TestTrash {
public:
    TestTrash() : home_(qgetenv("HOME")), data_(qgetenv("XDG_DATA_HOME"))
    {
        QDir(dir_.path()).mkpath(QStringLiteral("share"));
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("share")).toLocal8Bit());
    }
    ~TestTrash()
    {
        qputenv("HOME", home_);
        if (data_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", data_);
    }
    TestTrash(const TestTrash&) = delete;
    TestTrash& operator=(const TestTrash&) = delete;

    // True when a file of this name lies in the trash.
    bool holds(const QString& name) const
    {
        return QFile::exists(dir_.filePath(QStringLiteral("share/Trash/files/") + name));
    }

private:
    QTemporaryDir dir_;
    QByteArray home_;
    QByteArray data_;
};

} // namespace tnxtest
