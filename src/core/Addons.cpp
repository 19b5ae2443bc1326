/*
 * Keeps the program's add-on list. Its paths are read from and written to the [Upgrades] section
 * of an IniFile, and LoadUpgrades then fills the parallel title, description, section, type and id
 * lists from each add-on's description file. An add-on whose description file is missing or empty
 * is started with "GenerateDatFile" and not waited for. Ids are given in a second pass, because
 * knowledge ids begin after the final aptitude count.
 */
#include "Addons.h"

#include "core/Helpers.h"
#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace cv {

namespace {
const QString kSection = QStringLiteral("Upgrades");
constexpr int kMaxAddons = 1000;

QString withExtension(const QString& path, const QString& extension)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must lie in the last path component and must not be its first character. So
    // "a/b.exe" gives "a/b.dat", while "a/.cfg" and "a.b/c" get the extension appended:
    // "a/.cfg.dat" and "a.b/c.dat". Only '/' counts as a separator.
    if (dot > slash + 1)
        return path.left(dot + 1) + extension;
    return path + QLatin1Char('.') + extension;
}
} // namespace

AddonList& addons()
{
    static AddonList list;
    return list;
}

void ReadUpgradesSection(const IniFile& ini, AddonList& addons)
{
    // The list is cleared first, so a missing or unreadable count (0), or a negative one, leaves
    // it empty; the keys "0" to "n-1" are read in order.
    addons = AddonList();
    const int16 n = ToInt16(ini.read(kSection, QStringLiteral("numUpgrades"))).value_or(0);
    for (int i = 0; i < n && i < kMaxAddons; ++i)
        addons.UpgradePaths.append(ini.read(kSection, QString::number(i)));
}

void WriteUpgradesSection(IniFile& ini, const AddonList& addons)
{
    IniFile::Batch batch(ini);
    // Only the paths are written. The reader stops at numUpgrades, so keys left over from a longer
    // earlier list are not read back.
    ini.write(kSection, QStringLiteral("numUpgrades"), QString::number(addons.UpgradePaths.size()));
    for (int i = 0; i < addons.UpgradePaths.size(); ++i)
        ini.write(kSection, QString::number(i), addons.UpgradePaths[i]);
}

QString DatFileName(const QString& path) { return withExtension(path, QStringLiteral("dat")); }
QString BmpFileName(const QString& path) { return withExtension(path, QStringLiteral("bmp")); }

std::map<QString, QString> ReadDescriptionItems(const QByteArray& content, const QStringList& keys)
{
    const QString text = cp1252::decode(content);
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isEnd = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < n) {
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = close < 0 ? n : close;
            item = text.mid(i + 1, stop - i - 1);
            i = stop + 1;
            // Anything between the closing quote and the next separator is dropped.
            while (i < n && !isEnd(text[i]))
                ++i;
        } else {
            // Blanks after an item belong to it; only the reader of a value trims it.
            const qsizetype start = i;
            while (i < n && !isEnd(text[i]))
                ++i;
            item = text.mid(start, i - start);
        }
        // A CR LF pair is one line end, not an empty item between two.
        if (i < n && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        // Steps over the separator. Past the end of the text this makes i exceed n and ends the
        // loop, which is also what happens after a quote that is never closed (stop is n).
        ++i;
        items.append(item);
    }

    std::map<QString, QString> values;
    for (const QString& item : items) {
        for (const QString& key : keys) {
            // Prefix match: "Title=Memory" gives "Memory" for Title, because the one character
            // after the key is skipped, whatever it is. A later item with the same key overwrites
            // an earlier one, and an item such as "Types..." also matches "Type".
            if (item.startsWith(key, Qt::CaseSensitive))
                values[key] = item.mid(key.size() + 1);
        }
    }
    return values;
}

std::map<QString, QString> ReadDescriptionFile(const QString& path, const QStringList& keys)
{
    QFile file(path);
    // A file that cannot be opened, or is over 4 MiB, yields an empty map, as if no key were
    // present.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Description files are small; a huge one is not a description file.
    if (file.size() > 4 * 1024 * 1024)
        return {};
    return ReadDescriptionItems(file.readAll(), keys);
}

AddonLauncher defaultAddonLauncher()
{
    return [](const QString& program, const QStringList& arguments) {
        QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
    };
}

TestCounts LoadUpgrades(AddonList& a, const AddonLauncher& launcher)
{
    TestCounts counts;
    const int n = a.size();
    // Every per-entry list is reset to one slot per path, with ids at -1, so entries skipped below
    // keep empty texts, type 0 and no id.
    a.UpgradeTitles = QStringList(n, QString());
    a.UpgradeDescriptions = QStringList(n, QString());
    a.UpgradeSections = QStringList(n, QString());
    a.UpgradeTypes.assign(std::size_t(n), 0);
    a.UpgradeTestIDs.assign(std::size_t(n), -1);
    std::vector<bool> loaded(std::size_t(n), false);
    static const QStringList keys = { QStringLiteral("Title"), QStringLiteral("Description"),
        QStringLiteral("Type"), QStringLiteral("Section") };

    for (int i = 0; i < n; ++i) {
        const QString& path = a.UpgradePaths[i];
        if (!FileExists(path))
            continue;
        const QString dat = DatFileName(path);
        // An empty description file counts as missing for the launch. Because it exists, it is
        // still read below, giving empty texts and type 0, and the add-on counts as loaded.
        if (!FileExists(dat) || QFileInfo(dat).size() == 0) {
            if (launcher)
                launcher(path, { QStringLiteral("GenerateDatFile") });
        }
        // The add-on is not waited for: a description it writes later is read at the next start.
        if (!FileExists(dat))
            continue;
        const auto items = ReadDescriptionFile(dat, keys);
        auto value = [&](const QString& key) {
            const auto it = items.find(key);
            return it == items.end() ? QString() : it->second;
        };
        a.UpgradeTitles[i] = value(QStringLiteral("Title"));
        a.UpgradeDescriptions[i] = value(QStringLiteral("Description"));
        a.UpgradeSections[i] = value(QStringLiteral("Section"));
        // Every type other than 1 is an aptitude test.
        a.UpgradeTypes[i] = ToInt16(value(QStringLiteral("Type"))).value_or(0) == 1 ? 1 : 0;
        loaded[std::size_t(i)] = true;
        if (a.UpgradeTypes[i] == 1)
            ++counts.KnowledgeTestCount;
        else
            ++counts.TestCount;
    }

    int16 nextAptitude = 20;
    // The counts start at 20 and 4 and grow by one per loaded add-on. With two aptitude add-ons
    // and one knowledge add-on, TestCount is 22, the aptitude ids are 20 and 21, and the knowledge
    // id is 26 (22 + 4).
    int16 nextKnowledge = static_cast<int16>(counts.TestCount + 4);
    for (int i = 0; i < n; ++i) {
        if (!loaded[std::size_t(i)])
            continue;
        a.UpgradeTestIDs[i] = a.UpgradeTypes[i] == 1 ? nextKnowledge++ : nextAptitude++;
    }
    return counts;
}

} // namespace cv
