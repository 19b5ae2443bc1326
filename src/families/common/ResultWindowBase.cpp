/*
 * Base of the tests' result windows: a fixed-size tool window, centred on the primary screen,
 * holding right-aligned value labels and a Close button. A subclass builds its rows with
 * addResultRow or addCountsResult, hands the value labels to setResultValueLabels in the order
 * results come, and fills them through SetResultValues or showOutcome. The Close button, Escape
 * and the close box share one path: in result-view mode the window unloads and the instructor
 * window is enabled again, otherwise the module closes the test.
 */
#include "ResultWindowBase.h"

#include "TestModuleBase.h"

#include "core/DrawnButtonStyle.h"
#include "core/ui/ProgramFonts.h"
#include "core/ProgramState.h"
#include "core/ui/StartupWindows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace cv {

ResultWindowBase::ResultWindowBase(TestModuleBase& module, QSize clientSize)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_module(module)
{
    setFixedSize(clientSize);
    setFont(resultFont());
    setWindowTitle(applicationTitle() + QStringLiteral(" - Analysis"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres by client size: a 265 x 217 window on a 1024 x 768 screen is placed at (379,
        // 275); with no primary screen the window keeps its default place.
        move(area.left() + (area.width() - clientSize.width()) / 2,
            area.top() + (area.height() - clientSize.height()) / 2);
    }
}

QFont ResultWindowBase::resultFont(bool bold)
{
    return dialogFont(bold);
}

QPushButton* ResultWindowBase::createCloseButton(const QRect& geometry)
{
    cmdSchliessen = new QPushButton(QStringLiteral("Close"), this);
    cmdSchliessen->setGeometry(geometry);
    cmdSchliessen->setFont(resultFont(true));
    // Escape presses the button, and through it reaches the same click handler.
    cmdSchliessen->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cmdSchliessen, &QPushButton::clicked, this, &ResultWindowBase::cmdSchliessen_Click);
    return cmdSchliessen;
}

QLabel* ResultWindowBase::addResultRow(QWidget* parent, const QString& caption, const QRect& captionRect,
    const QString& designValue, const QRect& valueRect, bool bold, QLabel** captionLabel)
{
    auto* text = new QLabel(caption, parent);
    text->setGeometry(captionRect);
    text->setFont(resultFont(bold));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* value = new QLabel(designValue, parent);
    value->setGeometry(valueRect);
    value->setFont(resultFont(bold));
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    value->setAttribute(Qt::WA_TranslucentBackground);
    if (captionLabel)
        *captionLabel = text;
    return value;
}

ResultWindowBase::CountsResult ResultWindowBase::addCountsResult(
    const QString& firstCaption, const std::array<int, 5>& valueWidths)
{
    CountsResult r;
    r.frame = new QGroupBox(QStringLiteral("Result"), this);
    r.frame->setGeometry(16, 16, 233, 145);
    r.frame->setFont(resultFont(true));
    auto row = [&](const QString& caption, int top, int valueWidth, bool bold) {
        // Each value label ends at x 209 inside the frame, its width from valueWidths: a width of
        // 40 starts it at 169. A bold caption is 145 wide rather than 153.
        return addResultRow(r.frame, caption, { 16, top, bold ? 145 : 153, 17 }, QStringLiteral("0"),
            { 209 - valueWidth, top, valueWidth, 17 }, bold);
    };
    r.first = row(firstCaption, 24, valueWidths[0], false);
    r.right = row(QStringLiteral("Right inputs:"), 48, valueWidths[1], false);
    r.wrong = row(QStringLiteral("Wrong inputs:"), 64, valueWidths[2], false);
    r.perMinute = row(QStringLiteral("Right inputs per minute:"), 88, valueWidths[3], false);
    r.overall = row(QStringLiteral("Overall result:"), 112, valueWidths[4], true);
    // The overall row is listed first, matching showOutcome, which puts the overall text first in
    // its results.
    setResultValueLabels({ r.overall, r.first, r.right, r.wrong, r.perMinute });
    createCloseButton(QRect(88, 176, 89, 25));
    return r;
}

void ResultWindowBase::setResultLabels(const QStringList& results)
{
    // Only as many labels as both lists allow are set; extra results or extra labels are left as
    // they are.
    for (int i = 0; i < m_valueLabels.size() && i < results.size(); ++i)
        m_valueLabels.at(i)->setText(results.at(i));
}

void ResultWindowBase::SetResultValues(const QStringList& results)
{
    // The flag makes Close unload the window instead of closing the test.
    m_module.context().flags().ACResultViewMode = true;
    setResultLabels(results);
}

void ResultWindowBase::showOutcome(const RunOutcome& outcome)
{
    QStringList results { outcome.overallText };
    results += outcome.details;
    setResultLabels(results);
}

void ResultWindowBase::cmdSchliessen_Click()
{
    if (m_module.context().flags().ACResultViewMode) {
        // The flag is set before unloading so that a close event the unload brings returns at once
        // instead of running this handler again.
        m_unloading = true;
        m_module.context().enableInstructorWindow();
        UnloadWindow(this);
        return;
    }
    m_module.CloseTest();
}

void ResultWindowBase::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_unloading)
        return;
    // The close box takes the Close button's road in both modes.
    cmdSchliessen_Click();
}

} // namespace cv
