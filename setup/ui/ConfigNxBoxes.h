#pragma once
// Making the labelled boxes and check boxes of the configuration dialog's Custom tabs.
#include "core/ui/EntryBoxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace confignx {

// A label named `name`; the box beside it is named and described by it, its whole text selected
// on entry. The label is the box's buddy, which is also how the configuration report finds the
// caption of a box.
inline QLabel* label(QWidget* parent, const QString& name, const char* caption)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(name);
    return l;
}

inline QLineEdit* box(QWidget* parent, const QString& name, int maxLength, const char* design, QLabel* label)
{
    auto* b = new QLineEdit(QString::fromLatin1(design), parent);
    b->setObjectName(name);
    b->setMaxLength(maxLength);
    b->setAccessibleName(label->text().simplified());
    label->setBuddy(b);
    SelectAllOnEntry(b);
    return b;
}

inline QCheckBox* check(QWidget* parent, const QString& name, const char* caption, bool design)
{
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(name);
    c->setAccessibleName(c->text());
    c->setChecked(design);
    return c;
}

// A value put into a box by code: the box's width limits typing only, never a stored value.
inline void setBoxText(QLineEdit* box, const QString& text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

inline int16_t ticked(const QCheckBox* box)
{
    return box->isChecked() ? int16_t(1) : int16_t(0);
}

} // namespace confignx
