// The Custom 1 tab of the configuration dialog: average options, special handicaps and
// miscellaneous options.
#include "setup/ui/frmConfigNx.h"

#include <QGroupBox>
#include <QVBoxLayout>

void frmConfigNx::BuildCustom1Tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame13 = new QGroupBox(QStringLiteral("[ Options For Team And Bowler's Averages ]"), page);
    frame13->setObjectName(QStringLiteral("Frame13"));
    layout->addWidget(frame13);
    auto* frame14 = new QGroupBox(QStringLiteral("[ Special Handicaps for Teams and Bowlers ]"), page);
    frame14->setObjectName(QStringLiteral("Frame14"));
    layout->addWidget(frame14);
    auto* frame15 = new QGroupBox(QStringLiteral("[ Miscellaneous Options ]"), page);
    frame15->setObjectName(QStringLiteral("Frame15"));
    layout->addWidget(frame15);
    layout->addStretch();
}

// The tab holds its frames only so far: nothing to load or store.
void frmConfigNx::FillCustom1() {}

void frmConfigNx::StuffCustom1() {}
