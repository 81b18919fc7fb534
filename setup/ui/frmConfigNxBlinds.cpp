// The Blinds tab of the configuration dialog: blind and vacant scores and the blind team.
#include "setup/ui/frmConfigNx.h"

#include <QGroupBox>
#include <QVBoxLayout>

void frmConfigNx::BuildBlindsTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame10 = new QGroupBox(QStringLiteral("[ Blind Scores  (Blind scores are entered with a \"B\" while entering scores) ]"), page);
    frame10->setObjectName(QStringLiteral("Frame10"));
    layout->addWidget(frame10);
    auto* frame11 = new QGroupBox(QStringLiteral("[ Vacant Scores  (Vacant scores with a \"V\" while entering scores) ]"), page);
    frame11->setObjectName(QStringLiteral("Frame11"));
    layout->addWidget(frame11);
    auto* frame12 = new QGroupBox(QStringLiteral("[ Blind Teams ]"), page);
    frame12->setObjectName(QStringLiteral("Frame12"));
    layout->addWidget(frame12);
    layout->addStretch();
}

// The tab holds its frames only so far: nothing to load or store.
void frmConfigNx::FillBlinds() {}

void frmConfigNx::StuffBlinds() {}
