/*
 * Starts the program: it first refuses a Qt library that differs from the one the program was
 * built for, then sets up the application object, fonts and icon. After that it passes control to
 * ProgramStart, which shows the title, and runs the event loop until the program exits.
 */
#include "Application.h"

#include "Startup.h"
#include "core/QtVersion.h"
#include "core/ui/ProgramFonts.h"
#include "core/ui/StartupWindows.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QtGlobal>

#include <cstdio>
#include <optional>

namespace cv {

// ProgramStart::begin calls this only when the primary screen is not at 96 dpi. It returns true to
// go on, and OK is the default button, so Enter continues.
static bool askContinueWithoutNormalDpi()
{
    QMessageBox box(QMessageBox::Information, applicationTitle(),
        QStringLiteral("The font size of your computer is not setted to 'normal size' (96 dpi). This can cause some "
                       "display problems in the program. It is recommended to change it.\r\r"
                       "This settings can be changed at your Windows\u00AE display settings.\r\r"
                       "Would you like to resume in spite of incorrect display?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

int runProgram(int argc, char** argv)
{
    // Before anything of Qt runs: the Qt library must be the one the program was built for.
    if (const std::optional<QString> problem = QtVersionMismatch(QString::fromLatin1(qVersion()),
            QStringLiteral(QT_VERSION_STR))) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        // Exit code 3 is for the mismatch; no QApplication exists yet, so the text goes to
        // standard error rather than a box.
        return 3;
    }
    // One pixel of the layout is one device pixel.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    QApplication::setWindowIcon(programIcon());
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    // The dialog font with the classic metrics, where it is installed.
    registerProgramFonts();
    // Closing the title must not end the program; the loop ends through QCoreApplication::exit in
    // ExitProgramNow.
    QApplication::setQuitOnLastWindowClosed(false);

    StartOptions options;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.askContinueWithoutNormalDpi = askContinueWithoutNormalDpi;
    ProgramStart start(options);
    // begin is false only when the dpi question is declined, and then the program ends with 0 and
    // no event loop. start must outlive app.exec because its timer drives the title steps.
    if (!start.begin())
        return 0;
    return app.exec();
}

} // namespace cv
