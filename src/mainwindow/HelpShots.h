#pragma once
// Pictures of whole windows for the help pages, drawn in code at the windows' own size
// (1024 x 768): the main window as a new user first sees it, and the run window of the
// acoustical memory test with its answer sheet.
#include <QImage>

namespace cv::help_shots {

QImage mainWindow();
QImage acousticalMemory();

} // namespace cv::help_shots
