/*
 * Turns window, page and zoom numbers into positions, scroll ranges and button states for the
 * print preview, and maps operation codes to the dialog that shares the screen with the page view.
 * The functions keep no state: a caller passes the current page, mode and bar values and applies
 * the result. LayOut expects a mode that has already been through EffectiveMode. After ClickOnPage
 * reports a change, the caller lays out again and then uses ScrollTo with the new bar maximum and
 * the click position from before the zoom.
 */
#include "editor/PreviewLayout.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// The other side of a page of this side, in the page's proportions.
int follow(int side, int pageSide, int otherPageSide)
{
    // The product is formed in double because twips times twips can pass the int range. For a page
    // 12240 x 15840, a height of 8700 gives the width 6723. A page side of 0 gives 0, which LayOut
    // treats as no usable size.
    return pageSide > 0 ? roundEven(static_cast<double>(side) * otherPageSide / pageSide) : 0;
}

// A bar's range and steps for a picture of `size` in an area of `area` (modes 1 and 2).
void setRange(ScrollBar& bar, int size, int area)
{
    // The 200 is a 100-twip margin at both ends of the picture. A picture of 15840 in an area of
    // 8000 gives a maximum of 8040, a large step of 4010 and a small step of 1608.
    if (size + 200 > area) {
        bar.maximum = size + 200 - area;
        bar.largeStep = roundEven(static_cast<double>(bar.maximum) * area / (size + 200));
        bar.smallStep = roundEven(bar.maximum / 5.0);
    } else {
        bar.maximum = 0;
        bar.largeStep = 0;
        bar.smallStep = 0;
    }
}

// The picture's place along one side: centred when it leaves more than 99 twips each side (the bar
// off), else 100 less the bar's value.
int place(ScrollBar& bar, int area, int size, int value)
{
    // An area of 12000 and a picture of 11800 leave 100 each side, so the picture is centred. At
    // 11802 only 99 is left and the bar takes over.
    const int centred = (area - size) / 2;
    if (centred > 99) {
        bar.enabled = false;
        return centred;
    }
    bar.enabled = true;
    // Clamping keeps an old bar value from pushing the picture out after the range has shrunk. It
    // needs the maximum set by setRange first.
    return 100 - std::clamp(value, 0, bar.maximum);
}

} // namespace

int PageZoom(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight)
{
    // A page without size gives 0, which DrawsPage refuses, and the divisions below are never
    // reached.
    if (pageWidth <= 0 || pageHeight <= 0)
        return 0;
    const int byHeight = roundEven(pictureHeight * 100.0 / pageHeight);
    const int byWidth = roundEven(pictureWidth * 100.0 / pageWidth);
    return std::min(byHeight, byWidth);
}

bool DrawsPage(int zoom)
{
    return zoom >= 10;
}

int EffectiveMode(int mode, int operationCode)
{
    if (mode == kFitted && (operationCode == 2 || operationCode == 5))
        return kZoom100;
    return mode;
}

