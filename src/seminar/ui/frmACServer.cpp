/*
 * Builds and runs the instructor window. open() creates at most one frmACServer, tracked by a
 * guarded static pointer, and runs Form_Load once: it sets the instructor-mode flags, binds the
 * Enable and ChangeTestConfig hooks to the window, registers the placeholder and result-details
 * forms, loads the ACServer settings and starts listening through the RunControl. Four toggle
 * buttons show one of four stacked pages, three of them filled by ConfigPage, RunPage and
 * ResultsPage. Every close goes through cmdACServerClose_Click, which can refuse; an accepted
 * close runs Form_Unload, which clears the flags and hooks, and then deletes the window later.
 */
#include "frmACServer.h"

#include "ConfigPage.h"
#include "ResultsPage.h"
#include "RunPage.h"
#include "frmACExternalStart.h"
#include "frmACServer_ResultDetails.h"
#include "core/DrawnButtonStyle.h"
#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "platform/IniFile.h"
#include "seminar/InstructorData.h"
#include "seminar/InstructorHooks.h"
#include "seminar/SeminarSettings.h"
#include "seminar/TestRun.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>

namespace cv {

namespace {

QPointer<frmACServer>& loadedWindow()
{
    // Becomes null when the window is destroyed, and closeEvent also clears it early, so open()
    // then builds a fresh window.
    static QPointer<frmACServer> window;
    return window;
}

const QStringList& tabCaptions()
{
    static const QStringList captions { QStringLiteral("Konfiguration"), QStringLiteral("Durchführung"),
        QStringLiteral("Auswertung"), QStringLiteral("Weitere Einstellungen") };
    return captions;
}

QString localAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

} // namespace

QFont instructorFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

QLabel* instructorLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // A zero width means size to the text: for QRect(16, 16, 0, 0) the label is moved to (16, 16)
    // and takes the size its text and font need.
    if (geometry.width() > 0)
        label->setGeometry(geometry);
    else {
        label->move(geometry.topLeft());
        label->adjustSize();
    }
    return label;
}

frmACServer* frmACServer::open(QWidget* mainWindow, QPoint pageTopLeft, QColor pageColour)
{
    // Form_Load runs only when the window is created; a later open() while it is loaded just
    // brings the same window forward, keeping its position and state.
    if (!loadedWindow()) {
        loadedWindow() = new frmACServer(mainWindow, pageTopLeft, pageColour);
        loadedWindow()->Form_Load();
    }
    frmACServer* window = loadedWindow();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmACServer* frmACServer::instance() { return loadedWindow(); }

std::function<void()>& frmACServer::closedCallback()
{
    static std::function<void()> callback;
    return callback;
}

QHostAddress& frmACServer::listenAddress()
{
    // Static, so tests can set it before open(); the default listens on every interface.
    static QHostAddress address(QHostAddress::Any);
    return address;
}

DispatchTimerFactory*& frmACServer::timerFactory()
{
    static DispatchTimerFactory* factory = nullptr;
    return factory;
}

frmACServer::frmACServer(QWidget* mainWindow, QPoint topLeft, QColor colour)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmACServer"));
    setWindowTitle(QStringLiteral("Dedurudedu Dazuzu - Server"));
    // Deletion is left to the deleteLater in closeEvent, which runs only after Form_Unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(967, 631);
    setFont(instructorFont(9));
    prompts = InstructorPrompts::modalBoxes(this);

    QPoint corner = topLeft;
    // QPoint::isNull is true for (0, 0), so the default pageTopLeft places the window at the main
    // window's top-left corner instead.
    if (mainWindow && corner.isNull())
        corner = mainWindow->geometry().topLeft();
    move(corner);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);

    // The factory is read only here, so a factory set later affects only the next window that is
    // created.
    m_control = new RunControl(program().paths.resolve(QStringLiteral("/AC_Results")), this);
    m_control->setTimerFactory(timerFactory());

    lblTitle = instructorLabel(this, QStringLiteral("Seminar: Testleitermodus"), QRect(16, 16, 0, 0),
        instructorFont(14.25, true));
    cmdACServerClose = new QPushButton(QStringLiteral("Testleitermodus schließen"), this);
    cmdACServerClose->setGeometry(704, 16, 225, 25);
    cmdACServerClose->setFont(instructorFont(9, true));
    connect(cmdACServerClose, &QPushButton::clicked, this, &frmACServer::cmdACServerClose_Click);

    picOptions = new QWidget(this);
    picOptions->setGeometry(16, 56, 916, 53);
    picOptions->setAutoFillBackground(true);
    QPalette red = picOptions->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    picOptions->setPalette(red);
    // Each toggle is 228 pixels wide at x = 228 * i (0, 228, 456, 684), filling 912 of the strip's
    // 916 pixels; auto-exclusive checking keeps only one toggle checked.
    for (int i = 0; i < 4; ++i) {
        optTab[i] = new QPushButton(tabCaptions()[i], picOptions);
        optTab[i]->setObjectName(QStringLiteral("optTab%1").arg(i));
        optTab[i]->setCheckable(true);
        optTab[i]->setAutoExclusive(true);
        optTab[i]->setFont(instructorFont(9, true));
        optTab[i]->setGeometry(228 * i, 2, 228, 49);
        connect(optTab[i], &QPushButton::clicked, this, [this, i] { optTab_Click(i); });

        // All four pages share one geometry and start hidden; optTab_Click shows exactly one of
        // them.
        picTab[i] = new QWidget(this);
        picTab[i]->setObjectName(QStringLiteral("picTab%1").arg(i));
        picTab[i]->setGeometry(16, 120, 916, 489);
        picTab[i]->hide();
        lblTabTitle[i] = instructorLabel(picTab[i], tabCaptions()[i], QRect(16, 16, 0, 0), instructorFont(11.25, true));
    }
    // The page objects are built only after every picTab exists, and each one fills its own page
    // widget.
    configPage = new ConfigPage(this, picTab[0]);
    runPage = new RunPage(this, picTab[1]);
    resultsPage = new ResultsPage(this, picTab[2]);
    buildSettingsPage(picTab[3]);

    // Enable starts this timer when a result window hands control back; it clears ACResultViewMode
    // 100 ms later rather than at once.
    m_tmrDisableACModeViewResult.setSingleShot(true);
    m_tmrDisableACModeViewResult.setInterval(100);
    connect(&m_tmrDisableACModeViewResult, &QTimer::timeout, this,
        [] { program().flags.ACResultViewMode = false; });
}

