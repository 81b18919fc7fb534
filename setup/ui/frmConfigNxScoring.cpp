// The Scoring tab of the configuration dialog: the scoring system, the handicaps and the
// genders of the league's bowlers.
#include "setup/ui/frmConfigNx.h"

#include <QGroupBox>
#include <QVBoxLayout>

void frmConfigNx::BuildScoringTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame4 = new QGroupBox(QStringLiteral("[ Scoring System ]"), page);
    frame4->setObjectName(QStringLiteral("Frame4"));
    layout->addWidget(frame4);
    auto* frame4Layout = new QVBoxLayout(frame4);
    auto* frame5 = new QGroupBox(QStringLiteral("[ Handicaps ]"), frame4);
    frame5->setObjectName(QStringLiteral("Frame5"));
    frame4Layout->addWidget(frame5);
    auto* frame6 = new QGroupBox(QStringLiteral("[ Configure the gender of the bowlers in this league ]"), frame4);
    frame6->setObjectName(QStringLiteral("Frame6"));
    frame4Layout->addWidget(frame6);
    layout->addStretch();
}

// The tab holds its frames only so far: nothing to load or store.
void frmConfigNx::FillScoring() {}

void frmConfigNx::StuffScoring() {}

void frmConfigNx::FillGenderBoxes() {}

bool frmConfigNx::GenderBoxesDiffer() const
{
    return false;
}
