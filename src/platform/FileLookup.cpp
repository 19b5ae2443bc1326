/*
 * Resolves a path to an existing file, falling back to a case-insensitive match of the file name
 * within its own folder.
 */
#include "FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace cv {

QString findFileNoCase(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isFile())
        return path;

    const QString wanted = info.fileName();
    if (wanted.isEmpty())
        return {};
    const QDir folder = info.dir();
    if (!folder.exists())
        return {};
    // Sorted by name, so when several names match ignoring case, the first in that order wins.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

} // namespace cv
