/*
 * Implements PrintSettingsEditor on public fields, so a test can set the state before a print
 * settings routine runs and compare it afterwards. The setters store what they are given without
 * range checks, and the getters hand it back. Counters record hiding the text, applying underline
 * and taking the built-in settings, since the final state alone cannot show that these calls
 * happened. setEditorDefaults resets the page, font, spacing, zoom and option fields but leaves
 * the bars, marks, selection and underline as they are.
 */
#pragma once
// A document editor without widgets for the print settings routines: every setting is a plain
// member that a test presets or reads back, and the calls that matter are counted.
#include "editor/PrintSettingsEditor.h"

#include <map>

namespace tnxtest {

class FakeSettingsEditor : public PrintSettingsEditor {
public:
    // The text control.
    bool textVisible = true;
    // Counts each call that hides, even when the text is already hidden; textVisible shows just
    // the last call.
    int hiddenCount = 0; // times the text was hidden
    bool selection = false;
    // The same six figures as in setEditorDefaults; keep the two equal, so that a new editor and a
    // reset one have the same page.
    PageGeometry geometry{12240, 15840, 360, 360, 360, 720};
    int16_t option = 0;
    // The setters write On or Off only, so a test that wants another state has to assign the field
    // itself.
    FontState boldState = FontState::Off;
    FontState italicState = FontState::Off;
    FontState underlineState = FontState::Off;
    int underlineSets = 0; // times underline was applied
    double size = 10;
    QString name = QStringLiteral("Courier New");
    int16_t spacing = 98;
    int16_t zoomPercent = 100;
    // The editor window.
    std::map<EditorBar, bool> bars{{EditorBar::ToolBar, true}, {EditorBar::ParaBar, true},
                                   {EditorBar::StatusBar, true}, {EditorBar::Ruler, true}};
    // The interface methods here only set the three marks, so a test reads them from the fields.
    bool pauseMark = false;
    bool legalMark = false;
    bool landscapeMark = false;
    // Independent of zoomPercent: setZoom does not move the marked item and markZoomItem does not
    // change the percentage. A test can thus see whether a routine updates both.
    int zoomItem = 10; // "100%" is marked when the window opens
    // No method changes this; the test presets the answer of skipSettingsSave.
    bool skip = false;
    int builtInCount = 0; // times the built-in settings were taken

    void setTextVisible(bool visible) override
    {
        if (!visible)
            ++hiddenCount;
        textVisible = visible;
    }
    bool hasSelection() const override { return selection; }
    // The selection is a mere flag. The font setters do not look at it, so they take effect with
    // or without a selection.
    void selectAll() override { selection = true; }
    void collapseSelection() override { selection = false; }
    PageGeometry page() const override { return geometry; }
    void setPage(const PageGeometry& p) override { geometry = p; }
    int16_t textOption() const override { return option; }
    void setTextOption(int16_t v) override { option = v; }
    FontState bold() const override { return boldState; }
    FontState italic() const override { return italicState; }
    FontState underline() const override { return underlineState; }
    void setBold(bool on) override { boldState = on ? FontState::On : FontState::Off; }
    void setItalic(bool on) override { italicState = on ? FontState::On : FontState::Off; }
    void setUnderline(bool on) override
    {
        // Counted even when the state stays the same, so a repeated call can be seen.
        ++underlineSets;
        underlineState = on ? FontState::On : FontState::Off;
    }
    double fontSize() const override { return size; }
    void setFontSize(double points) override { size = points; }
    QString fontName() const override { return name; }
    void setFontName(const QString& n) override { name = n; }
    int16_t lineSpacing() const override { return spacing; }
    void setLineSpacing(int16_t percent) override { spacing = percent; }
    int16_t zoom() const override { return zoomPercent; }
    void setZoom(int16_t percent) override { zoomPercent = percent; }
    void setBarShown(EditorBar bar, bool shown) override { bars[bar] = shown; }
    // at() throws for a bar that is not in the map, and the initial map holds the four bars listed
    // above.
    bool barChecked(EditorBar bar) const override { return bars.at(bar); }
    void setPauseMark(bool on) override { pauseMark = on; }
    void setLegalMark(bool on) override { legalMark = on; }
    void setLandscapeMark(bool on) override { landscapeMark = on; }
    void markZoomItem(int item) override { zoomItem = item; }
    bool skipSettingsSave() const override { return skip; }
    void setEditorDefaults() override
    {
        ++builtInCount;
        geometry = {12240, 15840, 360, 360, 360, 720};
        name = QStringLiteral("Courier New");
        size = 10;
        spacing = 98;
        zoomPercent = 100;
        option = 0;
        // Underline is not reset here, and underlineSets does not count this call.
        boldState = italicState = FontState::Off;
    }
};

} // namespace tnxtest
