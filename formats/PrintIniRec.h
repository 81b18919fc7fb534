#pragma once
// The print settings of one printout kind: record n of "PrintIniNx.Ini" in the league folder holds
// the settings of printout kind n (1 to 40), 256 bytes each. Field list in disk order as in the
// other record layouts: X(offset, kind, width, name). Reserved areas are kept as read.
#include "formats/RecordLayout.h"

#define PRINT_INI_REC_FIELDS(X) \
    X(   0, TEXT  ,  30, FontName) \
    X(  30, SINGLE,   4, FontSize) \
    X(  34, INT   ,   2, Bold) \
    X(  36, INT   ,   2, Italic) \
    X(  38, INT   ,   2, LineSpacing) /* percent */ \
    X(  40, INT   ,   2, Underline) /* used only by printout kinds above 2 */ \
    X(  42, BYTES ,   4, Reserved42) \
    X(  46, SINGLE,   4, MarginTop) /* the margins are twips, in this order: top, bottom, left, right */ \
    X(  50, SINGLE,   4, MarginBottom) \
    X(  54, SINGLE,   4, MarginLeft) \
    X(  58, SINGLE,   4, MarginRight) \
    X(  62, BYTES ,   2, Reserved62) \
    X(  64, INT   ,   2, Copies) /* 0 prints one copy */ \
    X(  66, INT   ,   2, PausePages) \
    X(  68, INT   ,   2, Break1) /* line of the forced page break on page 1 */ \
    X(  70, INT   ,   2, Break2) \
    X(  72, INT   ,   2, Break3) \
    X(  74, INT   ,   2, Break1Set) /* 1 when Break1 holds a break */ \
    X(  76, INT   ,   2, Break2Set) /* 2 when Break2 holds a break */ \
    X(  78, INT   ,   2, Break3Set) /* 3 when Break3 holds a break */ \
    X(  80, SINGLE,   4, PageWidth) /* twips */ \
    X(  84, SINGLE,   4, PageHeight) /* twips; 20160 is legal paper */ \
    X(  88, INT   ,   2, ToolBar) \
    X(  90, INT   ,   2, ParaBar) \
    X(  92, INT   ,   2, StatusBar) \
    X(  94, INT   ,   2, Ruler) \
    X(  96, INT   ,   2, TextOption) \
    X(  98, TEXT  ,  30, PrinterName) \
    X( 128, BYTES , 120, Reserved128) \
    X( 248, INT   ,   2, PrintInSequence) \
    X( 250, INT   ,   2, Zoom) /* percent, 10 to 400 */ \
    X( 252, INT   ,   2, WasRtf) \
    X( 254, INT   ,   2, Landscape)

TNX_DEFINE_RECORD(PrintIniRec, PRINT_INI_REC_FIELDS, 256)
