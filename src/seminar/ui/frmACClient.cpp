/*
 * The participant window is a frameless top-level tool window laid over the main window, which it
 * disables while shown. Construction creates the session, builds the login panel and the status
 * labels, connects the session's signals to those labels, installs the participant and
 * external-run hooks, and runs Form_Load. Connecting checks the port and user name, saves the
 * server settings and starts the session's connection wait; onWaitFinished then hides the login
 * panel or restores it. Form_Unload runs once, from closing or destruction. It clears the hooks,
 * closes the socket, saves settings and re-enables the main window. closeEvent then drops the
 * single instance and schedules its deletion.
 */
#include "frmACClient.h"

#include "core/ui/MessageBoxes.h"
#include "core/DrawnButtonStyle.h"
#include "core/ExternalPrograms.h"
#include "core/Helpers.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/StartupWindows.h"
#include "seminar/ParticipantHooks.h"
#include "seminar/SeminarSettings.h"
#include "seminar/SeminarText.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace cv {

namespace {

QPointer<frmACClient>& loadedWindow()
{
    // A QPointer becomes null when the window is destroyed, so load() then builds a new one.
    static QPointer<frmACClient> window;
    return window;
}

QFont arialFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The size is set in pixels via fontPixelsForPoints, not as a point size.
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    // Plain text so a typed user name is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLineEdit* makeBox(QWidget* parent, QRect geometry, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(arialFont(9));
    box->setFrame(true);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

// A dark, unobtrusive 1024 x 768 pattern.
QPixmap backdrop()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 44));
    QPainter p(&image);
    p.setPen(QColor(50, 50, 55));
    // Two sets of diagonals 12 px apart, starting off-image so the lines also cover the left edge.
    for (int d = -768; d < 1024; d += 12)
        p.drawLine(d, 0, d + 768, 768);
    p.setPen(QColor(46, 46, 50));
    for (int d = 0; d < 1024 + 768; d += 12)
        p.drawLine(d, 0, d - 768, 768);
    return QPixmap::fromImage(image);
}

} // namespace

frmACClient* frmACClient::load(QWidget* mainWindow)
{
    // An existing window is reused, and a later mainWindow argument is ignored.
    if (!loadedWindow())
        loadedWindow() = new frmACClient(mainWindow);
    return loadedWindow();
}

frmACClient* frmACClient::instance()
{
    return loadedWindow();
}

frmACClient* frmACClient::open(QWidget* mainWindow)
{
    frmACClient* window = load(mainWindow);
    window->show();
    // m_mainWindow is a QPointer, so it may be null here.
    if (window->m_mainWindow)
        window->m_mainWindow->setEnabled(false);
    window->raise();
    window->activateWindow();
    return window;
}

