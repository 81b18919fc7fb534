#pragma once
// The preview of a week's standing sheet for the load and delete dialogs and for the standing
// sheet's configuration. The pages are shown by ShowWeekPreviewPages (reports/ui/ShowReport.h).

enum class PreviewResult {
    Cancelled, // the save prompt was cancelled (RetCode 27): nothing was loaded
    NotLoaded, // the week did not load (the user was told): no sheet was written
    Built,     // the week's sheet is in the report buffer
};

// Loads the week named by WeekFile with the configuration and writes its standing sheet into the
// report buffer without the comment editor; WeekNo, WeekDate, WeekNo2 and the comment bypass are
// put back afterwards (the tables keep the previewed week). Unsaved changes are offered for saving
// first. A week that does not load gets no sheet: the one in the buffer belongs to another week.
PreviewResult WeekPreview();
