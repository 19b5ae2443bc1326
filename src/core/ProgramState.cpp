/*
 * Holds the single ProgramState and builds its paths from the program folder. Every fixed path is
 * made by resolve from a "/"-prefixed relative path. The voice folders are kept relative, and a
 * caller joins them itself.
 */
#include "ProgramState.h"

#include <QDir>

namespace cv {

ProgramState& program()
{
    static ProgramState state;
    return state;
}

QString ProgramPaths::resolve(const QString& relative) const
{
    const bool folderEnds = ProgramFolder.endsWith(QLatin1Char('/'));
    const bool relativeStarts = relative.startsWith(QLatin1Char('/'));
    if (folderEnds && relativeStarts)
        return ProgramFolder + relative.mid(1);
    // "snd/..." and "/snd/..." name the same file under the program folder.
    if (!folderEnds && !relativeStarts && !relative.isEmpty() && !ProgramFolder.isEmpty())
        return ProgramFolder + QLatin1Char('/') + relative;
    // When exactly one side has the separator, plain joining is right: "/opt/cv" and "/snd/play"
    // give "/opt/cv/snd/play".
    return ProgramFolder + relative;
}

QString makeProgramTitle(int major, int minor)
{
    return QStringLiteral("Corvana  Zezude Davovav %1.%2").arg(major).arg(minor);
}

void InitProgramGlobals(ProgramState& state)
{
    state.SelectedTest = -1;
    state.TestCount = 20;
    state.KnowledgeTestCount = 4;
    state.ProgramTitle = makeProgramTitle(CORVANA_VERSION_MAJOR, CORVANA_VERSION_MINOR);
}

void InitProgramPaths(ProgramPaths& paths, const QString& programFolder)
{
    // cleanPath removes a trailing separator except from a root folder.
    QString folder = QDir::cleanPath(programFolder);
    // A root folder keeps its separator; resolve() joins without doubling it.
    paths.ProgramFolder = folder;
    paths.SoundPlayerPath = paths.resolve(QStringLiteral("/snd/play"));
    paths.SettingsFile = paths.resolve(QStringLiteral("/settings.ini"));
    paths.StartPageID = 1000;
    paths.PauseProgramPath = paths.resolve(QStringLiteral("/files/PauseEng"));
}

void SetVoicePaths(ProgramPaths& paths)
{
    paths.VoicePaths = {
        QStringLiteral("/snd/voice1e/char/"),
        QStringLiteral("/snd/voice1e/num/"),
        QStringLiteral("/snd/voice1e/op/"),
        QStringLiteral("/snd/voice1e/stereo/"),
        QStringLiteral("/snd/voice1e/wrd/"),
    };
}

} // namespace cv
