#pragma once
// Steps the week-file dialogs and the opening of a league share.
#include "core/UiServices.h" // DisableReInputItem, AllowLoadingAnotherWeek

#include <QString>

// LoadConstants and LoadWeekFile of the week named by WeekFile. A week that does not read
// (RetCode 2733) is reported with ShowBadWeekFile; the data menus stay disabled, but File >
// "&Open..." is made available so that an earlier week can be loaded. True when the week loaded.
bool LoadWeekWithConfig();
// The same without reading the configuration again.
bool ReloadWeek();
// Loads the newest week file of the current folder (nothing when there is none). True when a
// week loaded.
bool LoadNewestRemainingWeek();
