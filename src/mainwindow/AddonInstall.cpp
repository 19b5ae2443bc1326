/*
 * Implements the add-on helpers and the two AddonInstaller actions. Paths are compared only after
 * NormalisedProgramPath, so one program reached by different paths counts as one module. Install
 * starts the module, appends its path, saves the settings and exits. Remove asks for a module
 * number, drops that path, renumbers the current tests, saves, and then removes the module's
 * result slot. If a step fails, the in-memory state is restored from snapshots taken before the
 * change, and all user contact goes through OptionsPrompts.
 */
#include "AddonInstall.h"

#include "core/Helpers.h"
#include "core/MainSettings.h"
#include "registry/ResultStore.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace cv {

OptionsPrompts::~OptionsPrompts() = default;

QString NormalisedProgramPath(const QString& path)
{
    // An empty result makes InstalledAddonIndex return -1 without scanning.
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // canonicalFilePath is empty when the file does not exist, so a missing file falls back to the
    // cleaned absolute path with its links unresolved.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    return QDir::cleanPath(info.absoluteFilePath());
}

int InstalledAddonIndex(const AddonList& addons, const QString& path)
{
    const QString wanted = NormalisedProgramPath(path);
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < addons.size(); ++i) {
        // Each stored path is normalised again on every comparison, so an entry stored through a
        // link or a relative path still matches.
        if (NormalisedProgramPath(addons.UpgradePaths[i]) == wanted)
            return i;
    }
    return -1;
}

QString AddonListText(const AddonList& addons)
{
    QStringList lines;
    for (int i = 0; i < addons.size(); ++i) {
        // The title list may be shorter than the module list; a module without a title is listed
        // as "3  -  ".
        const QString title = i < addons.UpgradeTitles.size() ? addons.UpgradeTitles[i] : QString();
        lines.append(QString::number(i + 1) + QStringLiteral("  -  ") + title);
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<int> ParseAddonNumber(const QString& answer, int count)
{
    const auto value = ToDouble(answer);
    // The floor check rejects fractions: with count 3, "2.5" fails (2.5 != 2), "0" is below 1 and
    // "4" is above count.
    if (!value || *value != std::floor(*value) || *value < 1 || *value > count)
        return std::nullopt;
    return int(*value);
}

void RemoveCurrentTest(MainSettings& settings, int16 removedId)
{
    std::vector<int16> kept;
    for (int16 id : settings.currentTestIds()) {
        if (id == removedId)
            continue;
        // Example: the current tests {2, 5, 7} with 5 removed become {2, 6}.
        kept.push_back(id > removedId ? int16(id - 1) : id);
    }
    settings.setCurrentTests(kept);
}

QStringList ProgramFilesIn(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : entries) {
        // Each entry is checked again even though the directory filter already asked for
        // executable files.
        if (info.isFile() && info.isExecutable())
            files.append(info.fileName());
    }
    return files;
}

AddonInstaller::AddonInstaller(
    AddonList& addons, MainSettings& settings, IniFile& ini, ResultStore& store, OptionsPrompts& prompts)
    : m_addons(addons)
    , m_settings(settings)
    , m_ini(ini)
    , m_store(store)
    , m_prompts(prompts)
    , m_launcher(defaultAddonLauncher())
{
}

AddonActionResult AddonInstaller::install(const QString& programPath)
{
    if (programPath.isEmpty()) {
        m_prompts.information(addon_texts::NoFileSelected());
        return AddonActionResult::Refused;
    }
    // The same program file is refused wherever its path points from; a module of the
    // same name in another folder is a different module.
    if (InstalledAddonIndex(m_addons, programPath) >= 0) {
        m_prompts.information(addon_texts::AlreadyIntegrated());
        return AddonActionResult::Refused;
    }
    // The normalised form is what gets stored, so later duplicate checks compare like with like.
    const QString path = NormalisedProgramPath(programPath);

    // The module writes its description file; it is not waited for (the next start
    // copes with a description that is still missing).
    if (m_launcher)
        m_launcher(path, { QStringLiteral("GenerateDatFile") });

    // On a failed save removeLast drops exactly this entry, because nothing else is appended in
    // between.
    m_addons.UpgradePaths.append(path);
    if (!SaveMainSettings(m_ini, m_settings, m_addons)) {
        m_addons.UpgradePaths.removeLast();
        m_prompts.warning(addon_texts::InstallNotSaved());
        return AddonActionResult::Failed;
    }
    m_prompts.information(addon_texts::Restart());
    ExitProgram();
    return AddonActionResult::Done;
}

AddonActionResult AddonInstaller::remove()
{
    const int count = m_addons.size();
    // With no modules, no prompt is shown at all.
    if (count == 0)
        return AddonActionResult::Cancelled;

    const QString prompt = addon_texts::RemovePrompt() + QStringLiteral("\n\n") + AddonListText(m_addons);
    const std::optional<QString> answer = m_prompts.input(prompt);
    // Cancel and a blank answer both end quietly as Cancelled, with no message.
    const QString text = answer ? answer->trimmed() : QString();
    if (text.isEmpty())
        return AddonActionResult::Cancelled;
    const std::optional<int> number = ParseAddonNumber(text, count);
    if (!number) {
        m_prompts.message(addon_texts::InvalidInput());
        return AddonActionResult::Refused;
    }

    // The modules are listed from 1, so the answer "2" gives index 1 in the parallel lists.
    const int k = *number - 1;
    // An entry that could not be loaded at start-up has no test id, so no current test
    // and no results belong to it.
    const int16 testId
        = k < int(m_addons.UpgradeTestIDs.size()) ? m_addons.UpgradeTestIDs[std::size_t(k)] : int16(-1);
    // Only entries of type 0 have their result slot removed below.
    const bool aptitude = k < int(m_addons.UpgradeTypes.size()) && m_addons.UpgradeTypes[std::size_t(k)] == 0;

    // Copies taken before any change; undo puts both back by assignment.
    const QStringList oldPaths = m_addons.UpgradePaths;
    const MainSettings oldSettings = m_settings;
    auto undo = [&] {
        m_addons.UpgradePaths = oldPaths;
        m_settings = oldSettings;
    };

    m_addons.UpgradePaths.removeAt(k);
    if (testId >= 0)
        RemoveCurrentTest(m_settings, testId);
    if (!SaveMainSettings(m_ini, m_settings, m_addons)) {
        undo();
        m_prompts.warning(addon_texts::RemoveNotSaved());
        return AddonActionResult::Failed;
    }

    // Settings and result file must agree, or the later add-ons' results would belong
    // to the wrong tests at the next start.
    if (testId >= 0 && aptitude && m_store.hasSlot(testId)) {
        // A byte snapshot lets the store be restored in full if the removal fails partway.
        const QByteArray before = m_store.toBytes();
        if (!m_store.RemoveTestStatistics(testId)) {
            m_store.fromBytes(before);
            undo();
            // The first save already changed the file, so the restored settings are written again;
            // the result of this second save is not checked.
            SaveMainSettings(m_ini, m_settings, m_addons);
            m_prompts.warning(addon_texts::ResultsNotRemoved());
            return AddonActionResult::Failed;
        }
    }

    m_prompts.information(addon_texts::Restart());
    ExitProgram();
    return AddonActionResult::Done;
}

} // namespace cv
