#pragma once
// The contract every test family is built to, so that the main window, the training
// plans, the seminar windows and the registry can start, configure, abort and finish
// any test by its id without knowing the family.
//
// A family has a module (OpenTest, CloseTest, LoadConfig, SaveConfig), a settings
// dialog, a full-screen run window and, for the aptitude tests, a result window. The
// windows live in the family's own library; this contract only hands them around.
// CloseTest must be safe to call twice: the end-of-run roads nest.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

namespace cv {

// The settings dialog as the instructor and the participant road use it.
class TestSettingsDialog {
public:
    virtual ~TestSettingsDialog() = default;
    virtual QWidget* window() = 0;
    // The OK button: checks, stores and starts a run (or returns the configuration in
    // instructor mode, or only closes in view-only mode).
    virtual void cmdOK_Click() = 0;
    // Fills the controls from the fields of a configuration string; with onlyView the
    // dialog only shows them.
    virtual void SetACConfig(const QStringList& configs, bool onlyViewConfig = false) = 0;
};

// The result window as the instructor's result view uses it.
class TestResultWindow {
public:
    virtual ~TestResultWindow() = default;
    virtual QWidget* window() = 0;
    // Element 0 is the overall result ("85.71 %"), then the detail values.
    virtual void SetResultValues(const QStringList& results) = 0;
};

class TestFamily {
public:
    virtual ~TestFamily() = default;

    virtual QString code() const = 0;

    // Begins a start: loads the settings dialog (pressing its OK at once in participant
    // mode). Called after TestRunning has been set.
    virtual void OpenTest() = 0;
    // Ends a run for good: unloads the family's windows, enables the main window and
    // calls TestFinished as its last step.
    virtual void CloseTest() = 0;
    virtual void LoadConfig() = 0;
    virtual void SaveConfig() = 0;

    // The settings dialog and result window, loaded on demand (null when there is none).
    virtual TestSettingsDialog* GetStartForm() = 0;
    virtual TestResultWindow* GetResultForm() = 0;

    // Stops every timer of the run window (an abort, before CloseTest).
    virtual void stopRunTimers() = 0;
};

// Maps a fixed test id (the ids without add-ons) to its family, and to the windows the
// instructor uses for ids whose family has none of its own (20, 22 and 23).
class FamilyTable {
public:
    void registerFamily(int16 fixedId, TestFamily* family) { m_families[fixedId] = family; }
    void unregisterFamily(int16 fixedId) { m_families.erase(fixedId); }
    TestFamily* family(int16 fixedId) const;

    using StartFormProvider = std::function<TestSettingsDialog*()>;
    using ResultFormProvider = std::function<TestResultWindow*()>;
    void registerStartForm(int16 fixedId, StartFormProvider provider) { m_startForms[fixedId] = std::move(provider); }
    void registerResultForm(int16 fixedId, ResultFormProvider provider) { m_resultForms[fixedId] = std::move(provider); }

    // The settings dialog / result window of a fixed id, or null (ids outside 0..23,
    // or a family that is not built in).
    TestSettingsDialog* GetStartForm(int16 fixedId) const;
    TestResultWindow* GetResultForm(int16 fixedId) const;

    void clear();

private:
    std::map<int16, TestFamily*> m_families;
    std::map<int16, StartFormProvider> m_startForms;
    std::map<int16, ResultFormProvider> m_resultForms;
};

// The program's family table; each family registers itself at start-up.
FamilyTable& familyTable();

} // namespace cv
