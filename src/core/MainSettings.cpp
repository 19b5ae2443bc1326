/*
 * Holds the program's settings and settings file as single instances and moves [MainSettings]
 * between an IniFile and a MainSettings. CurrentTests is stored as a vector plus a count, so
 * ParseCurrentTests, setCurrentTests and currentTestIds all keep at least one slot in the vector
 * and read only the first count entries. Loading first clears the add-ons, then either applies the
 * defaults or reads every key. A key that is missing or does not convert leaves the value it had.
 * Saving writes each id with a ";" after it, which is the form the parser counts.
 */
#include "MainSettings.h"

#include "core/Addons.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <memory>
#include <limits>

namespace cv {

using namespace settings_keys;

MainSettings& mainSettings()
{
    static MainSettings settings;
    return settings;
}

IniFile& settingsFile()
{
    static std::unique_ptr<IniFile> file;
    const QString& path = program().paths.SettingsFile;
    // When the path changes, the old IniFile is destroyed, so a reference taken before the change
    // no longer points at a live object.
    if (!file || file->path() != path)
        file = std::make_unique<IniFile>(path);
    return *file;
}

namespace {
std::function<void()>& exitHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void ExitProgram()
{
    // Until setExitProgramHandler is called the handler is empty and ExitProgram does nothing.
    if (exitHandler())
        exitHandler()();
}

void setExitProgramHandler(std::function<void()> handler) { exitHandler() = std::move(handler); }

std::vector<int16> MainSettings::currentTestIds() const
{
    // The count is clamped to 0 and to the vector's size: a count of 5 over {17, 12, 0} gives
    // three ids, and a negative count gives none.
    const auto n = std::min<std::size_t>(std::size_t(std::max<int16>(CurrentTestCount, 0)), CurrentTests.size());
    return { CurrentTests.begin(), CurrentTests.begin() + n };
}

void MainSettings::setCurrentTests(const std::vector<int16>& ids)
{
    CurrentTests = ids;
    CurrentTestCount = static_cast<int16>(ids.size());
    // An empty list keeps a single 0 slot with a count of 0, the same shape ParseCurrentTests
    // leaves.
    if (CurrentTests.empty())
        CurrentTests.push_back(0);
}

void ParseCurrentTests(const QString& value, MainSettings& settings)
{
    // The first entry overwrites this slot and later entries push new ones, so "17;x;5" gives {17,
    // 0} with a count of 2. The trailing "5" has no ";" after it and is dropped.
    settings.CurrentTests.assign(1, 0);
    settings.CurrentTestCount = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char(';'))
            continue;
        if (settings.CurrentTestCount > 0)
            settings.CurrentTests.push_back(0);
        settings.CurrentTests.back() = ToInt16(value.mid(start, i - start)).value_or(0);
        ++settings.CurrentTestCount;
        start = i + 1;
        // Stops at the int16 maximum so that the count cannot overflow.
        if (settings.CurrentTestCount == std::numeric_limits<int16>::max())
            break;
    }
}

static void applyDefaults(MainSettings& s)
{
    // Eight counted ids followed by a 0 slot. StatisticsHorAxis is not set here and keeps its
    // prior value.
    s.CurrentTests = { 17, 12, 14, 7, 8, 11, 13, 19, 0 };
    s.CurrentTestCount = 8;
    s.SelectedTab = 0;
    s.JoystickOn = false;
    s.JoystickID = 0;
    s.ScreenMode = 0;
    s.StatisticsSmoothing = 0;
    s.VoiceID = 0;
    s.StatisticsSmoothingFactor = 0.5f;
}

static void readInt16(const IniFile& ini, const QString& key, int16& target)
{
    // A missing or unconvertible value leaves `target` unchanged.
    if (const auto v = ToInt16(ini.read(MainSection, key)))
        target = *v;
}

void LoadMainSettings(const IniFile& ini, MainSettings& s, AddonList& addons)
{
    // The add-ons are cleared first, so the early return for a missing section leaves none.
    addons = AddonList();
    if (ini.read(MainSection, QStringLiteral("SelectedTab")).isEmpty()) {
        applyDefaults(s);
        return;
    }
    ParseCurrentTests(ini.read(MainSection, QStringLiteral("CurrentTests")), s);
    readInt16(ini, QStringLiteral("SelectedTab"), s.SelectedTab);
    // A stored tab of 2 is loaded as tab 0.
    if (s.SelectedTab == 2)
        s.SelectedTab = 0;
    // A value that does not convert at all switches the joystick on.
    const auto joystick = ToInt16(ini.read(MainSection, QStringLiteral("JoystickOn")));
    s.JoystickOn = !joystick || *joystick == 1;
    readInt16(ini, QStringLiteral("JoystickID"), s.JoystickID);
    readInt16(ini, QStringLiteral("ScreenMode"), s.ScreenMode);
    readInt16(ini, QStringLiteral("StatisticsHorAxis"), s.StatisticsHorAxis);
    readInt16(ini, QStringLiteral("StatisticsSmoothing"), s.StatisticsSmoothing);
    // A factor that does not convert keeps the value it had before.
    if (const auto f = ToSingle(ini.read(MainSection, QStringLiteral("StatisticsSmoothingFactor"))))
        s.StatisticsSmoothingFactor = *f;
    readInt16(ini, QStringLiteral("VoiceID"), s.VoiceID);
    ReadUpgradesSection(ini, addons);
}

bool SaveMainSettings(IniFile& ini, const MainSettings& s, const AddonList& addons)
{
    {
    // The inner braces close the Batch before lastSaveSucceeded is read.
    IniFile::Batch batch(ini);
    auto num = [](int v) { return QString::number(v); };
    QString current;
    for (int16 id : s.currentTestIds())
        current += num(id) + QLatin1Char(';');
    ini.write(MainSection, QStringLiteral("SelectedTab"), num(s.SelectedTab));
    ini.write(MainSection, QStringLiteral("CurrentTests"), current);
    // Written as "1" or "0". On load, any value that does not convert counts as on.
    ini.write(MainSection, QStringLiteral("JoystickOn"), s.JoystickOn ? QStringLiteral("1") : QStringLiteral("0"));
    ini.write(MainSection, QStringLiteral("JoystickID"), num(s.JoystickID));
    ini.write(MainSection, QStringLiteral("ScreenMode"), num(s.ScreenMode));
    ini.write(MainSection, QStringLiteral("StatisticsHorAxis"), num(s.StatisticsHorAxis));
    ini.write(MainSection, QStringLiteral("StatisticsSmoothing"), num(s.StatisticsSmoothing));
    ini.write(MainSection, QStringLiteral("StatisticsSmoothingFactor"), SingleToText(s.StatisticsSmoothingFactor));
    ini.write(MainSection, QStringLiteral("VoiceID"), num(s.VoiceID));
    WriteUpgradesSection(ini, addons);
    }
    return ini.lastSaveSucceeded();
}

} // namespace cv
