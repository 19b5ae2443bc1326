// The help page format: parsing, loading from the help folder and the page layout.
#include "mainwindow/HelpPages.h"

#include "testsupport.h"

#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// One block the parser should produce: its kind and its text, compared after UTF-8 decoding. For
// picture and diagram blocks the text is the caption, and it may be empty.
struct Expected {
    HelpBlockKind kind;
    const char* text;
};

// A named table row: the raw input, the blocks expected in order, and how many messages
// parseHelpPage should append to the error list.
struct ParseCase {
    const char* name;
    const char* input;
    std::vector<Expected> blocks;
    int errors;
};

} // namespace

TEST(HelpPages, ParsesTheFormat)
{
    // The rows walk through the format's rules. A blank line ends a paragraph, and inner lines are
    // trimmed and joined with one space. A "- " line opens a bullet that takes in the unmarked
    // lines after it, so "- two\nafter" gives the bullet "two after". Lines starting with "#" are
    // dropped, even inside a block. A backslash keeps a leading markup character as text. Each of
    // the five malformed picture lines is skipped and reported. A second "=" heading becomes a
    // subheading and costs one error.
    const ParseCase cases[] = {
        {"heading and joined paragraph", "= Title\n\nfirst line\n  second line  \n\nnext\n",
         {{HelpBlockKind::Heading, "Title"}, {HelpBlockKind::Paragraph, "first line second line"},
          {HelpBlockKind::Paragraph, "next"}},
         0},
        {"subheading ends a paragraph", "= T\ntext\n== Sub\nmore\n",
         {{HelpBlockKind::Heading, "T"}, {HelpBlockKind::Paragraph, "text"}, {HelpBlockKind::Subheading, "Sub"},
          {HelpBlockKind::Paragraph, "more"}},
         0},
        {"bullets with continuation", "= T\n- one\n  goes on\n- two\nafter\n\nparagraph\n",
         {{HelpBlockKind::Heading, "T"}, {HelpBlockKind::Bullet, "one goes on"},
          {HelpBlockKind::Bullet, "two after"}, {HelpBlockKind::Paragraph, "paragraph"}},
         0},
        {"comments, CRLF and a byte order mark", "\xEF\xBB\xBF# note\r\n= T\r\n# inside\r\nbody\r\n",
         {{HelpBlockKind::Heading, "T"}, {HelpBlockKind::Paragraph, "body"}}, 0},
        {"escaped markup characters", "= T\n\\= not a heading\n\\- not a bullet\n\n\\[x]\n",
         {{HelpBlockKind::Heading, "T"}, {HelpBlockKind::Paragraph, "= not a heading - not a bullet"},
          {HelpBlockKind::Paragraph, "[x]"}},
         0},
        {"pictures and diagrams", "= T\n[picture 400 300 shot-abq] A caption\n[diagram 600 200 lever]\n",
         {{HelpBlockKind::Heading, "T"}, {HelpBlockKind::Picture, "A caption"}, {HelpBlockKind::Diagram, ""}}, 0},
        {"bad picture lines are skipped and reported",
         "= T\n[picture 0 300 a]\n[diagram 700 100 b]\n[picture 10 2000 c]\n[picture 10 x d]\n[photo 1 1 e]\nok\n",
         {{HelpBlockKind::Heading, "T"}, {HelpBlockKind::Paragraph, "ok"}}, 5},
        {"a second heading becomes a subheading", "= One\n= Two\n",
         {{HelpBlockKind::Heading, "One"}, {HelpBlockKind::Subheading, "Two"}}, 1},
        {"empty markers make no blocks", "=\n==\n- \n\n", {}, 0},
    };
    for (const ParseCase& c : cases) {
        QStringList errors;
        // Errors are collected through the pointer, and each call gets a fresh list, so the counts
        // are per row.
        const HelpPage page = parseHelpPage(QString::fromUtf8(c.input), &errors);
        // ASSERT leaves the whole test on a count mismatch, so at(i) below never reads past the
        // end, but later rows then go unchecked.
        ASSERT_EQ(page.blocks.size(), qsizetype(c.blocks.size())) << c.name;
        for (size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(page.blocks.at(i).kind, c.blocks[i].kind) << c.name << " #" << i;
            EXPECT_EQ(page.blocks.at(i).text, QString::fromUtf8(c.blocks[i].text)) << c.name << " #" << i;
        }
        // The reported messages are joined into the failure text, so a wrong count shows what the
        // parser complained about.
        EXPECT_EQ(errors.size(), c.errors) << c.name << ": " << errors.join(QStringLiteral("; ")).toStdString();
    }

    // The table compares only kind and text, so a picture's size and name are checked here. This
    // call passes no error list, so parseHelpPage must accept being called without one.
    const HelpPage page = parseHelpPage(QStringLiteral("= T\n[picture 400 300 shot-abq] cap\n"));
    ASSERT_EQ(page.blocks.size(), 2);
    EXPECT_EQ(page.blocks.at(1).size, QSize(400, 300));
    EXPECT_EQ(page.blocks.at(1).name, QStringLiteral("shot-abq"));
}

