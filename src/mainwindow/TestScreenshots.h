#pragma once
// The 200 x 150 screenshot that the details panel shows for each test. A built-in test
// shows the picture its family registers (by fixed id, 0 to 23), or a neutral card
// with its name until then; an add-on shows the ".bmp" beside its program when that
// file can be read.
#include "core/Types.h"

#include <QPixmap>

namespace cv {

struct AddonList;

// Registers the picture of built-in test `fixedId` (0 to 23); a null pixmap removes it.
void setTestScreenshot(int16 fixedId, const QPixmap& picture);

// Loads the pictures of the installed add-ons. A picture that is missing or cannot be
// read leaves what the add-on showed before.
void loadAddonScreenshots(const AddonList& addons);

// The screenshot of test `testId` of the current id space.
QPixmap testScreenshot(int16 testId);

// Forgets every registered and loaded picture (tests).
void clearTestScreenshots();

} // namespace cv
