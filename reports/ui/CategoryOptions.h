#pragma once
// The five category buttons of the season listings' dialogs ("Most Improved", "Final Average"),
// framed "[ Print Options ]": men, women, junior boys, junior girls, all.
#include <array>
#include <functional>

class QDialog;
class QGroupBox;
class QKeyEvent;
class QRadioButton;
class QWidget;

using CategoryButtons = std::array<QRadioButton*, 5>;

// The frame "Frame1" with Option1(0) to Option1(4), one under the other.
QGroupBox* MakeCategoryFrame(QWidget* parent, CategoryButtons& buttons);
// A category the league does not have (ConstantRec.AdultMale, AdultFemale, JrMale, JrFemale) is
// disabled. While no button is chosen the women's and then the men's button is chosen and
// focused, so a mixed league starts on the men; a choice the user made stays when the dialog
// comes back from another window.
void ChooseCategory(const CategoryButtons& buttons);
// The chosen category 1 to 5, 0 when none is chosen.
int ChosenCategory(const CategoryButtons& buttons);
// The keys both dialogs share: Enter goes forward (presses the focused
// button, else runs `forward`), Esc runs `cancel`. True when the key was taken; other keys are
// the dialog's.
bool SeasonListingKey(QDialog& dialog, QKeyEvent* event, const std::function<void()>& forward,
                      const std::function<void()>& cancel);