TEST(HelpPages, LoadingFallsBackToAStandInPageThatNamesItsNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // helpPageFile gives the path for a folder and a page number, so the files land exactly where
    // loadHelpPage reads. The two-byte UTF-8 sequence must come back as U+00E4.
    test::writeAll(helpPageFile(dir.path(), 1003), QByteArray("= Preparation\nSome text \xC3\xA4.\n"));
    // A file holding only a comment parses to no blocks. A file one byte over HelpPageMaxFileSize
    // is refused. Both must be handled like page 1006, which is never written.
    test::writeAll(helpPageFile(dir.path(), 1004), QByteArray("# only a comment\n"));
    test::writeAll(helpPageFile(dir.path(), 1005), QByteArray(HelpPageMaxFileSize + 1, 'x'));

    const HelpPage good = loadHelpPage(dir.path(), 1003);
    EXPECT_EQ(good.number, 1003);
    ASSERT_EQ(good.blocks.size(), 2);
    EXPECT_EQ(good.blocks.at(1).text, QStringLiteral("Some text \u00E4."));

    // Each fallback page keeps the requested number and opens with a heading that contains it, so
    // the reader can tell which page could not be shown.
    for (int missing : {1004, 1005, 1006}) {
        const HelpPage page = loadHelpPage(dir.path(), missing);
        EXPECT_EQ(page.number, missing);
        ASSERT_FALSE(page.blocks.isEmpty());
        EXPECT_EQ(page.blocks.first().kind, HelpBlockKind::Heading);
        EXPECT_TRUE(page.blocks.first().text.contains(QString::number(missing))) << missing;
    }
    // Even with an empty folder path, loading yields a page with blocks rather than an empty one.
    EXPECT_FALSE(loadHelpPage(QString(), 1000).blocks.isEmpty());
}

TEST(HelpPages, LayoutPutsTheHeadingAtTheTopAndStacksTheBlocks)
{
    // The blocks are heading, paragraph, subheading, bullet, picture, diagram and the closing
    // paragraph. The picture's caption is laid out as its own element, so 7 blocks give 8
    // elements: index 4 is the image, 5 its caption, 6 the diagram.
    const HelpPage page = parseHelpPage(QStringLiteral(
        "= Heading\n\nA paragraph long enough to be wrapped over more than one line of the text area, "
        "since it goes on and on with words that keep coming, one after another, until the line is full "
        "and the next one starts.\n\n== Sub\n- item\n[picture 400 300 x] caption\n[diagram 600 200 lever]\nend\n"));
    const QList<HelpElement> elements = layoutHelpPage(page);
    ASSERT_EQ(elements.size(), 8);

    EXPECT_EQ(elements.at(0).rect.top(), 0);
    EXPECT_EQ(elements.at(0).font.pixelSize(), 15);
    EXPECT_TRUE(elements.at(0).font.bold());
    EXPECT_EQ(elements.at(1).font.pixelSize(), 12);
    EXPECT_FALSE(elements.at(1).font.bold());
    EXPECT_EQ(elements.at(1).rect.width(), HelpTextWidth);
    // A height above one line of the paragraph's font shows the text was wrapped at HelpTextWidth.
    EXPECT_GT(elements.at(1).rect.height(), QFontMetrics(elements.at(1).font).height()); // wrapped
    EXPECT_TRUE(elements.at(2).font.bold());
    EXPECT_TRUE(elements.at(3).bullet);
    // Bullets start further right than paragraphs.
    EXPECT_GT(elements.at(3).rect.left(), elements.at(1).rect.left());

    const HelpElement& picture = elements.at(4);
    EXPECT_EQ(picture.kind, HelpElement::Image);
    EXPECT_TRUE(picture.framed);
    EXPECT_EQ(picture.rect.size(), QSize(400, 300));
    // Images are centred in the text column. For this page: left = HelpTextLeft + (HelpTextWidth -
    // 400) / 2.
    EXPECT_EQ(picture.rect.left(), HelpTextLeft + (HelpTextWidth - 400) / 2);
    EXPECT_TRUE(elements.at(5).centred);
    EXPECT_EQ(elements.at(5).text, QStringLiteral("caption"));
    // Only pictures get a frame; diagrams are drawn without one.
    EXPECT_FALSE(elements.at(6).framed);

    // QRect::bottom() is top + height - 1. A strictly greater top therefore means each element
    // starts below the previous one, without overlap.
    for (int i = 1; i < elements.size(); ++i)
        EXPECT_GT(elements.at(i).rect.top(), elements.at(i - 1).rect.bottom()) << "element " << i;
    for (const HelpElement& e : elements)
        EXPECT_LE(e.rect.right(), 649) << e.text.toStdString();

    // Both values start where the call must change them, so the check proves helpElementExtent
    // writes both. The bottom it reports is exclusive, one past the last element's bottom().
    int top = 1;
    int bottom = 0;
    helpElementExtent(elements, &top, &bottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, elements.last().rect.bottom() + 1);
}
