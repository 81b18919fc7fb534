#include "setup/ui/frmCreateLeague.h"

#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FormSlot<frmCreateLeague> slot;

// A league is one folder directly beneath the data path: a name that is empty, "." or "..", or
// that holds a separator, would make (or reuse) a folder somewhere else.
bool isFolderName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

} // namespace

frmCreateLeague& CreateLeagueForm() { return slot.get(); }
frmCreateLeague* CreateLeagueFormIfLoaded() { return slot.ifLoaded(); }
void UnloadCreateLeague() { slot.unload(); }

frmCreateLeague::frmCreateLeague()
{
    setObjectName(QStringLiteral("frmCreateLeague"));
    setWindowTitle(QStringLiteral("Create a New League"));

    auto* label = new QLabel(QStringLiteral("&Name of the new league:"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Name of the new league:"));
    label->setBuddy(Text1);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("OK"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Text1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmCreateLeague::Form_Load() {}

void frmCreateLeague::Command1_Click()
{
    const QString name = Text1->text().trimmed();
    const QDir here = QDir::current();
    if (!isFolderName(name) || plat::fileExists(here.path(), name) || !here.mkdir(name)
        || !QDir::setCurrent(here.filePath(name))) {
        plat::MsgBox(QStringLiteral("Unable To Create League ") + name.toUpper() + QStringLiteral("\r\n")
                     + QStringLiteral("League may already exist") + QStringLiteral("\r\n")
                     + QStringLiteral("Try using a different name"));
        RetCode = 27;
        return;
    }
    LeagueFolder = name;
    NewLeagueFlag = -1;
    if (!plat::fileExists(QDir::currentPath(), QStringLiteral("Lanes.Tqk"))) {
        LeagueConst.WeeksToBowl = 32;
        LeagueConst.StartDate = QStringLiteral("01/01/2003");
    }
    RetCode = 0;
    UnloadCreateLeague();
}

void frmCreateLeague::Command2_Click()
{
    DisableDataMenus();
    RetCode = 27;
    UnloadCreateLeague();
}

void frmCreateLeague::reject()
{
    Command2_Click();
}
