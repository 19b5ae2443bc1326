#pragma once
// The program-wide state: paths set at start-up, test counts, the selected test and the
// run-state flags that every subsystem reads. One instance, reached through program().
#include "core/Types.h"

#include <QString>
#include <QStringList>

namespace cv {

// Flags that say what the program is doing right now.
struct RunFlags {
    bool TestRunning = false;      // a test is running; run windows stop when it is cleared
    bool PlanRunActive = false;    // the running test belongs to a training plan
    bool ACClientMode = false;     // participant mode of the seminar
    bool ACServerMode = false;     // settings dialogs edit a seminar configuration
    bool ACConfigViewMode = false; // settings dialogs only show a seminar configuration
    bool ACResultViewMode = false; // result windows show a stored seminar result
    bool ACServerActive = false;   // the instructor window is open

    // Every road that ends a test clears both.
    void endRun()
    {
        TestRunning = false;
        PlanRunActive = false;
    }
};

struct ProgramPaths {
    QString ProgramFolder;    // folder of the executable, no trailing separator
    QString SoundPlayerPath;  // kept for completeness; sounds are played in-process
    QString SettingsFile;
    QString PauseProgramPath;
    QStringList VoicePaths;   // five folders relative to ProgramFolder, "/snd/voice1e/char/" ...
    int16 StartPageID = 1000;

    // ProgramFolder joined with a relative path that starts with '/'.
    QString resolve(const QString& relative) const;
};

struct ProgramState {
    ProgramPaths paths;
    RunFlags flags;

    int16 SelectedTest = -1;
    int16 SelectedTestType = 0;
    int16 TestCount = 20;
    int16 KnowledgeTestCount = 4;
    QString ProgramTitle;
    // The plan whose test is running, or the plan selected on the plan tab (empty after
    // every tab change); booked runs carry it.
    QString CurrentPlanID;
    int32 SavedScreenWidth = 0;
    int32 SavedScreenHeight = 0;
};

ProgramState& program();

// The edition line with the version, "Corvana  Zezude Davovav 2.0".
QString makeProgramTitle(int major, int minor);

// Sets SelectedTest, TestCount, KnowledgeTestCount and ProgramTitle to their start values.
void InitProgramGlobals(ProgramState& state);

// Sets the program paths for the given program folder (SoundPlayerPath, SettingsFile,
// StartPageID, PauseProgramPath) and the five voice folders.
void InitProgramPaths(ProgramPaths& paths, const QString& programFolder);
void SetVoicePaths(ProgramPaths& paths);

} // namespace cv
