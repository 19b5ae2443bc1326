/*
 * Breaks a caption into lines for the wrapping buttons' painting, filling each line word by word.
 */
#include "WrappingButton.h"

namespace cv {

QString WrapWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QString wrapped;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line always takes the word, so an over-wide word never leaves a blank line.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return wrapped + line;
}

} // namespace cv
