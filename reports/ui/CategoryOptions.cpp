/*
 * Provides the category choice of listing dialogs: a frame of five radio buttons, the default
 * choice by the league's categories, the reading of the choice, and the handling of Enter and
 * Escape. MakeCategoryFrame must fill the button array before the other two category functions use
 * it.
 */
#include "reports/ui/CategoryOptions.h"

#include "core/State.h"
#include "platform/ui/Controls.h"

#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* MakeCategoryFrame(QWidget* parent, CategoryButtons& buttons)
{
    static const char* const captions[] = {"Print All Male Bowlers", "Print All Female Bowlers",
                                           "Print All Jr. Male Bowlers", "Print All Jr. Female Bowlers",
                                           "Print All Bowlers"};
    auto* frame = new QGroupBox(QStringLiteral("[ Print Options ]"), parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QVBoxLayout(frame);
    for (int i = 0; i < 5; ++i) {
        // The position fixes the meaning: ChosenCategory returns it plus 1, so captions and order
        // must change together. The buttons belong to the frame and the array only points to them.
        buttons[i] = plat::makeOption(frame, QStringLiteral("Option1(%1)").arg(i), QString::fromLatin1(captions[i]));
        layout->addWidget(buttons[i]);
    }
    return frame;
}

void ChooseCategory(const CategoryButtons& buttons)
{
    const ConstantRec& c = LeagueConst;
    // Coming back from another window (the entering averages) the user's choice stays.
    const bool keep = ChosenCategory(buttons) != 0;
    const auto offer = [&](int index, int16_t has, bool choose) {
        if (has == 0)
            buttons[index]->setEnabled(false);
        else if (choose && !keep) {
            buttons[index]->setChecked(true);
            buttons[index]->setFocus();
        }
    };
    // Men are offered after women on purpose of order: the later check wins, so a league with both
    // starts on the male button. Juniors are never preselected, and the fifth button is left
    // enabled.
    offer(1, c.AdultFemale, true);
    offer(3, c.JrFemale, false);
    offer(0, c.AdultMale, true);
    offer(2, c.JrMale, false);
}

// Returns 1 to 5, or 0 when no button is checked, which ChooseCategory takes as leave to set a
// default.
int ChosenCategory(const CategoryButtons& buttons)
{
    for (int i = 0; i < 5; ++i)
        if (buttons[i]->isChecked())
            return i + 1;
    return 0;
}

bool SeasonListingKey(QDialog& dialog, QKeyEvent* event, const std::function<void()>& forward,
                      const std::function<void()>& cancel)
{
    // Shift is not among these, so Shift+Enter works like Enter; combinations with the others are
    // left to the caller by returning false.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter goes forward: to the next control, or presses the button that has the focus.
        if (auto* button = qobject_cast<QPushButton*>(dialog.focusWidget()))
            button->click();
        else
            forward();
        return true;
    case Qt::Key_Escape: cancel(); return true;
    default: return false;
    }
}
