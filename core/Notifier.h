#pragma once
// The one object league code tells the windows through. A tell (core/UiServices.h: ShowFileSaved,
// ShowStatusLine, StepProgress, EnableDataMenus, ...) updates the program's state and emits one
// of these signals; the main window connects once and draws, and a later modeless window listens
// the same way. League code never reaches a window itself.
#include <QObject>
#include <QString>

#include <functional>

class Notifier : public QObject {
    Q_OBJECT
public:
    // The width of the status strip's progress area in twips, asked by StepProgress. Empty, or 0,
    // while no window shows a progress strip: nothing is counted then.
    std::function<int()> progressStripTwips;

signals:
    // ShowFileSaved: the "File Saved" box shows DataChanged (0 saved, -1 changed; other values
    // leave the box as it is).
    void fileSavedShown(int dataChanged);
    // ShowStatusLine: the league folder and week file of the status strip.
    void statusLineChanged(const QString& text);
    // ShowCaption: the main window's title.
    void captionChanged(const QString& caption);
    // StepProgress: the bar is `count` twips long and names `text`.
    void progressStepped(int count, const QString& text);
    // HideProgress.
    void progressHidden();
    // EnableDataMenus / DisableDataMenus (the window reads the league's state to decide item by
    // item, as the old menus did).
    void dataMenusEnabled();
    void dataMenusDisabled();
    // EnableMainMenus / DisableMainMenus: the whole menu bar.
    void mainMenusEnabled(bool on);
    // File > "&Open..." made available while the other data menus stay off.
    void loadingAnotherWeekAllowed();
    // Input > "&Re Input Weekly Scores" disabled.
    void reInputItemDisabled();
    // The hourglass, until the default pointer is restored.
    void busyPointerShown();
    // Busy pointers set on the way are all taken back.
    void defaultPointerRestored();
    // The week in memory was replaced by a week read from its file.
    void weekReplaced();
    // The program went back to the data path, leaving the league it had open (ReturnToDataPath):
    // a window that belongs to that league closes.
    void leagueLeft();
};

// The program's notifier.
Notifier& LeagueNotifier();