frmACServer::~frmACServer()
{
    // Form_Unload guards itself with m_unloaded, so this call does nothing once closeEvent has
    // already run it.
    Form_Unload();
}

void frmACServer::buildSettingsPage(QWidget* page)
{
    const QFont f = instructorFont(9);
    instructorLabel(page, QStringLiteral("IP:"), QRect(64, 56, 49, 17), f);
    lblIP = instructorLabel(page, QString(), QRect(128, 56, 145, 17), f);
    QLabel* note = instructorLabel(page,
        QStringLiteral("Bitte beachten: Hierbei handelt es sich um die IP-Adresse im lokalen Netzwerk. Sollen die "
                       "Clients über das Internet verbunden werden, ist die globale IP-Adresse anzugeben, mit der "
                       "sich dieses Programm in Internet befindet. Diese Adresse zeigt zum Beispiel eine Webseite "
                       "wie https://ifconfig.me an, wenn man sie auf diesem PC im Browser öffnet."),
        QRect(256, 56, 633, 65), f);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructorLabel(page, QStringLiteral("Port:"), QRect(64, 80, 49, 17), f);
    txtPort = new QLineEdit(page);
    txtPort->setGeometry(128, 80, 73, 19);
    chkSyncRunnings = new QCheckBox(QStringLiteral("In Testläufen mit einem neuen Test erst fortfahren, wenn alle "
                                                   "Teilnehmer den vorherigen Test abgeschlossen haben."),
        page);
    chkSyncRunnings->setGeometry(64, 120, 825, 17);
    instructorLabel(page, QStringLiteral("Verzögerung, bis ein Test gestartet wird:"), QRect(64, 152, 273, 17), f);
    txtDelayBetweenTests = new QLineEdit(QStringLiteral("0"), page);
    txtDelayBetweenTests->setGeometry(296, 150, 49, 22);
    instructorLabel(page, QStringLiteral("Sekunden"), QRect(352, 152, 273, 17), f);
    cmdApplySettings = new QPushButton(QStringLiteral("Übernehmen"), page);
    cmdApplySettings->setGeometry(40, 216, 105, 25);
    connect(cmdApplySettings, &QPushButton::clicked, this, &frmACServer::cmdApplySettings_Click);
    // startListening fills this with either the listening port or the reason no connection can be
    // accepted.
    lblListenState = instructorLabel(page, QString(), QRect(64, 256, 825, 40), f);
    lblListenState->setWordWrap(true);
}

