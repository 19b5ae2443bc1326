// Every drawn button of the main window takes the clicks on its whole face, on every
// page, with the pages filled as the program fills them.
#include "app/Startup.h"
#include "core/ui/DrawnButton.h"
#include "mainwindow/frmMenu.h"
#include "SamplePlanFile.h"
#include "training/PlanRecords.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Records the widget that each mouse press reaches and swallows the press and its
// release, so that no command runs.
class PressRecorder : public QObject {
public:
    QWidget* pressed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window passes the press on to the widget under the pointer.
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressed = qobject_cast<QWidget*>(watched);
            return true;
        }
        return event->type() == QEvent::MouseButtonRelease;
    }
};

} // namespace

TEST(MainWindowButtons, EveryShownButtonTakesClicksOnItsWholeFace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::writeAll(dir.filePath(QStringLiteral("training.dat")), cv::test::samplePlanFile());
    StartOptions options;
    options.programFolder = dir.path();
    options.useTimer = false;
    options.isNormalDpi = [] { return true; };
    ProgramStart start(options);
    ASSERT_TRUE(start.begin());
    for (int i = 0; i < ProgramStart::TitleSteps + ProgramStart::ClosingSteps; ++i)
        start.tick();
    frmMenu* menu = start.menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isEnabled());
    QWindow* window = menu->windowHandle();
    ASSERT_NE(window, nullptr);

    PressRecorder recorder;
    qApp->installEventFilter(&recorder);
    int checkedButtons = 0;
    for (int16 tab : { 0, 1, 2, 3, 4 }) {
        menu->imgTab_Click(tab);
        for (DrawnButton* button : menu->findChildren<DrawnButton*>()) {
            if (!button->isVisible())
                continue;
            ++checkedButtons;
            // The first point of the face that another widget takes, if any.
            const QRect face = button->rect();
            QString taken;
            for (int y = face.top(); y <= face.bottom() && taken.isEmpty(); y += 2) {
                for (int x = face.left(); x <= face.right() && taken.isEmpty(); x += 3) {
                    const QPoint at = button->mapTo(menu, QPoint(x, y));
                    recorder.pressed = nullptr;
                    QTest::mousePress(window, Qt::LeftButton, {}, at);
                    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
                    if (recorder.pressed != button) {
                        const QWidget* w = recorder.pressed;
                        taken = QStringLiteral("(%1, %2) goes to %3 %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QString::fromLatin1(w ? w->metaObject()->className() : "nothing"),
                                        w ? w->objectName() : QString());
                        if (const auto* label = qobject_cast<const QLabel*>(w))
                            taken += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
                    }
                }
            }
            EXPECT_TRUE(taken.isEmpty()) << "page " << tab << ", button " << button->id() << " \""
                                         << button->caption().toStdString() << "\": " << taken.toStdString();
        }
    }
    qApp->removeEventFilter(&recorder);
    // The top bar's three on every page, the plan tab's fifteen and more.
    EXPECT_GE(checkedButtons, 5 * 3 + 16);
}
