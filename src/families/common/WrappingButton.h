#pragma once
// Check boxes, option buttons and push buttons whose caption wraps onto further lines
// where it is wider than the button, as long captions in the narrow settings dialogs and
// the narrow answer buttons need.
#include <QCheckBox>
#include <QPushButton>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace cv {

// `text` broken at blanks into lines no wider than `width`; a single word wider than
// that keeps its own line.
QString WrapWords(const QString& text, const QFontMetrics& metrics, int width);

template <typename Button, QStyle::SubElement Contents, QStyle::ControlElement Control>
class WrappingButton : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const int width = this->style()->subElementRect(Contents, &option, this).width();
        option.text = WrapWords(option.text, option.fontMetrics, width);
        painter.drawControl(Control, option);
    }
};

using WrappingCheckBox = WrappingButton<QCheckBox, QStyle::SE_CheckBoxContents, QStyle::CE_CheckBox>;
using WrappingRadioButton = WrappingButton<QRadioButton, QStyle::SE_RadioButtonContents, QStyle::CE_RadioButton>;
using WrappingPushButton = WrappingButton<QPushButton, QStyle::SE_PushButtonContents, QStyle::CE_PushButton>;

} // namespace cv
