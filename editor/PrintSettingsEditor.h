#pragma once
// What the print settings ask of the document editor: the page, character and view settings of
// its text control, and the check marks and bars of its menus. The editor window implements it;
// the print settings routines (editor/PrintSettings.h) work through it and never see a widget.
#include "platform/TextDocument.h"

#include <QString>

#include <cstdint>

// Page size and margins of the text control, in twips.
struct PageGeometry {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A character attribute of the selection as the text control reports it: Mixed when the
// selection holds text with and without it (the text document's own, platform/TextDocument.h).
using FontState = plat::FontState;

// The View menu's bars: each has a check mark and a bar shown or hidden with it.
enum class EditorBar { ToolBar, ParaBar, StatusBar, Ruler };

class PrintSettingsEditor {
public:
    virtual ~PrintSettingsEditor() = default;

    // ---- The text control ----
    virtual void setTextVisible(bool visible) = 0;
    virtual bool hasSelection() const = 0;
    virtual void selectAll() = 0;
    virtual void collapseSelection() = 0;

    virtual PageGeometry page() const = 0;
    virtual void setPage(const PageGeometry& page) = 0;
    // The one further setting kept with the print settings (0 in the built-in settings).
    virtual int16_t textOption() const = 0;
    virtual void setTextOption(int16_t value) = 0;

    // Of the selection. A font size of 0 or an empty font name means the selection mixes them.
    virtual FontState bold() const = 0;
    virtual FontState italic() const = 0;
    virtual FontState underline() const = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual int16_t lineSpacing() const = 0; // percent
    virtual void setLineSpacing(int16_t percent) = 0;
    virtual int16_t zoom() const = 0; // percent
    virtual void setZoom(int16_t percent) = 0;

    // ---- The editor window ----
    // Sets the bar's check mark in the View menu and shows or hides the bar with it.
    virtual void setBarShown(EditorBar bar, bool shown) = 0;
    virtual bool barChecked(EditorBar bar) const = 0;
    // Check marks of "Pause &Between Pages", "&Use Legal Size Paper" and "&LandScape".
    virtual void setPauseMark(bool on) = 0;
    virtual void setLegalMark(bool on) = 0;
    virtual void setLandscapeMark(bool on) = 0;
    // Marks zoom item 1 to 14 of the View menu and unmarks the others; 0 unmarks them all.
    virtual void markZoomItem(int item) = 0;
    // True after the document was replaced or saved under the File menu: the settings on screen
    // are then no longer the printout's.
    virtual bool skipSettingsSave() const = 0;
    // The editor's built-in settings (letter page, Courier New 10, 98 %, every bar shown).
    virtual void setEditorDefaults() = 0;
};
