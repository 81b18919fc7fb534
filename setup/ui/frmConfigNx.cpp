#include "setup/ui/frmConfigNx.h"

#include "core/ui/FormSlot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
FormSlot<frmConfigNx> slot;
}

frmConfigNx& ConfigNxForm() { return slot.get(); }
frmConfigNx* ConfigNxFormIfLoaded() { return slot.ifLoaded(); }
void UnloadConfigNx() { slot.unload(); }

void ShowConfigNx()
{
    frmConfigNx& form = ConfigNxForm();
    form.show();
    form.raise();
}

frmConfigNx::frmConfigNx()
{
    setObjectName(QStringLiteral("frmConfigNx"));
    setWindowTitle(QStringLiteral("Configure League Information"));

    Label1 = new QLabel(QStringLiteral("The league configuration is not available yet in this version of TenvoraNx."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Close"));
    Command1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmConfigNx::Form_Load() {}

void frmConfigNx::Command1_Click()
{
    UnloadConfigNx();
}

void frmConfigNx::reject()
{
    Command1_Click();
}
