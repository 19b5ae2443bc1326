#pragma once
// The program started as main starts it, from `folder` as its program folder, with its
// start-up steps driven by hand to the end; null when the start stops early.
#include "app/Startup.h"
#include "families/common/SettingsDialogBase.h"

#include <QApplication>

#include <memory>

namespace cv::test {

inline std::unique_ptr<ProgramStart> startedProgram(const QString& folder)
{
    StartOptions options;
    options.programFolder = folder;
    options.useTimer = false;
    options.isNormalDpi = [] { return true; };
    auto start = std::make_unique<ProgramStart>(options);
    if (!start->begin())
        return nullptr;
    while (!start->isFinished())
        start->tick();
    return start;
}

// The settings dialog on the screen, or null.
inline SettingsDialogBase* shownSettingsDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<SettingsDialogBase*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace cv::test
