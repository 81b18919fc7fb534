#pragma once
// The arithmetic of the print preview (editor/ui/frmPrintPreview) and of the page view's owner
// (editor/ui/frmPreview), on plain numbers so that it is tested without a window. Sizes and places
// are twips; percentages are whole numbers rounded half to even.
#include <cstdint>

namespace preview {

// The zoom modes: 0 the whole page(s) fitted, 1 at 75 %, 2 at 100 %.
constexpr int kFitted = 0;
constexpr int kZoom75 = 1;
constexpr int kZoom100 = 2;

// The print zoom a picture of this size draws its page at: the smaller of the two percentages
// picture / page, each rounded half to even. Below 10 the page is not drawn (DrawsPage).
int PageZoom(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight);
bool DrawsPage(int zoom);

// The mode a layout runs in: from the week-file load and delete dialogs (OperationCode 2 or 5) the
// fitted view is shown at 100 % instead.
int EffectiveMode(int mode, int operationCode);

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

struct ScrollBar {
    bool visible = false;
    bool enabled = false;
    int maximum = 0;
    int smallStep = 0; // a fifth of the range
    int largeStep = 0; // the visible share of the range
};

// What the layout starts from: the form's inner size, the button bar's height, the bars' sizes,
// the page (twips, from the text control), the mode, whether two pages are shown, the bars' values.
struct LayoutInput {
    int formWidth = 0;
    int formHeight = 0;
    int frameHeight = 0;
    int barWidth = 0;  // of the vertical bar
    int barHeight = 0; // of the horizontal bar
    int pageWidth = 12240;
    int pageHeight = 15840;
    int mode = kFitted; // already the effective mode
    bool twoPages = false;
    int scrollV = 0;
    int scrollH = 0;
    // The pictures as they stand: in the fitted mode a computed size that is not positive keeps them.
    Box page1;
    Box page2;
};

struct Layout {
    Box main;          // the grey page area (picMain), in the form
    Box page1, page2;  // the pictures, in the page area
    bool page2Visible = false;
    Box barV, barH;    // in the form
    ScrollBar scrollV, scrollH;
};

Layout LayOut(const LayoutInput& in);

// The buttons after a change of page, mode or layout.
struct Buttons {
    bool next = false;
    bool previous = false;
    bool pages = false;
    bool zoomIn = false;
    bool zoomOut = false;
};
Buttons ButtonStates(int curPage, int pageCount, int mode);

// A left-button click on a page picture: the new page and mode, and (in modes 1 and 2) where the
// bars go so that the point clicked comes into view. `x`, `y` and the picture's size are taken
// before the zoom changes; the bars' maxima after it (the caller lays out in between).
struct Click {
    int curPage = 1;
    int mode = kFitted;
    bool changed = false; // false: nothing happens
};
Click ClickOnPage(bool rightPage, bool shift, int curPage, int pageCount, int mode);
int ScrollTo(int maximum, int at, int pictureSize);

// The page view's owner: the dialog that shares the screen with the visible page view, by
// OperationCode, and what each of the page view's events does to it.
enum class PageViewEvent { FirstPointer, SecondPointer, PointerOutsideText };
enum class OwnerAction {
    None,
    ToFront, // shown and raised
    ToBack,  // hidden (a dialog cannot go behind the main window it belongs to)
    Toggle,  // hidden when shown, else shown and raised
};
enum class Owner { None, LoadDialog, DeleteDialog, StandingSheetConfiguration, SplitSeasonDialog };
Owner OwnerOf(int operationCode);
OwnerAction OwnerActionFor(int operationCode, PageViewEvent event);

} // namespace preview
