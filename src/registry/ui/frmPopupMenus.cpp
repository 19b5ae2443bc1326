/*
 * Keeps the progress chart's popup menu in a hidden widget shared through popupMenus(). The
 * constructor builds the menu and its remove item, then Form_Load sets the item's final text.
 */
#include "frmPopupMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace cv {

frmPopupMenus::frmPopupMenus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPopupMenus"));
    mnuStatisticsPopUp = new QMenu(this);
    mnuStatisticsPopUp->setObjectName(QStringLiteral("mnuStatisticsPopUp"));
    mnuRemoveRun = mnuStatisticsPopUp->addAction(QStringLiteral("Entfernen"));
    mnuRemoveRun->setObjectName(QStringLiteral("mnuRemoveRun"));
    Form_Load();
}

void frmPopupMenus::Form_Load()
{
    mnuRemoveRun->setText(QStringLiteral("Remove training run"));
}

frmPopupMenus& popupMenus()
{
    // Becomes null once the window is deleted, so a later call builds a new one.
    static QPointer<frmPopupMenus> window;
    if (!window) {
        window = new frmPopupMenus;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
            &QObject::deleteLater);
    }
    return *window;
}

} // namespace cv
