/*
 * Keeps an INI file as its decoded lines, so a write changes or adds one line and leaves comments
 * and other entries in place. The lines are reloaded when the file's modification time or size
 * differs from the last load or save. Sections and keys match ignoring case and surrounding
 * spaces. Each write saves at once unless a Batch is alive; then the outermost Batch saves.
 */
#include "IniFile.h"

#include "SafeFile.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>

namespace cv {

namespace {

bool isSectionLine(const QString& trimmed) { return trimmed.startsWith(QLatin1Char('[')); }

QString sectionName(const QString& trimmed)
{
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // A header without ']' takes the rest of the line, so "[Sound" names Sound.
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

QString unquote(QString value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        // Only matching quotes on both ends are stripped: 'a' gives a, while 'a" stays as it is.
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

// A value must stay on its own line.
QString oneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

void IniFile::ensureLoaded() const
{
    const QFileInfo info(m_path);
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    // A missing file gets a null stamp and size -1, so creating it later triggers a load.
    if (m_loaded && stamp == m_loadedStamp && size == m_loadedSize)
        return;
    m_loaded = true;
    m_loadedStamp = stamp;
    m_loadedSize = size;
    m_lines.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = cp1252::decode(file.readAll());
    m_lines = text.split(QLatin1Char('\n'));
    for (QString& line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Splitting text that ends in a newline yields a trailing empty line; dropping it keeps save()
    // from adding a blank line each time.
    if (!m_lines.isEmpty() && m_lines.back().isEmpty())
        m_lines.removeLast();
}

qsizetype IniFile::findSection(const QString& section) const
{
    const QString wanted = section.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (isSectionLine(trimmed) && sectionName(trimmed).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype sectionLine, const QString& key) const
{
    const QString wanted = key.trimmed();
    for (qsizetype i = sectionLine + 1; i < m_lines.size(); ++i) {
        const QString& line = m_lines[i];
        const QString trimmed = line.trimmed();
        // The search stops at the next section header, so a key from a later section is never
        // found.
        if (isSectionLine(trimmed))
            break;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Only the text before the first '=' is the key, so a value may contain '='.
        if (QStringView(line).left(eq).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::read(const QString& section, const QString& key) const
{
    ensureLoaded();
    const qsizetype s = findSection(section);
    if (s < 0)
        return {};
    const qsizetype k = findKey(s, key);
    if (k < 0)
        return {};
    const QString& line = m_lines[k];
    QString value = unquote(line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed());
    if (value.size() > MaxValueLength)
        value.truncate(MaxValueLength);
    return value;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value)
{
    ensureLoaded();
    const QString entry = key.trimmed() + QLatin1Char('=') + oneLine(value);
    const qsizetype s = findSection(section);
    if (s < 0) {
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(entry);
    } else if (const qsizetype k = findKey(s, key); k >= 0) {
        const QString& line = m_lines[k];
        // Keeps the original key spelling and spacing before '=' and replaces only the value.
        m_lines[k] = line.left(line.indexOf(QLatin1Char('=')) + 1) + oneLine(value);
    } else {
        // After the last non-blank line of the section.
        qsizetype insertAt = s + 1;
        // Blank lines at the section's end stay after the new entry: with [A], x=1, a blank line,
        // then [B], the entry goes right after x=1.
        for (qsizetype i = s + 1; i < m_lines.size(); ++i) {
            const QString trimmed = m_lines[i].trimmed();
            if (isSectionLine(trimmed))
                break;
            if (!trimmed.isEmpty())
                insertAt = i + 1;
        }
        m_lines.insert(insertAt, entry);
    }
    m_dirty = true;
    if (m_batchDepth > 0)
        return true;
    return save();
}

bool IniFile::save()
{
    m_dirty = false;
    QString text = m_lines.join(QLatin1Char('\n'));
    text.append(QLatin1Char('\n'));
    m_lastSaveOk = writeFileAtomically(m_path, cp1252::encode(text));
    const QFileInfo info(m_path);
    // Recording the saved file's stamp and size keeps the next ensureLoaded() from rereading what
    // was just written.
    m_loadedStamp = info.exists() ? info.lastModified() : QDateTime();
    m_loadedSize = info.exists() ? info.size() : -1;
    return m_lastSaveOk;
}

IniFile::Batch::Batch(IniFile& ini)
    : m_ini(ini)
{
    ++m_ini.m_batchDepth;
}

IniFile::Batch::~Batch()
{
    // Only the outermost Batch saves, and only when a write happened inside it.
    if (--m_ini.m_batchDepth == 0 && m_ini.m_dirty)
        m_ini.save();
}

} // namespace cv
