// The help reader widget: contents links, hover marks, opening pages, JumpToText and
// scrolling, offscreen.
#include "mainwindow/HelpView.h"

#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Tests read the pages shipped in the help folder beside the program, so page numbers and titles
// below refer to that content.
QString helpDir() { return test::programDir() + QStringLiteral("/help"); }

// Returns the index of the first ContentsTable row whose Title matches exactly, or -1 if none
// does.
int indexOf(const QString& title)
{
    const QList<ContentsEntry>& table = ContentsTable();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).Title == title)
            return i;
    }
    return -1;
}

// Sends a synthetic mouse event straight to the widget at a local point. The default 5,5 lies
// inside an 185x18 link. A move carries no button; a press names the left button and holds it; a
// release names the left button with none still held, as Qt reports real releases.
void mouse(QWidget* target, QEvent::Type type, QPoint at = QPoint(5, 5))
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press and a release at the same point, the pair a link needs to count as a click.
void click(QWidget* target)
{
    mouse(target, QEvent::MouseButtonPress);
    mouse(target, QEvent::MouseButtonRelease);
}

// The help tab page with the view at its place, as the frame builds it.
struct HelpTab {
    // Sized like the frame's page area, with the tab colour the frame paints around the view.
    QWidget page;
    // Owned by page through Qt parenting, so it is deleted with the struct.
    HelpView* view;
    explicit HelpTab(const QString& folder = helpDir())
    {
        page.resize(968, 632);
        page.setAutoFillBackground(true);
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, QColor(208, 208, 255));
        page.setPalette(pal);
        view = new HelpView(folder, &page);
        view->move(HelpView::PagePosition);
        // Lays out the contents links at scroll offset 0 before any test reads their positions.
        view->AlignContentLinks(0);
    }
};

} // namespace

