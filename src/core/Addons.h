#pragma once
// Add-on test modules: separate programs listed in [Upgrades], each with a description
// file beside it (same name, extension ".dat") and an optional picture (".bmp").
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace cv {

class IniFile;

struct AddonList {
    QStringList UpgradePaths; // from settings.ini; empty when no add-on is installed
    QStringList UpgradeTitles;
    QStringList UpgradeDescriptions;
    std::vector<int16> UpgradeTypes; // 0 aptitude, 1 knowledge
    QStringList UpgradeSections;
    // The test id of each entry; -1 for an entry that could not be loaded (its program
    // or its description file is missing). Such entries keep their place in the
    // settings but are left out of every test list.
    std::vector<int16> UpgradeTestIDs;

    bool isEmpty() const { return UpgradePaths.isEmpty(); }
    int size() const { return int(UpgradePaths.size()); }
    bool isLoaded(int i) const { return i < int(UpgradeTestIDs.size()) && UpgradeTestIDs[i] >= 0; }
};

// The program's add-on list, read at start-up.
AddonList& addons();

void ReadUpgradesSection(const IniFile& ini, AddonList& addons);
void WriteUpgradesSection(IniFile& ini, const AddonList& addons);

// The description and picture file of an add-on: its path with the extension replaced
// (or appended when it has none).
QString DatFileName(const QString& path);
QString BmpFileName(const QString& path);

// The items of a description file: items are separated by commas and line ends, blanks
// before an item are skipped (blanks after it are part of it), an item that starts with
// a double quote runs to the next one. Returns the value of the last item that starts
// with each wanted key.
std::map<QString, QString> ReadDescriptionItems(const QByteArray& content, const QStringList& keys);
std::map<QString, QString> ReadDescriptionFile(const QString& path, const QStringList& keys);

// Starts an add-on with the argument "GenerateDatFile" without waiting for it.
using AddonLauncher = std::function<void(const QString& program, const QStringList& arguments)>;
AddonLauncher defaultAddonLauncher();

struct TestCounts {
    int16 TestCount = 20;
    int16 KnowledgeTestCount = 4;
};

// Reads every add-on's description, counts the add-ons and gives each its test id.
TestCounts LoadUpgrades(AddonList& addons, const AddonLauncher& launcher = defaultAddonLauncher());

} // namespace cv
