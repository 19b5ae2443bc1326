#pragma once
// Small helpers shared by the tests: data and screenshot folders, file access.
#include <QByteArray>
#include <QString>

namespace cv::test {

// Folder for review screenshots (build/shots), created on demand.
QString shotsDir();
// Folder of golden files (autotests/data).
QString dataDir();
// The built program folder (build/program).
QString programDir();

QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);

} // namespace cv::test

#include <ostream>

// Readable QString values in GoogleTest failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
