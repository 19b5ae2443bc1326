/*
 * Resolves the screenshot of a test from caches held in one static Pictures, in a fixed order. An
 * add-on picture by test id comes first, then a registered or provider-made picture by fixed id,
 * then a name card by test id that is made once and kept. The provider is asked at most once for
 * each fixed id. The asked set records those ids, so replacing the provider forgets only the
 * pictures it made.
 */
#include "TestScreenshots.h"

#include "MainWindowArt.h"
#include "core/Addons.h"
#include "platform/FileLookup.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"

#include <QImageReader>

#include <map>
#include <set>

namespace cv {

namespace {
struct Pictures {
    std::map<int16, QPixmap> builtIn; // by fixed id
    std::map<int16, QPixmap> addons;  // by test id
    std::map<int16, QPixmap> cards;   // by test id, made on first use
    TestScreenshotProvider provider;
    std::set<int16> asked;            // fixed ids the provider was asked for
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}
} // namespace

void setTestScreenshot(int16 fixedId, const QPixmap& picture)
{
    // Leaving asked protects a registered picture from a provider change. After a null removal,
    // the provider may be asked again.
    pictures().asked.erase(fixedId);
    if (picture.isNull())
        pictures().builtIn.erase(fixedId);
    else
        pictures().builtIn[fixedId] = picture;
}

void setTestScreenshotProvider(TestScreenshotProvider provider)
{
    Pictures& p = pictures();
    // Erases only ids the old provider was asked for; registered pictures stay.
    for (const int16 fixedId : p.asked)
        p.builtIn.erase(fixedId);
    p.asked.clear();
    p.provider = std::move(provider);
}

bool hasTestScreenshot(int16 fixedId)
{
    return pictures().builtIn.count(fixedId) > 0;
}

void loadAddonScreenshots(const AddonList& addons)
{
    for (int k = 0; k < addons.size(); ++k) {
        if (!addons.isLoaded(k))
            continue;
        // A missing file is skipped, so the add-on keeps its earlier picture.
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
    // An add-on picture wins over any other picture for the same test id.
    if (const auto it = p.addons.find(testId); it != p.addons.end())
        return it->second;
    // A negative fixed id means the test is not built in, and the search goes straight to the
    // card.
    const int16 fixedId = testRunner().fixedIdOf(testId);
    if (const auto it = p.builtIn.find(fixedId); fixedId >= 0 && it != p.builtIn.end())
        return it->second;
    // Made once, when the panel first shows the test; a test without a picture asks once.
    if (fixedId >= 0 && p.provider && p.asked.insert(fixedId).second) {
        if (const QPixmap made = p.provider(fixedId); !made.isNull())
            return p.builtIn[fixedId] = made;
    }
    auto card = p.cards.find(testId);
    if (card == p.cards.end())
        card = p.cards.emplace(testId, main_art::testCard(testTable().name(testId))).first;
    return card->second;
}

void clearTestScreenshots()
{
    // Assigning a default Pictures also drops the provider.
    pictures() = Pictures();
}

} // namespace cv
