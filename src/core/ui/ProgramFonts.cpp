#include "ProgramFonts.h"

#include "core/DrawnButtonStyle.h"

#include <QFile>
#include <QFontDatabase>

namespace cv {

namespace {

// The family name inside the file. Its one size is the classic 8-point font: asked for
// at 11 pixels, it draws with its cell of 13 pixels; characters it lacks come from the
// fallback fonts at 11 pixels.
const QString kClassicFamily = QStringLiteral("MS Sans Serif");
constexpr int kDialogPixels = 11;

bool g_registered = false;
bool g_classicLoaded = false;

} // namespace

QStringList dialogFontFiles()
{
    return { QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/wine/ms_sans_serif.ttf") };
}

void registerProgramFonts()
{
    if (g_registered)
        return;
    g_registered = true;
    for (const QString& file : dialogFontFiles()) {
        if (!QFile::exists(file))
            continue;
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kClassicFamily)) {
            g_classicLoaded = true;
            return;
        }
    }
}

bool classicDialogFontLoaded()
{
    return g_classicLoaded;
}

QFont programFont(const QString& requested, double points, bool bold, bool italic)
{
    const QString name = requested.trimmed().isEmpty() ? kClassicFamily : requested.trimmed();
    const int pixels = qMax(1, fontPixelsForPoints(points));
    // The classic font has its one size, regular only.
    if (g_classicLoaded && !bold && !italic && pixels == kDialogPixels
        && name.compare(kClassicFamily, Qt::CaseInsensitive) == 0) {
        QFont font(kClassicFamily);
        font.setPixelSize(kDialogPixels);
        return font;
    }
    QFont font(drawnButtonFontFamily(name));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont dialogFont(bool bold)
{
    return programFont(kClassicFamily, 8.25, bold);
}

} // namespace cv
