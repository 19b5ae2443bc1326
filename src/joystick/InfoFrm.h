#pragma once
// The joystick control's about box: picture, name, version and an OK button.
#include "joystick/PelJoystickExport.h"

#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;

namespace cv {

class PELJOYSTICK_EXPORT InfoFrm : public QDialog {
    Q_OBJECT

public:
    explicit InfoFrm(QWidget* parent = nullptr);

    QLabel* lblTitel() const { return m_lblTitel; }
    QLabel* lblVersion() const { return m_lblVersion; }
    QPushButton* cmdOK() const { return m_cmdOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_imgIcon;
    QLabel* m_lblTitel;
    QLabel* m_lblVersion;
    QPushButton* m_cmdOK;
    // Kept from the original design; never shown and without a function.
    QMenu* m_mnuPopup;
};

} // namespace cv
