// The Points tab of the configuration dialog: team and individual points, game options and
// the total line.
#include "setup/ui/frmConfigNx.h"

#include <QGroupBox>
#include <QVBoxLayout>

void frmConfigNx::BuildPointsTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame7 = new QGroupBox(QStringLiteral("[ Team Points ]"), page);
    frame7->setObjectName(QStringLiteral("Frame7"));
    layout->addWidget(frame7);
    auto* frame8 = new QGroupBox(QStringLiteral("[ Individual Points ]"), page);
    frame8->setObjectName(QStringLiteral("Frame8"));
    layout->addWidget(frame8);
    auto* frame9 = new QGroupBox(QStringLiteral("[ Game Options ]"), page);
    frame9->setObjectName(QStringLiteral("Frame9"));
    layout->addWidget(frame9);
    layout->addStretch();
}

// The tab holds its frames only so far: nothing to load or store.
void frmConfigNx::FillPoints() {}

void frmConfigNx::StuffPoints() {}