Layout LayOut(const LayoutInput& in)
{
    Layout out;
    out.main = {0, in.frameHeight, in.formWidth, std::max(0, in.formHeight - in.frameHeight)};
    // The vertical bar stops one bar height short of the bottom and the horizontal bar one bar
    // width short of the right edge, so they leave the corner free.
    out.barV = {in.formWidth - in.barWidth, in.frameHeight, in.barWidth,
                std::max(0, out.main.height - in.barHeight)};
    out.barH = {0, in.formHeight - in.barHeight, std::max(0, in.formWidth - in.barWidth), in.barHeight};
    out.page1 = in.page1;
    out.page2 = in.page2;
    const int areaW = out.main.width;
    const int areaH = out.main.height;

    if (in.mode == kFitted) {
        out.page2Visible = in.twoPages;
        int width = 0;
        int height = 0;
        int left1 = 0;
        int left2 = 0;
        int top = 0;
        if (!in.twoPages) {
            // Height is tried first: 300 twips are kept back, 100 above the page and 200 below.
            // Only when the resulting width does not fit does the width decide, and the page is
            // then centred vertically.
            height = areaH - 300;
            width = follow(height, in.pageHeight, in.pageWidth);
            if (width > areaW - 300) {
                width = areaW - 300;
                height = follow(width, in.pageWidth, in.pageHeight);
                left1 = 100;
                top = (areaH - height) / 2;
            } else {
                left1 = (areaW - width) / 2;
                top = 100;
            }
        } else {
            // Two pages start from the width: an area of 12000 x 9000 gives 5800 each, a height of
            // 7506, lefts of 100 and 6000 and a top of 747.
            width = (areaW - 400) / 2;
            height = follow(width, in.pageWidth, in.pageHeight);
            if (height > areaH - 300) {
                height = areaH - 300;
                width = follow(height, in.pageHeight, in.pageWidth);
                top = 100;
                // When the height decides, the spare width is split into three equal gaps: left,
                // middle and right.
                const int gap = (areaW - 2 * width) / 3;
                left1 = gap;
                left2 = 2 * gap + width;
            } else {
                left1 = 100;
                left2 = width + 200;
                top = (areaH - height) / 2;
            }
        }
        // A window too small for the margins gives a size of zero or less, so the pictures keep
        // the boxes copied from the input.
        if (width > 0 && height > 0) {
            out.page1 = {left1, top, width, height};
            if (in.twoPages)
                out.page2 = {left2, top, width, height};
        }
        return out;
    }

    // Zoomed: one page at 75 % or 100 % with both bars.
    const double factor = in.mode == kZoom75 ? 0.75 : 1.0;
    out.page1.width = roundEven(in.pageWidth * factor);
    out.page1.height = roundEven(in.pageHeight * factor);
    out.scrollV.visible = out.scrollH.visible = true;
    // The ranges must be set before place is called, since it clamps the bar values against these
    // maxima.
    setRange(out.scrollV, out.page1.height, areaH);
    setRange(out.scrollH, out.page1.width, areaW);
    if (out.main.width > in.barWidth)
        out.main.width -= in.barWidth;
    if (out.main.height > in.barHeight)
        out.main.height -= in.barHeight;
    out.page1.top = place(out.scrollV, out.main.height, out.page1.height, in.scrollV);
    out.page1.left = place(out.scrollH, out.main.width, out.page1.width, in.scrollH);
    return out;
}

Buttons ButtonStates(int curPage, int pageCount, int mode)
{
    Buttons b;
    b.next = curPage < pageCount;
    b.previous = curPage > 1;
    // The one or two page choice exists only in the fitted view, because the zoomed layout shows a
    // single page.
    b.pages = mode == kFitted && pageCount > 1;
    b.zoomIn = mode < kZoom100;
    b.zoomOut = mode > kFitted;
    return b;
}

Click ClickOnPage(bool rightPage, bool shift, int curPage, int pageCount, int mode)
{
    Click c{curPage, mode, false};
    if (!rightPage) {
        // On the left page a click zooms in and a shift-click zooms out, one mode at a time. A
        // step beyond either end leaves `changed` false.
        const int next = shift ? mode - 1 : mode + 1;
        if (next >= kFitted && next <= kZoom100) {
            c.mode = next;
            c.changed = true;
        }
        return c;
    }
    if (curPage >= pageCount || shift)
        return c;
    c.curPage = curPage + 1;
    // The right page is the one after curPage, so a click makes it current and zooms in one step.
    // At 100 % the mode stays, but the page still changes.
    c.mode = std::min(mode + 1, kZoom100);
    c.changed = true;
    return c;
}

int ScrollTo(int maximum, int at, int pictureSize)
{
    // A click halfway down the old picture, 3960 of 7920, with a new maximum of 8040 moves the bar
    // to 4020.
    return pictureSize > 0 ? roundEven(static_cast<double>(maximum) * at / pictureSize) : 0;
}

Owner OwnerOf(int operationCode)
{
    switch (operationCode) {
    case 2: return Owner::LoadDialog;
    case 5: return Owner::DeleteDialog;
    case 92:
    case 93: return Owner::StandingSheetConfiguration;
    case 99: return Owner::SplitSeasonDialog;
    default: return Owner::None;
    }
}

OwnerAction OwnerActionFor(int operationCode, PageViewEvent event)
{
    switch (operationCode) {
    case 2:
    case 5:
    // Both pointer events bring the dialog forward; only leaving the text hides it.
    case 99: return event == PageViewEvent::PointerOutsideText ? OwnerAction::ToBack : OwnerAction::ToFront;
    case 92:
        // The move outside the text toggles the configuration (once per entry into that band).
        switch (event) {
        case PageViewEvent::FirstPointer: return OwnerAction::ToFront;
        case PageViewEvent::SecondPointer: return OwnerAction::None;
        case PageViewEvent::PointerOutsideText: return OwnerAction::Toggle;
        }
        break;
    // Shares its dialog with 92 but reacts to the second pointer alone.
    case 93: return event == PageViewEvent::SecondPointer ? OwnerAction::Toggle : OwnerAction::None;
    default: break;
    }
    return OwnerAction::None;
}

} // namespace preview
