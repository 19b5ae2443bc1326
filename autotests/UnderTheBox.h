#pragma once
// What happens under the program's modal message boxes while a case runs. Every box that
// opens is noted with how many were open at once; on each turn of a box's event loop
// `eachTurn` runs with it (time passes under the box); and a box still open after
// `turnsBeforeClosing` turns of its loop is closed and counted, so that a case whose input
// leaves a box open fails instead of hanging. Widget tests only.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace cv::test {

class UnderTheBox : public QObject {
public:
    explicit UnderTheBox(std::function<void(QMessageBox*)> eachTurn = {}, int turnsBeforeClosing = 50)
        : m_eachTurn(std::move(eachTurn))
        , m_turnsBeforeClosing(turnsBeforeClosing)
    {
        qApp->installEventFilter(this);
        m_turn.setInterval(0);
        QObject::connect(&m_turn, &QTimer::timeout, this, [this] { turn(); });
        m_turn.start();
    }
    ~UnderTheBox() override { qApp->removeEventFilter(this); }

    QStringList opened; // each box's text, as it opened
    int mostOpenAtOnce = 0;
    int closedByTheCase = 0;

    static int openBoxes()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return int(std::count_if(windows.begin(), windows.end(),
            [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                opened << box->text();
                mostOpenAtOnce = std::max(mostOpenAtOnce, openBoxes());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void turn()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != m_box) {
            m_box = box;
            m_turns = 0;
        }
        if (!box)
            return;
        // What happens under the box runs from a timer of its own, so that a box it opens
        // in turn is watched and closed like this one.
        if (m_eachTurn && !m_inTurn) {
            m_inTurn = true;
            QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
                if (box)
                    m_eachTurn(box);
                m_inTurn = false;
            });
        }
        if (++m_turns > m_turnsBeforeClosing && m_box && m_box->isVisible()) {
            ++closedByTheCase;
            m_box->reject();
        }
    }

    std::function<void(QMessageBox*)> m_eachTurn;
    int m_turnsBeforeClosing;
    QTimer m_turn;
    QPointer<QMessageBox> m_box;
    int m_turns = 0;
    bool m_inTurn = false;
};

} // namespace cv::test