frmACClient::frmACClient(QWidget* mainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmACClient"));
    setWindowTitle(QStringLiteral("Dedurudedu Dazuzu - Client"));
    // The default is a warning box parented to this window; tests may replace it.
    messageBox = [this](const QString& text) {
        ShowMessageBox(this, BoxIcon::Warning, text);
    };

    m_session = new ParticipantSession(this);
    m_session->makeActive();

    picBackground = new QLabel(this);
    picBackground->setObjectName(QStringLiteral("picBackground"));
    picBackground->setGeometry(0, 0, 1024, 768);
    picBackground->setPixmap(backdrop());

    const QColor status(255, 208, 0);
    // Full-width labels centred horizontally and hidden until the connection wait ends.
    // Form_Load's centre() places them vertically.
    const auto statusLabel = [&](const QString& name, const QString& text, int height, double points) {
        QLabel* label = makeLabel(picBackground, text, QRect(0, 0, 1024, height), arialFont(points, true));
        label->setObjectName(name);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, status);
        label->setPalette(pal);
        label->hide();
        return label;
    };
    lblTxtUserName2 = statusLabel(QStringLiteral("lblTxtUserName2"), QStringLiteral("Benutzer:"), 25, 9.75);
    lblUserName = statusLabel(QStringLiteral("lblUserName"), QString(), 41, 20.25);
    lblTxtNextTest = statusLabel(QStringLiteral("lblTxtNextTest"), QStringLiteral("Nächster Test:"), 25, 9.75);
    lblTestName = statusLabel(QStringLiteral("lblTestName"), QStringLiteral("n/a"), 41, 20.25);
    lblNotice = statusLabel(QStringLiteral("lblNotice"), QString(), 60, 9.75);
    lblNotice->setWordWrap(true);
    {
        QPalette pal = lblNotice->palette();
        pal.setColor(QPalette::WindowText, QColor(255, 140, 120));
        lblNotice->setPalette(pal);
    }

    // These push buttons stay hidden. Their enabled state is what cmdConnectEnabled reads and what
    // onWaitFinished and cmdDisconnect_Click toggle. The visible controls are the drawn buttons
    // created in Form_Load.
    cmdConnect = new QPushButton(QStringLiteral("Verbindung zum Server herstellen"), picBackground);
    cmdConnect->setGeometry(16, 216, 185, 25);
    cmdConnect->hide();
    connect(cmdConnect, &QPushButton::clicked, this, &frmACClient::cmdConnect_Click);
    cmdDisconnect = new QPushButton(QStringLiteral("Verbindung trennen"), picBackground);
    cmdDisconnect->setGeometry(216, 216, 145, 25);
    cmdDisconnect->setEnabled(false);
    cmdDisconnect->hide();
    connect(cmdDisconnect, &QPushButton::clicked, this, &frmACClient::cmdDisconnect_Click);
    cmdSchliessen = new QPushButton(QStringLiteral("Schließen"), picBackground);
    cmdSchliessen->setGeometry(272, 0, 97, 25);
    cmdSchliessen->hide();
    connect(cmdSchliessen, &QPushButton::clicked, this, &frmACClient::cmdSchliessen_Click);

    picLogin = new QWidget(picBackground);
    picLogin->setObjectName(QStringLiteral("picLogin"));
    picLogin->resize(369, 241);
    picLogin->setAutoFillBackground(true);
    {
        QPalette pal = picLogin->palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 255));
        pal.setColor(QPalette::WindowText, Qt::black);
        picLogin->setPalette(pal);
    }
    lblTxtLoginTitle = makeLabel(picLogin, QStringLiteral("Anmeldung"), QRect(32, 24, 305, 25), arialFont(12, true));
    lblTxtUserName = makeLabel(picLogin, QStringLiteral("Benutzername:"), QRect(32, 64, 145, 17), arialFont(9));
    txtUserName = makeBox(picLogin, QRect(32, 80, 305, 19), QStringLiteral("txtUserName"));
    lblTxtServerSettings
        = makeLabel(picLogin, QStringLiteral("Verbindung zum Server:"), QRect(32, 120, 145, 17), arialFont(9));
    lblTxtIP = makeLabel(picLogin, QStringLiteral("IP-Adresse:"), QRect(32, 138, 145, 17), arialFont(9));
    txtIP = makeBox(picLogin, QRect(104, 136, 137, 19), QStringLiteral("txtIP"));
    lblTxtPort = makeLabel(picLogin, QStringLiteral("Port:"), QRect(256, 138, 89, 17), arialFont(9));
    txtPort = makeBox(picLogin, QRect(288, 136, 49, 19), QStringLiteral("txtPort"));
    lblTxtConnecting = makeLabel(picLogin, QString(), QRect(32, 192, 273, 17), arialFont(9));
    setTabOrder(txtUserName, txtIP);
    setTabOrder(txtIP, txtPort);

    connect(m_session, &ParticipantSession::waitFinished, this, &frmACClient::onWaitFinished);
    // A cancelled wait closes the window, which unloads it through closeEvent.
    connect(m_session, &ParticipantSession::waitCancelled, this, [this] { close(); });
    connect(m_session, &ParticipantSession::nextTestAnnounced, this, [this](const QString& name) {
        lblTestName->setText(name);
    });
    connect(m_session, &ParticipantSession::testStarted, this, [this] {
        lblTestName->clear();
        showNotice(QString());
    });
    connect(m_session, &ParticipantSession::startRefused, this, &frmACClient::showNotice);
    // After an abort, the window returns over the disabled main window and the next test name goes
    // back to "n/a".
    connect(m_session, &ParticipantSession::aborted, this, [this] {
        show();
        if (m_mainWindow)
            m_mainWindow->setEnabled(false);
        raise();
        activateWindow();
        lblTestName->setText(QStringLiteral("n/a"));
    });
    connect(m_session, &ParticipantSession::connectionLost, this, [this] {
        showNotice(QStringLiteral(
            "The connection to the instructor has been lost. The results of further tests cannot be sent."));
    });
    connect(m_session, &ParticipantSession::sendFailed, this, [this](const QString& message) {
        // Only a failed result message produces a notice; other failed messages are dropped
        // without a word.
        const auto split = SplitMessage(message);
        if (split && split->code == seminar_codes::Result)
            showNotice(QStringLiteral(
                "The result of the last test could not be sent: there is no connection to the instructor."));
    });

    ParticipantHooks& hooks = participantHooks();
    // The hooks capture this. Form_Unload resets them to an empty ParticipantHooks so tests cannot
    // reach a closed window.
    hooks.connected = [this] { return m_session->isConnected(); };
    hooks.testNr = [this] { return m_session->ACClientCurrTestNr; };
    hooks.testConfig = [this] { return m_session->ACClientCurrTestConfig; };
    hooks.sendToInstructor = [this](const QString& message) { m_session->sendToInstructor(message); };
    hooks.raiseWindow = [this] {
        show();
        raise();
        activateWindow();
    };
    externalProgramHooks().externalRunEnded = [] { ReportExternalRun(); };

    Form_Load();
}

