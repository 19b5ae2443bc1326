#pragma once
// Installing and removing add-on test modules (the "Update" page of the options dialog),
// and the small prompt interface through which the options dialog and these actions
// talk to the user. Nothing here needs a window: tests drive it with their own prompts.
//
// Both actions write the settings file and then end the program through ExitProgram(),
// because the add-on list, the add-ons' test ids and the test lists are only built at
// start-up. An action whose files could not be written is undone in memory and on
// disk, told to the user, and the program keeps running.
#include "core/Addons.h"
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace cv {

class IniFile;
class ResultStore;
struct MainSettings;

// Message and input boxes. Every box has the application title as its caption unless
// one is named; texts are shown as plain text.
class OptionsPrompts {
public:
    virtual ~OptionsPrompts();
    // Exclamation icon, OK.
    virtual void warning(const QString& text) = 0;
    // Information icon, OK.
    virtual void information(const QString& text) = 0;
    // No icon, OK.
    virtual void message(const QString& text) = 0;
    // Question icon, Yes and No with No as the default; true for Yes.
    virtual bool question(const QString& caption, const QString& text) = 0;
    // Input box with an empty default answer; nothing for Cancel.
    virtual std::optional<QString> input(const QString& prompt) = 0;
};

namespace addon_texts {
inline QString NoFileSelected()
{
    return QStringLiteral("Please select the file which contains the update module.");
}
inline QString AlreadyIntegrated()
{
    return QStringLiteral("This update module is already integrated into the Corvana software.");
}
inline QString Restart()
{
    return QStringLiteral("To apply these changes, the program has to be restarted.\n\n"
                          "The program is going to be closed. Afterwards okease restart it.");
}
inline QString RemovePrompt()
{
    return QStringLiteral("Insert the number of the test which has to be removed:");
}
inline QString InvalidInput()
{
    return QStringLiteral("Invalid input!");
}
inline QString InstallNotSaved()
{
    return QStringLiteral("The settings file could not be written, so the test module was not added.");
}
inline QString RemoveNotSaved()
{
    return QStringLiteral("The settings file could not be written, so the test module was not removed.");
}
inline QString ResultsNotRemoved()
{
    return QStringLiteral("The results of the test module could not be removed from the result file, "
                          "so the test module was not removed.");
}
} // namespace addon_texts

// The whole path of a program file with "." and ".." resolved, and symbolic links as
// well where the file exists. Two paths name the same module when these are equal.
QString NormalisedProgramPath(const QString& path);
// Index of the installed module whose program is `path` (whole paths compared), or -1.
int InstalledAddonIndex(const AddonList& addons, const QString& path);

// The module list of the removal prompt: "1  -  <title>" per module, one per line.
QString AddonListText(const AddonList& addons);
// The module number of a removal answer: a whole number from 1 to `count` (blanks
// around it allowed); nothing otherwise.
std::optional<int> ParseAddonNumber(const QString& answer, int count);

// Takes test id `removedId` out of the current tests and moves every current test id
// above it down by one, as the later add-ons' ids will be at the next start.
void RemoveCurrentTest(MainSettings& settings, int16 removedId);

// The program files of a folder that the file list offers: executable regular files,
// sorted by name.
QStringList ProgramFilesIn(const QString& folder);

enum class AddonActionResult {
    Cancelled, // the user gave no answer; nothing changed
    Refused, // the input was refused with a message; nothing changed
    Failed, // a file could not be written; everything was undone and the user told
    Done, // saved, the user told, ExitProgram() called
};

// The two actions of the "Update" page on a given add-on list, settings, settings file
// and result store (the program's own in the dialog, local ones in tests).
class AddonInstaller {
public:
    AddonInstaller(
        AddonList& addons, MainSettings& settings, IniFile& ini, ResultStore& store, OptionsPrompts& prompts);

    // Starts a module with "GenerateDatFile" without waiting; the default starts the
    // program directly, without a shell.
    void setLauncher(AddonLauncher launcher) { m_launcher = std::move(launcher); }

    // Installs the module whose program is `programPath` (empty: none selected).
    AddonActionResult install(const QString& programPath);
    // Asks for a module number and removes that module.
    AddonActionResult remove();

private:
    AddonList& m_addons;
    MainSettings& m_settings;
    IniFile& m_ini;
    ResultStore& m_store;
    OptionsPrompts& m_prompts;
    AddonLauncher m_launcher;
};

} // namespace cv
