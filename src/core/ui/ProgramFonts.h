#pragma once
// The fonts the windows ask for, mapped to the fonts installed here. "Arial" is drawn as
// Liberation Sans and "Verdana" as DejaVu Sans. The dialog font, "MS Sans Serif" at
// 8 points, is the free bitmap font made with the classic dialog font's metrics (Debian's
// fonts-wine) when that is installed, so that captions sized for it fit; bold, italic and
// other sizes of it, and the dialog font when that file is missing, are Liberation Sans.
#include <QFont>
#include <QString>

namespace cv {

// Where the dialog font's file is looked for, first match wins.
QStringList dialogFontFiles();

// Loads the dialog font's file into the application's fonts, once; later calls do
// nothing. Called at start-up, after the application object exists.
void registerProgramFonts();

// True when the dialog font with the classic metrics is loaded.
bool classicDialogFontLoaded();

// `requested` ("Arial", "MS Sans Serif", "Verdana", or empty for "MS Sans Serif") at
// `points` (points x 96 / 72 pixels), as the program draws it.
QFont programFont(const QString& requested, double points, bool bold = false, bool italic = false);

// The dialog font: "MS Sans Serif" 8.25 points.
QFont dialogFont(bool bold = false);

} // namespace cv