frmACClient::~frmACClient()
{
    // closeEvent normally unloads first; m_unloaded keeps Form_Unload from running twice.
    if (!m_unloaded)
        Form_Unload();
    // The dispatcher forgets this window even if the unload already did, so it never keeps a
    // pointer to a deleted window.
    buttonDispatcher().forget(static_cast<ParticipantButtonCommands*>(this));
}

void frmACClient::coverMainWindow()
{
    // Without a main window, the window takes a fixed 1024 x 768 area at 0, 0.
    if (m_mainWindow)
        setGeometry(m_mainWindow->geometry());
    else
        setGeometry(0, 0, 1024, 768);
}

void frmACClient::Form_Load()
{
    // Participant mode is set before the settings load and cleared as the last step of
    // Form_Unload.
    program().flags.ACClientMode = true;
    LoadSettings();
    const ACClientSettings& s = acClientSettings();
    txtIP->setText(s.ConnectionServerIP);
    txtPort->setText(QString::number(s.ConnectionServerPort));

    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    coverMainWindow();

    const auto centre = [this](QWidget* w, int offset) {
        // With a 1024 x 768 background, the 369 x 241 login panel lands at (327.5, 263.5),
        // truncated to (327, 263). lblTxtUserName2 (height 25, offset -90) lands at (0, 371.5 -
        // 90), giving y 281.
        const double left = (picBackground->width() - w->width()) / 2.0;
        const double top = (picBackground->height() - w->height()) / 2.0 + offset;
        w->move(int(left), int(top));
    };
    centre(picLogin, 0);
    centre(lblTxtUserName2, -90);
    centre(lblUserName, -60);
    centre(lblTxtNextTest, 40);
    centre(lblTestName, 70);
    centre(lblNotice, 130);
    lblTestName->setText(QStringLiteral("n/a"));

    txtUserName->setText(s.ACUserName);
    txtUserName->selectAll();

    // The close button sits at the top right of the background and the connect button inside the
    // login panel. Mouse-move resets are installed on all three surfaces the buttons lie over.
    CreateButton(ParticipantCloseId, 910, 8, QStringLiteral("Schließen"), picBackground, this, 97, 32,
        QStringLiteral("Arial"), 11, true);
    CreateButton(ParticipantConnectId, 32, 184, QStringLiteral("Verbindung herstellen"), picLogin, this, 170, 28,
        QStringLiteral("Arial"), 9, false);
    const QList<int16> ids { ParticipantCloseId, ParticipantConnectId };
    ButtonSet(this)->useStandardHandlers(ids);
    ResetButtonsOnMouseMove(this, this, ids);
    ResetButtonsOnMouseMove(picBackground, this, ids);
    ResetButtonsOnMouseMove(picLogin, this, ids);
    // The dispatcher now sends the drawn buttons' clicks to this window's cmdConnect_Click and
    // cmdSchliessen_Click.
    buttonDispatcher().setParticipantWindow(this);

    // The login panel lies over the status labels.
    picLogin->raise();
    // Focus starts in the user name, whose saved text is preselected so typing replaces it.
    txtUserName->setFocus();
}

void frmACClient::LoadSettings()
{
    acClientSettings().LoadSettings(settingsFile());
}

void frmACClient::SaveSettings()
{
    acClientSettings().SaveSettings(settingsFile());
}

