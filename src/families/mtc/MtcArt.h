#pragma once
// The pictures of the multitasking coordination window, drawn in code: the artificial
// horizon (redrawn only when its picture changes), the two dial faces, the C/D/F
// buttons and the keypad digits (drawn once and kept).
#include "MtcHorizon.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace cv {

// The horizon panel: sky, ground, horizon line, bank scale and pointer, aircraft symbol
// (the still parts drawn once and kept).
void MtcPaintHorizon(QPainter& p, const MtcHorizonPicture& picture);
QPixmap MtcHorizonPixmap(const MtcHorizonPicture& picture);
// The white dial of instrument 0 (left) or 1 (right), its range bands and numerals, on a
// transparent ground.
const QPixmap& MtcDialFace(int instrument);
// A 55 x 55 button: the letter in black on white.
const QPixmap& MtcLetterButton(char letter);
// A 55 x 55 keypad key: the digit in black on white with a black frame.
const QPixmap& MtcDigitPicture(int digit);

// picHorizont: paints the horizon model's picture; draws anew only when it changed, once
// per paint however many changes came before it.
class MtcHorizonView : public QWidget {
public:
    explicit MtcHorizonView(QWidget* parent);
    void show(const MtcHorizonPicture& picture);
    int renders() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<MtcHorizonPicture> m_shown;
    QPixmap m_pixmap;
    bool m_stale = false;
    int m_renders = 0;
};

// picLinks / picRechts: the dial face with the pointer (a 6-pixel line in the window-text
// colour under a 1-pixel light grey line) from the tip to the centre.
class MtcDialView : public QWidget {
public:
    MtcDialView(int instrument, QWidget* parent);
    void setTip(QPoint tip);
    QPoint tip() const { return m_tip; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_instrument;
    QPoint m_tip { 43, 156 };
};

} // namespace cv
