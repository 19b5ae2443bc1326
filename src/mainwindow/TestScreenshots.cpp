#include "TestScreenshots.h"

#include "MainWindowArt.h"
#include "core/Addons.h"
#include "platform/FileLookup.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"

#include <QImageReader>

#include <map>

namespace cv {

namespace {
struct Pictures {
    std::map<int16, QPixmap> builtIn; // by fixed id
    std::map<int16, QPixmap> addons;  // by test id
    std::map<int16, QPixmap> cards;   // by test id, made on first use
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}
} // namespace

void setTestScreenshot(int16 fixedId, const QPixmap& picture)
{
    if (picture.isNull())
        pictures().builtIn.erase(fixedId);
    else
        pictures().builtIn[fixedId] = picture;
}

void loadAddonScreenshots(const AddonList& addons)
{
    for (int k = 0; k < addons.size(); ++k) {
        if (!addons.isLoaded(k))
            continue;
        const QString path = findFileNoCase(BmpFileName(addons.UpgradePaths[k]));
        if (path.isEmpty())
            continue;
        QImageReader reader(path);
        const QImage image = reader.read();
        if (!image.isNull())
            pictures().addons[addons.UpgradeTestIDs[std::size_t(k)]] = QPixmap::fromImage(image);
    }
}

QPixmap testScreenshot(int16 testId)
{
    Pictures& p = pictures();
    if (const auto it = p.addons.find(testId); it != p.addons.end())
        return it->second;
    const int16 fixedId = testRunner().fixedIdOf(testId);
    if (const auto it = p.builtIn.find(fixedId); fixedId >= 0 && it != p.builtIn.end())
        return it->second;
    auto card = p.cards.find(testId);
    if (card == p.cards.end())
        card = p.cards.emplace(testId, main_art::testCard(testTable().name(testId))).first;
    return card->second;
}

void clearTestScreenshots()
{
    pictures() = Pictures();
}

} // namespace cv