bool frmACClient::cmdConnectEnabled() const
{
    return cmdConnect->isEnabled();
}

void frmACClient::setBoxesEnabled(bool enabled)
{
    txtUserName->setEnabled(enabled);
    txtIP->setEnabled(enabled);
    txtPort->setEnabled(enabled);
}

void frmACClient::cmdConnect_Click()
{
    const auto port = ToInt32(txtPort->text());
    // The port text must parse as a number and as a 32-bit integer; otherwise nothing is changed
    // or saved.
    if (!ToDouble(txtPort->text()) || !port) {
        messageBox(QStringLiteral("The port number may only consists of numbers."));
        return;
    }
    // The user name becomes a file name on the instructor's side.
    const QString userName = txtUserName->text();
    // A non-empty problem text refuses the name and is shown as-is; the boxes stay editable.
    if (const QString problem = userNameProblem(userName); !problem.isEmpty()) {
        messageBox(problem);
        return;
    }
    // The boxes stay disabled and the drawn connect button hidden until onWaitFinished reports the
    // outcome.
    setBoxesEnabled(false);
    ACClientSettings& s = acClientSettings();
    s.ConnectionServerIP = txtIP->text();
    s.ConnectionServerPort = *port;
    // IP and port are saved before connecting, so they persist even if the connection fails. The
    // user name goes into the settings only in onWaitFinished.
    SaveSettings();
    SetButtonVisible(this, ParticipantConnectId, false);
    lblTxtConnecting->setText(QStringLiteral("Please wait until connection has been established..."));
    lblTxtConnecting->show();
    showNotice(QString());
    m_session->startConnectionWait(s.ConnectionServerIP, s.ConnectionServerPort, userName);
}

void frmACClient::onWaitFinished(bool connected)
{
    // Success hides the login panel for good and enables disconnect.
    if (connected) {
        picLogin->hide();
        cmdConnect->setEnabled(false);
        cmdDisconnect->setEnabled(true);
    } else {
        messageBox(QStringLiteral("Connection couldn't be established."));
        SetButtonVisible(this, ParticipantConnectId, true);
        setBoxesEnabled(true);
    }
    // On either outcome the status labels appear and the typed name becomes the settings' user
    // name, saved at unload.
    lblTxtConnecting->hide();
    lblTestName->show();
    lblTxtNextTest->show();
    lblTxtUserName2->show();
    lblUserName->setText(txtUserName->text());
    acClientSettings().ACUserName = txtUserName->text();
    lblUserName->show();
}

void frmACClient::cmdDisconnect_Click()
{
    m_session->closeSocket();
    cmdConnect->setEnabled(true);
    cmdDisconnect->setEnabled(false);
}

void frmACClient::cmdSchliessen_Click()
{
    m_session->closeSocket();
    // The flag is set before close(); Form_Unload sets it again.
    m_session->ExitButtonPressed = true;
    close();
}

void frmACClient::showNotice(const QString& text)
{
    lblNotice->setText(text);
    // An empty text hides the notice entirely.
    lblNotice->setVisible(!text.isEmpty());
}

void frmACClient::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded)
        Form_Unload();
    // The close is always accepted.
    event->accept();
    // Unloaded: the next opening loads a fresh window.
    if (loadedWindow() == this)
        loadedWindow() = nullptr;
    // The destructor runs later and skips Form_Unload because m_unloaded is already set.
    deleteLater();
}

void frmACClient::Form_Unload()
{
    m_unloaded = true;
    // From here on, tests see no connection and send nothing through this session.
    participantHooks() = ParticipantHooks {};
    externalProgramHooks().externalRunEnded = nullptr;
    buttonDispatcher().forget(static_cast<ParticipantButtonCommands*>(this));
    m_session->ExitButtonPressed = true;
    m_session->closeSocket();
    m_session->deactivate();
    ACClientSettings& s = acClientSettings();
    s.ConnectionServerIP = txtIP->text();
    // Port text that is not an integer keeps the previously saved port.
    if (const auto port = ToInt32(txtPort->text()))
        s.ConnectionServerPort = *port;
    SaveSettings();
    if (m_mainWindow) {
        // The main window regains input and focus, mirroring open() and the abort handler that
        // disabled it.
        m_mainWindow->setEnabled(true);
        m_mainWindow->activateWindow();
    }
    program().flags.ACClientMode = false;
}

} // namespace cv
