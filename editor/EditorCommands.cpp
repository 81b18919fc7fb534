/*
 * Holds the editor's small decisions as functions without shared state, which take the current
 * values and return what to apply.
 */
#include "editor/EditorCommands.h"

#include <algorithm>

int MoreLinesSpacing(int current)
{
    return current + 1;
}

int LessLinesSpacing(int current, bool& beep)
{
    const int spacing = current - 1;
    // Judged after the subtraction: 121 gives 120 without a beep, 122 gives 121, which beeps and
    // returns 98.
    beep = spacing < kLeastLineSpace || spacing > kMostLineSpace;
    if (spacing < kLeastLineSpace)
        return kLeastLineSpace;
    if (spacing > kMostLineSpace)
        return kDefaultLineSpace;
    return spacing;
}

int ColorDialogStart(int current)
{
    return current < 0 ? 0 : current;
}

std::optional<int> ColorToApply(int current, bool accepted, int chosen)
{
    const int colour = accepted ? chosen : ColorDialogStart(current);
    // A mixed colour is negative and never counts as unchanged, so black is applied even after a
    // cancel.
    if (current >= 0 && colour == current)
        return std::nullopt;
    return colour;
}

int TableCountOf(const QString& text, int most)
{
    const QString t = text.trimmed();
    long long n = 0;
    qsizetype i = 0;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        // The cap keeps a long run of digits from overflowing.
        n = std::min<long long>(n * 10 + (t[i].unicode() - u'0'), 1000000);
        ++i;
    }
    if (i == 0)
        return 1;
    return static_cast<int>(std::clamp<long long>(n, 1, most));
}

PopupMenu PopupMenuOf(LastMenu last)
{
    switch (last) {
    case LastMenu::None:
        return PopupMenu::None;
    case LastMenu::Upload:
        return PopupMenu::Upload;
    case LastMenu::Other:
        break;
    }
    return PopupMenu::Edit;
}
