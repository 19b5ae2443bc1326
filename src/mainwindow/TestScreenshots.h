#pragma once
// The 200 x 150 screenshot that the details panel shows for each test. A built-in test
// shows the picture registered for it (by fixed id, 0 to 23), or the picture the
// provider makes for it the first time the panel asks (kept from then on), or a neutral
// card with its name; an add-on shows the ".bmp" beside its program when that file can
// be read.
#include "core/Types.h"

#include <QPixmap>

#include <functional>

namespace cv {

struct AddonList;

// Registers the picture of built-in test `fixedId` (0 to 23); a null pixmap removes it.
void setTestScreenshot(int16 fixedId, const QPixmap& picture);

// Makes the picture of built-in test `fixedId` when the details panel first shows that
// test; a null pixmap means none (the card shows). Pictures the previous provider made
// are forgotten.
using TestScreenshotProvider = std::function<QPixmap(int16 fixedId)>;
void setTestScreenshotProvider(TestScreenshotProvider provider);

// True when a picture of built-in test `fixedId` is at hand: registered, or made by the
// provider.
bool hasTestScreenshot(int16 fixedId);

// Loads the pictures of the installed add-ons. A picture that is missing or cannot be
// read leaves what the add-on showed before.
void loadAddonScreenshots(const AddonList& addons);

// The screenshot of test `testId` of the current id space.
QPixmap testScreenshot(int16 testId);

// Forgets every registered, made and loaded picture and the provider.
void clearTestScreenshots();

} // namespace cv
