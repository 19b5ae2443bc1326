/*
 * Builds two result windows for the instructor; each type keeps at most one instance in its own
 * guarded pointer and creates it on the first instance() call. Filling a window through
 * SetResultValues sets ACResultViewMode. Closing it by button, Escape or title bar goes through
 * closeResultWindow, which calls the instructor Enable hook once per window, clears the pointer
 * and deletes the window later. registerResultDetailsWindow makes the details window the result
 * form of KRe and WisGetriebe.
 */
#include "frmACServer_ResultDetails.h"

#include "frmACServer.h"
#include "core/ProgramState.h"
#include "registry/TestTable.h"
#include "seminar/InstructorHooks.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace cv {

namespace {

// Each instantiation has its own static, so the two window types never share a pointer.
template <typename W>
QPointer<W>& loaded()
{
    static QPointer<W> window;
    return window;
}

void centre(QWidget* w)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

constexpr Qt::WindowFlags ToolWindowFlags
    = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Hands control back once, whichever way the window closes, then unloads it.
template <typename W>
void closeResultWindow(W* window, bool& closing, QCloseEvent* event)
{
    event->accept();
    // The closing flag limits the Enable hook to one call per window, even if close events repeat
    // before the window is deleted.
    if (!closing) {
        closing = true;
        if (instructorHooks().Enable)
            instructorHooks().Enable();
    }
    // The pointer is cleared before deletion, so instance() can create a new window at once; the
    // check leaves a newer window's pointer alone.
    if (loaded<W>() == window)
        loaded<W>() = nullptr;
    window->deleteLater();
}

} // namespace

frmACServer_ResultDetails* frmACServer_ResultDetails::instance()
{
    if (!loaded<frmACServer_ResultDetails>())
        loaded<frmACServer_ResultDetails>() = new frmACServer_ResultDetails;
    return loaded<frmACServer_ResultDetails>();
}

frmACServer_ResultDetails::frmACServer_ResultDetails()
    : QWidget(nullptr, ToolWindowFlags)
{
    setObjectName(QStringLiteral("frmACServer_ResultDetails"));
    setWindowTitle(QStringLiteral("Ergebnisdetails"));
    setFixedSize(369, 249);
    setFont(instructorFont(9));
    for (int r = 0; r < 7; ++r) {
        // Rows 0 to 5 sit 24 pixels apart (tops 16, 40, up to 136); row 6, in bold at 160, holds
        // the overall result.
        const int top = r < 6 ? 16 + 24 * r : 160;
        const QFont f = instructorFont(9, r == 6);
        lblDescription[r] = instructorLabel(this, QString(), QRect(16, top, 297, 25), f);
        // The value label overlaps the right part of the description label and is right-aligned,
        // so a description and its value share one row.
        lblValue[r] = instructorLabel(this, QString(), QRect(112, top, 241, 25), f);
        lblValue[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDescription[r]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    cmdOK = new QPushButton(QStringLiteral("Schließen"), this);
    cmdOK->setFont(instructorFont(9, true));
    cmdOK->setGeometry(256, 208, 97, 25);
    cmdOK->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cmdOK, &QPushButton::clicked, this, &frmACServer_ResultDetails::cmdOK_Click);
    centre(this);
}

void frmACServer_ResultDetails::SetResultValues(const QStringList& results)
{
    // Set on every fill; the instructor window's Enable clears it 100 ms after this window hands
    // control back.
    program().flags.ACResultViewMode = true;
    // A window still open from an earlier result shows nothing of it.
    for (int r = 0; r < 7; ++r) {
        lblDescription[r]->clear();
        lblValue[r]->clear();
    }
    lblDescription[6]->setText(QStringLiteral("Overall result:"));
    // value(0) gives an empty string when the list is empty.
    lblValue[6]->setText(results.value(0));
    // Odd elements are descriptions and even ones are values of row (e - 1) / 2: e = 3 and e = 4
    // both fill row 1, and elements after index 12 are ignored.
    for (int e = 1; e < results.size() && e <= 12; ++e) {
        const int r = (e - 1) / 2;
        if (e % 2 == 1)
            lblDescription[r]->setText(results[e]);
        else
            lblValue[r]->setText(results[e]);
    }
}

void frmACServer_ResultDetails::cmdOK_Click() { close(); }

void frmACServer_ResultDetails::closeEvent(QCloseEvent* event) { closeResultWindow(this, m_closing, event); }

GenericResultWindow* GenericResultWindow::instance()
{
    if (!loaded<GenericResultWindow>())
        loaded<GenericResultWindow>() = new GenericResultWindow;
    return loaded<GenericResultWindow>();
}

GenericResultWindow::GenericResultWindow()
    : QWidget(nullptr, ToolWindowFlags)
{
    setObjectName(QStringLiteral("GenericResultWindow"));
    setWindowTitle(QStringLiteral("Ergebnisdetails"));
    setFixedSize(369, 297);
    setFont(instructorFont(9));
    lblTest = instructorLabel(this, QString(), QRect(16, 12, 337, 20), instructorFont(9, true));
    txtValues = new QPlainTextEdit(this);
    txtValues->setGeometry(16, 40, 337, 200);
    txtValues->setReadOnly(true);
    cmdOK = new QPushButton(QStringLiteral("Schließen"), this);
    cmdOK->setFont(instructorFont(9, true));
    cmdOK->setGeometry(256, 256, 97, 25);
    cmdOK->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    centre(this);
}

void GenericResultWindow::setTestName(const QString& name) { lblTest->setText(name); }

void GenericResultWindow::SetResultValues(const QStringList& results)
{
    program().flags.ACResultViewMode = true;
    // For example, {"85", "a", "b"} shows "Overall result: 85", "1. a" and "2. b", numbering the
    // details from 1.
    QStringList lines { QStringLiteral("Overall result: ") + results.value(0) };
    for (int i = 1; i < results.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i).arg(results[i]);
    txtValues->setPlainText(lines.join(QLatin1Char('\n')));
}

void GenericResultWindow::closeEvent(QCloseEvent* event) { closeResultWindow(this, m_closing, event); }

void registerResultDetailsWindow()
{
    // Only these two ids are registered here; GenericResultWindow is not registered in this
    // function.
    familyTable().registerResultForm(test_ids::KRe, [] { return frmACServer_ResultDetails::instance(); });
    familyTable().registerResultForm(test_ids::WisGetriebe, [] { return frmACServer_ResultDetails::instance(); });
}

} // namespace cv
