#include "platform/ui/Controls.h"

#include <QPushButton>

namespace plat {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(caption).remove(u'&').trimmed());
    b->setAutoDefault(false);
    return b;
}

} // namespace plat
