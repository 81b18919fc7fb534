#pragma once

namespace plat {

// The program stores the font names of the desktop it came from ("Courier New", "MS Sans Serif",
// "Arial", "Times New Roman", the printer's "System"); each is mapped once to its metric twin from
// fonts-liberation, so columns and page counts of the fixed-column reports come out the same on
// every machine.
void installFontSubstitutions();

} // namespace plat
