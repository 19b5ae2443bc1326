/*
 * Provides one placeholder window, created by instance() and kept in a guarded static pointer,
 * that serves as both the start form and the result form of test_ids::ExternalKnowledge. Closing
 * it calls the instructor Enable hook once, clears the pointer and deletes the window later, so
 * the next request builds a new one.
 */
#include "frmACExternalStart.h"

#include "core/DrawnButtonStyle.h"
#include "registry/TestTable.h"
#include "seminar/InstructorHooks.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace cv {

namespace {
QPointer<frmACExternalStart>& loaded()
{
    // QPointer turns null once the window is destroyed, so instance() never returns a dangling
    // pointer.
    static QPointer<frmACExternalStart> window;
    return window;
}
} // namespace

frmACExternalStart* frmACExternalStart::instance()
{
    if (!loaded())
        loaded() = new frmACExternalStart;
    return loaded();
}

frmACExternalStart::frmACExternalStart()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmACExternalStart"));
    setWindowTitle(QStringLiteral("Externer Test"));
    setFixedSize(289, 113);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(fontPixelsForPoints(9));
    setFont(font);

    Label1 = new QLabel(QStringLiteral("Dieser Test läuft in einem eigenständigen Modul ab."), this);
    Label1->setGeometry(16, 16, 257, 41);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSchliessen->setGeometry(80, 72, 129, 25);
    connect(cmdSchliessen, &QPushButton::clicked, this, &frmACExternalStart::cmdSchliessen_Click);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

void frmACExternalStart::cmdSchliessen_Click()
{
    close();
}

void frmACExternalStart::closeEvent(QCloseEvent* event)
{
    // m_closing keeps the Enable hook to one call, even if close events repeat before the window
    // is deleted.
    if (!m_closing) {
        m_closing = true;
        if (instructorHooks().Enable)
            instructorHooks().Enable();
    }
    event->accept();
    // Unloaded: the next use loads a fresh window.
    if (loaded() == this)
        loaded() = nullptr;
    // The pointer is cleared before the deferred delete, so instance() can build a new window at
    // once; the check leaves a newer window's pointer alone.
    deleteLater();
}

void registerExternalPlaceholder()
{
    familyTable().registerStartForm(test_ids::ExternalKnowledge, [] { return frmACExternalStart::instance(); });
    familyTable().registerResultForm(test_ids::ExternalKnowledge, [] { return frmACExternalStart::instance(); });
}

} // namespace cv
