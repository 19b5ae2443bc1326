#pragma once
// 8-bit text in files and on the wire is Windows-1252; characters it cannot hold become '?'.
#include <QByteArray>
#include <QString>

namespace cv::cp1252 {

QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);
QByteArray encode(const QString& text);

} // namespace cv::cp1252
