#pragma once
// The seminar windows' sections of settings.ini: [ACClient] for the participant window,
// [ACServer] for the instructor window. Each section is loaded through its probe key.
#include "core/Types.h"

#include <QString>

namespace cv {

class IniFile;

// What the participant window keeps for the whole program run (also across closing and
// opening it again).
struct ACClientSettings {
    QString ConnectionServerIP;
    int32 ConnectionServerPort = 0;
    // The user name of the latest connection attempt; held in memory only.
    QString ACUserName;

    // Probe key ACConnectionServerIP: when it is missing or empty the address becomes
    // "127.0.0.1" and the port 747, and the port key is not read. Otherwise the port
    // key is read; when it is missing or does not convert the port keeps its value.
    void LoadSettings(const IniFile& ini);
    // Writes both keys (write failures are ignored).
    void SaveSettings(IniFile& ini) const;
};

ACClientSettings& acClientSettings();

struct ACServerSettings {
    int32 ServerPort = 0;
    bool SyncRunnings = false;
    int16 DelayBetweenTests = 0;

    // Probe key ACConnectionServerPort: when it is missing or empty all three take their
    // defaults (747, true, 5) and the other keys are not read. A value that does not
    // convert keeps the setting as it was.
    void LoadSettings(const IniFile& ini);
    void SaveSettings(IniFile& ini) const;
};

ACServerSettings& acServerSettings();

namespace seminar_settings {
inline const QString ClientSection = QStringLiteral("ACClient");
inline const QString ServerSection = QStringLiteral("ACServer");
inline const QString ServerIPKey = QStringLiteral("ACConnectionServerIP");
inline const QString ServerPortKey = QStringLiteral("ACConnectionServerPort");
inline const QString SyncRunningsKey = QStringLiteral("ACSyncRunnings");
inline const QString DelayKey = QStringLiteral("ACDelayBetweenTests");
inline const QString DefaultServerIP = QStringLiteral("127.0.0.1");
inline constexpr int16 DefaultDelayBetweenTests = 5;
} // namespace seminar_settings

} // namespace cv