void frmACServer::Form_Load()
{
    RunFlags& flags = program().flags;
    // These flags stay set for as long as the window is loaded; Form_Unload clears them again.
    flags.ACServerActive = true;
    flags.ACServerMode = true;
    AbortConfirmed = false;

    // The hooks capture this; Form_Unload resets them, so test windows that close later no longer
    // reach this window.
    instructorHooks().Enable = [this] { Enable(); };
    instructorHooks().ChangeTestConfig = [this](const QString& config) { ChangeTestConfig(config); };
    registerExternalPlaceholder();
    registerResultDetailsWindow();

    // mkpath also creates missing parent folders, and it succeeds if the folder already exists.
    QDir().mkpath(program().paths.resolve(QStringLiteral("/AC_Runnings")));
    QDir().mkpath(m_control->resultFolder());
    configPage->ShowTestlaufList();
    configPage->fillTests();
    // Starts on the Konfiguration page; optTab_Click also sets m_tab, which is -1 until this
    // point.
    optTab[0]->setChecked(true);
    optTab_Click(0);

    ACServerSettings& settings = acServerSettings();
    // The loaded values are copied into the public members and the edit fields before listening,
    // so startListening uses the stored port.
    settings.LoadSettings(settingsFile());
    ServerPort = settings.ServerPort;
    SyncRunnings = settings.SyncRunnings;
    DelayBetweenTests = settings.DelayBetweenTests;
    showSettings();
    startListening();
}

void frmACServer::startListening()
{
    QString error;
    // The range check comes before the cast, because a port of 70000 would otherwise wrap to 4464
    // as a quint16.
    const bool portOk = ServerPort >= 1 && ServerPort <= 65535;
    if (portOk && m_control->listen(listenAddress(), quint16(ServerPort), &error)) {
        lblListenState->setText(QStringLiteral("Der Server wartet auf Port %1 auf Teilnehmer.").arg(ServerPort));
        return;
    }
    // A failed listen keeps the RunControl's error text; a port out of range replaces it with a
    // reason of its own.
    if (!portOk)
        error = QStringLiteral("ungültige Portnummer");
    const QString text = QStringLiteral("Auf Port %1 können keine Verbindungen angenommen werden (%2). Teilnehmer "
                                        "können sich nicht verbinden. Bitte einen anderen Port einstellen und den "
                                        "Testleitermodus neu öffnen.")
                             .arg(ServerPort)
                             .arg(error);
    lblListenState->setText(text);
    // The warning is deferred to the event loop, so it appears after Form_Load returns and open()
    // has shown the window; the text is captured by value for that later call.
    QTimer::singleShot(0, this, [this, text] {
        if (prompts.warn)
            prompts.warn(text);
    });
}

void frmACServer::showSettings()
{
    txtPort->setText(QString::number(ServerPort));
    chkSyncRunnings->setChecked(SyncRunnings);
    txtDelayBetweenTests->setText(QString::number(DelayBetweenTests));
}

void frmACServer::optTab_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    // Hiding every page first leaves only the chosen one visible, whichever page was shown before.
    for (QWidget* page : picTab)
        page->hide();
    m_tab = index;
    optTab[index]->setChecked(true);
    picTab[index]->show();
    // Durchführung reloads the run list and offers the configured run names, so runs added on the
    // configuration page appear there; Weitere Einstellungen rereads the IP address on every
    // visit.
    if (index == 1) {
        configPage->ShowTestlaufList();
        runPage->fillRunChoice(configPage->runNames());
    } else if (index == 2) {
        resultsPage->enterPage();
    } else if (index == 3) {
        lblIP->setText(localAddress());
    }
}

