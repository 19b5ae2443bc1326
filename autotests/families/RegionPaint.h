#pragma once
// Pictures of a widget for the tests of what a repaint shows: the widget painted where a
// region asks, what a window shows on the screen once the repaints it asked for are
// done, and a comparison of two pictures pixel by pixel.
#include <QCoreApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace cv::test {

// The widget painted into a fresh image over a colour it never draws: where `region`
// asks, or all of it.
inline QImage painted(QWidget& widget, const QRegion& region = {})
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    const QRegion asked = region.isEmpty() ? QRegion(widget.rect()) : region;
    // render() puts the region's bounding rectangle at the offset.
    widget.render(&image, asked.boundingRect().topLeft(), asked);
    return image;
}

// What the top-level `window` shows on the screen (its backing store) once the repaints
// it has asked for are done.
inline QImage onScreen(QWidget& window)
{
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `area` alike in both images.
inline ::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected, const QRegion& area)
{
    int compared = 0;
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (!actual.valid(x, y) || !expected.valid(x, y))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") lies outside a picture";
                ++compared;
                if (actual.pixel(x, y) != expected.pixel(x, y))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                         << actual.pixel(x, y) << ", expected "
                                                         << expected.pixel(x, y);
            }
    }
    if (compared == 0)
        return ::testing::AssertionFailure() << "the area holds no pixel";
    return ::testing::AssertionSuccess();
}

} // namespace cv::test
