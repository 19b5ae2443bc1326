#pragma once
// A profile-style INI file: values are read and written one key at a time.
//
// Contract (the semantics every settings section relies on):
// - Section and key names match ignoring letter case; the first matching section and
//   key count. Values are trimmed of blanks; a value in matching quotes loses them.
// - A missing key and a key with an empty value both read as the empty text.
// - Every write reaches the file at once (write-through), unless a Batch is open, in
//   which case the file is written once when the outermost Batch ends.
// - Keys are never deleted; other sections, unknown keys and unknown lines are kept.
// - The file is Windows-1252 text; it is replaced atomically on every save.
// - A file that cannot be read reads as empty; junk lines are ignored, never fatal.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv {

class IniFile {
public:
    // Longest value a read returns (the size of the read buffer less its terminator).
    static constexpr qsizetype MaxValueLength = 65525;

    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    QString read(const QString& section, const QString& key) const;
    // Returns false when the file could not be written (the value stays in memory).
    bool write(const QString& section, const QString& key, const QString& value);

    // Groups writes: the file is saved once when the outermost batch ends.
    class Batch {
    public:
        explicit Batch(IniFile& ini);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        IniFile& m_ini;
    };

    // True when the last save reached the disk.
    bool lastSaveSucceeded() const { return m_lastSaveOk; }

private:
    void ensureLoaded() const;
    bool save();
    qsizetype findSection(const QString& section) const;
    qsizetype findKey(qsizetype sectionLine, const QString& key) const;

    QString m_path;
    mutable QStringList m_lines;
    mutable bool m_loaded = false;
    mutable QDateTime m_loadedStamp;
    mutable qint64 m_loadedSize = -1;
    int m_batchDepth = 0;
    bool m_dirty = false;
    bool m_lastSaveOk = true;
};

} // namespace cv
