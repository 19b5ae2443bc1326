#pragma once
// Result windows the instructor opens where a test has none of its own:
// - frmACServer_ResultDetails ("Ergebnisdetails"), for mental arithmetic (20) and the
//   gear trains (22), whose details come as pairs of a description and a value;
// - GenericResultWindow, for a test whose family is not built in: the overall result
//   and the detail values as they were stored.
// Both hand control back to the instructor window (InstructorHooks::Enable) when closed.
#include "registry/TestFamily.h"

#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace cv {

class frmACServer_ResultDetails : public QWidget, public TestResultWindow {
    Q_OBJECT

public:
    static frmACServer_ResultDetails* instance();

    QWidget* window() override { return this; }
    // Element 0 the overall result, then description, value, description, value ...
    // (up to six pairs).
    void SetResultValues(const QStringList& results) override;
    void cmdOK_Click();

    std::array<QLabel*, 7> lblDescription {};
    std::array<QLabel*, 7> lblValue {};
    QPushButton* cmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmACServer_ResultDetails();
    bool m_closing = false;
};

class GenericResultWindow : public QWidget, public TestResultWindow {
    Q_OBJECT

public:
    static GenericResultWindow* instance();

    QWidget* window() override { return this; }
    void setTestName(const QString& name);
    void SetResultValues(const QStringList& results) override;

    QLabel* lblTest = nullptr;
    QPlainTextEdit* txtValues = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GenericResultWindow();
    bool m_closing = false;
};

// Registers frmACServer_ResultDetails as the result window of ids 20 and 22.
void registerResultDetailsWindow();

} // namespace cv
