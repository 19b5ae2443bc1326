#pragma once
// The program's own settings section [MainSettings] and, with it, the add-on list
// section [Upgrades] of settings.ini.
#include "core/Types.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace cv {

class IniFile;
struct AddonList;

struct MainSettings {
    int16 SelectedTab = 0;
    std::vector<int16> CurrentTests; // the first CurrentTestCount entries count
    int16 CurrentTestCount = 0;
    bool JoystickOn = false;
    int16 JoystickID = 0;
    int16 ScreenMode = 0;
    int16 StatisticsHorAxis = 0;
    int16 StatisticsSmoothing = 0;
    float StatisticsSmoothingFactor = 0.0f;
    int16 VoiceID = 0;

    // The ids of the current tests that count.
    std::vector<int16> currentTestIds() const;
    void setCurrentTests(const std::vector<int16>& ids);
};

// The program's settings, loaded at start-up and saved at shutdown and after changes.
MainSettings& mainSettings();

// The program's settings file (program().paths.SettingsFile), opened on first use and
// reopened when that path changes.
IniFile& settingsFile();

// Ends the program in order (gives the display back, writes the settings). Set by the
// start-up; the windows call it.
void ExitProgram();
void setExitProgramHandler(std::function<void()> handler);

namespace settings_keys {
inline const QString MainSection = QStringLiteral("MainSettings");
inline const QString UpgradesSection = QStringLiteral("Upgrades");
} // namespace settings_keys

// Parses a CurrentTests value: every ";"-terminated entry counts (an entry that does not
// convert is 0); text after the last ";" is ignored.
void ParseCurrentTests(const QString& value, MainSettings& settings);

// Reads [MainSettings]; when its probe key SelectedTab is present also reads [Upgrades]
// into `addons` (paths only). A missing section gives the defaults and no add-ons.
void LoadMainSettings(const IniFile& ini, MainSettings& settings, AddonList& addons);
// Writes every key of [MainSettings] in its fixed order, then [Upgrades].
// Returns false when the file could not be written.
bool SaveMainSettings(IniFile& ini, const MainSettings& settings, const AddonList& addons);

} // namespace cv
