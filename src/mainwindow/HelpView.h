#pragma once
// The help tab's reader: the contents list with its scroll bar on the left, the text
// area with the shown page and its scroll bar on the right, and the two sunken frames
// around them. The frame places the view on the help tab page at PagePosition; the
// positions of the parts inside are those of the page less that point.
#include "mainwindow/HelpContents.h"
#include "mainwindow/HelpPages.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QScrollBar;

namespace cv {

class HelpTextArea;

class HelpView : public QWidget {
    Q_OBJECT
public:
    // Top left corner of the view on the help tab page (the contents frame's corner).
    static constexpr QPoint PagePosition{32, 68};
    static constexpr QSize ViewSize{906, 529};

    // helpFolder holds the page files; empty means "<program folder>/help". Every page
    // 1000 to 1072 is read and laid out here, so showing a page reads no file.
    explicit HelpView(const QString& helpFolder = QString(), QWidget* parent = nullptr);

    // Called by JumpToText when it must bring the help tab to the front
    // (the frame connects imgTab_Click(0)).
    std::function<void()> onShowHelpTab;

    // Lays out the contents links, moved down by moveSize pixels more than before.
    void AlignContentLinks(int moveSize);
    // Shows help page `page`; unless dontShowTexts, brings the help tab to the front
    // first when the tab page the view lies on is hidden. A number without a page
    // leaves the text area empty.
    void JumpToText(int page, bool dontShowTexts);
    // Fits the text scroll bar to the shown page and puts it back to 0.
    void SetupTextScrollbar();
    // Moves the shown page's elements by moveSize pixels (positive: down) unless that is
    // not necessary.
    void AlignContentText(int moveSize);
    bool AlignContentText_NotNecessary(int moveSize) const;

    // Removes the underline from every contents link. The mouse-move handlers of the
    // surfaces around the links call it: the contents and text areas do so themselves,
    // the help tab page's own handler must call it as well.
    void clearLinkHover();

    // Link index under the mouse: underline that link, no other.
    void lblContentLink_MouseMove(int index);
    // Opens the page of contents link `index`, from its top.
    void lblContentLink_Click(int index);

    // State for the frame and the tests.
    int shownPage() const { return m_shownPage; }
    QLabel* contentLink(int index) const;
    bool isLinkUnderlined(int index) const;
    QScrollBar* contentsScrollBar() const { return m_scrContents; }
    QScrollBar* textScrollBar() const { return m_scrText; }
    QWidget* contentsArea() const { return m_picContents; }
    QWidget* textArea() const;
    int contentsScrollOffset() const { return m_contentsScrollOffset; }
    const TextScroll& textScroll() const { return m_textScroll; }
    // Elements of the shown page as laid out (unscrolled); empty when none is shown.
    QList<HelpElement> shownElements() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class HelpTextArea;
    void showPage(int page);
    void onContentsScroll(int value);
    void onTextScroll(int value);
    QPixmap picture(const QString& name);

    QString m_helpFolder;
    QWidget* m_picContents = nullptr;
    QScrollBar* m_scrContents = nullptr;
    HelpTextArea* m_picText = nullptr;
    QScrollBar* m_scrText = nullptr;
    QList<QLabel*> m_lblContentLink;
    int m_pressedLink = -1;

    int m_contentsScrollOffset = 0;
    int m_lastContentsScrollValue = 0;
    TextScroll m_textScroll;

    QHash<int, QList<HelpElement>> m_pages;
    QHash<QString, QPixmap> m_pictures;
    int m_shownPage = -1;
};

// Diagrams drawn in code, named in page files by "[diagram W H name]" or
// "[picture W H name]". paintHelpDiagram returns false for an unknown name.
bool isHelpDiagram(const QString& name);
bool paintHelpDiagram(QPainter& painter, const QString& name, const QRect& rect);

} // namespace cv