void frmACServer::cmdApplySettings_Click()
{
    // Both fields are parsed before any message is shown, so one warning lists every problem, and
    // nothing is applied unless both fields parse.
    const auto port = ParseServerPort(txtPort->text());
    const auto delay = ParseDelayBetweenTests(txtDelayBetweenTests->text());
    QStringList problems;
    if (!port)
        problems << QStringLiteral("Der Port muss eine ganze Zahl von 1 bis 65535 sein.");
    if (!delay)
        problems << QStringLiteral("Die Verzögerung muss eine ganze Zahl von 0 bis %1 Sekunden sein.")
                        .arg(MaxDelayBetweenTests);
    if (!problems.isEmpty()) {
        prompts.warn(problems.join(QLatin1Char('\n')) + QStringLiteral("\nDie Einstellungen wurden nicht gespeichert."));
        return;
    }
    // The new port takes effect only the next time the window is loaded, because in this file only
    // Form_Load calls startListening.
    ServerPort = *port;
    SyncRunnings = chkSyncRunnings->isChecked();
    DelayBetweenTests = *delay;
    ACServerSettings& settings = acServerSettings();
    settings.ServerPort = ServerPort;
    settings.SyncRunnings = SyncRunnings;
    settings.DelayBetweenTests = DelayBetweenTests;
    IniFile& ini = settingsFile();
    settings.SaveSettings(ini);
    // If the save fails, the new values stay in the members and the shared settings; only the file
    // keeps the old ones.
    if (!ini.lastSaveSucceeded()) {
        prompts.warn(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden (%1).").arg(ini.path()));
        return;
    }
    prompts.info(QStringLiteral("Einstellungen gespeichert."));
}

void frmACServer::Enable()
{
    // Re-enables this window and the main window; if a result window set ACResultViewMode, the
    // single-shot timer clears it afterwards.
    setEnabled(true);
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    if (program().flags.ACResultViewMode)
        m_tmrDisableACModeViewResult.start();
}

void frmACServer::ChangeTestConfig(const QString& config) { configPage->ChangeTestConfig(config); }

void frmACServer::setRunLocked(bool locked)
{
    // Tab 1, the run page, stays selectable; runPage applies the lock to its own controls.
    for (int i : { 0, 2, 3 })
        optTab[i]->setEnabled(!locked);
    runPage->setRunLocked(locked);
}

void frmACServer::cmdTestlaufAbbrechen_Click()
{
    RunControl& control = *m_control;
    // With no records the abort goes ahead without a question.
    if (control.hasRecords()) {
        // An external module running on a client blocks the abort completely, and AbortConfirmed
        // stays false.
        if (control.externalTestRunning()) {
            prompts.info(QStringLiteral("Zur Zeit wird bei einem Client ein externes Testmodul ausgeführt, das nur "
                                        "beendet werden kann, indem es direkt beim Client geschlossen wird.\r"
                                        "Daher ist das Abbrechen des Testlaufs im Moment nicht möglich."));
            return;
        }
        if (!prompts.question(QStringLiteral("Sind Sie sich sicher, dass der aktuelle Testlauf abgebrochen werden "
                                             "soll? Für den momentan laufenden Test wird kein Ergebnis mehr "
                                             "abgespeichert."),
                false))
            return;
    }
    // AbortConfirmed becomes true only on this path; cmdACServerClose_Click reads it to decide
    // whether to close.
    AbortConfirmed = true;
    control.abortSequence();
    setRunLocked(false);
}

void frmACServer::cmdACServerClose_Click()
{
    // The flag is reset first, so a value left over from an earlier abort cannot let the window
    // close when this abort is refused.
    AbortConfirmed = false;
    cmdTestlaufAbbrechen_Click();
    if (!AbortConfirmed)
        return;
    // m_closing is set before close() so that closeEvent accepts instead of routing back here; the
    // callback runs while the window still exists.
    m_control->closeAll();
    program().flags.ACServerActive = false;
    m_closing = true;
    if (closedCallback())
        closedCallback()();
    close();
}

void frmACServer::closeEvent(QCloseEvent* event)
{
    // A close that the close button did not start, such as close() called from elsewhere or a
    // system close request, is refused and sent down the close-button path, which may then close
    // the window itself.
    if (!m_closing) {
        // Only the close button closes the window (it asks about a running sequence).
        event->ignore();
        cmdACServerClose_Click();
        return;
    }
    event->accept();
    Form_Unload();
    // The pointer is cleared before the deferred delete, so an open() in between creates a new
    // window; the check leaves a newer window's pointer alone.
    if (loadedWindow() == this)
        loadedWindow() = nullptr;
    deleteLater();
}

void frmACServer::Form_Unload()
{
    // Runs once, whether it is reached from closeEvent or from the destructor.
    if (m_unloaded)
        return;
    m_unloaded = true;
    RunFlags& flags = program().flags;
    flags.ACServerMode = false;
    flags.ACServerActive = false;
    flags.ACResultViewMode = false;
    m_tmrDisableACModeViewResult.stop();
    m_control->closeAll();
    // With the hooks cleared, a test window that closes later finds no Enable to call.
    instructorHooks().Enable = nullptr;
    instructorHooks().ChangeTestConfig = nullptr;
    // The main window is re-enabled and activated even if no Enable call ever came back.
    if (m_mainWindow) {
        m_mainWindow->setEnabled(true);
        m_mainWindow->activateWindow();
    }
}

} // namespace cv
