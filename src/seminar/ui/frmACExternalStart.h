#pragma once
// Stands in for the settings dialog and the result window of the external knowledge
// program (seminar id 23) in the instructor's views: it only says that the test runs in
// a module of its own. It takes no configuration and shows no result.
//
// Closing it, by its button or by the title bar's close box, hands control back to the
// instructor window (InstructorHooks::Enable).
#include "registry/TestFamily.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace cv {

class frmACExternalStart : public QWidget, public TestSettingsDialog, public TestResultWindow {
    Q_OBJECT

public:
    // The single instance, loaded hidden on first use.
    static frmACExternalStart* instance();

    QWidget* window() override { return this; }
    // Nothing to confirm, configure or show.
    void cmdOK_Click() override { }
    void SetACConfig(const QStringList&, bool = false) override { }
    void SetResultValues(const QStringList&) override { }

    // Hands control back to the instructor window, then unloads.
    void cmdSchliessen_Click();

    QLabel* Label1 = nullptr;
    QPushButton* cmdSchliessen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmACExternalStart();
    bool m_closing = false;
};

// Registers the placeholder as the settings dialog and result window of id 23.
void registerExternalPlaceholder();

} // namespace cv
