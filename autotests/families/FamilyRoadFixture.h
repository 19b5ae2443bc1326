/*
 * Gives the tests of the detModule and sadModule families the road fixture with its own seed. It
 * adds helpers that read and write single keys of the private settings file, and one that starts a
 * test the way the start button does. The base's TearDown calls closeFamilies, which ends the runs
 * of both modules.
 */
#pragma once
// Whole triangle and symbol addition runs without a display, on the road fixture.
#include "RoadFixture.h"
#include "families/common/RunWindowBase.h"
#include "core/MonotonicClock.h"
#include "families/det/modDET.h"
#include "families/sad/modSAd.h"

#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/frmTools.h"
#include "platform/AudioPlayer.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "testsupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace cv::test {

class FamilyRoad : public RoadFixture {
protected:
    FamilyRoad()
        : RoadFixture(20240612)
    {
    }


    // Both modules are closed whichever one the test used, because the base's TearDown calls this
    // before it deletes the family windows.
    void closeFamilies() override
    {
        detModule().CloseTest();
        sadModule().CloseTest();
    }

    void writeIni(const QString& section, const QString& key, const QString& value)
    {
        IniFile ini(program().paths.SettingsFile);
        ini.write(section, key, value);
    }
    QString readIni(const QString& section, const QString& key) const
    {
        return IniFile(program().paths.SettingsFile).read(section, key);
    }

    // The start button's road: the test selected, TestRunning set, OpenTest.
    static void startFromList(int16 id)
    {
        program().SelectedTest = id;
        testRunner().StartTest(id);
    }
};

} // namespace cv::test
