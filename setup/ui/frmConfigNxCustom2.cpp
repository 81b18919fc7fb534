// The Custom 2 tab of the configuration dialog: extra and bonus points, the field system and
// the date and address formats.
#include "setup/ui/frmConfigNx.h"

#include <QGroupBox>
#include <QVBoxLayout>

void frmConfigNx::BuildCustom2Tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame16 = new QGroupBox(QStringLiteral("[ Extra Points and Bonus Points ]"), page);
    frame16->setObjectName(QStringLiteral("Frame16"));
    layout->addWidget(frame16);
    auto* frame17 = new QGroupBox(QStringLiteral(""), page);
    frame17->setObjectName(QStringLiteral("Frame17"));
    layout->addWidget(frame17);
    layout->addStretch();
}

// The tab holds its frames only so far: nothing to load or store.
void frmConfigNx::FillCustom2() {}

void frmConfigNx::StuffCustom2() {}
