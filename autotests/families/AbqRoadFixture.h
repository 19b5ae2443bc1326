#pragma once
// A whole a/b/q run without a display: a private settings file and result store, a
// seeded generator, and the main window, message boxes, instructor window and the
// participant's socket replaced by recorders. Ticks are driven by hand.
#include "RoadFixture.h"
#include "families/abq/frmABQ.h"
#include "families/abq/frmABQAuswertung.h"
#include "families/abq/frmABQStart.h"
#include "families/abq/modABQ.h"
#include "families/common/NumberText.h"

#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/frmTools.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "testsupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace cv::test {

class AbqRoad : public RoadFixture {
protected:
    AbqRoad()
        : RoadFixture(20240611)
    {
    }

    void closeFamilies() override { abqModule().CloseTest(); }

    // Writes the a/b/q section as the dialog would have saved it.
    void writeSettings(int seconds, int distance, bool showTime)
    {
        IniFile ini(program().paths.SettingsFile);
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Dauer"), QString::number(seconds));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Abstand"), QString::number(distance));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Buchstabe1"), QStringLiteral("a"));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Buchstabe2"), QStringLiteral("b"));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("Buchstabe3"), QStringLiteral("q"));
        ini.write(QStringLiteral("ABQ"), QStringLiteral("ZeitAnzeigen"),
            showTime ? QStringLiteral("1") : QStringLiteral("0"));
    }

    frmABQStart* dialog() const { return abqModule().startWindow(); }
    frmABQ* runWindow() const { return abqModule().runWindowABQ(); }
    frmABQAuswertung* resultWindow() const { return abqModule().resultWindowABQ(); }

    // The start button's road: TestRunning set, OpenTest.
    frmABQStart* startFromList()
    {
        program().SelectedTest = 0;
        testRunner().StartTest(0);
        return dialog();
    }


    // A left click where the user would click: on whatever widget lies at that point
    // of the run window.
    static void clickWindowAt(QWidget* window, QPoint pos)
    {
        QWidget* target = window->childAt(pos);
        if (!target)
            target = window;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
    }

    static QPoint cellCentre(frmABQ* window, int index)
    {
        return window->picHintergrund->mapTo(window, AbqSheetView::cellRect(index).center().toPoint());
    }
};

} // namespace cv::test
