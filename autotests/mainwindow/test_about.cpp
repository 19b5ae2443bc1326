/*
 * Checks the about box in several ways. It checks the fixed caption and size, and that its
 * version, title, homepage, e-mail and legal texts come from the about helpers; a grab of the box
 * is saved under the test shots folder. Links go through an injected shell opener and leave the
 * box open, and a double click or a press dragged off a link opens a link at most once.
 * ShowAboutBox disables the main window until the box is closed by Esc or OK.
 */
#include "mainwindow/frmInfoCV.h"

#include "mainwindow/AboutInfo.h"
#include "testsupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace cv;

TEST(AboutBox, CaptionVersionAndPlaceholders)
{
    frmInfoCV box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Corvana Training Software"));
    EXPECT_EQ(box.size(), QSize(561, 369));
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version 2.0.4017"));
    EXPECT_EQ(box.lblTitle1->text(), QStringLiteral("Corvana   Zezude Davovav 2.0"));
    EXPECT_EQ(box.lblHomepage->text(), about::homepage());
    EXPECT_EQ(box.lblEMail->text(), about::email());
    EXPECT_EQ(box.lblTxtHinweis->text(), about::legalNotice());
    EXPECT_FALSE(box.imgLogo->pixmap().isNull());

    // A grab of the box is saved as about_box.png in the test shots folder.
    const QString path = QDir(test::shotsDir()).filePath(QStringLiteral("about_box.png"));
    EXPECT_TRUE(box.grab().save(path));
}

TEST(AboutBox, LinksGoToTheShellAndLeaveTheBoxOpen)
{
    QStringList opened;
    frmInfoCV box;
    // The injected opener records each target instead of calling the shell.
    box.setShellOpener([&](const QString& target) {
        opened.append(target);
        return 0; // the shell could not open it: no message of our own
    });
    box.show();
    QTest::mouseClick(box.lblHomepage, Qt::LeftButton);
    QTest::mouseClick(box.lblEMail, Qt::LeftButton);
    // The e-mail link is handed over with a "mailto:" prefix.
    EXPECT_EQ(opened, (QStringList { about::homepage(), QStringLiteral("mailto:") + about::email() }));
    EXPECT_TRUE(box.isVisible());
}

// The links are labels: the second press of a double click is their double click, which
// opens nothing; the release of a press dragged off a link opens nothing either.
TEST(AboutBox, ADoubleClickOpensALinkOnce)
{
    QStringList opened;
    frmInfoCV box;
    box.setShellOpener([&](const QString& target) {
        opened.append(target);
        return 0;
    });
    box.show();
    QWindow* handle = box.windowHandle();
    ASSERT_TRUE(handle);
    // Events go to the window handle, so each label's centre is mapped into the box's coordinates.
    const auto centre = [&](QLabel* link) { return link->mapTo(&box, link->rect().center()); };

    QTest::mouseDClick(handle, Qt::LeftButton, {}, centre(box.lblHomepage));
    EXPECT_EQ(opened, QStringList { about::homepage() });
    QTest::mousePress(handle, Qt::LeftButton, {}, centre(box.lblEMail));
    QTest::mouseMove(handle, QPoint(5, 5));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened.size(), 1) << "a press dragged off the link";
}

TEST(AboutBox, EscClosesLikeOkAndEnablesTheMainWindow)
{
    for (const bool byEsc : { true, false }) {
        QWidget mainWindow;
        mainWindow.show();
        // While the box is shown, the main window is disabled; the caller deletes the box.
        frmInfoCV* box = ShowAboutBox(&mainWindow);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_TRUE(box->isVisible());
        if (byEsc)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->cmdOK->click();
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
        delete box;
    }
}
