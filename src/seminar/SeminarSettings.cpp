/*
 * Loads and saves the participant's and the instructor's seminar settings in settings.ini. Each
 * set is one function-local static that lives for the program run. Loading checks a probe key
 * first. When that key is empty, defaults are set and nothing else is read. Otherwise each key
 * that converts overwrites its field, and one that does not leaves the field as it was.
 */
#include "SeminarSettings.h"

#include "SeminarProtocol.h"
#include "core/Helpers.h"
#include "platform/IniFile.h"

namespace cv {

namespace S = seminar_settings;

void ACClientSettings::LoadSettings(const IniFile& ini)
{
    const QString ip = ini.read(S::ClientSection, S::ServerIPKey);
    if (ip.isEmpty()) {
        ConnectionServerIP = S::DefaultServerIP;
        ConnectionServerPort = DefaultSeminarPort;
        return;
    }
    ConnectionServerIP = ip;
    // With an address but no port that converts, the port keeps its current value, which is 0 on a
    // settings object not loaded before.
    if (const auto port = ToInt32(ini.read(S::ClientSection, S::ServerPortKey)))
        ConnectionServerPort = *port;
}

void ACClientSettings::SaveSettings(IniFile& ini) const
{
    // The batch lives until the function returns, so it covers both writes.
    IniFile::Batch batch(ini);
    ini.write(S::ClientSection, S::ServerIPKey, ConnectionServerIP);
    ini.write(S::ClientSection, S::ServerPortKey, QString::number(ConnectionServerPort));
}

ACClientSettings& acClientSettings()
{
    static ACClientSettings settings;
    return settings;
}

void ACServerSettings::LoadSettings(const IniFile& ini)
{
    const QString port = ini.read(S::ServerSection, S::ServerPortKey);
    if (port.isEmpty()) {
        ServerPort = DefaultSeminarPort;
        SyncRunnings = true;
        DelayBetweenTests = S::DefaultDelayBetweenTests;
        return;
    }
    if (const auto value = ToInt32(port))
        ServerPort = *value;
    // Any nonzero number turns syncing on, so "2" counts as true and only "0" turns it off.
    if (const auto value = ToInt16(ini.read(S::ServerSection, S::SyncRunningsKey)))
        SyncRunnings = *value != 0;
    // The delay is read as int16. A value outside that range does not convert and leaves the delay
    // unchanged.
    if (const auto value = ToInt16(ini.read(S::ServerSection, S::DelayKey)))
        DelayBetweenTests = *value;
}

void ACServerSettings::SaveSettings(IniFile& ini) const
{
    IniFile::Batch batch(ini);
    ini.write(S::ServerSection, S::ServerPortKey, QString::number(ServerPort));
    ini.write(S::ServerSection, S::SyncRunningsKey, QString::number(BoolToCheck(SyncRunnings)));
    ini.write(S::ServerSection, S::DelayKey, QString::number(DelayBetweenTests));
}

ACServerSettings& acServerSettings()
{
    static ACServerSettings settings;
    return settings;
}

} // namespace cv
