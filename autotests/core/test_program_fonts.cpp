// The fonts the windows ask for and the fonts they get: only the regular 8-point dialog
// font is the classic bitmap font (when its file is installed); everything else keeps the
// outline fonts.
#include "core/ui/ProgramFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace cv;

TEST(ProgramFonts, OnlyTheRegularEightPointDialogFontIsTheClassicOne)
{
    // The test main loads the program's fonts as the start-up does.
    const QString dialogFamily
        = classicDialogFontLoaded() ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans");
    struct Case {
        const char* requested;
        double points;
        bool bold;
        bool italic;
        QString family; // as drawn
        int pixels; // as asked for
    };
    const Case cases[] = {
        { "MS Sans Serif", 8.25, false, false, dialogFamily, 11 },
        { "", 8, false, false, dialogFamily, 11 },
        { "ms sans serif", 8, false, false, dialogFamily, 11 },
        { "MS Sans Serif", 8.25, true, false, QStringLiteral("Liberation Sans"), 11 },
        { "MS Sans Serif", 8.25, false, true, QStringLiteral("Liberation Sans"), 11 },
        { "MS Sans Serif", 9.75, true, false, QStringLiteral("Liberation Sans"), 13 },
        { "MS Sans Serif", 12, false, false, QStringLiteral("Liberation Sans"), 16 },
        { "Arial", 8.25, false, false, QStringLiteral("Liberation Sans"), 11 },
        { "Verdana", 8.25, false, false, QStringLiteral("DejaVu Sans"), 11 },
    };
    for (const Case& c : cases) {
        const QFont font = programFont(QString::fromLatin1(c.requested), c.points, c.bold, c.italic);
        const QString what = QStringLiteral("%1 %2 pt%3%4")
                                 .arg(QString::fromLatin1(c.requested))
                                 .arg(c.points)
                                 .arg(c.bold ? QStringLiteral(" bold") : QString())
                                 .arg(c.italic ? QStringLiteral(" italic") : QString());
        EXPECT_EQ(QFontInfo(font).family(), c.family) << what.toStdString();
        EXPECT_EQ(font.pixelSize(), c.pixels) << what.toStdString();
        EXPECT_EQ(font.bold(), c.bold) << what.toStdString();
        EXPECT_EQ(font.italic(), c.italic) << what.toStdString();
    }
    EXPECT_EQ(dialogFont(), programFont(QStringLiteral("MS Sans Serif"), 8.25));
    EXPECT_EQ(dialogFont(true), programFont(QStringLiteral("MS Sans Serif"), 8.25, true));
}

TEST(ProgramFonts, TheClassicDialogFontHasTheClassicMetrics)
{
    if (!classicDialogFontLoaded())
        GTEST_SKIP() << "the dialog font's file is not installed (fonts-wine)";
    // The 8-point dialog font: a cell of 13 pixels, 11 above the base line.
    const QFontMetrics metrics(dialogFont());
    EXPECT_EQ(metrics.height(), 13);
    EXPECT_EQ(metrics.ascent(), 11);
    EXPECT_FALSE(QFontDatabase::isSmoothlyScalable(QFontInfo(dialogFont()).family()));
    // Loading again changes nothing.
    registerProgramFonts();
    EXPECT_TRUE(classicDialogFontLoaded());
}
