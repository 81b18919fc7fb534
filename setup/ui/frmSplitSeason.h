#pragma once
// "Split Season": at the first week of a new half, what is zeroed and how the standing sheet shows
// and sorts the won-lost columns, with the standing sheet rebuilt in the preview window (frmPreview)
// behind the dialog after every change the user makes. The boxes' rules are those of
// setup/SplitSeason.h; this form keeps the boxes in step with them. Nothing is written to disk:
// OK leaves the zeroing in memory for the week being entered, Cancel abandons the week's input.
#include "setup/SplitSeason.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;
class frmPreview;

class frmSplitSeason : public QDialog {
    Q_OBJECT
public:
    explicit frmSplitSeason(frmPreview* preview, QWidget* parent = nullptr);
    ~frmSplitSeason() override;

    void Form_Load();
    // The first activation only: "Sort on current wins" and "Zero current won/lost" ticked and the
    // preview rebuilt. Coming back from a message box or the preview keeps the user's boxes.
    void Form_Activate();
    // Rebuilds the preview from the stored week with the ticked boxes applied.
    void RefreshSheets();
    // The ticked zeroing boxes applied to the loaded tables, with the globals and the settings.
    void ApplySplitZeroing();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel", also Esc
    void Command3_Click(); // "&Help"

    // The box's control, by the order of setup/SplitSeason.h.
    QCheckBox* box(int which) const { return boxes_[static_cast<size_t>(which)]; }
    const SplitBoxes& state() const { return state_; }

    std::array<QCheckBox*, 4> Check1 {};
    std::array<QCheckBox*, 4> Check2 {};
    std::array<QCheckBox*, 1> Check3 {};
    std::array<QCheckBox*, 2> Check4 {};
    std::array<QCheckBox*, 2> Check5 {};
    QCheckBox* Check6 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    int16_t SavedOfficerLanes = 0;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void boxChanged(int which, bool ticked);
    void showBoxes();
    void placeOverPreview();
    // Hides the dialog and the preview, ends the dialog and then the preview.
    void finish(bool cancelled);

    frmPreview* preview_ = nullptr;
    std::array<QCheckBox*, kSplitBoxCount> boxes_ {};
    SplitBoxes state_;
    bool activated_ = false;
    bool finished_ = false;
    bool showing_ = false; // the controls are being set from the state
};

// The dialog open now, or null (the preview keeps it in view).
frmSplitSeason* SplitSeasonIfOpen();

// Opens the dialog over the preview, without blocking the preview, and returns once it has closed:
// SplitAsked is -1 then, and RetCode 27 when it was cancelled (the week's input abandoned with
// AbandonNewWeekInput of scoring/WeekInput.h), so that the caller shows the pairing again only
// otherwise. The main menus are off while it is open.
void ShowSplitSeason();
