#include "setup/ui/frmNewLeague.h"

#include "core/ui/FormSlot.h"
#include "core/Startup.h"
#include "core/ui/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
FormSlot<frmNewLeague> slot;
}

frmNewLeague& NewLeagueForm() { return slot.get(); }
frmNewLeague* NewLeagueFormIfLoaded() { return slot.ifLoaded(); }
void UnloadNewLeague() { slot.unload(); }

frmNewLeague::frmNewLeague()
{
    setObjectName(QStringLiteral("frmNewLeague"));
    setWindowTitle(QStringLiteral("Select a League"));

    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("League folders"));
    Dir1->hide();

    auto* label = new QLabel(QStringLiteral("&Leagues"), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Leagues"));
    label->setBuddy(List1);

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
    layout->addWidget(List1);
    layout->addWidget(Dir1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
}

void frmNewLeague::Form_Load()
{
    SetDir1Path(DataPath);
}

void frmNewLeague::SetDir1Path(const QString& path)
{
    dir1Path_ = path;
    Dir1->clear();
    List1->clear();
    if (path.isEmpty())
        return;
    // Hidden folders are no leagues (the desktop keeps its own settings in them).
    QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) {
        Dir1->addItem(QDir(path).filePath(name));
        List1->addItem(name);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmNewLeague::Command1_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    const QString name = List1->item(row)->text();
    if (!QDir::setCurrent(Dir1->item(row)->text()))
        return;
    WeekFile.clear();
    LeagueFolder = name;
    UnloadNewLeague();
}

void frmNewLeague::Command2_Click()
{
    ReturnToDataPath();
    UnloadNewLeague();
    ShowStatusLine();
    RetCode = 27;
}

void frmNewLeague::reject()
{
    Command2_Click();
}
