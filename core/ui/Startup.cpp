#include "core/ui/Startup.h"

#include "core/Startup.h"

#include "core/MasterRecords.h"
#include "core/Places.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmAboutTenvora.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>

bool StartProgram(const QStringList& arguments, const StartOptions& options)
{
    // Only the exact argument "Local" moves the data path to the install folder; a folder that
    // cannot be entered leaves the start folder, as every error of the start-up is passed over.
    StartedLocal = arguments.size() == 1 && arguments.front() == u"Local";
    if (StartedLocal)
        QDir::setCurrent(options.installFolder.isEmpty() ? InstallFolder() : options.installFolder);

    DataPath = QDir::currentPath();
    StartDir = DataPath;
    DataChanged = 0;

    frmTenvoraNx& main = LoadMainForm();
    if (!main.Form_Load(options.lockFolder)) {
        UnloadMainForm();
        return false;
    }
    main.show();

    if (!plat::fileExists(DataPath, QStringLiteral("QmInfoNx.Ini"))) {
        ShowAboutScreen(&main);
    } else {
        LoadProgramIni();
        if (ProgramIni.ShowAboutBypass == 0)
            ShowAboutScreen(&main);
    }

    AllocateWeekTables();
    DisableDataMenus();

    // The File menu's change of league opens one; its closing steps clear StartupFlag.
    StartupFlag = 1;
    RetCode = 0;
    main.mnuFiles_Click(6);

    DefaultPrinter = QPrinterInfo::defaultPrinterName();
    return true;
}