TEST(HelpView, PartsSitAtTheirPlacesOnTheHelpTab)
{
    HelpTab tab;
    HelpView* v = tab.view;
    // Maps a part's origin into page coordinates. Each scroll bar runs 3 pixels above and below
    // its area, and it ends at the area's right edge: 227 + 17 = 244 = 44 + 200.
    auto onPage = [&](QWidget* w) { return QRect(w->mapTo(&tab.page, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(onPage(v->contentsArea()), QRect(44, 72, 200, 521));
    EXPECT_EQ(onPage(v->contentsScrollBar()), QRect(227, 69, 17, 527));
    EXPECT_EQ(onPage(v->textArea()), QRect(264, 72, 649, 521));
    EXPECT_EQ(onPage(v->textScrollBar()), QRect(919, 69, 17, 527));
    EXPECT_EQ(v->contentLink(0)->size(), QSize(185, 18));
}

TEST(HelpView, ContentsListScrollsOneRowPerUnit)
{
    HelpTab tab;
    HelpView* v = tab.view;
    QScrollBar* bar = v->contentsScrollBar();
    EXPECT_TRUE(bar->isEnabled());
    // The maximum 24 is the number of listed rows that do not fit wholly into 521 pixels. One unit
    // is one 18-pixel row, so value 10 puts link 0 at -180, and value 24 puts link 72 at 486,
    // ending at 504, inside the area.
    EXPECT_EQ(bar->maximum(), 24);
    EXPECT_EQ(v->contentLink(0)->text(), QStringLiteral("Welcome!"));
    EXPECT_EQ(v->contentLink(0)->pos(), QPoint(0, 0));
    EXPECT_TRUE(v->contentLink(0)->font().bold());
    EXPECT_FALSE(v->contentLink(7)->font().bold());
    EXPECT_EQ(v->contentLink(7)->x(), 6);
    // Unlisted entries stay as hidden widgets, so contentLink indices follow the table, not the
    // visible rows.
    EXPECT_TRUE(v->contentLink(33)->isHidden()); // "Rule of Three" is not listed

    bar->setValue(24);
    EXPECT_EQ(v->contentLink(0)->y(), -432);
    EXPECT_EQ(v->contentLink(72)->y(), 486);
    EXPECT_EQ(bar->maximum(), 24);
    bar->setValue(10);
    EXPECT_EQ(v->contentLink(0)->y(), -180);
    bar->setValue(0);
    EXPECT_EQ(v->contentLink(0)->y(), 0);
    EXPECT_EQ(v->contentsScrollOffset(), 0);
}

TEST(HelpView, HoverUnderlinesOneLinkAndTheSurroundingsClearIt)
{
    HelpTab tab;
    HelpView* v = tab.view;
    mouse(v->contentLink(3), QEvent::MouseMove);
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(v->isLinkUnderlined(i), i == 3) << i;
    }
    mouse(v->contentLink(4), QEvent::MouseMove);
    EXPECT_FALSE(v->isLinkUnderlined(3));
    EXPECT_TRUE(v->isLinkUnderlined(4));

    // A move over an empty spot of the contents area, a move over the text area, or clearLinkHover
    // each removes the mark. Only one link is underlined at a time.
    mouse(v->contentsArea(), QEvent::MouseMove, QPoint(190, 510));
    EXPECT_FALSE(v->isLinkUnderlined(4));

    mouse(v->contentLink(5), QEvent::MouseMove);
    mouse(v->textArea(), QEvent::MouseMove, QPoint(100, 100));
    EXPECT_FALSE(v->isLinkUnderlined(5));

    mouse(v->contentLink(6), QEvent::MouseMove);
    v->clearLinkHover(); // what the tab page's own handler calls
    EXPECT_FALSE(v->isLinkUnderlined(6));
    // The hover adds only the underline; the bold weight of level 0 and 1 links stays.
    EXPECT_TRUE(v->contentLink(6)->font().bold()); // the hover keeps the type weight
}

TEST(HelpView, ClickingALinkShowsItsPageFromTheTop)
{
    HelpTab tab;
    HelpView* v = tab.view;
    // Two entries can open the same page; both DLR links lead to 1001.
    click(v->contentLink(indexOf(QStringLiteral("The DLR-Test"))));
    EXPECT_EQ(v->shownPage(), 1001);
    click(v->contentLink(indexOf(QStringLiteral("DLR-Test: General"))));
    EXPECT_EQ(v->shownPage(), 1001);

    // A long page: scroll it, open another one, come back: from the top again.
    click(v->contentLink(indexOf(QStringLiteral("Gears Problems"))));
    ASSERT_EQ(v->shownPage(), 1053);
    QScrollBar* bar = v->textScrollBar();
    ASSERT_TRUE(bar->isEnabled());
    // The bar's range must match TextScroll's, since the bar drives it. At the maximum the offset
    // is -maximum * 24, and the page's end lies within the area's last unit: between 521 - 24 and
    // 521.
    const int maximum = bar->maximum();
    EXPECT_EQ(maximum, v->textScroll().maximum());
    bar->setValue(maximum);
    EXPECT_EQ(v->textScroll().offset, -maximum * TextScrollUnit);
    EXPECT_LE(v->textScroll().currentBottom(), TextAreaHeight); // the end is in view
    EXPECT_GT(v->textScroll().currentBottom(), TextAreaHeight - TextScrollUnit);

    // Opening a page always starts it at offset 0 and bar value 0, even a page that was scrolled
    // before.
    click(v->contentLink(indexOf(QStringLiteral("Welcome!"))));
    click(v->contentLink(indexOf(QStringLiteral("Gears Problems"))));
    EXPECT_EQ(v->textScroll().offset, 0);
    EXPECT_EQ(bar->value(), 0);

    // A press on one link and a release elsewhere opens nothing.
    v->JumpToText(1000, true);
    mouse(v->contentLink(5), QEvent::MouseButtonPress);
    // y 40 lies below the 18-pixel link, so the release is not over it.
    mouse(v->contentLink(5), QEvent::MouseButtonRelease, QPoint(5, 40));
    EXPECT_EQ(v->shownPage(), 1000);
}

TEST(HelpView, ShortPagesLeaveTheTextScrollBarDisabled)
{
    HelpTab tab;
    HelpView* v = tab.view;
    // The long page is scrolled first, so the reset to offset 0 for the short page can be seen.
    v->JumpToText(1053, true);
    EXPECT_TRUE(v->textScrollBar()->isEnabled());
    v->textScrollBar()->setValue(2);
    v->JumpToText(1068, true); // "Role Play": a few paragraphs
    EXPECT_EQ(v->textScroll().maximum(), 0);
    EXPECT_FALSE(v->textScrollBar()->isEnabled());
    EXPECT_EQ(v->textScroll().offset, 0);
    // With nothing to scroll, moves of 24 either way are refused, but a zero move is not.
    EXPECT_TRUE(v->AlignContentText_NotNecessary(24));
    EXPECT_TRUE(v->AlignContentText_NotNecessary(-24));
    EXPECT_FALSE(v->AlignContentText_NotNecessary(0));
}

TEST(HelpView, JumpToTextBringsTheHelpTabToTheFrontOnlyWhenAsked)
{
    HelpTab tab;
    HelpView* v = tab.view;
    int calls = 0;
    // The hook counts calls and shows the page, so a later call finds the help tab in front.
    v->onShowHelpTab = [&] {
        ++calls;
        tab.page.show();
    };
    tab.page.hide(); // another tab is in front

    // With true the hook is not called; with false it is called only while the tab page is hidden.
    v->JumpToText(1000, true);
    EXPECT_EQ(v->shownPage(), 1000);
    EXPECT_EQ(calls, 0);

    v->JumpToText(1072, false);
    EXPECT_EQ(v->shownPage(), 1072);
    EXPECT_EQ(calls, 1);

    v->JumpToText(1014, false); // help tab already in front
    EXPECT_EQ(v->shownPage(), 1014);
    EXPECT_EQ(calls, 1);

    // A number without a contents entry leaves shownPage at -1 and nothing shown. A listed number
    // whose file is absent shows a fallback page instead.
    v->JumpToText(500, true); // no such page: the text area stays empty
    EXPECT_EQ(v->shownPage(), -1);
    EXPECT_TRUE(v->shownElements().isEmpty());
    EXPECT_FALSE(v->textScrollBar()->isEnabled());
}

TEST(HelpView, AMissingPageFileShowsAStandInWithItsNumber)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    HelpTab tab(empty.path());
    tab.view->JumpToText(1007, true);
    EXPECT_EQ(tab.view->shownPage(), 1007);
    const QList<HelpElement> elements = tab.view->shownElements();
    ASSERT_FALSE(elements.isEmpty());
    EXPECT_TRUE(elements.first().text.contains(QStringLiteral("1007")));
}

TEST(HelpView, ScreenshotOfTheWelcomePage)
{
    HelpTab tab;
    tab.view->JumpToText(1000, true);
    // The hover mark is part of the saved image.
    mouse(tab.view->contentLink(1), QEvent::MouseMove); // show one hover mark
    const QImage shot = tab.page.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(test::shotsDir() + QStringLiteral("/help_page_1000.png")));
    // The text area is light grey with black text near its top left (the heading).
    const QPoint textOrigin(264, 72);
    // A point near the right end of the text area's top row must show the background colour.
    EXPECT_EQ(shot.pixelColor(textOrigin + QPoint(640, 5)), QColor(224, 224, 224));
    // Looks in the top-left 80x18 pixels for any pixel darker than gray 80, which the bold heading
    // should give.
    bool dark = false;
    for (int x = 0; x < 80 && !dark; ++x) {
        for (int y = 0; y < 18 && !dark; ++y)
            dark = qGray(shot.pixel(textOrigin + QPoint(x, y))) < 80;
    }
    EXPECT_TRUE(dark);

    // A physics page and the gear page with their drawings, for review.
    tab.view->JumpToText(1046, true);
    // These grabs are only saved to files; nothing is asserted about them.
    tab.page.grab().save(test::shotsDir() + QStringLiteral("/help_page_1046.png"));
    tab.view->JumpToText(1053, true);
    tab.view->textScrollBar()->setValue(tab.view->textScrollBar()->maximum());
    tab.page.grab().save(test::shotsDir() + QStringLiteral("/help_page_1053_end.png"));

    // Every diagram the program draws, for review.
    const QStringList names = {QStringLiteral("lever"), QStringLiteral("energy"), QStringLiteral("circuit"),
                               QStringLiteral("lens"), QStringLiteral("wave"), QStringLiteral("gas"),
                               QStringLiteral("decay"), QStringLiteral("gears-pair"), QStringLiteral("gears-idler"),
                               QStringLiteral("belt-open"), QStringLiteral("belt-crossed"), QStringLiteral("gears-shaft")};
    // Two columns 610 wide and six rows 250 tall hold the twelve diagrams. The first seven cells
    // are 200 high and the rest 240. paintHelpDiagram returns false for a name it does not draw.
    QImage sheet(2 * 610, 6 * 250, QImage::Format_RGB32);
    sheet.fill(QColor(224, 224, 224));
    QPainter painter(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        const QRect cell((i % 2) * 610, (i / 2) * 250, 600, i < 7 ? 200 : 240);
        EXPECT_TRUE(paintHelpDiagram(painter, names.at(i), cell)) << names.at(i).toStdString();
    }
    EXPECT_FALSE(paintHelpDiagram(painter, QStringLiteral("no-such-diagram"), QRect(0, 0, 10, 10)));
    painter.end();
    sheet.save(test::shotsDir() + QStringLiteral("/help_diagrams.png"));
}

