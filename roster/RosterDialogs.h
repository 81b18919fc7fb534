#pragma once
// The dialogs of team, bowler and score editing that the main menus open. Until they are built
// each says that it is not available yet and changes nothing; a modal one then leaves RetCode 27,
// as if the user had cancelled it.
#include <QString>

// An item of Edit > "&Add, Remove, Hide, Swap, Teams or Bowlers" that is not built yet, by its
// caption; nothing is changed.
void ShowRosterChangeNotYet(const QString& caption);
