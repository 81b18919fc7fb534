// The print preview's arithmetic (zoom, sizes, places, scroll ranges and steps, buttons, clicks)
// and the table of what the page view does to the dialog it shares the screen with.
#include "editor/PreviewLayout.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

LayoutInput area(int width, int height, int mode, bool twoPages = false)
{
    // The form holds no button bar and no scroll bars here: the page area is the whole form.
    LayoutInput in;
    in.formWidth = width;
    in.formHeight = height;
    in.mode = mode;
    in.twoPages = twoPages;
    return in;
}

} // namespace

TEST(PreviewLayout, FittedPagesTakeTheirSizesAndPlacesFromThePageArea)
{
    struct Case {
        const char* what;
        int width, height;
        bool two;
        Box page1, page2;
        int zoom;
    };
    const Case cases[] = {
        // A letter page in 12000 x 9000: as tall as the area allows, centred across.
        {"one page", 12000, 9000, false, {2638, 100, 6723, 8700}, {}, 55},
        // Two pages side by side: each half the width less the gaps, centred up and down.
        {"two pages", 12000, 9000, true, {100, 747, 5800, 7506}, {6000, 747, 5800, 7506}, 47},
        // A wide low area: the height rules and the free width falls into three equal gaps.
        {"two pages, low", 20000, 6000, true, {3730, 100, 4405, 5700}, {11865, 100, 4405, 5700}, 36},
        // A narrow high area: the width rules and the page stands 100 from the left.
        {"one page, narrow", 5000, 12000, false, {100, 2959, 4700, 6082}, {}, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Layout out = LayOut(area(c.width, c.height, kFitted, c.two));
        EXPECT_EQ(out.page1, c.page1);
        EXPECT_EQ(out.page2Visible, c.two);
        if (c.two) {
            EXPECT_EQ(out.page2, c.page2);
        }
        EXPECT_FALSE(out.scrollV.visible);
        EXPECT_EQ(PageZoom(out.page1.width, out.page1.height, 12240, 15840), c.zoom);
    }
}

TEST(PreviewLayout, AnAreaTooSmallKeepsThePicturesAndDrawsNothing)
{
    LayoutInput in = area(250, 250, kFitted);
    in.page1 = {1, 2, 3, 4};
    EXPECT_EQ(LayOut(in).page1, (Box {1, 2, 3, 4}));
    EXPECT_FALSE(DrawsPage(PageZoom(1200, 1500, 12240, 15840)));
    EXPECT_TRUE(DrawsPage(PageZoom(1300, 1600, 12240, 15840)));
    // A page of no size draws nothing (and divides by nothing).
    EXPECT_FALSE(DrawsPage(PageZoom(6000, 8000, 0, 0)));
}

TEST(PreviewLayout, ZoomedPagesRenderAt75And100WithScrollBars)
{
    struct Case {
        int mode;
        int zoom;
        Box page;
        int maxV, largeV, smallV;
        bool barH;
        int maxH;
    };
    // Area 12000 x 9000; the bars (200 twips each) come off it after the ranges are set.
    const Case cases[] = {
        {kZoom75, 75, {1310, 100, 9180, 11880}, 3080, 2295, 616, false, 0},
        {kZoom100, 100, {100, 100, 12240, 15840}, 7040, 3950, 1408, true, 440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LayoutInput in = area(12000, 9000, c.mode);
        in.barWidth = in.barHeight = 200;
        const Layout out = LayOut(in);
        EXPECT_EQ(out.page1, c.page);
        EXPECT_EQ(PageZoom(out.page1.width, out.page1.height, 12240, 15840), c.zoom);
        EXPECT_TRUE(out.scrollV.visible && out.scrollH.visible);
        EXPECT_FALSE(out.page2Visible);
        EXPECT_EQ(out.scrollV.maximum, c.maxV);
        EXPECT_EQ(out.scrollV.largeStep, c.largeV);
        EXPECT_EQ(out.scrollV.smallStep, c.smallV);
        EXPECT_TRUE(out.scrollV.enabled);
        EXPECT_EQ(out.scrollH.enabled, c.barH);
        EXPECT_EQ(out.scrollH.maximum, c.maxH);
        EXPECT_EQ(out.main, (Box {0, 0, 11800, 8800}));
    }
    // A scrolled page stands 100 less the bar's value from the area's top.
    LayoutInput in = area(12000, 9000, kZoom100);
    in.scrollV = 1000;
    in.scrollH = 300;
    EXPECT_EQ(LayOut(in).page1.top, -900);
    EXPECT_EQ(LayOut(in).page1.left, -200);
}

TEST(PreviewLayout, TheBarsAndTheFrameShareTheForm)
{
    LayoutInput in = area(12000, 9500, kZoom100);
    in.frameHeight = 500;
    in.barWidth = 250;
    in.barHeight = 240;
    const Layout out = LayOut(in);
    EXPECT_EQ(out.barV, (Box {11750, 500, 250, 8760}));
    EXPECT_EQ(out.barH, (Box {0, 9260, 11750, 240}));
    EXPECT_EQ(out.main, (Box {0, 500, 11750, 8760}));
}

TEST(PreviewLayout, TheWeekFileDialogsOpenAt100)
{
    for (int code : {2, 5}) {
        EXPECT_EQ(EffectiveMode(kFitted, code), kZoom100);
        EXPECT_EQ(EffectiveMode(kZoom75, code), kZoom75);
    }
    for (int code : {0, 1, 93, 99})
        EXPECT_EQ(EffectiveMode(kFitted, code), kFitted);
}

TEST(PreviewLayout, ButtonsFollowThePageAndTheMode)
{
    struct Case {
        int cur, count, mode;
        Buttons want;
    };
    const Case cases[] = {
        {1, 1, kFitted, {false, false, false, true, false}},
        {1, 3, kFitted, {true, false, true, true, false}},
        {3, 3, kZoom75, {false, true, false, true, true}},
        {2, 3, kZoom100, {true, true, false, false, true}},
    };
    for (const Case& c : cases) {
        const Buttons b = ButtonStates(c.cur, c.count, c.mode);
        EXPECT_EQ(b.next, c.want.next);
        EXPECT_EQ(b.previous, c.want.previous);
        EXPECT_EQ(b.pages, c.want.pages);
        EXPECT_EQ(b.zoomIn, c.want.zoomIn);
        EXPECT_EQ(b.zoomOut, c.want.zoomOut);
    }
}

TEST(PreviewLayout, ClicksOnThePagesZoomAndTurn)
{
    struct Case {
        const char* what;
        bool right, shift;
        int cur, count, mode;
        Click want;
    };
    const Case cases[] = {
        {"left: in", false, false, 1, 3, kFitted, {1, kZoom75, true}},
        {"left at 100: nothing", false, false, 1, 3, kZoom100, {1, kZoom100, false}},
        {"left with Shift: out", false, true, 1, 3, kZoom100, {1, kZoom75, true}},
        {"left with Shift fitted: nothing", false, true, 1, 3, kFitted, {1, kFitted, false}},
        {"right: the next page, in", true, false, 1, 3, kFitted, {2, kZoom75, true}},
        {"right on the last: nothing", true, false, 3, 3, kFitted, {3, kFitted, false}},
        {"right with Shift: nothing", true, true, 1, 3, kFitted, {1, kFitted, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Click got = ClickOnPage(c.right, c.shift, c.cur, c.count, c.mode);
        EXPECT_EQ(got.curPage, c.want.curPage);
        EXPECT_EQ(got.mode, c.want.mode);
        EXPECT_EQ(got.changed, c.want.changed);
    }
    // The point clicked comes into view: the bar goes to the same share of its range.
    EXPECT_EQ(ScrollTo(7040, 300, 600), 3520);
    EXPECT_EQ(ScrollTo(7040, 0, 600), 0);
    EXPECT_EQ(ScrollTo(7040, 10, 0), 0);
}

TEST(PreviewLayout, ThePageViewKeepsItsDialogInViewByOperation)
{
    using E = PageViewEvent;
    using A = OwnerAction;
    struct Case {
        int code;
        Owner owner;
        A first, second, outside;
    };
    const Case cases[] = {
        {2, Owner::LoadDialog, A::ToFront, A::ToFront, A::ToBack},
        {5, Owner::DeleteDialog, A::ToFront, A::ToFront, A::ToBack},
        {92, Owner::StandingSheetConfiguration, A::ToFront, A::None, A::Toggle},
        {93, Owner::StandingSheetConfiguration, A::None, A::Toggle, A::None},
        {99, Owner::SplitSeasonDialog, A::ToFront, A::ToFront, A::ToBack},
        {1, Owner::None, A::None, A::None, A::None},
        {0, Owner::None, A::None, A::None, A::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OwnerOf(c.code), c.owner);
        EXPECT_EQ(OwnerActionFor(c.code, E::FirstPointer), c.first);
        EXPECT_EQ(OwnerActionFor(c.code, E::SecondPointer), c.second);
        EXPECT_EQ(OwnerActionFor(c.code, E::PointerOutsideText), c.outside);
    }
}