TEST(HelpView, EveryPictureOfThePagesIsDrawn)
{
    // Each picture a page names is one the program draws or a file beside the pages.
    int pictures = 0;
    // Every picture or diagram named on pages 1000 to 1072 must be a drawn diagram or an
    // img/<name>.png file. Requiring more than 10 pictures keeps the loop from passing because it
    // found none.
    for (int number = 1000; number <= 1072; ++number) {
        const HelpPage page = loadHelpPage(helpDir(), number);
        for (const HelpBlock& block : page.blocks) {
            if (block.kind != HelpBlockKind::Picture && block.kind != HelpBlockKind::Diagram)
                continue;
            ++pictures;
            EXPECT_TRUE(isHelpDiagram(block.name)
                || QFile::exists(helpDir() + QStringLiteral("/img/") + block.name + QStringLiteral(".png")))
                << "page " << number << ": " << block.name.toStdString();
        }
    }
    EXPECT_GT(pictures, 10);

    // As the reader sees them: the start page and the acoustical memory page, scrolled
    // down to their pictures, show no stand-in panel.
    HelpTab tab;
    // Scrolling to the end brings the pictures into view. The colour counted below is the panel
    // the view paints in place of a picture, so it must not appear anywhere in the grab.
    for (int number : { 1000, 1007 }) {
        tab.view->JumpToText(number, true);
        tab.view->textScrollBar()->setValue(tab.view->textScrollBar()->maximum());
        const QImage shot = tab.page.grab().toImage();
        shot.save(test::shotsDir() + QStringLiteral("/help_page_%1_end.png").arg(number));
        int standIn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                standIn += shot.pixelColor(x, y) == QColor(238, 238, 244);
        EXPECT_EQ(standIn, 0) << "page " << number;
    }
}
